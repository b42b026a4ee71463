// The cake level's mechanics one at a time: the step table, the throttled sound
// player, the reach of a drop, the slides, the griller's timing, the beater
// under its gates, the broken egg past its last stage, an item with no
// configuration, and the topping counts on a restart.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/Level160/Level160_Audio.h"
#include "game/levels/numbered/Level160/Level160_Core.h"
#include "game/levels/numbered/Level160/Level160_Frame1.h"
#include "game/levels/numbered/Level160/Level160_Frame2.h"
#include "game/levels/numbered/Level160/Level160_Frame3.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using eng::Vector3;
using Level160::LevelState;
using Level160::Audio::TypeMusic;
using levels_test::LevelPlay;

// Drives single parts of the level directly instead of playing it through. A test loads the scene,
// fetches components by object name, writes their state or calls their pointer handlers, then
// steps the test clock and reads back fields, sprites, logs and play counts. The beater tests
// extend this fixture by putting the beater in its place at its own step. The last fixture builds
// a small scene of its own instead. The step manager, the sound setting and the topping counters
// are reached statically, so a test sets the value it needs before it acts.
class Level160Mechanics : public LevelPlay {
protected:
    void SetUp() override { StartLevel("Level160"); }
    static Level160::LevelStateManager* Steps() { return Level160::LevelStateManager::Instance(); }
    // The object is not checked before use, so the name must exist in the loaded scene. Fetch the
    // part again after another StartLevel.
    template <class T>
    T* Part(const std::string& name) const {
        return Object(name)->GetComponent<T>();
    }
    // Returns -1 when no null backend is installed, which differs from a true count of zero. The
    // callers mostly compare counts taken before and after a call.
    static int Plays(const char* clip) {
        eng::NullAudioBackend* audio = eng::NullAudioBackend::Installed();
        return audio ? audio->CountPlays(clip) : -1;
    }
    // Aims in screen coordinates at the element's centre. The press and release are only queued
    // until PlayInput runs them.
    void TapUi(const eng::Component* element) {
        input.PressScreen(levels_test::UiCentre(element)).Release();
        PlayInput();
    }
};

TEST_F(Level160Mechanics, TheStepTableGoesFromRibbonsStraightToCompleteAndStopsThere) {
    struct Case {
        LevelState from, to;
    };
    // Ribbons leads to Complete, so Candle is not entered by stepping. The rows with equal ends
    // are states where NextState must stay put.
    const Case cases[] = {
        {LevelState::Flour, LevelState::Eggs},          {LevelState::EggBeater, LevelState::DropMixing},
        {LevelState::VaniCream2, LevelState::StrawberryTopping}, {LevelState::Candy, LevelState::Ribbons},
        {LevelState::Ribbons, LevelState::Complete},    {LevelState::Candle, LevelState::Candle},
        {LevelState::Complete, LevelState::Complete},   {LevelState::Empty, LevelState::Empty},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Level160::NameOf(c.from));
        // Writing the field puts the manager in any state without a step. It comes before the
        // subscription, so the counter starts clean.
        Steps()->currentState = c.from;
        int notices = 0;
        auto token = Steps()->OnStateChanged.Subscribe([&](LevelState) { ++notices; });
        eng::Log::StartCapture();
        Steps()->NextState();
        const auto lines = eng::Log::StopCapture();
        // The handler holds a reference to this pass's local counter, so it must be gone before
        // the pass ends.
        Steps()->OnStateChanged.Unsubscribe(token);
        EXPECT_EQ(Steps()->CurrentState(), c.to);
        EXPECT_EQ(notices, c.from == c.to ? 0 : 1) << "a step to itself is neither logged nor announced";
        EXPECT_EQ(lines.size(), c.from == c.to ? 0u : 1u);
    }
}

TEST_F(Level160Mechanics, ThrottledSoundsPlayOncePerIntervalWhateverTheirKind) {
    auto* audio = Level160::Audio::Sounds();
    ASSERT_NE(audio, nullptr);
    // Every frame for 2 s: at the first call, then at the first calls at
    // or after 0.75 and 1.5 s.
    std::vector<float> played;
    // Calls fall at 0, 1/60 and so on up to 119/60 s. With a 0.75 s interval that allows plays
    // near 0, 0.75 and 1.5; a fourth would need 2.25 s.
    const float start = eng::Time::time();
    for (int frame = 0; frame < 120; ++frame) {
        const int before = Plays("blender_whirr");
        audio->PlayAudioContinuous(TypeMusic::EGG_BEATER);
        // The count is compared around the call and before the frame is stepped, so the recorded
        // time is that of the call itself.
        if (Plays("blender_whirr") > before) played.push_back(eng::Time::time() - start);
        rt.StepFrames(1);
    }
    ASSERT_EQ(played.size(), 3u);
    EXPECT_FLOAT_EQ(played[0], 0);
    // The lower bound forgives float error in the summed frame times; the upper bound allows one
    // frame, since a call can come that late after the interval ends.
    EXPECT_GE(played[1], 0.75f - 1e-4f);
    EXPECT_LT(played[1], 0.75f + 1.0f / 60);
    EXPECT_GE(played[2], 1.5f - 1e-4f);
    EXPECT_LT(played[2], 1.5f + 1.0f / 60);

    // Another kind within the interval is dropped; its plain play is not.
    rt.StepSeconds(1.0f);
    // A full second has passed, so this call plays and starts a new interval. The next kind comes
    // 0.3 s later, well inside 0.75 s.
    audio->PlayAudioContinuous(TypeMusic::EGG_BEATER);
    rt.StepSeconds(0.3f);
    const int drops = Plays("put_object");
    audio->PlayAudioContinuous(TypeMusic::THA_DO_VAT);
    EXPECT_EQ(Plays("put_object"), drops);
    audio->PlayAudio(TypeMusic::THA_DO_VAT);
    EXPECT_EQ(Plays("put_object"), drops + 1);

    // A kind without a clip plays nothing and keeps the last time.
    rt.StepSeconds(1.0f);
    // The wait before this puts the call past the interval, so the silence comes from the missing
    // clip and not from the throttle.
    audio->audioSettings->audioClip_Milk = nullptr;
    const float last = audio->lastPlayTime;
    audio->PlayAudioContinuous(TypeMusic::MILK);
    EXPECT_EQ(audio->lastPlayTime, last);
    EXPECT_EQ(Plays("pour_water"), 0);

    // With the sound setting off nothing plays, though the source was
    // unmuted at the first frame.
    GameConfig::Data.VolumeSound = false;
    const int picks = Plays("pick_object"), beats = Plays("blender_whirr");
    audio->PlayAudio(TypeMusic::GIU_DO_VAT);
    audio->PlayAudioContinuous(TypeMusic::EGG_BEATER);
    EXPECT_EQ(Plays("pick_object"), picks);
    EXPECT_EQ(Plays("blender_whirr"), beats);
    // The two silent calls above come before this on purpose: the setting must count at once,
    // while the source's mute flag is checked after the update.
    audio->UpdateVolume();
    EXPECT_TRUE(audio->audioSource_Sound->mute);
    // The setting is static and outlives this test, so it is put back for the next one.
    GameConfig::Data.VolumeSound = true;
}

TEST_F(Level160Mechanics, AReleaseExactlyAtTheReachMissesAndJustInsideHits) {
    auto* flour = Part<Level160::Flour>("Flour");
    const float reach = flour->Config()->DistanceThreshold;
    const Vector3 target = flour->targetPosition->position();
    struct Case {
        float off;
        bool hits;
    };
    // The miss goes first because nothing here resets hasPlayed, and a hit would leave it true for
    // the other case.
    for (const Case& c : {Case{reach, false}, Case{reach - 0.01f, true}}) {
        SCOPED_TRACE(c.off);
        flour->transform()->SetPosition(target + Vector3(c.off, 0, 0));
        // Exact equality matters: if rounding put the item slightly inside the reach, the boundary
        // case would test a hit instead.
        ASSERT_EQ(eng::Vector3::Distance(flour->transform()->position(), target), c.off);
        // Called without a press or drag, so the item is judged exactly where it was set, with no
        // lag behind a finger.
        flour->OnMouseUp();
        EXPECT_EQ(flour->hasPlayed, c.hits);
        rt.StepSeconds(0.6f);
        if (!c.hits) EXPECT_NEAR(At("Flour").x, flour->originalPosition.x, 1e-3f) << "a miss goes home";
    }
}

TEST_F(Level160Mechanics, SlidesTakeTheirDefaultsAndANonPositiveSpeedTakesOneSecond) {
    auto mover = kit::Make("Slider", level()).At(0, 0);
    auto* manager = mover.Add<Level160::MoveOutManager>();
    manager->MoveOut({1, 0, 0}, 0, 0, 0);  // 500 units at 10 units a second
    // The whole way takes 500 / 10 = 50 s, so 25 s must give half of it. The second wait runs 0.1
    // s over to let the slide finish.
    rt.StepSeconds(25);
    EXPECT_NEAR(At("Slider").x, 250, 0.5f);
    rt.StepSeconds(25.1f);
    EXPECT_NEAR(At("Slider").x, 500, 1e-3f);

    eng::Log::StartCapture();
    Level160::LinearMoveHandler handler(mover.transform());
    bool done = false;
    // The direction has length 2, yet the slider must end at 20 and not 40, so only its heading
    // counts. With the one-second fallback, y is about 10 after 0.5 s.
    handler.Move({0, 2, 0}, 20, -3, 0, [&] { done = true; });
    EXPECT_TRUE(eng::Log::Contains("LinearMoveHandler: Speed must be positive. Received -3. Using default 1s duration."));
    eng::Log::StopCapture();
    rt.StepSeconds(0.5f);
    // The tolerance covers one frame of travel, 20 / 60 or about 0.33 units.
    EXPECT_NEAR(At("Slider").y, 10, 0.4f);
    EXPECT_FALSE(done);
    rt.StepSeconds(0.52f);
    EXPECT_TRUE(done);
    EXPECT_NEAR(At("Slider").y, 20, 1e-3f);
}

TEST_F(Level160Mechanics, TheGrillerBakesHalfwayLightsUpInTurnAndOpensAtTheEnd) {
    auto* back = Part<Level160::GrillerBack>("GrillerControls");
    auto* mold = Part<Level160::BakingMold>("BakingMold");
    auto* start = Part<Level160::StartCooking>("StartButton");
    // Two durations show that the times follow the setting: the totals are 1.25 s and 1.65 s. Each
    // pass reloads the level and fetches the parts anew.
    for (float d : {0.6f, 1.0f}) {
        SCOPED_TRACE("rotate back in " + std::to_string(d));
        StartLevel("Level160");
        back = Part<Level160::GrillerBack>("GrillerControls");
        mold = Part<Level160::BakingMold>("BakingMold");
        start = Part<Level160::StartCooking>("StartButton");
        back->rotateBackDuration = d;
        // Closes the griller through its state, skipping the drag of the mold and the tap on the
        // window.
        back->grillerBackState->CloseGriller();
        const float total = 0.65f + d;
        const size_t n = back->listSpriteRenderers.size();
        ASSERT_EQ(n, 4u);
        const int sizzles = Plays("cook_sizzle");
        start->OnMouseDown();
        start->OnMouseDown();  // a second start during cooking does nothing
        EXPECT_EQ(Plays("cook_sizzle"), sizzles + 1);
        const float t0 = eng::Time::time();
        const auto at = [&] { return eng::Time::time() - t0; };
        const auto baked = [&] { return mold->currentSpriteRenderer->sprite() == mold->cookSprite; };
        // -1 means not seen yet, so each time is kept from the first frame that shows the change.
        std::vector<float> lit(n, -1);
        float bakedAt = -1, openAt = -1;
        while (at() < total + 0.2f) {
            rt.StepFrames(1);
            if (bakedAt < 0 && baked()) bakedAt = at();
            for (size_t i = 0; i < n; ++i)
                if (lit[i] < 0 && back->listSpriteRenderers[i]->sprite() == back->spriteOn) lit[i] = at();
            if (openAt < 0 && Shown("GrillerOpen")) openAt = at();
        }
        // Changes are looked for after each stepped frame, so one can be noticed up to a frame
        // late.
        const float frame = 1.0f / 60 + 1e-4f;
        EXPECT_NEAR(bakedAt, total / 2, frame);
        // For a total of 1.25 s the lights are due at 0.3125, 0.625, 0.9375 and 1.25 s: the second
        // falls with the baking, the last with the opening.
        for (size_t i = 0; i < n; ++i)
            EXPECT_NEAR(lit[i], total * static_cast<float>(i + 1) / static_cast<float>(n), frame) << "light " << i;
        EXPECT_NEAR(openAt, total, frame);
        EXPECT_TRUE(Object("BakingMold")->GetComponent<eng::Collider2D>()->enabled()) << "the baked mold is taken";
    }
}

class Level160Beater : public Level160Mechanics {
protected:
    Level160::EggBeater* beater = nullptr;
    void SetUp() override {
        Level160Mechanics::SetUp();
        beater = Part<Level160::EggBeater>("EggBeater");
        // The step and the position are set before Action, which is called directly in place of a
        // drop on the bowl.
        Steps()->currentState = LevelState::EggBeater;
        beater->transform()->SetPosition(beater->positionToAnimation->position());
        beater->Action();
    }
};

TEST_F(Level160Beater, HeldAtSixtyFramesASecondItBeatsToOneAndMovesTheStepOnThere) {
    input.Hold({0, 0.6f}, 240);
    float before = 0;
    int frames = 0;
    // The frame limit equals the length of the queued hold, so the loop ends even if the step does
    // not move on.
    while (Steps()->CurrentState() == LevelState::EggBeater && frames < 240) {
        before = beater->progress;
        rt.StepFrames(1);
        ++frames;
    }
    ASSERT_EQ(Steps()->CurrentState(), LevelState::DropMixing);
    // Exact, because progress must be capped. At a rate of 0.35 a second, 171 frames give 0.9975
    // and the 172nd would give about 1.003.
    EXPECT_EQ(beater->progress, 1);
    EXPECT_LT(before, 1) << "the step moves on in the frame progress reaches 1";
    EXPECT_NEAR(static_cast<float>(frames) / 60, 1 / beater->progressRate, 3.0f / 60);
    // The loop usually ends before the hold does, so the rest of the queued input is played out
    // here.
    PlayInput();
}

TEST_F(Level160Beater, UnderAPopupHoldingTheScreenBeatsNothing) {
    ASSERT_NE(UIControl::Instance, nullptr);
    TapUi(UIControl::Instance->btnHome.get());
    rt.StepSeconds(0.3f);
    ASSERT_TRUE(LevelCtrl::Instance->PendingAction()) << "the pause popup holds the level";
    // The same hold point as in the beating test above, so the popup is what makes the difference.
    input.Hold({0, 0.6f}, 60);
    PlayInput();
    EXPECT_EQ(beater->progress, 0);
    EXPECT_FALSE(beater->pathSequence.IsActive());
}

TEST_F(Level160Beater, HeldStillWhenItMustBeDraggedItStopsAfterItsGraceAndGoesOnWithTheFinger) {
    beater->moveMode = Level160::PathMoveMode::HoldAndDragToMove;
    input.Press({-2, 0.6f});
    // The finger swings between -2.2 and -1.8, so every frame after the first brings a move of 0.4
    // units.
    for (int i = 0; i < 30; ++i) input.MoveTo({-2 + 0.1f * static_cast<float>(i % 2 ? 1 : -1) * 2, 0.6f});
    PlayInput();
    const float moved = beater->progress;
    EXPECT_GT(moved, 0) << "it beats while the finger moves";
    // The grace of 0.15 s is 9 frames; two more make sure it has run out. Progress is read after
    // that, as it may still rise during the grace.
    input.Wait(static_cast<int>(0.15f * 60) + 2);
    PlayInput();
    const float stopped = beater->progress;
    EXPECT_FALSE(beater->pathSequence.IsActive());
    input.Wait(30);
    PlayInput();
    EXPECT_EQ(beater->progress, stopped) << "held still past the grace, nothing beats";
    for (int i = 0; i < 20; ++i) input.MoveTo({-2 + 0.4f * static_cast<float>(i % 2), 0.6f});
    PlayInput();
    EXPECT_GT(beater->progress, stopped);
    // Checked before the release, while the finger is still down.
    EXPECT_TRUE(beater->pathSequence.IsActive());
    input.Release();
    PlayInput();
}

TEST_F(Level160Mechanics, AnEggPastTheLastStageSaysSoAndChangesNothing) {
    auto* spawn = Part<Level160::EggSpawn>("EggBreak");
    // One past the last valid index. Clearing isDone as well leaves the missing sprite as the
    // reason for the refusal.
    spawn->Count = static_cast<int>(spawn->eggSprites.size());
    spawn->isDone = false;
    const auto shown = spawn->spriteRenderer->sprite();
    eng::Log::StartCapture();
    spawn->SpawnEgg();
    EXPECT_TRUE(eng::Log::Contains("EggSpawn: no egg sprite left"));
    eng::Log::StopCapture();
    EXPECT_EQ(spawn->spriteRenderer->sprite(), shown);
    EXPECT_FALSE(spawn->IsDone());
    EXPECT_EQ(spawn->Count, static_cast<int>(spawn->eggSprites.size()));
}

TEST_F(Level160Mechanics, ARestartNeedsEveryStrawberryAndRibbonAgain) {
    // Stands for a game left half finished. Counters kept over a restart would let three new
    // berries bring the count to eight.
    Level160::Strawberry::totalStrawberriesPlaced = 5;
    Level160::Ribbon::totalRibbonsPlaced = 2;
    StartLevel("Level160");
    EXPECT_EQ(Level160::Strawberry::totalStrawberriesPlaced, 0);
    EXPECT_EQ(Level160::Ribbon::totalRibbonsPlaced, 0);
}

// ---- an item without a configuration ----

constexpr const char* kBare = "Level1910";

// The target is set but no configuration is, so the item lacks just what the test is about. The
// target lies at (0, 2), straight above the item.
void BuildBare(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("LevelStateManager", level).Add<Level160::LevelStateManager>();
    auto item = Make("Loose", level).At(0, 0).Look({.size = {1.2f, 1.2f}}).Box();
    item.Add<Level160::Milk>()->targetPosition = Make("Spot", level).At(0, 2).transform();
}

class Level160Bare : public LevelPlay {
protected:
    // The scene must be registered under its name before StartLevel asks for it; once for the
    // suite is enough.
    static void SetUpTestSuite() { SceneRegistry::Register(kBare, SceneKind::TestFixture, BuildBare); }
};

TEST_F(Level160Bare, AnItemWithNoConfigurationSaysSoAndIgnoresThePointer) {
    checkTestScenePresses = true;
    // Capture begins before the level starts, since the message is expected while the scene comes
    // up.
    eng::Log::StartCapture();
    StartLevel(kBare);
    EXPECT_TRUE(eng::Log::Contains(Level160::DraggableObject::kNoConfig));
    eng::Log::StopCapture();
    auto* milk = Object("Loose")->GetComponent<Level160::Milk>();
    EXPECT_FALSE(milk->enabled());
    EXPECT_FALSE(milk->movable);
    // The drag ends right on the target, so an item that followed the finger would count as
    // dropped there and not merely go home.
    DragAlong("Loose", {{0, 2}, {0, 2}}, 8);
    rt.StepSeconds(0.4f);
    EXPECT_NEAR(At("Loose").x, 0, 1e-4f);
    EXPECT_NEAR(At("Loose").y, 0, 1e-4f) << "it does not follow the finger";
    EXPECT_FALSE(milk->hasPlayed);
}

}  // namespace
