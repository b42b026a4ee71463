// Plays of the suite's "Level901" on the simulated clock: countdown, task
// reports, win and lose with their progress, popups and analytics, and the
// reports held while play is held.
#include "LevelFixture.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/EmojiControl.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Win.h"

using eng::PlayerPrefs;

namespace level901 {
namespace {

// Gives null in three cases: there is no manager, it has no such popup, or the popup exists but is
// switched off. Tests can therefore use one null check for "not on screen".
template <class T>
T* ShownPopup() {
    if (!DialogManager::Instance) return nullptr;
    T* popup = DialogManager::Instance->GetDialog<T>();
    return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
}

class TestLevelPlay : public LevelFixture {
protected:
    void SetUp() override { StartLevel(); }

    // Reports every task in code (as a tween or a delayed call would).
    void ReportAll() {
        // Finds the tasks by object name and not through the level's list, so the fixed count of 3
        // stays right while reports shorten that list.
        for (int i = 0; i < 3; ++i) taskItem(i)->Done();
    }
    // Lets the countdown run out from a short remaining time.
    void RunOut() {
        // With 2 seconds left the first tick, one frame after the tap, gives 1 and the next, a
        // second later, gives 0. The step limit below ends the wait if play does not stop.
        level()->_TimePlay = 2;
        TapGround();
        ASSERT_TRUE(rt.StepUntil([&] { return !IsGamePlay(); }, 600));
    }
};

TEST_F(TestLevelPlay, StartsPlayingWithTheFullTimeAndALevelStart) {
    EXPECT_TRUE(IsGamePlay());
    EXPECT_FALSE(PendingGame());
    EXPECT_EQ(LevelManager::Instance->currentLevel.get(), level());
    EXPECT_FLOAT_EQ(level()->_TimePlay, kTimePlay);
    EXPECT_EQ(level()->Star, 3);
    EXPECT_FLOAT_EQ(level()->CurrentZ, -1);
    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(Value(starts[0], "level"), "901");
    EXPECT_EQ(Value(starts[0], "mode"), "classic");
    EXPECT_EQ(Value(starts[0], "is_first_play"), "true");
    // The game's own class repeats the count after the SDK's list.
    EXPECT_EQ(Values(starts[0], "start_count"), (std::vector<std::string>{"1", "1"}));
    EXPECT_EQ(Value(starts[0], "continue_with"), "None");
    EXPECT_FALSE(Value(starts[0], "continue_times")) << "sent only above 0";
}

TEST_F(TestLevelPlay, CountdownTakesTheFirstSecondOneFrameAfterTheFirstTap) {
    rt.StepSeconds(2);
    EXPECT_FLOAT_EQ(level()->_TimePlay, kTimePlay) << "no tap, no countdown";
    // Pressed and held instead of tapped, which shows that the countdown starts with the press and
    // does not wait for the release.
    input.Press({0, 6});
    rt.StepFrame();  // the press frame
    EXPECT_TRUE(level()->IsCountTime);
    EXPECT_FLOAT_EQ(level()->_TimePlay, kTimePlay);
    rt.StepFrame();
    EXPECT_FLOAT_EQ(level()->_TimePlay, kTimePlay - 1);
    input.Release();
    // The first tick came right after the press and later ones are a full second apart, so one
    // more second takes the time from 59 to 58.
    rt.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, kTimePlay - 2);
}

TEST_F(TestLevelPlay, TappingEveryTaskWinsWithProgressPopupAndAnalytics) {
    int eventDone = 0;
    level()->EventDone.AddListener([&] { ++eventDone; });
    level()->TimeDone = 2;
    TapGround();  // the first tick comes one frame later
    // The ticks fall at about 0, 1, 2 and so on up to 19 seconds, which makes 20 of them and gives
    // the play_time of 20 expected below. The spare half second leaves room for the frames of the
    // three taps before the next tick.
    rt.StepSeconds(19.5f);
    TapTask(0);
    EXPECT_EQ(level()->GetCountItem(), 2);
    TapTask(1);
    EXPECT_EQ(level()->GetCountItem(), 1);
    EXPECT_TRUE(IsGamePlay());
    TapTask(2);
    EXPECT_EQ(level()->GetCountItem(), 0);
    EXPECT_TRUE(level()->IsWon());
    EXPECT_FALSE(IsGamePlay());
    EXPECT_TRUE(PendingGame());
    EXPECT_EQ(eventDone, 1);

    // Progress by 0-based index: level 901 is index 900.
    EXPECT_EQ(PlayerPrefs::GetInt("Level900"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("Level901"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel900"), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), 901);
    EXPECT_EQ(PlayerPrefs::GetInt("NewLevel"), 901);

    // Analytics at once.
    auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Value(ends[0], "success"), "true");
    EXPECT_FALSE(Value(ends[0], "lose_cause"));
    EXPECT_EQ(Value(ends[0], "play_time"), "20");
    EXPECT_EQ(Value(ends[0], "move_count"), "0");
    EXPECT_EQ(Value(ends[0], "use_booster_count"), "0");
    EXPECT_EQ(Values(ends[0], "start_count"), (std::vector<std::string>{"0", "0"}));
    EXPECT_EQ(Value(ends[0], "remain_time"), "60");
    EXPECT_EQ(Value(ends[0], "default_time"), "60");
    EXPECT_EQ(Value(ends[0], "is_first_play"), "false");
    EXPECT_TRUE(Events("complete_level_901").empty()) << "sent for the listed levels only";

    // The win popup after TimeDone in real time, even with the game clock stopped.
    rt.SetTimeScale(0);
    // The two steps straddle the delay of 2 seconds: nothing at 1.9, the popup by 2.1. With the
    // time scale at 0, a delay on the game clock would not end at all.
    rt.StepSeconds(1.9f);
    EXPECT_EQ(ShownPopup<Popup_Win>(), nullptr);
    rt.StepSeconds(0.2f);
    auto* win = ShownPopup<Popup_Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(win->LevelNew);
    EXPECT_EQ(win->countSticker, GameManager::Instance->win_reward_sticker);

    // The level is not won twice.
    taskItem(2)->Done();
    level()->OnWin();
    rt.StepSeconds(1);
    EXPECT_EQ(Events("level_end").size(), 1u);
}

TEST_F(TestLevelPlay, AListenerOfEventDoneMayChangeTheDelay) {
    level()->TimeDone = 0;  // counts as 1
    // The listener runs before the wait begins, so its 3 seconds replace the 1 that a zero stands
    // for. A delay fixed too early would show the popup well before 2.9 seconds.
    level()->EventDone.AddListener([this] { level()->TimeDone = 3; });
    ReportAll();
    rt.StepSeconds(2.9f);
    EXPECT_EQ(ShownPopup<Popup_Win>(), nullptr);
    rt.StepSeconds(0.2f);
    EXPECT_NE(ShownPopup<Popup_Win>(), nullptr);
}

TEST_F(TestLevelPlay, AZeroTimeDoneIsStoredAsOneBeforeEventDoneIsRaised) {
    level()->TimeDone = 0;
    // Starts at a value the level would not store, so the test also fails if the event is not
    // raised.
    float seen = -1;
    level()->EventDone.AddListener([&] { seen = level()->TimeDone; });
    ReportAll();
    EXPECT_FLOAT_EQ(seen, 1);
    EXPECT_FLOAT_EQ(level()->TimeDone, 1);
}

TEST_F(TestLevelPlay, TheWinPopupTakesTheStickerRewardInForceWhenItOpens) {
    ReportAll();
    ASSERT_TRUE(level()->IsWon());
    // Changed between the win and the popup. A reward copied at the moment of winning would show
    // the old number instead of 45.
    GameManager::Instance->win_reward_sticker = 45;  // a remote value arriving meanwhile
    rt.StepSeconds(1.1f);
    auto* win = ShownPopup<Popup_Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->countSticker, 45);
}

TEST_F(TestLevelPlay, TimeOutPostsTheLossAtOnceAndTheOutOfTimePopupOneSecondLater) {
    RunOut();
    EXPECT_TRUE(PendingGame());
    EXPECT_FLOAT_EQ(level()->_TimePlay, 0);
    auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(Value(ends[0], "success"), "false");
    EXPECT_EQ(Value(ends[0], "lose_cause"), "out_of_time");
    // Reads 60 although RunOut cut the remaining time to 2 and hardly a second was played. The
    // figure agrees with full time less remaining time, 60 - 0, just as the win after 20 ticks
    // gives 60 - 40.
    EXPECT_EQ(Value(ends[0], "play_time"), "60");
    EXPECT_EQ(ShownPopup<Popup_OutOfTime>(), nullptr);
    rt.StepSeconds(0.9f);
    EXPECT_EQ(ShownPopup<Popup_OutOfTime>(), nullptr);
    rt.StepSeconds(0.2f);
    EXPECT_NE(ShownPopup<Popup_OutOfTime>(), nullptr);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 0) << "the countdown stopped";
}

TEST_F(TestLevelPlay, ReviveAddsTheSecondsAndPostsARevivedStart) {
    RunOut();
    // Waits past the one-second delay so that the out-of-time popup is open before the revive, as
    // it is in play.
    rt.StepSeconds(1.1f);
    level()->Star = 2;  // as the popup's revive does
    level()->OnRevive(30);
    EXPECT_TRUE(IsGamePlay());
    EXPECT_FALSE(PendingGame());
    EXPECT_FLOAT_EQ(level()->_TimePlay, 30);
    EXPECT_EQ(level()->ContinueTimes, 1);
    auto starts = Events("level_start");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(Value(starts[1], "continue_with"), "revive_out_of_time");
    EXPECT_EQ(Value(starts[1], "continue_times"), "1");
    // No new tap is needed after a revive: the countdown resumes by itself, from 30 to 29 in the
    // next frame.
    rt.StepFrame();
    EXPECT_FLOAT_EQ(level()->_TimePlay, 29) << "the first tick one frame after the revive";
    rt.StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(level()->_TimePlay, 28);

    // A win after a revive is labelled so and keeps the lowered stars.
    ReportAll();
    // The first record is the loss from the time-out, so the win is the one at index 1.
    auto ends = Events("level_end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(Value(ends[1], "continue_with"), "revive");
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel900"), 2);
}

TEST_F(TestLevelPlay, PausePopupFreezesTheCountdownAndTheAdBreakCount) {
    // Gives the ad break a real count; with the default of kNoAdBreak there would be nothing to
    // freeze. Five unfrozen seconds would take about 5 off both numbers compared below.
    level()->timeShowAdBreak = 10;
    TapGround();
    rt.StepSeconds(2);
    const float before = level()->_TimePlay;
    const int adBreakBefore = level()->timeShowAdBreak;
    ASSERT_NE(DialogManager::Instance->OpenDialog<Popup_Pause>(), nullptr);
    LevelManager::Instance->PendingGame = true;  // as the pause popup does
    rt.StepSeconds(5);
    EXPECT_FLOAT_EQ(level()->_TimePlay, before);
    EXPECT_EQ(level()->timeShowAdBreak, adBreakBefore);
}

TEST_F(TestLevelPlay, LastReportUnderThePausePopupClosesItAndWins) {
    TapGround();
    TapTask(0);
    TapTask(1);
    DialogManager::Instance->OpenDialog<Popup_Pause>();
    LevelManager::Instance->PendingGame = true;
    // Touches are gated while the popup is up.
    TapTask(2);
    EXPECT_EQ(level()->GetCountItem(), 1);
    // The flag is raised here as it is under an ad, yet the report counts at once: the pause popup
    // is closed by it and does not hold it back. The touch before it changed nothing because the
    // gate acts on input, not on reports.
    taskItem(2)->Done();  // a tween finishing under the popup
    EXPECT_EQ(ShownPopup<Popup_Pause>(), nullptr);
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(TestLevelPlay, AdBreakOpensOnItsCountedSecond) {
    // The count goes down with the level's own ticks, and the first tick comes one frame after the
    // tap. A count of 1 is therefore used up in the very next frame.
    level()->timeShowAdBreak = 1;
    TapGround();
    rt.StepFrame();
    EXPECT_NE(ShownPopup<Popup_AdBreak>(), nullptr);
    EXPECT_TRUE(PendingGame());
}

TEST_F(TestLevelPlay, NoAdBreakWithoutARow) {
    EXPECT_EQ(level()->timeShowAdBreak, LevelControl::kNoAdBreak);
    TapGround();
    rt.StepSeconds(5);
    EXPECT_EQ(ShownPopup<Popup_AdBreak>(), nullptr);
}

TEST_F(TestLevelPlay, ReportsUnderTheAdBreakAreHeldAndWinOnTheFirstFrameAfterItCloses) {
    level()->timeShowAdBreak = 2;
    TapGround();
    ASSERT_TRUE(rt.StepUntil([] { return ShownPopup<Popup_AdBreak>() != nullptr; }, 300));
    ReportAll();
    EXPECT_EQ(level()->GetCountItem(), 3) << "nothing applied while held";
    EXPECT_EQ(level()->HeldReportCount(), 3);
    // Longer than the usual one-second win delay, so a report that slipped through the hold would
    // be noticed.
    rt.StepSeconds(3);
    EXPECT_FALSE(level()->IsWon());

    // Closing ends the hold but applies nothing itself. The reports wait for the level's next
    // frame, which keeps a win from running inside the popup's own closing code.
    ShownPopup<Popup_AdBreak>()->Hide();
    EXPECT_FALSE(level()->IsWon()) << "applied in the level's frame, not inside the close";
    rt.StepFrame();
    EXPECT_TRUE(level()->IsWon());
    EXPECT_EQ(level()->HeldReportCount(), 0);
    EXPECT_EQ(Events("level_end").size(), 1u);
}

TEST_F(TestLevelPlay, AHeldReportWithNoTaskWinsOnceTheTasksAreGone) {
    level()->itemGames.clear();
    LevelManager::Instance->PendingGame = true;  // an ad is up
    // A null report has no entry to remove, yet it is held like the others. When it is applied,
    // the empty list is what makes the level won.
    level()->DoneItemGame(nullptr);
    EXPECT_EQ(level()->HeldReportCount(), 1);
    LevelManager::Instance->PendingGame = false;
    rt.StepFrame();
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(TestLevelPlay, ReportsUnderTheOutOfTimePopupApplyAfterTheRevivedStart) {
    // Reported while play runs, so it is applied at once. That leaves two tasks, and the held
    // count below is 2 and not 3.
    TapTask(0);
    RunOut();
    rt.StepSeconds(1.1f);
    taskItem(1)->Done();
    taskItem(2)->Done();
    EXPECT_EQ(level()->HeldReportCount(), 2);
    rt.StepSeconds(2);
    EXPECT_FALSE(level()->IsWon());

    level()->OnRevive(30);
    EXPECT_FALSE(level()->IsWon()) << "not from inside the revive";
    rt.StepFrame();
    EXPECT_TRUE(level()->IsWon());
    const int revived = IndexOf("level_start", "continue_with", "revive_out_of_time");
    const int won = IndexOf("level_end", "success", "true");
    // Both positions must be found before they are compared: a missing start would be -1 and pass
    // the order check by mistake.
    ASSERT_GE(revived, 0);
    ASSERT_GE(won, 0);
    EXPECT_LT(revived, won);
}

TEST_F(TestLevelPlay, ReportsUnderTheOutOfTimePopupAreDroppedWhenThePlayerGivesUp) {
    RunOut();
    ReportAll();
    EXPECT_EQ(level()->HeldReportCount(), 3);
    // Going home empties the held reports at once, without waiting for a frame, and switches the
    // level object off.
    GameControl::Instance->GoToHome();  // the lose popup's way home
    EXPECT_EQ(level()->HeldReportCount(), 0);
    EXPECT_FALSE(level()->gameObject()->activeSelf());
    rt.StepSeconds(2);
    EXPECT_FALSE(level()->IsWon());
    // A missing key also reads as 0, so this says that no progress was written for the level.
    EXPECT_EQ(PlayerPrefs::GetInt("Level900"), 0);
}

TEST_F(TestLevelPlay, HeldReportsDieWithTheWinBySkip) {
    LevelManager::Instance->PendingGame = true;  // the skip popup is up
    taskItem(0)->Done();
    // A skip is a direct OnWin with the stars set to 1 first. It opens the popup after 0.5 seconds
    // instead of the usual 1, which the steps of 0.45 and 0.1 straddle.
    level()->Star = 1;
    level()->OnWin();
    EXPECT_EQ(level()->HeldReportCount(), 0);
    rt.StepSeconds(0.45f);
    EXPECT_EQ(ShownPopup<Popup_Win>(), nullptr);
    rt.StepSeconds(0.1f);
    auto* win = ShownPopup<Popup_Win>();
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->countSticker, 0) << "no sticker reward for a skipped normal level";
    EXPECT_EQ(PlayerPrefs::GetInt("StarLevel900"), 1);
    EXPECT_TRUE(Events("complete_level_901").empty()) << "sent for the listed levels only";
}

TEST_F(TestLevelPlay, NeitherPlayingNorPendingAppliesNothing) {
    LevelManager::Instance->PendingGame = true;
    ReportAll();
    // Despawning ends play while the reports are waiting, and the next line ends the hold. With
    // both flags down the level has no state in which it may apply reports, so all three tasks
    // remain.
    LevelManager::Instance->DespawnLevel();
    LevelManager::Instance->PendingGame = false;  // (false, false)
    rt.StepSeconds(1);
    EXPECT_FALSE(level()->IsWon());
    EXPECT_EQ(level()->GetCountItem(), 3);
}

TEST_F(TestLevelPlay, ReportingATaskTwiceRemovesItOnce) {
    taskItem(0)->Done();
    // The task is off the list by now, so the second report finds nothing to remove; counting it
    // would leave 1 instead of 2.
    taskItem(0)->Done();
    EXPECT_EQ(level()->GetCountItem(), 2);
    EXPECT_TRUE(IsGamePlay());
}

// ---- remote time rows ----

struct TimeRowsCase {
    const char* name;
    std::vector<TimeData> rows;
    float expected;
};

// Derives from LevelFixture and not from TestLevelPlay, whose SetUp would load the level before
// the test can put its rows in place.
class RemoteTimeRows : public LevelFixture, public ::testing::WithParamInterface<TimeRowsCase> {};

TEST_P(RemoteTimeRows, SetTheLevelsFullTime) {
    Boot();
    // The rows go in after Boot, which creates the manager, and before LoadLevel, when the level
    // reads them.
    GameManager::Instance->TimeGamePlay.TimeGame = GetParam().rows;
    LoadLevel();
    EXPECT_FLOAT_EQ(level()->_TimePlay, GetParam().expected);
    EXPECT_FLOAT_EQ(level()->TimePlay, GetParam().expected);
}

// Rows for the level are taken in order and a time of 0 is passed over: 90 then 120 gives 120,
// while 90 then 0 stays at 90. With no usable row the scene's own 60 remains.
INSTANTIATE_TEST_SUITE_P(
    Rows, RemoteTimeRows,
    ::testing::Values(TimeRowsCase{"NinetyOverSixty", {{901, 90, 0}}, 90},
                      TimeRowsCase{"ZeroRowIgnored", {{901, 0, 45}}, 60},
                      TimeRowsCase{"LaterOfTwoWins", {{901, 90, 0}, {901, 120, 0}}, 120},
                      TimeRowsCase{"LaterZeroKeepsEarlier", {{901, 90, 0}, {901, 0, 0}}, 90},
                      TimeRowsCase{"OtherLevelIgnored", {{902, 90, 0}}, 60}),
    [](const auto& info) { return std::string(info.param.name); });

// The level's face, drawn: a picture per mood that reacts to praise and
// anger for the guard's two seconds, then settles; happy once won, sad once
// out of time.
class DrawnFace : public TestLevelPlay {
protected:
    // The base SetUp has to run first, because the face exists only once the level is loaded. The
    // time scale is left at 0, so a test that needs the countdown sets it back to 1.
    void SetUp() override {
        TestLevelPlay::SetUp();
        face = EmojiControl::Instance.get();
        ASSERT_NE(face, nullptr);
        look = face->gameObject()->AddComponent<eng::SpriteRenderer>();
        look->SetSprite(EmojiControl::Picture(EmojiControl::Mood::Neutral, 1.2f));
        face->look = look;
        rt.SetTimeScale(0);  // the guard runs in real time
    }
    std::string Shows() const { return look->sprite()->name; }
    EmojiControl* face = nullptr;
    eng::SpriteRenderer* look = nullptr;
};

// Love at 0 s guards until 2 s and anger at 1 s guards until 3 s. The check at 2.1 s falls between
// the two ends, where the end of love's guard must not reset the newer mood; by 3.1 s both are
// over.
TEST_F(DrawnFace, ReactsWithLoveAndAngerThenSettlesBackToNeutral) {
    EXPECT_EQ(Shows(), "face neutral");
    face->OnLove();
    EXPECT_EQ(Shows(), "face love");
    rt.StepSeconds(1);
    face->OnAngry();
    EXPECT_EQ(Shows(), "face angry");
    rt.StepSeconds(1.1f);
    EXPECT_EQ(Shows(), "face angry") << "love's guard ended; anger's still runs";
    rt.StepSeconds(1);
    EXPECT_EQ(Shows(), "face neutral");
    EXPECT_NEAR(look->sprite()->size().x, 1.2f, 1e-4f) << "the face keeps its size";
}

TEST_F(DrawnFace, IsHappyOnceWonWhateverReactsAfter) {
    rt.SetTimeScale(1);
    TapGround();
    for (int i = 0; i < 3; ++i) TapTask(i);
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(Shows(), "face happy");
    face->OnAngry();
    EXPECT_EQ(Shows(), "face happy");
    // Outlasts the two-second guard, so the face is also shown not to settle back to neutral after
    // a win.
    rt.StepSeconds(2.5f);
    EXPECT_EQ(Shows(), "face happy");
}

TEST_F(DrawnFace, IsSadOutOfTimeAndNeutralAgainWhenRevived) {
    rt.SetTimeScale(1);
    RunOut();
    EXPECT_EQ(Shows(), "face sad");
    level()->OnRevive(30);
    EXPECT_EQ(Shows(), "face neutral");
}

// Each mood is its own picture: no two read alike, and the marks are where
// a face has them (eyes above the middle, a mouth below it).
TEST(FacePictures, EachMoodDrawsItsOwnEyesAndMouth) {
    using Mood = EmojiControl::Mood;
    const Mood moods[] = {Mood::Neutral, Mood::Love, Mood::Happy, Mood::Sad, Mood::Angry};
    auto texture = [](Mood m) { return std::static_pointer_cast<eng::Texture2D>(EmojiControl::Picture(m, 1)->texture()); };
    // Counts the pixels whose red values differ. It walks the first picture's size and reads the
    // second at the same places, so both have to be equally large; texture draws them all with
    // size 1.
    auto differing = [&](Mood a, Mood b) {
        auto ta = texture(a), tb = texture(b);
        int n = 0;
        for (int y = 0; y < ta->height(); ++y)
            for (int x = 0; x < ta->width(); ++x) n += ta->GetPixel32(x, y).r != tb->GetPixel32(x, y).r;
        return n;
    };
    for (Mood a : moods)
        for (Mood b : moods)
            if (a != b) EXPECT_GT(differing(a, b), 40) << EmojiControl::NameOf(a) << " and " << EmojiControl::NameOf(b);
    // The neutral face: dark eyes at the upper left and right, a dark mouth
    // in the lower middle, skin at the centre, clear outside the disc.
    auto neutral = texture(Mood::Neutral);
    const int w = neutral->width();
    // Maps face coordinates from -1 to 1 onto pixels, with 0 at the centre: -0.36 becomes 0.32 of
    // the width and 0.22 becomes 0.61. The width serves for both axes, so the picture must be
    // square.
    auto at = [&](float u, float v) { return neutral->GetPixel(static_cast<int>((u + 1) / 2 * w), static_cast<int>((v + 1) / 2 * w)); };
    EXPECT_LT(at(-0.36f, 0.22f).r, 0.5f) << "left eye";
    EXPECT_LT(at(0.36f, 0.22f).r, 0.5f) << "right eye";
    EXPECT_LT(at(0, -0.38f).r, 0.5f) << "mouth";
    EXPECT_GT(at(0, 0).r, 0.9f) << "skin";
    // The corner point is about 1.39 from the centre, well outside a disc of radius 1, so it has
    // to be fully transparent.
    EXPECT_EQ(at(0.98f, 0.98f).a, 0.0f) << "outside";
    // Love's eyes are red hearts.
    auto love = texture(Mood::Love);
    // The same spot as the left eye above, already given as fractions of the width: 0.32 and 0.61.
    const eng::Color heart = love->GetPixel(static_cast<int>(0.32f * w), static_cast<int>(0.61f * w));
    EXPECT_GT(heart.r, 0.8f);
    EXPECT_LT(heart.g, 0.3f);
}

}  // namespace
}  // namespace level901
