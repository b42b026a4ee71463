// The scene component kit: a level built from kit components won by
// play-through, the drag component's shake and bounds, the two-finger
// rotation, stepping objects by index, and the delayed animation callbacks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "KitScenes.h"
#include "ScratchScenes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/toolkit/components/ActiveObjectByIndex.h"
#include "game/toolkit/components/AnimationEventCallback.h"
#include "game/toolkit/components/DragDropComponent.h"
#include "game/toolkit/components/LevelControllerBase.h"
#include "game/toolkit/components/RotateComponent.h"
#include "support/LevelFixture.h"

namespace toolkit_test {
namespace {

using eng::Vector2;
using eng::test::InputScript;

// Base of the fixtures below, which add their own builders to it. The constructor registers the
// kit scenes, so any derived test can start one at once.
class KitPlay : public eng::test::LevelFixture {
protected:
    KitPlay() { RegisterKitScenes(); }
    // A missing name is recorded as a failure, but the test carries on and null is returned. Tests
    // that dereference the result rely on the object being in the loaded scene.
    eng::GameObject* Get(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        EXPECT_NE(go, nullptr) << "no object named " << name;
        return go;
    }
    Level910_Tally& Tally() const { return *Get("Tally")->GetComponent<Level910_Tally>(); }
    bool Visible(std::string_view name) const {
        eng::GameObject* go = rt.Find(name);
        return go && go->activeInHierarchy();
    }
    // Back-and-forth rows over the whole card, the finger on the card only.
    static std::vector<Vector2> Rows() {
        // Runs from the bottom row up, in steps of 0.5 and with two points to a row. For a half
        // size of 2 the rows would lie at -1.5 to 1.5: seven rows and 14 points.
        std::vector<Vector2> path;
        bool right = true;
        // The small slack keeps the top row from being lost to rounding in the repeated additions.
        for (float y = -kCardHalf + 0.5f; y <= kCardHalf - 0.5f + 1e-4f; y += 0.5f) {
            path.push_back({right ? -kCardHalf + 0.3f : kCardHalf - 0.3f, y});
            path.push_back({right ? kCardHalf - 0.3f : -kCardHalf + 0.3f, y});
            // Turning round after each row makes the link to the next one a short step upwards
            // instead of a diagonal back across the card.
            right = !right;
        }
        return path;
    }
};

// ---- the kit scene ----

TEST_F(KitPlay, SpongeInTheBucketUncoversTheCardAndScratchingItCleanWinsAfterTheTimer) {
    StartLevel(kKitPlay);
    ASSERT_NE(LevelControllerBase::Instance.get(), nullptr);
    EXPECT_FALSE(Visible("Card"));

    // Dropped beside the bucket: the status check fails, the card stays hidden.
    DragOnto("Sponge", "Kit", 10);  // "Kit" sits at the origin: the bounds keep the sponge low
    EXPECT_NEAR(Get("Sponge")->transform()->position().y, -5, 1e-3f) << "held inside its y bounds";
    EXPECT_FALSE(Visible("Card"));
    EXPECT_EQ(Tally().reveals, 0);

    // Into the bucket: the card shows.
    input.PressObject("Sponge").MoveTo({3, -5.5f}).Wait(10).ReleaseAt({3, -5.5f});
    PlayInput();
    // The drop, the status check and the reveal may take a few frames to follow one another, so
    // the result is read only after three.
    rt.StepFrames(3);
    EXPECT_EQ(Tally().reveals, 1);
    ASSERT_TRUE(Visible("Card"));
    EXPECT_FALSE(level()->IsWon());

    // Scratching it clean fires the completion once and starts the timer.
    input.DragPath(Rows(), 4);
    PlayInput();
    rt.StepFrames(2);
    EXPECT_EQ(Tally().scratched, 1);
    rt.StepSeconds(1.2f);
    // At 1.2 s the timer of 1.5 s is still running. The win must then come within the next second,
    // which leaves room for the remainder.
    EXPECT_FALSE(level()->IsWon()) << "the timer runs 1.5 s";
    EXPECT_TRUE(PlayUntilWon(1));
    EXPECT_EQ(Tally().scratched, 1) << "completion fires once per life";
}

TEST_F(KitPlay, TheCardDoesNotCompleteBelowItsPercent) {
    StartLevel(kKitPlay);
    input.PressObject("Sponge").MoveTo({3, -5.5f}).Wait(10).ReleaseAt({3, -5.5f});
    PlayInput();
    rt.StepFrames(3);
    ASSERT_TRUE(Visible("Card"));
    std::vector<Vector2> half = Rows();
    // Keeps the first half of the points, which are the lower rows, so roughly half the card stays
    // covered.
    half.resize(half.size() / 2);
    input.DragPath(half, 4);
    PlayInput();
    // Waits for twice the 1.5 s of the timer, so that a completion raised by mistake would have
    // had time to turn into a win.
    rt.StepSeconds(3);
    EXPECT_EQ(Tally().scratched, 0);
    EXPECT_FALSE(level()->IsWon());
}

// ---- shake ----

struct ShakeCase {
    const char* name;
    float pixels;  // every movement
    int moves;
    int waitFrames;  // still frames between movements
    int shakes;
};
// GoogleTest finds this by argument lookup and prints the case's name in failure messages instead
// of its raw bytes.
inline void PrintTo(const ShakeCase& c, std::ostream* os) { *os << c.name; }

class KitShake : public KitPlay, public ::testing::WithParamInterface<ShakeCase> {};

TEST_P(KitShake, CountsMovementsOf25To60PixelsWithinOneSecond) {
    const ShakeCase& c = GetParam();
    StartLevel(kKitShake);
    const Vector2 start = InputScript::ToScreen({0, 0});
    input.PressScreen(start);
    for (int i = 0; i < c.moves; ++i) {
        // Even steps go out by the given distance and odd ones come back to the start: 40, 0, 40,
        // 0. Every movement thus has the same length, and the finger never wanders off the object.
        input.MoveToScreen(start + Vector2(i % 2 == 0 ? c.pixels : 0, 0));
        if (c.waitFrames) input.Wait(c.waitFrames);
    }
    input.Release();
    PlayInput();
    rt.StepFrame();
    // Press and drop are counted in every case, also where no shake is due. A zero for the shakes
    // therefore can't come from a press that missed.
    EXPECT_EQ(Tally().presses, 1);
    EXPECT_EQ(Tally().shakes, c.shakes);
    EXPECT_EQ(Tally().drops, 1);
}

// The pairs 25/24 and 60/61 pin both ends of the range as inclusive, and seven movements against
// eight pin the number needed. Twenty movements would hold two series of eight but give one shake.
// The names become part of the test names, so they must be plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Moves, KitShake,
    ::testing::Values(ShakeCase{"EightOf25", 25, 8, 0, 1}, ShakeCase{"EightOf60", 60, 8, 0, 1},
                      ShakeCase{"EightOf24", 24, 8, 0, 0}, ShakeCase{"EightOf61", 61, 8, 0, 0},
                      ShakeCase{"SevenOf40", 40, 7, 0, 0},
                      // Counted out, no further shake until the release.
                      ShakeCase{"TwentyOf40", 40, 20, 0, 1},
                      // Eight spread over 1.3 s: the eighth starts a new series.
                      ShakeCase{"EightSlowOnes", 40, 8, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KitPlay, ASlowSeriesRestartsAtItsEighthMovementAndSevenQuickOnesFinishIt) {
    StartLevel(kKitShake);
    const Vector2 start = InputScript::ToScreen({0, 0});
    input.PressScreen(start);
    auto move = [&](int i) { input.MoveToScreen(start + Vector2(i % 2 == 0 ? 40.0f : 0.0f, 0)); };
    for (int i = 0; i < 8; ++i) move(i), input.Wait(10);  // 8 x 11 frames > 1 s
    for (int i = 8; i < 14; ++i) move(i);                  // six more: 7 counted, no shake
    // Plays what is queued without a release, so the finger stays down and the series stays open
    // while the count is read.
    PlayInput();
    EXPECT_EQ(Tally().shakes, 0);
    // Index 14 is even, so it goes on with the alternation. The eighth slow movement counted as
    // the first of the new series and six more made seven; this one completes it.
    move(14);  // the eighth of the new series
    input.Release();
    PlayInput();
    EXPECT_EQ(Tally().shakes, 1);
}

TEST_F(KitPlay, DragFollowsTheFingerWithinItsBoundsAndACancelledTouchEndsIt) {
    StartLevel(kKitShake);
    auto* shaker = Get("Shaker");
    // The finger goes to x = 6, well past the bound of 2. The still frames give the object time to
    // catch up before its position is read.
    input.Press({0, 0}).MoveTo({1, 1}).MoveTo({6, 3}).Wait(40);
    PlayInput();
    EXPECT_NEAR(shaker->transform()->position().x, 2, 1e-3f) << "x bounds (-2, 2)";
    EXPECT_NEAR(shaker->transform()->position().y, 3, 0.05f) << "y is free";
    input.MoveTo({-8, -1}).Wait(40);
    PlayInput();
    EXPECT_NEAR(shaker->transform()->position().x, -2, 1e-3f);
    // Two playbacks have ended with the finger still down, so no drop may have been reported yet.
    EXPECT_EQ(Tally().drops, 0);
    // A cancelled touch has no ordinary release. It must still end the drag and report one drop,
    // or the object would remain marked as dragged.
    input.Cancel();
    PlayInput();
    rt.StepFrame();
    EXPECT_EQ(Tally().drops, 1);
    EXPECT_FALSE(shaker->GetComponent<DragDropComponent>()->isDragged());
}

// ---- two-finger rotation ----

struct TwistCase {
    const char* name;
    float from, to;
    int frames;
    float turned;  // degrees, counter-clockwise positive
};
inline void PrintTo(const TwistCase& c, std::ostream* os) { *os << c.name; }

class KitRotate : public KitPlay, public ::testing::WithParamInterface<TwistCase> {};

TEST_P(KitRotate, TurnsTheWayTheFingersTwistAndReportsAtTheRelease) {
    const TwistCase& c = GetParam();
    StartLevel(kKitRotate);
    input.Twist({0, 0}, 2, c.from, c.to, c.frames);
    PlayInput();
    rt.StepFrame();
    const float z = Get("Dial")->transform()->eulerAngles().z;
    // Euler angles run from 0 to 360, so a clockwise turn of 60 degrees reads as 300. DeltaAngle
    // folds that back to -60, which can be compared with the signed expectation.
    EXPECT_NEAR(eng::Mathf::DeltaAngle(0, z), c.turned, 0.5f);
    // This holds for the slow twist as well: the report depends on two fingers having been down,
    // not on the dial having turned.
    EXPECT_EQ(Tally().turns, 1) << "a two-finger frame happened";
}

INSTANTIATE_TEST_SUITE_P(
    Twists, KitRotate,
    ::testing::Values(TwistCase{"CounterClockwise", 10, 70, 20, 60}, TwistCase{"Clockwise", 10, -50, 20, -60},
                      TwistCase{"ClockwiseFromTheLeft", 170, 110, 20, -60},
                      // Under 1 degree a frame turns nothing.
                      TwistCase{"TooSlow", 0, 15, 30, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DirectionRotate, SignOfTheTurnSeenFromTheOrigin) {
    // To the right of the origin, moving up is counter-clockwise and gives 1; moving down gives
    // -1.
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {1, 0}, {1, 0.1f}), 1);
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {1, 0}, {1, -0.1f}), -1);
    // To the left of the origin the same vertical movements give the opposite sign.
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {-1, 0}, {-1, -0.1f}), 1);
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {-1, 0}, {-1, 0.1f}), -1);
    // A horizontal line: 0 / 0 counts as not left of the origin.
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {1, 0}, {2, 0}), -1);
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {0, 1}, {1, 1}), 1) << "crossing far to the left";
    EXPECT_EQ(RotateComponent::DirectionRotate({0, 0}, {0, 1}, {-1, 1}), -1) << "crossing far to the right";
}

TEST_F(KitPlay, ATwistLocksDragsUntilEveryFingerIsLifted) {
    StartLevel(kKitRotate);
    input.Twist({0, 0}, 2, 0, 30, 10);
    PlayInput();
    // The lock is static, shared by all drag components, and outlasts the gesture: the fingers are
    // up by now, yet it is still set.
    EXPECT_TRUE(DragDropComponent::IsLockDrag);
    // A drag component lifts the lock once no finger is down.
    eng::GameObject::Create("Dragged")->AddComponent<DragDropComponent>();
    // Gives the new component frames in which to see that no finger is down; merely creating it
    // isn't relied on to clear the lock.
    rt.StepFrames(2);
    EXPECT_FALSE(DragDropComponent::IsLockDrag);
}

// ---- objects by index ----

TEST_F(KitPlay, YoyoOverFourObjectsShows1232_32OnSuccessiveTaps) {
    StartLevel(kKitYoyo);
    auto shown = [&] {
        std::string s;
        for (int i = 0; i < 4; ++i)
            if (Visible("Pic" + std::to_string(i))) s += std::to_string(i);
        return s;
    };
    EXPECT_EQ(shown(), "0");
    std::vector<std::string> seen;
    for (int i = 0; i < 6; ++i) {
        Tap("Next");
        seen.push_back(shown());
    }
    // The way back turns at 2 rather than at 0: from 3 it steps to 2 and then up again. Six taps
    // are needed to see that the pattern repeats.
    EXPECT_EQ(seen, (std::vector<std::string>{"1", "2", "3", "2", "3", "2"}));
}

// The list rules on their own, on objects made in a loaded kit level.
class IndexRules : public KitPlay {
protected:
    // Fills in the rule and the list before the first frame runs, so the component starts with its
    // final settings. An empty list is allowed.
    ActiveObjectByIndex* Make(ActiveObjectLoopType loop, int objects, bool hideLast = true) {
        auto* c = eng::GameObject::Create("Switch")->AddComponent<ActiveObjectByIndex>();
        c->loopType = loop;
        c->hideLastObject = hideLast;
        for (int i = 0; i < objects; ++i) c->objects.emplace_back(eng::GameObject::Create("Item" + std::to_string(i)));
        rt.StepFrame();
        return c;
    }
    // Reads the component's own list instead of searching by name, because each call to Make
    // creates objects with the same names Item0, Item1 and so on.
    static std::string Shown(const ActiveObjectByIndex& c) {
        std::string s;
        for (size_t i = 0; i < c.objects.size(); ++i)
            if (c.objects[i]->activeSelf()) s += std::to_string(i);
        return s;
    }
};

TEST_F(IndexRules, ListsTooShortForTheirRuleChangeNothing) {
    StartLevel(kKitYoyo);
    ActiveObjectByIndex* solo = Make(ActiveObjectLoopType::Yoyo, 1);
    EXPECT_EQ(Shown(*solo), "0");
    // With a single object there is nowhere to go, so the index stays 0 and the object stays
    // visible.
    solo->ActiveNextObject();
    EXPECT_EQ(solo->activeIndex(), 0);
    EXPECT_EQ(Shown(*solo), "0");

    ActiveObjectByIndex* none = Make(ActiveObjectLoopType::Restart, 0);
    none->ActiveNextObject();
    EXPECT_EQ(none->activeIndex(), 0);
    ActiveObjectByIndex* yoyoNone = Make(ActiveObjectLoopType::Yoyo, 0);
    yoyoNone->ActiveNextObject();
    EXPECT_EQ(yoyoNone->activeIndex(), 0);

    ActiveObjectByIndex* keep = Make(ActiveObjectLoopType::None, 0, false);
    keep->ActiveObjectAtIndex(3);  // without hideLastObject: nothing to switch on
    keep->ActiveObjectAtIndex(-1);
    // The index is stored as given even though the list is empty, so it ends at the -1 of the last
    // call.
    EXPECT_EQ(keep->activeIndex(), -1);
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(IndexRules, NoneKeepsTheLastShownAndRestartGoesRound) {
    StartLevel(kKitYoyo);
    ActiveObjectByIndex* none = Make(ActiveObjectLoopType::None, 3);
    // Four steps over three objects: 1, 2, and then two more that change nothing, because this
    // rule stops at the end.
    for (int i = 0; i < 4; ++i) none->ActiveNextObject();
    EXPECT_EQ(Shown(*none), "2");
    ActiveObjectByIndex* round = Make(ActiveObjectLoopType::Restart, 3);
    std::string seen;
    for (int i = 0; i < 4; ++i) {
        round->ActiveNextObject();
        seen += Shown(*round);
    }
    // Starting from 0, the four steps show 1, 2, 0 and 1; the third wraps round to the front.
    EXPECT_EQ(seen, "1201");
    ActiveObjectByIndex* outside = Make(ActiveObjectLoopType::None, 3);
    outside->ActiveObjectAtIndex(7);
    EXPECT_EQ(Shown(*outside), "") << "with hideLastObject an index outside the list hides them all";
}

// ---- delayed animation callbacks ----

class AnimationCallbacks : public KitPlay {
protected:
    // Makes a component with a single entry, so 0 is its one valid index. The delay is in seconds.
    AnimationEventCallback* Make(float delay) {
        auto* c = eng::GameObject::Create("Animated")->AddComponent<AnimationEventCallback>();
        c->animationCallbacks.resize(1);
        c->animationCallbacks[0].deplayTime = delay;
        // A plain callable: nothing but the wait's own check keeps it from
        // running once the scene has gone.
        c->animationCallbacks[0].callback.AddListener([this] { ++fired; });
        return c;
    }
    // Lives in the fixture and not in the scene, so a callback that came after its scene had gone
    // would still be counted.
    int fired = 0;
};

TEST_F(AnimationCallbacks, ADelayedEntryFiresAfterItsRealTimeAlsoWhileTheGameIsPaused) {
    StartLevel(kKitYoyo);
    AnimationEventCallback* c = Make(0.5f);
    eng::Time::SetTimeScale(0);
    c->DoAnimationCallback(0);
    rt.StepSeconds(0.4f);
    EXPECT_EQ(fired, 0);
    // Brings the wait to 0.6 s, past the delay of 0.5 s, with the time scale still at zero. Only a
    // wait on real time can end here.
    rt.StepSeconds(0.2f);
    EXPECT_EQ(fired, 1);
    eng::Time::SetTimeScale(1);
    c->animationCallbacks[0].deplayTime = 0;
    c->DoAnimationCallback(0);
    // Read without stepping a frame in between, so the callback must have run inside the call
    // itself.
    EXPECT_EQ(fired, 2) << "no delay: at once";
    c->DoAnimationCallback(1);   // the count: nothing
    c->DoAnimationCallback(-1);  // nothing
    EXPECT_EQ(fired, 2);
}

TEST_F(AnimationCallbacks, AWaitWhoseComponentIsGoneDoesNotFire) {
    StartLevel(kKitYoyo);
    AnimationEventCallback* c = Make(0.5f);
    c->DoAnimationCallback(0);
    eng::Destroy(c->gameObject());
    // Twice the delay, so a wait that had survived its component would have fired by now.
    rt.StepSeconds(1);
    EXPECT_EQ(fired, 0);
}

TEST_F(AnimationCallbacks, ASceneChangeDuringTheWaitDoesNotCallIntoTheOldScene) {
    StartLevel(kKitYoyo);
    // The component isn't kept in a variable, since the level change that follows takes it away
    // while its wait is pending.
    Make(0.5f)->DoAnimationCallback(0);
    LoadLevel(kKitShake);
    rt.StepSeconds(1);
    EXPECT_EQ(fired, 0);
    // The abandoned wait must also end quietly: no callback, and no error logged for the component
    // that has gone.
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

}  // namespace
}  // namespace toolkit_test
