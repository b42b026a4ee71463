// The scene kit's level helpers: the controller named after its script and
// listed only when it is a task, the touchable tool that may wait off
// screen, and the phase screen root that may wait to the side.
#include <gtest/gtest.h>

#include "ToolkitFixture.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropActiveDrop.h"

// The base class is the difference under test: an ItemGame can go on the level's task list, a
// plain component cannot. The object's expected name is the bare class name.
class KitTestTask : public ItemGame {};
class KitTestScript : public eng::Component {};

namespace toolkit_test {
namespace {

class LevelKitHelpers : public ToolkitFixture {
protected:
    void SetUp() override { StartLevel(kEdgeScene); }
};

TEST_F(LevelKitHelpers, AControllerIsNamedAfterItsScriptAndListedOnlyAsATask) {
    LevelControl* lvl = level();
    ASSERT_NE(lvl, nullptr);
    // Counts are compared with this starting value, so the test does not depend on how many tasks
    // the scene already lists.
    const size_t before = lvl->itemGames.size();
    KitTestTask* task = kit::Controller<KitTestTask>(lvl);
    EXPECT_EQ(task->gameObject()->name, "KitTestTask");
    EXPECT_EQ(task->transform()->parent(), lvl->transform());
    ASSERT_EQ(lvl->itemGames.size(), before + 1);
    EXPECT_EQ(lvl->itemGames.back().get(), task);

    // Passing false keeps even a real task off the list; the plain script below needs no such
    // argument, because its type alone keeps it off.
    kit::Controller<KitTestTask>(lvl, false);
    kit::Controller<KitTestScript>(lvl);
    EXPECT_EQ(lvl->itemGames.size(), before + 1) << "an unlisted task and a plain script stay off the list";
}

TEST_F(LevelKitHelpers, AToolTakesTouchesAndMayWaitOffScreen) {
    // No box is asked for here, so the collider found below comes from Tool itself, which sizes it
    // 2 by 1 from the look.
    KitTestScript* tool = kit::Tool<KitTestScript>(kit::Make("Cup").At(1, 2).Look({.size = {2, 1}}));
    EXPECT_NE(kit::TouchOf(tool), nullptr);
    auto* box = tool->GetComponent<eng::BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->size(), (eng::Vector2{2, 1})) << "the look's size";

    // The extra argument replaces x alone: the spoon placed at (1, 2) ends up at (-14.5, 2).
    KitTestScript* waiting = kit::Tool<KitTestScript>(kit::Make("Spoon").At(1, 2), -14.5f);
    EXPECT_EQ(waiting->transform()->localPosition(), (eng::Vector3{-14.5f, 2, 0}));
}

TEST_F(LevelKitHelpers, AToolsLoopWaitsUntilHeldUnlessItRunsFromTheStart) {
    // As a scene builds them: the sources are enabled once their screen shows.
    kit::ObjectBuilder screen = kit::Make("Screen");
    // The screen is off while the sources are added, so neither can start before LoopSound has
    // finished setting it up.
    screen.go()->SetActive(false);
    eng::AudioSource* tool = kit::LoopSound(kit::Make("Brush", screen).go(), "nail_file");
    eng::AudioSource* hum = kit::LoopSound(kit::Make("Fan", screen).go(), "nail_file", /*playsAtStart=*/true);
    screen.go()->SetActive(true);
    Seconds(0.2f);
    EXPECT_TRUE(tool->loop);
    EXPECT_FALSE(tool->isPlaying()) << "a tool's own loop is heard only while the tool is held";
    EXPECT_TRUE(hum->isPlaying());
}

TEST_F(LevelKitHelpers, AScreenStandsInPlaceOrWaitsToTheSide) {
    kit::ObjectBuilder shown = kit::Screen("Phase1", level());
    EXPECT_EQ(shown.transform()->localPosition(), (eng::Vector3{0, 0, 0}));
    EXPECT_TRUE(shown.go()->activeSelf());

    // The waiting data gives x and the hidden state, while the last argument gives y, so the root
    // lands at (-14.5, 1.5) and inactive.
    kit::ObjectBuilder next = kit::Screen("Phase2", level(), kit::Waiting{.x = -14.5f, .hidden = true}, 1.5f);
    EXPECT_EQ(next.transform()->localPosition(), (eng::Vector3{-14.5f, 1.5f, 0}));
    EXPECT_FALSE(next.go()->activeSelf());
}

// RectOverlaps is handed the item's full box, and two plain boxes would already touch when the
// centre is still half an item outside, 0.75 in x. The cases demand that the sizeDrop stored by
// CentredDrop makes up for this: a centre at x 3 hits and one at 3.01 misses.
TEST_F(LevelKitHelpers, ACentredDropTakesTheItemWithinTheBoxAroundItsCentreEdgesIncluded) {
    auto* item = eng::GameObject::Create("Item")->AddComponent<DragDropActiveDrop>();
    const eng::Vector2 itemBox{1.5f, 1.25f};
    kit::CentredDrop(item, level(), "Spot", {2, 1}, {2, 3}, itemBox);
    ASSERT_TRUE(item->trfDrop);
    EXPECT_EQ(item->trfDrop->parent(), level()->transform());
    // The spot is a child of the level, so its world position is read, the space in which the
    // cases are written.
    const eng::Vector3 d = item->trfDrop->position();
    struct Case {
        eng::Vector2 at;
        bool hit;
    };
    // The box spans x 1..3 and y -0.5..2.5 (halves exact in binary).
    const Case cases[] = {{{2, 1}, true},      {{1, -0.5f}, true},   {{3, 2.5f}, true},
                          {{0.99f, 1}, false}, {{3.01f, 1}, false},  {{2, -0.51f}, false}, {{2, 2.51f}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(item->RectOverlaps(c.at, itemBox, {d.x, d.y}, item->sizeDrop), c.hit) << c.at.x << ", " << c.at.y;
}

}  // namespace
}  // namespace toolkit_test
