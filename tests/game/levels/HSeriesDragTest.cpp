// The H-series drag template and its four generic items. The rules hit
// exactly on their bounds; the circle rule takes the first free target in
// list order, however near a later one is; every failure choice puts the
// item where it says; and each generic item, dragged with the pointer,
// lands and misses as its kind does.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/framework/DragDropItemPhase_H.h"
#include "game/levels/h_series/framework/DragDropNormalTarget_H.h"
#include "game/levels/h_series/framework/DragDropOneToOne.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"
#include "game/levels/h_series/framework/TransformTargetPhase_H.h"

namespace {

using eng::Vector2;
using eng::Vector3;

constexpr const char* kItems = "Level963";
// With the parent at x = 1, a place's local and world positions differ by one unit, which lets the
// tests tell which of the two an item moves to.
constexpr Vector2 kShelf{1.0f, 0.0f};  // the one-place targets' parent, off the origin

// Builds five tasks on one level: the screen item, the normal item and three one-place items. The
// counts the tests expect start from that five, so adding a task here shifts them.
void BuildItems(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 120}, cam);

    // Two targets both within reach of a drop near the second.
    std::vector<eng::Ref<TransformTargetDrop>> targets;
    for (const char* name : {"TargetA", "TargetB"}) {
        // `name[6]` is the letter after "Target": A stands at x = -0.5 and B at 0.8. The same
        // letter names the child that shows which target took the item.
        auto target = Make(name, level).At(name[6] == 'A' ? -0.5f : 0.8f, 2.0f).Look({.size = {1, 1}});
        auto* reveal = target.Add<TransformTargetPhase_H>();
        reveal->_trfItems.emplace_back(Make(std::string("Reveal") + name[6], target).Look({.size = {0.8f, 0.8f}}).go());
        targets.emplace_back(target.Add<TransformTargetDrop>());
    }
    auto phaseItem = Make("PhaseItem", level).At(-3.0f, -4.0f).Look({.size = {1, 1}}).Box();
    auto* item = Task<DragDropItemPhase_H>(level, phaseItem);
    item->touch = TouchOf(item);
    // The order matters: A comes before B, and the landing test relies on A winning although the
    // drop is nearer to B.
    item->correctForms = targets;
    // Wide enough for both targets: a drop at (0.6, 2) is 1.1 from A and 0.2 from B.
    item->distance = 1.5f;

    auto normalTarget = Make("NormalTarget", level).At(-3.0f, 4.0f).Add<TransformTargetDrop>();
    // The start angle of 40 is there so that turning back can be told from being set upright at 0.
    auto normalObject = Make("NormalItem", level).At(3.0f, -4.0f).Rotate(40).Look({.size = {1, 1}, .order = 2}).Box();
    auto* normal = normalObject.Add<DragDropNormalTarget_H>();
    // Listed by hand, so that this item's landing lowers the level's count as the others' do.
    level->itemGames.emplace_back(normal);
    normal->correctForms = {normalTarget};
    normal->render = normalObject.sprite();
    normal->col = normalObject.go()->GetComponent<eng::Collider2D>();
    normal->distance = 1.0f;

    auto shelf = Make("Shelf", level).At(kShelf);
    const struct {
        const char* name;
        // Used twice: as the item's own x under the level and as its place's local x under the
        // shelf. The place therefore ends one unit to the right of the item in the world.
        float x;
    } kOnes[] = {{"OneLocal", -3.0f}, {"OneWorld", -1.0f}, {"One66", 1.0f}};
    for (const auto& one : kOnes) {
        auto place = Make(std::string(one.name) + "Place", shelf).At(one.x, 5.0f);
        auto object = Make(one.name, level).At(one.x, -1.5f).Rotate(30).Look({.size = {1, 1}, .order = 1}).Box();
        OneToOneDrop* drop = nullptr;
        if (std::string(one.name) == "One66") {
            drop = Task<Level66_DragDropOneToOne>(level, object);
        } else {
            auto* d = Task<DragDropOneToOne>(level, object);
            // The flag is the only setting that differs between OneLocal and OneWorld, so their
            // different goals come from it.
            d->isNewCheck = std::string(one.name) == "OneLocal";
            drop = d;
        }
        drop->touch = TouchOf(drop);
        drop->render = object.sprite();
        drop->col = object.go()->GetComponent<eng::Collider2D>();
        drop->trfDrop = place.transform();
        // Half sizes of the box around the place: a drop 0.3 off on both axes is a hit.
        drop->distanceX = 0.5f;
        drop->distanceY = 0.5f;
    }
}

// The scene is registered once for the suite but started anew for each test, so landed items and
// full targets don't leak between tests.
class HSeriesDrag : public levels_test::LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kItems, SceneKind::TestFixture, BuildItems); }
    void SetUp() override { StartLevel(kItems); }
    // `at` is a local position. It equals the world one only when no parent is given, or when the
    // parent sits at the origin.
    eng::Transform* Made(const std::string& name, Vector2 at, eng::Transform* parent = nullptr) {
        eng::Transform* t = eng::GameObject::Create(name, parent)->transform();
        t->SetLocalPosition({at.x, at.y, 0});
        return t;
    }
    float AngleZ(const char* name) const { return rt.Find(name)->transform()->eulerAngles().z; }
    int Order(const char* name) const { return rt.Get<eng::SpriteRenderer>(name)->sortingOrder(); }
    // The 0.3 s after the drop outlasts the 0.2 s slide, so callers read the item at rest. An
    // immediate jump is over by then too.
    void Drop(const char* item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
};

// ---- the rules ----

TEST_F(HSeriesDrag, BothRulesHitExactlyOnTheirBounds) {
    // Every coordinate is a sum of binary fractions, so the differences carry no rounding and
    // equality on the bound can be tested. For the box corner they are 0.5 and 0.25, exactly the
    // half sizes; 1.5625 is past by 0.0625.
    struct Case {
        const char* name;
        Vector2 item;
        bool box;  // box rule with half sizes (0.5, 0.25), else circle of radius 5
        bool hits;
    };
    const Case kCases[] = {
        {"box corner", {1.5f, 1.25f}, true, true},   {"box past x", {1.5625f, 1.0f}, true, false},
        {"box past y", {1.0f, 1.3125f}, true, false}, {"box left side", {0.5f, 0.75f}, true, true},
        {"circle rim", {4.0f, 5.0f}, false, true},    {"circle past", {4.0f, 5.0625f}, false, false},
    };
    eng::Transform* target = Made("Target", {1.0f, 1.0f});
    for (const Case& c : kCases) {
        eng::Transform* item = Made(c.name, c.item);
        // The target is at (1, 1), so the circle rim item is 3 and 4 away, which makes 5 exactly.
        // At y = 5.0625 the distance is about 5.05 and misses.
        const bool hit = c.box ? DragH::BoxRule(*item, *target, 0.5f, 0.25f, DragH::Space::World)
                               : DragH::WithinCircle(*item, *target, 5.0f, DragH::Space::World);
        EXPECT_EQ(hit, c.hits) << c.name;
    }
}

TEST_F(HSeriesDrag, TheCircleRuleTakesTheFirstFreeTargetInListOrder) {
    // Far is exactly the radius of 1 from the item at x = 1, while Near is only 0.1 away. Picking
    // the nearest would return Near, so the first check separates the two rules.
    eng::Transform* far = Made("Far", {0, 0});
    eng::Transform* near = Made("Near", {0.9f, 0});
    std::vector<eng::Ref<TransformTargetDrop>> list{far->gameObject()->AddComponent<TransformTargetDrop>(),
                                                    near->gameObject()->AddComponent<TransformTargetDrop>()};
    eng::Transform* item = Made("Dropped", {1.0f, 0});
    EXPECT_EQ(DragH::CircleRule(*item, list, 1.0f, DragH::Space::Local), list[0].get()) << "earlier beats nearer";
    // Filling the targets one by one leaves the distances as they are, so only the full state can
    // change the answer.
    list[0]->SetHasItem();
    EXPECT_EQ(DragH::CircleRule(*item, list, 1.0f, DragH::Space::Local), list[1].get()) << "a full target is skipped";
    list[1]->SetHasItem();
    EXPECT_EQ(DragH::CircleRule(*item, list, 1.0f, DragH::Space::Local), nullptr) << "all in reach full: a miss";
}

TEST_F(HSeriesDrag, EveryFailureChoicePutsTheItemWhereItSays) {
    using DragH::Failure;
    struct Case {
        Failure failure;
        const char* name;
        Vector2 at;  // world, after the choice has played
        float angle;
        int order;
    };
    // Angle and order differ from the released values set below (45 against 30, 3 against 10), so
    // each row shows which of them its choice restores and which it leaves.
    const DragH::StartValues start{.pos = {-1.0f, -2.0f}, .angle = 45, .order = 3};
    constexpr Vector2 kLetGo{2.0f, 1.0f};
    const Case kCases[] = {
        {Failure::Stays, "stays, turned back", kLetGo, 45, 3},
        {Failure::LeftAsReleased, "left as released", kLetGo, 30, 10},
        {Failure::OrderOnly, "order only", kLetGo, 30, 3},
        {Failure::SlidesBack, "slides back", start.pos, 30, 10},
        {Failure::SlidesBackTurning, "slides back turning", start.pos, 45, 10},
        {Failure::JumpsBack, "jumps back", start.pos, 30, 10},
    };
    for (const Case& c : kCases) {
        eng::Transform* t = Made(c.name, kLetGo);
        t->SetEulerAngles({0, 0, 30});
        auto* render = t->gameObject()->AddComponent<eng::SpriteRenderer>();
        render->SetSortingOrder(10);
        DragH::Fail(*t, c.failure, start, render);
        // Waits just past the snap time so that slides and turns have ended. The choices that act
        // at once must also still hold after it.
        rt.StepSeconds(DragH::kSnapTime + 0.05f);
        EXPECT_NEAR(t->position().x, c.at.x, 1e-3f) << c.name;
        EXPECT_NEAR(t->position().y, c.at.y, 1e-3f) << c.name;
        EXPECT_NEAR(t->eulerAngles().z, c.angle, 0.01f) << c.name;
        EXPECT_EQ(render->sortingOrder(), c.order) << c.name;
    }
    // Jumping back takes the local start values as world ones, at once.
    eng::Transform* parent = Made("Offset", {1.0f, 0});
    // The child starts at local (2, 1), which is world (3, 1).
    eng::Transform* child = Made("Child", kLetGo, parent);
    // No frame is stepped after this, so the checks prove the jump is immediate. World x becomes
    // -1 and local x -2; had the start been taken as local, world x would be 0.
    DragH::Fail(*child, Failure::JumpsBack, start, nullptr);
    EXPECT_NEAR(child->position().x, start.pos.x, 1e-4f);
    EXPECT_NEAR(child->localPosition().x, start.pos.x - 1.0f, 1e-4f);
}

// The follow: 0.9 of the way to the finger, z towards 0; the lifted drag
// rises one unit at the press and is carried one unit above the finger.
TEST_F(HSeriesDrag, TheFollowAndTheLiftedDragAimAtOrAboveTheFinger) {
    // The finger stays down for both cases, because the follow aims at the pointer's present
    // position.
    input.Press({2.0f, 3.0f});
    PlayInput();
    struct Case {
        const char* name;
        DragH::Aim aim;
        bool raisedPick;
        // Traced from (0, 0, 1) with the finger at (2, 3): x is 0.9 * 2 = 1.8, y is 0.9 * 3 = 2.7,
        // and z keeps a tenth of 1. Lifted, the aim is y = 4, which gives 3.6.
        Vector3 after;  // world, after the press and one follow
    };
    const Case kCases[] = {
        {"plain", DragH::Aim::Pointer, false, {1.8f, 2.7f, 0.1f}},
        {"lifted", DragH::Aim::Raised, true, {1.8f, 3.6f, 0.1f}},
    };
    for (const Case& c : kCases) {
        eng::Transform* t = Made(c.name, {0, 0});
        t->SetPosition({0, 0, 1});
        // Sound, scale and turning are switched off, so the rise is the only thing the press can
        // do to the position.
        DragH::OnPress(*t, {.sound = DragH::Sound::None, .scale = std::nullopt, .turnUpright = false,
                            .raised = c.raisedPick});
        EXPECT_NEAR(t->position().y, c.raisedPick ? 1.0f : 0.0f, 1e-5f) << c.name;
        // Without this reset the lifted follow would start from y = 1 and end at 1 + 0.9 * 3 =
        // 3.7, not 3.6.
        if (c.raisedPick) t->SetPosition({0, 0, 1});  // the follow alone from here
        DragH::Follow(*t, c.aim);
        EXPECT_NEAR(t->position().x, c.after.x, 1e-3f) << c.name;
        EXPECT_NEAR(t->position().y, c.after.y, 1e-3f) << c.name;
        EXPECT_NEAR(t->position().z, c.after.z, 1e-4f) << c.name;
    }
    input.Release();
    PlayInput();
}

// ---- the four generic items, with the pointer ----

TEST_F(HSeriesDrag, TheScreenItemJumpsBackOrLandsOnTheFirstListedTarget) {
    const Vector2 home = At("PhaseItem");
    // About 3 from TargetB and 4 from TargetA, so outside the 1.5 reach of both.
    Drop("PhaseItem", {3.0f, 0.0f});
    EXPECT_NEAR(At("PhaseItem").x, home.x, 1e-4f) << "a miss jumps back at once";
    EXPECT_NEAR(At("PhaseItem").y, home.y, 1e-4f);
    EXPECT_FALSE(Shown("RevealA"));
    Drop("PhaseItem", {0.6f, 2.0f});
    EXPECT_FALSE(Shown("PhaseItem")) << "landed, it hides";
    EXPECT_TRUE(Shown("RevealA")) << "the first listed target in reach takes it";
    EXPECT_FALSE(Shown("RevealB"));
    // Five tasks less the one landed. The earlier miss must not have counted.
    EXPECT_EQ(level()->GetCountItem(), 4);
}

TEST_F(HSeriesDrag, TheNormalItemSlidesAndTurnsBackOrSlidesOntoItsTarget) {
    const Vector2 home = At("NormalItem");
    // More than 6 from the target, whose reach is 1, so this is a plain miss.
    Drop("NormalItem", {0.0f, -2.0f});
    EXPECT_LT(Vector2::Distance(At("NormalItem"), home), 1e-3f) << "back to its start in 0.2 s";
    EXPECT_NEAR(AngleZ("NormalItem"), 40.0f, 0.01f) << "and to its start angle";
    // Half a unit off on both axes is about 0.71 away, inside the reach of 1. The item must then
    // close that gap itself to meet the 1e-3 check.
    Drop("NormalItem", At("NormalTarget") + Vector2{0.5f, 0.5f});
    EXPECT_LT(Vector2::Distance(At("NormalItem"), At("NormalTarget")), 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 4);
}

TEST_F(HSeriesDrag, TheOnePlaceItemsStayTurnedBackOrMoveToTheirGoal) {
    Drop("OneWorld", {0.0f, -4.0f});
    // The tolerance is wider than for a landing because the drag closes on the finger by 0.9 of
    // the gap at a time, and nothing snaps the item after a miss.
    EXPECT_LT(Vector2::Distance(At("OneWorld"), {0.0f, -4.0f}), 0.02f) << "a miss stays where it was let go";
    EXPECT_NEAR(AngleZ("OneWorld"), 30.0f, 0.01f) << "turned back to its start angle";

    struct Case {
        const char* item;
        Vector2 goal;  // world
    };
    // The places stand at world x = -2, 0 and 2. OneLocal's goal of -3 is its place's local x read
    // as a world one, so it comes to rest one unit left of its place.
    const Case kCases[] = {
        {"OneLocal", {-3.0f, 5.0f}},           // the place's local position
        {"OneWorld", {-1.0f + kShelf.x, 5.0f}},  // the place's world position
        {"One66", {1.0f + kShelf.x, 5.0f}},
    };
    for (const Case& c : kCases) {
        // Each drop is aimed from the place's world position, for OneLocal too, although that item
        // then moves elsewhere.
        Drop(c.item, At(std::string(c.item) + "Place") + Vector2{0.3f, -0.3f});
        EXPECT_LT(Vector2::Distance(At(c.item), c.goal), 1e-3f) << c.item;
        auto* touch = rt.Get<TouchSpriteRenderer>(c.item);
        EXPECT_FALSE(touch->enabled()) << c.item << " takes no more input";
    }
    // Five tasks less the three landed here; OneWorld's miss at the start took nothing off.
    EXPECT_EQ(level()->GetCountItem(), 2);
}

}  // namespace
