// Step scenes played through by pointer and clock.
#include <vector>

#include <gtest/gtest.h>

#include "ScratchScenes.h"
#include "StepScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/FrameByFrame_Vek.h"
#include "game/toolkit/ItemDragErea_Vek.h"
#include "game/toolkit/ItemDrop_Vek.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"
#include "support/LevelFixture.h"

using namespace toolkit_test;
using eng::Vector2;
using eng::Vector3;

namespace {

// Plays the step scenes as a finger would: gestures are queued on the input, PlayInput runs them,
// and the runtime then steps the clock until the moves they started have ended. The tests read
// StepManager::index for the current step, the level's task list for the steps still open, and
// positions for where the items came to rest. The constructor registers the scenes, which has to
// happen before a test starts one. The manager's index and face setting are static, so one test
// checks that a new scene resets them.
class StepPlay : public eng::test::LevelFixture {
protected:
    StepPlay() { RegisterStepScenes(); }
    // A missing object is recorded as a failure but null is still returned, so this is for objects
    // the scene must contain. For one that may be absent, use Shown.
    eng::GameObject* Get(const char* name) {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << name;
        return go;
    }
    Vector2 At(const char* name) { return Vector2(Get(name)->transform()->position()); }
    // False for an object that is switched off, one under a switched-off parent and one that does
    // not exist, so a false result says nothing about whether the name is right.
    bool Shown(const char* name) {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    // A step is open while the level's list still holds a task of that name. Empty entries in the
    // list are skipped.
    bool IsOpen(const char* name) {
        for (const auto& task : level()->itemGames)
            if (task && task->name() == name) return true;
        return false;
    }
    // Drag the object to `to`, hold the finger still there, release.
    void DragTo(const char* object, Vector2 to) {
        // Only the gesture is played. A move that begins at the release is still under way on
        // return, so tests that look at where an item ends up step the clock themselves.
        input.PressObject(object).MoveTo(to).Wait(20).ReleaseAt(to);
        PlayInput();
    }
    // Rows across the 8 x 8 card, starting from the tool's home below it.
    std::vector<Vector2> Rows(Vector2 from) {
        // Each pass adds a stroke across and a step of 0.5 up, then turns around. From -4.5 to 4.5
        // that makes 19 rows, and as 0.5 is exact in a float the last row is not lost to rounding.
        // The ends at x = 5 and -5 are further out than half the card's width.
        std::vector<Vector2> path{from, {-5, -4.5f}};
        bool right = true;
        for (float y = -4.5f; y <= 4.5f; y += 0.5f) {
            path.push_back({right ? 5.0f : -5.0f, y});
            path.push_back({right ? 5.0f : -5.0f, y + 0.5f});
            right = !right;
        }
        return path;
    }
    // A distance in the plane only; At has already dropped z, so differences in depth don't show
    // up here.
    static float Near(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

TEST_F(StepPlay, TheThreeStepSceneIsWonByDropScrubAndTap) {
    StartLevel(kStepScene);
    EXPECT_EQ(StepManager::index, 0);
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    EXPECT_FALSE(card->InputEnabled) << "the surface waits for its tool";

    // The cup has to come first: the eraser opens the card only while its own step is current.
    DragTo("Cup", At("Saucer"));
    EXPECT_LT(Near(At("Cup"), At("Saucer")), 1e-3f) << "placed on its slot";
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_FALSE(IsOpen("StepPour"));
    EXPECT_TRUE(IsOpen("StepScrub"));

    DragAlong("Eraser", Rows(At("Eraser")), 6);
    // Gives the tool time to return home before its position is checked.
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(card->InputEnabled) << "closed again at the release";
    EXPECT_EQ(StepManager::index, 2);
    EXPECT_TRUE(Shown("Shine"));
    EXPECT_LT(Near(At("Eraser"), {5, -7}), 1e-3f) << "a done tool rests at home";

    input.TapObject("Bell");
    PlayInput();
    EXPECT_TRUE(Shown("Ringing"));
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, AHalfScrubbedCardSendsTheToolHomeAndKeepsTheStepOpen) {
    StartLevel(kStepScene);
    DragTo("Cup", At("Saucer"));
    auto* eraser = Get("Eraser")->GetComponent<ItemDragErea_Vek>();
    // Two rows half a unit apart touch only a strip of the card, so the progress ends above 0 and
    // below 0.8: the work is measured but does not finish the step.
    DragAlong("Eraser", {At("Eraser"), {-5, -4.5f}, {5, -4.5f}, {5, -4}, {-5, -4}}, 6);
    rt.StepSeconds(0.3f);
    EXPECT_LT(eraser->progress, 0.8f);
    EXPECT_GT(eraser->progress, 0.0f) << "the stroke scratched something";
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_LT(Near(At("Eraser"), {5, -7}), 1e-3f);
    EXPECT_TRUE(Get("Eraser")->GetComponent<ItemDragErea_Vek>()->enabled());
}

TEST_F(StepPlay, AReleasedEraseToolLeavesTheCardAloneAndItsNextStrokeStartsAtTheTool) {
    StartLevel(kStepScene);
    DragTo("Cup", At("Saucer"));
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    DragAlong("Eraser", {At("Eraser"), {-5, 3.5f}, {3, 3.5f}}, 6);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(card->IsScratching()) << "the release is seen";
    const double rubbed = card->RenderTexture->Coverage();
    // Without some rubbed area the equal coverages below would prove nothing. They are compared
    // exactly, so even one extra stamp would show.
    ASSERT_GT(rubbed, 0.0);
    rt.StepSeconds(1);
    EXPECT_EQ(card->RenderTexture->Coverage(), rubbed) << "nothing stamped after the release";

    // A short stroke below the card rubs nothing, not even a line from where
    // the last stroke ended.
    DragAlong("Eraser", {At("Eraser"), At("Eraser") + Vector2{0, 0.5f}}, 6);
    rt.StepSeconds(0.3f);
    EXPECT_EQ(card->RenderTexture->Coverage(), rubbed);
    EXPECT_EQ(StepManager::index, 1);
}

TEST_F(StepPlay, ScratchStepsOnHiddenPagesArmTheirToolsWhenShownAndWaitForTheWork) {
    StartLevel(kPaintSteps);
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    input.TapObject("Start");
    PlayInput();
    ASSERT_EQ(StepManager::index, 1);
    // The tap has only just shown the page, and its tool needs a few frames to start and arm the
    // card.
    rt.StepFrames(3);
    EXPECT_EQ(card->Mode(), RubsheetAsset::Rubsheet::ScratchMode::Restore);
    EXPECT_EQ(card->RenderTexture->Coverage(), 1.0) << "everything to paint back";

    // A stroke that paints nothing leaves the step open.
    DragAlong("Roller", {At("Roller"), At("Roller") + Vector2{0, 0.5f}}, 6);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(IsOpen("PagePaint"));
    EXPECT_LT(Near(At("Roller"), {5, -7}), 1e-3f) << "home again";

    DragAlong("Roller", Rows(At("Roller")), 6);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen("PagePaint"));

    // The erase tool's page is shown next: the card is armed for rubbing.
    rt.StepFrames(3);
    EXPECT_EQ(card->Mode(), RubsheetAsset::Rubsheet::ScratchMode::Erase);
    DragAlong("Scraper", Rows(At("Scraper")), 6);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen("PageScrub"));

    // A second erase tool on the meter the first one completed: the earlier
    // work's fraction does not count, and this work is measured.
    rt.StepFrames(3);
    // The card is already rubbed by the first tool. If that work counted, this stroke, which never
    // reaches the card, would finish the step on its release.
    DragAlong("Scraper2", {At("Scraper2"), At("Scraper2") + Vector2{0, 0.5f}}, 6);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(IsOpen("PageScrubAgain"));
    DragAlong("Scraper2", Rows(At("Scraper2")), 6);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(IsOpen("PageScrubAgain"));
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, APaintToolWithoutAMeterNeverFinishes) {
    StartLevel(kPaintStepsNoMeter);
    input.TapObject("Start");
    PlayInput();
    // The same rows that finish this step in the scene with a meter, so only the missing meter can
    // keep it open.
    DragAlong("Roller", Rows(At("Roller")), 6);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(IsOpen("PagePaint"));
}

TEST_F(StepPlay, AnEraseToolOfALaterStepNeverOpensTheSurface) {
    StartLevel(kStepScene);
    auto* card = Get("Card")->GetComponent<RubsheetAsset::Rubsheet>();
    // The cup is not placed, so step 0 is current. The card is checked with the finger still down
    // on it, since a surface opened by the press and closed by the release would go unnoticed
    // afterwards.
    input.PressObject("Eraser").MoveTo({-3, 0}).Wait(3);
    PlayInput();
    EXPECT_FALSE(card->InputEnabled);
    input.MoveTo({3, 0}).Wait(3).ReleaseAt({3, 0});
    PlayInput();
    rt.StepSeconds(0.3f);
    // Exactly zero: the stroke from x = -3 to 3 crossed the middle of the card without leaving a
    // stamp.
    EXPECT_EQ(card->RenderTexture->Coverage(), 0.0);
    EXPECT_LT(Near(At("Eraser"), {5, -7}), 1e-3f) << "home again";
    EXPECT_EQ(StepManager::index, 0);
}

TEST_F(StepPlay, ALaterStepsItemAngersTheFaceAndStaysWhereItWasReleased) {
    StartLevel(kDropSteps);
    // The anger comes with the press, before the item has moved at all.
    input.PressObject("Lemon").Wait(1);
    PlayInput();
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    input.MoveTo(At("Basket")).Wait(20).ReleaseAt(At("Basket"));
    PlayInput();
    // A return move in this scene takes 0.2 s, so an item still at the basket after 0.3 s was
    // never sent home.
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(At("Lemon"), At("Basket")), 0.05f) << "no return move";
    EXPECT_TRUE(Shown("LemonHeld")) << "touch objects as the drag left them";
    EXPECT_TRUE(IsOpen("StepBasket"));
    EXPECT_EQ(StepManager::index, 0);
}

TEST_F(StepPlay, AnItemDroppedOnAFilledSlotGoesHomeInAFifthOfASecond) {
    StartLevel(kDropSteps);
    DragTo("Apple", At("SlotA"));
    EXPECT_LT(Near(At("Apple"), At("SlotA")), 1e-3f);
    EXPECT_FLOAT_EQ(Get("Apple")->transform()->localScale().x, 0.5f) << "the slot's item scale";
    EXPECT_LT(Get("Apple")->transform()->position().z, Get("SlotA")->transform()->position().z);

    // Slightly off the centre but still over the slot, so the apple already there is what sends
    // the pear back.
    const Vector2 release = At("SlotA") + Vector2{0.3f, 0};
    DragTo("Pear", release);
    rt.StepSeconds(0.1f);
    const Vector2 halfway = At("Pear");
    EXPECT_GT(Near(halfway, {0, -6}), 0.5f) << "still on its way at 0.1 s";
    // 0.1 + 0.12 = 0.22 s since the release, just past the 0.2 s the return takes.
    rt.StepSeconds(0.12f);
    EXPECT_LT(Near(At("Pear"), {0, -6}), 1e-3f) << "home after 0.2 s";
    EXPECT_EQ(StepManager::index, 0);
    // The step needs both fruits. The refused drop counted nothing and left the pear usable, so
    // placing it on the free slot moves the index from 0 to 1.
    DragTo("Pear", At("SlotB"));
    EXPECT_EQ(StepManager::index, 1);
}

TEST_F(StepPlay, TheLastStepFinishedByADropReportsOnALaterFrameEvenWithoutDelay) {
    StartLevel(kDropSteps);
    DragTo("Apple", At("SlotA"));
    DragTo("Pear", At("SlotB"));
    DragTo("Lemon", At("Basket"));
    // The manager moves on at the drop itself, while the step's task leaves the level's list one
    // frame later. Code that reads both in the frame of the drop sees them disagree.
    EXPECT_EQ(StepManager::index, 2);
    EXPECT_TRUE(IsOpen("StepBasket")) << "not in the frame of the drop";
    rt.StepFrames(1);
    EXPECT_FALSE(IsOpen("StepBasket"));
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, TheLastStepFinishedByATapReportsInTheSameCall) {
    StartLevel(kStepScene);
    DragTo("Cup", At("Saucer"));
    DragAlong("Eraser", Rows(At("Eraser")), 6);
    rt.StepSeconds(0.3f);
    ASSERT_EQ(StepManager::index, 2);
    input.TapObject("Bell");
    PlayInput();
    // No frame is stepped after the input, unlike in the drop test above: a tap closes the task
    // and wins the level straight away.
    EXPECT_FALSE(IsOpen("StepRing"));
    EXPECT_TRUE(level()->IsWon());
}

TEST_F(StepPlay, ADropWhilePlayIsHeldIsKeptAndWinsOncePlayResumes) {
    StartLevel(kDropSteps);
    DragTo("Apple", At("SlotA"));
    DragTo("Pear", At("SlotB"));
    // An ad break holds play.
    LevelManager::Instance->PendingGame = true;
    DragTo("Lemon", At("Basket"));
    // Far longer than the single frame a report normally needs, so only the hold can explain why
    // the level is not yet won.
    rt.StepSeconds(0.5f);
    EXPECT_EQ(StepManager::index, 2) << "step items do not wait for play";
    EXPECT_FALSE(level()->IsWon());
    EXPECT_EQ(level()->HeldReportCount(), 1);
    LevelManager::Instance->PendingGame = false;
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, TheFaceSettingOfOneSceneDoesNotCarryIntoTheNext) {
    StartLevel(kDropSteps);
    DragTo("Apple", At("SlotA"));
    // Both statics have to leave their starting values before the next scene loads, the face
    // setting here and the index after the pear, or the reset below would pass without doing
    // anything.
    ASSERT_TRUE(StepManager::isEmojiDone);
    ASSERT_EQ(StepManager::index, 0);
    DragTo("Pear", At("SlotB"));
    EXPECT_TRUE(EmojiControl::Instance->IsLove) << "a finished step is praised";
    ASSERT_EQ(StepManager::index, 1);
    LoadLevel(kStepScene);
    // The probe keeps the value it saw when it woke, so the reset has to come before the new
    // scene's objects wake, not merely before the first frame.
    EXPECT_FALSE(Get("Probe")->GetComponent<Level970_PraiseProbe>()->seenAtWake);
    EXPECT_FALSE(StepManager::isEmojiDone);
    EXPECT_EQ(StepManager::index, 0);
}

TEST_F(StepPlay, VariantStepsPassThroughDropNearATargetAndTouchTargets) {
    StartLevel(kVariantSteps);
    // Released while still over the gate: home, nothing counted.
    DragTo("Ticket", At("Gate"));
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(At("Ticket"), {-6, -7}), 1e-3f);
    EXPECT_EQ(StepManager::index, 0);
    // Through the gate and out the other side: counted, and off to the right.
    input.PressObject("Ticket").MoveTo({-6, -3}).Wait(5).MoveTo({-6, 0}).Wait(5).MoveTo({-6, 4}).Wait(10).ReleaseAt({-6, 4});
    PlayInput();
    EXPECT_EQ(StepManager::index, 1);
    rt.StepSeconds(0.3f);
    // Its home is x = -6, and -6 + 20 = 14.
    EXPECT_LT(Near(At("Ticket"), {14, -7}), 1e-3f) << "20 units right of its home";

    // A miss leaves the key where it was released, as its new home.
    DragTo("Key", {1, 1});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Near(At("Key"), {1, 1}), 0.05f);
    EXPECT_EQ(StepManager::index, 1);
    // The drop only has to be near the target, not exactly on it.
    DragTo("Key", {3.2f, 3.2f});
    EXPECT_TRUE(Shown("Open"));
    EXPECT_EQ(StepManager::index, 2);

    // One target touched is not enough; both finish the step.
    DragTo("Brush", {4.5f, 0});
    EXPECT_TRUE(Shown("Spot1Clean"));
    EXPECT_FALSE(Shown("Spot2Clean"));
    EXPECT_EQ(StepManager::index, 2);
    // The path begins at the brush's present position, so it doesn't matter where the last release
    // left it. The first target stays counted between the two drags.
    DragAlong("Brush", {At("Brush"), {4.5f, 4}}, 10);
    EXPECT_TRUE(Shown("Spot2Clean"));
    EXPECT_EQ(StepManager::index, 3);
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, PagedStepsShowOnePageAtATimeAndAFinishedPageSlidesAway) {
    StartLevel(kPagedSteps);
    EXPECT_TRUE(Shown("PageA"));
    EXPECT_FALSE(Shown("PageB"));

    // A miss: straight home, the face angry, and in front of the page's stack.
    DragTo("Peg", {1, 1});
    // Checked without stepping the clock after the release, so even a short tween would fail here.
    EXPECT_LT(Near(At("Peg"), {-3, -6}), 1e-3f) << "home at once, no tween";
    EXPECT_TRUE(EmojiControl::Instance->IsAngry);
    // Each item takes a place 0.01 in front of the one before, so the missed peg at -0.02 lies in
    // front of its neighbour at -0.01.
    EXPECT_FLOAT_EQ(Get("Other")->transform()->localPosition().z, -0.01f);
    EXPECT_FLOAT_EQ(Get("Peg")->transform()->localPosition().z, -0.02f);
    EXPECT_EQ(StepManager::index, 0);

    DragTo("Peg", {3.2f, 3.2f});
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_TRUE(Shown("PageB"));
    EXPECT_TRUE(Shown("PageA")) << "a finished page stays on while it slides";
    rt.StepSeconds(0.3f);
    // At 0.3 s the page has finished its slide while the panel has not left its starting place.
    // The two moves are timed separately.
    EXPECT_NEAR(Get("PageA")->transform()->localPosition().x, -400, 1e-3f);
    EXPECT_NEAR(Get("PanelIn")->transform()->localPosition().x, -20, 1e-3f) << "the panels wait 0.5 s";
    // 0.8 s in all, which covers the panels' wait of 0.5 s and the move after it.
    rt.StepSeconds(0.5f);
    EXPECT_LT(Get("PanelIn")->transform()->localPosition().magnitude(), 1e-3f);
    EXPECT_NEAR(Get("PanelOut")->transform()->localPosition().x, -20, 1e-3f);
    EXPECT_NEAR(Get("PanelOut")->transform()->localPosition().y, 3, 1e-3f);

    input.TapObject("Knob");
    PlayInput();
    EXPECT_TRUE(PlayUntilWon(3));
}

// ---- the scene animators ----

const eng::Sprite* FrameOf(eng::GameObject* go) { return go->GetComponent<eng::SpriteRenderer>()->sprite().get(); }

TEST_F(StepPlay, ACyclingFrameAnimationShowsEachFrameForItsTimeAndWrapsAround) {
    StartLevel(kAnimators);
    auto* flip = Get("Flip")->GetComponent<FrameByFrame_Vek>();
    std::vector<const eng::Sprite*> seen;
    // Four samples of three frames: the last one shows the wrap back to the first. Each is taken
    // before the clock moves, so the first sample is the frame shown at the start.
    for (int i = 0; i < 4; ++i) {
        seen.push_back(FrameOf(Get("Flip")));
        rt.StepSeconds(flip->timeAnim);
    }
    EXPECT_EQ(seen[0], flip->typeLiqid_Vek[0].get());
    EXPECT_EQ(seen[1], flip->typeLiqid_Vek[1].get());
    EXPECT_EQ(seen[2], flip->typeLiqid_Vek[2].get());
    EXPECT_EQ(seen[3], flip->typeLiqid_Vek[0].get());
    EXPECT_TRUE(Shown("Idle")) << "an empty cycling list does nothing";
}

TEST_F(StepPlay, OneShotFrameRunsFinishAndSwitchTheirObjects) {
    StartLevel(kAnimators);
    input.TapObject("Go");
    PlayInput();
    // The tap switches the animations on, and the one without frames is over before PlayInput
    // returns.
    EXPECT_FALSE(Shown("Empty")) << "an empty one-shot finishes on the frame it is switched on";
    EXPECT_TRUE(Shown("EmptyShown"));
    EXPECT_FALSE(Shown("EmptyHidden"));

    auto* once = Get("Once")->GetComponent<FrameByFrame_Vek>();
    EXPECT_EQ(FrameOf(Get("Once")), once->typeLiqid_Vek[0].get());
    // A look in the middle of the run, where the second frame is showing and the objects are not
    // yet switched. Another 0.4 s brings the end, which also hides the animation itself.
    rt.StepSeconds(0.4f);
    EXPECT_EQ(FrameOf(Get("Once")), once->typeLiqid_Vek[1].get());
    EXPECT_FALSE(Shown("OnceShown"));
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Once"));
    EXPECT_TRUE(Shown("OnceShown"));
    EXPECT_FALSE(Shown("OnceHidden"));
}

TEST_F(StepPlay, TheJumpRisesThenHopsOntoBothSpots) {
    StartLevel(kAnimators);
    input.TapObject("Go");
    PlayInput();
    eng::Transform* t = Get("Hopper")->transform();
    EXPECT_FLOAT_EQ(t->position().z, -5);
    // The samples fall at 0.25 s (risen), 0.5 s (waiting), 0.73 s (first hop), 1.08 s (second hop)
    // and 1.38 s (landed). Within the hops only ranges are checked, so the easing may change but a
    // change of durations must move these times too.
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(t->position().y, 1.5f, 1e-3f) << "up 1.5 from y = 0";
    EXPECT_NEAR(t->position().x, -4, 1e-3f);
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(t->position().x, -4, 1e-3f) << "waits before the first hop";
    // Within each hop: between its two ends; the first arcs above both.
    rt.StepSeconds(0.23f);
    EXPECT_GT(t->position().x, -4);
    EXPECT_LT(t->position().x, 0);
    EXPECT_GT(t->position().y, 2.0f);
    EXPECT_NEAR(t->localScale().x, 1, 1e-3f) << "no shrinking on the first hop";
    rt.StepSeconds(0.35f);
    EXPECT_GT(t->position().x, 0);
    EXPECT_LT(t->position().x, 4);
    // The scale goes from 1 to 0.5 during the second hop only, so halfway it must be clear of both
    // ends.
    EXPECT_LT(t->localScale().x, 0.95f);
    EXPECT_GT(t->localScale().x, 0.55f);
    EXPECT_FALSE(Shown("Landed"));
    rt.StepSeconds(0.3f);
    EXPECT_LT((Vector2(t->position()) - Vector2{4, -2}).magnitude(), 1e-3f) << "on the second spot";
    EXPECT_NEAR(t->localScale().x, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(t->position().z, -5);
    EXPECT_TRUE(Shown("Landed"));
}

TEST_F(StepPlay, TheWheelTurnsAfterItsDelayAndTheBlinkFadesInAndOut) {
    StartLevel(kAnimators);  // the first frame has run
    auto* blink = Get("Blink")->GetComponent<eng::SpriteRenderer>();
    eng::Transform* wheel = Get("Wheel")->transform();
    // Not exactly 0, because the fade has already advanced by the one frame that has run.
    EXPECT_LT(blink->material()->color().a, 0.15f) << "an opaque material starts invisible";
    // Subtracting the time already passed puts the sample at 0.35 s, the peak of the blink,
    // whatever the length of the first frame. At 0.71 s the fade is back at 0 and the wheel has
    // made its quarter turn.
    rt.StepSeconds(0.35f - eng::Time::time());
    EXPECT_NEAR(blink->material()->color().a, 1, 1e-3f);
    EXPECT_NEAR(wheel->localEulerAngles().z, 0, 1e-3f) << "still waiting";
    rt.StepSeconds(0.36f);
    EXPECT_NEAR(blink->material()->color().a, 0, 1e-3f);
    EXPECT_NEAR(wheel->localEulerAngles().z, 90, 1e-2f);
    EXPECT_TRUE(Shown("Turned"));
}

}  // namespace

// The step guard: a step finishes once, and a finishing test passed while
// an earlier step is current waits for its step's turn.
TEST_F(StepPlay, AStepFinishesOnceAndAnEarlyFinishWaitsForItsTurn) {
    StartLevel(kDropSteps);
    auto* fruit = Get("StepFruit")->GetComponent<ItemStep>();
    auto* basket = Get("StepBasket")->GetComponent<ItemStep>();
    // Set by hand, so the basket's finishing test passes although the fruit step is still current.
    Get("Basket")->GetComponent<ItemDrop_Vek>()->isDone = true;  // filled by something else
    basket->IsDone();
    EXPECT_EQ(StepManager::index, 0) << "the early report does not move the manager";
    EXPECT_TRUE(IsOpen("StepBasket"));
    EXPECT_FALSE(basket->Finished());

    DragTo("Apple", At("SlotA"));
    // The pear ends the fruit step and moves the index to 1. The basket's kept finish is applied
    // in the same go and takes it to 2, without a lemon being dropped.
    DragTo("Pear", At("SlotB"));
    EXPECT_TRUE(fruit->Finished());
    EXPECT_TRUE(basket->Finished()) << "kept and applied as its step became current";
    EXPECT_EQ(StepManager::index, 2);
    // Both steps are finished by now, so neither report may push the index past 2.
    fruit->IsDone();
    basket->IsDone();
    EXPECT_EQ(StepManager::index, 2) << "a repeated report moves nothing";
    EXPECT_TRUE(PlayUntilWon(3));
}

TEST_F(StepPlay, ARepeatedReportOfTheCurrentStepMovesTheManagerOnce) {
    StartLevel(kDropSteps);
    DragTo("Apple", At("SlotA"));
    DragTo("Pear", At("SlotB"));
    ASSERT_EQ(StepManager::index, 1);
    // If this second report counted, the index would go to 2 and the basket step would be skipped
    // without being played.
    Get("StepFruit")->GetComponent<ItemStep>()->IsDone();
    EXPECT_EQ(StepManager::index, 1);
    EXPECT_TRUE(IsOpen("StepBasket"));
}
