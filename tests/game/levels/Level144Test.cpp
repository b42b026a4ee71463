// "Level144", the baby's morning, played with the pointer: the items of
// each screen's tray onto their spots, the tray scrolled to the ones out of
// view; an emptied tray brings the next screen, and after the last one the
// mother comes for her baby and the level is won.
//
// The tray itself: scrolling within its limits, measured in its parent's
// space (a tray under a moved parent, "Level996", scrolls like any other),
// the relayout after a placement, and a missed drop that goes back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ScrollTrayPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/ItemGame.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level144/Level144_DragDrop.h"
#include "game/levels/numbered/common/Level144_Scroll.h"
#include "game/levels/numbered/Level144/Level144_TrayKit.h"

namespace {

using levels_test::ScrollTrayPlay;
using Scroll = Level144_Scroll;

const std::vector<levels_test::TrayScreen> kScreens = {
    {"ScreenDress", "ScreenDressTrayItems", {"Hat", "Bib", "SockLeft", "SockRight"}},
    {"ScreenRoom", "ScreenRoomTrayItems", {"Bottle", "Teddy", "Rattle", "Pillow", "Blanket"}},
};

// "Level996": a five-item tray under a shelf that stands 2 units right of
// and 3 below the world's origin, its items' targets above it.
constexpr const char* kMovedTray = "Level996";
constexpr float kShelfX = 2;
void BuildMovedTray(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 100}, cam);
    auto shelf = Make("Shelf", level).At(kShelfX, -3);
    TrayKit::Tray rig = TrayKit::MakeTray(shelf, "Bar", 0, Scroll::kHeight, 5, eng::Color::white());
    auto* scroll = rig.tray->gameObject()->AddComponent<Scroll>();
    scroll->box = rig.box;
    scroll->minX = TrayKit::StartMinX(5);
    for (int i = 0; i < 5; ++i) {
        const std::string n = "Item" + std::to_string(i + 1);
        auto target = Make(n + "Spot", level).At(-3.0f + 1.5f * static_cast<float>(i), 4).Hidden();
        auto item = TrayKit::MakeItem(rig.tray, n, i, {.size = {1.4f, 1.4f}});
        auto* drag = item.Add<Level144_DragDrop>();
        drag->trfEnd = target.transform();
        drag->scroll = scroll;
        scroll->trfElements.emplace_back(item.transform());
    }
    level->itemGames.emplace_back(Make("Open", level).Add<ItemGame>());
}

class Level144Play : public ScrollTrayPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kMovedTray, SceneKind::TestFixture, BuildMovedTray); }

    // The winning input, played as the level's player script.
    void WinningInput() {
        PlayScreens(kScreens);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level144, Level144Play, WinningInput);

TEST_F(Level144Play, EachEmptiedTrayBringsTheNextScreenAndTheLastOneTheMotherThenTheWin) {
    StartLevelWithHints("Level144");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level144");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(Shown("Mother"));
    EXPECT_FALSE(Shown("Baby"));
    EXPECT_FALSE(Shown("Base"));
    EXPECT_TRUE(Shown("TeddyPlaced")) << "the room keeps its things";
    const float startY = At("Level144_AllPhase").y;
    rt.StepSeconds(0.5f);
    EXPECT_LT(At("Level144_AllPhase").y, startY) << "the final picture sinks";
    rt.StepSeconds(0.6f);
    EXPECT_NEAR(At("Level144_AllPhase").y, -2, 1e-4f);
    KeepPicture("Level144_final");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level144Play, AMissedItemGoesBackToItsSlotAtItsTrayScaleAndIsClippedAgain) {
    StartLevel("Level144");
    const eng::Vector2 slot = At("Bib");
    auto* render = rt.Get<eng::SpriteRenderer>("Bib");
    input.PressObject("Bib");
    input.MoveTo({0, -2});
    PlayInput();
    EXPECT_TRUE(Shown("BibGuide")) << "the guide shows while the item is held";
    EXPECT_EQ(render->maskInteraction(), eng::SpriteMaskInteraction::None) << "held, it shows over the tray's mask";
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Object("Bib")->transform()->localScale().x, 1, 1e-3f) << "held, it is full size";
    input.Release();
    PlayInput();
    EXPECT_FALSE(Shown("BibGuide"));
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Bib").x, slot.x, 1e-4f);
    EXPECT_NEAR(At("Bib").y, slot.y, 1e-4f);
    EXPECT_NEAR(Object("Bib")->transform()->localScale().x, TrayKit::kItemScale, 1e-3f);
    EXPECT_EQ(render->maskInteraction(), eng::SpriteMaskInteraction::VisibleInsideMask);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Bib")->enabled());
    EXPECT_FALSE(Shown("BibPlaced"));
}

// The tray moves only to an x strictly between its lower limit and its
// right-most place, both in its parent's space, for a tray at the origin
// and one under a moved parent alike.
TEST_F(Level144Play, TheTrayScrollsWithinItsLimitsInItsParentsSpace) {
    struct Case {
        const char* scene;
        const char* tray;
    };
    for (const Case c : {Case{"Level144", "ScreenRoomTrayItems"}, Case{kMovedTray, "BarItems"}}) {
        SCOPED_TRACE(c.scene);
        StartLevel(c.scene);
        if (std::string(c.scene) == "Level144") {
            for (const std::string& item : kScreens[0].items) PlaceOnSpot(kScreens[0].tray, item);
            ASSERT_TRUE(Shown(kScreens[1].name));
        }
        const float minX = rt.Get<Scroll>(c.tray)->minX;
        ASSERT_FLOAT_EQ(TrayX(c.tray), Scroll::kRightMost);
        ScrollBy(c.tray, 0.5f);
        EXPECT_FLOAT_EQ(TrayX(c.tray), Scroll::kRightMost) << "not right of its right-most place";
        ScrollBy(c.tray, -1.0f);
        EXPECT_NEAR(TrayX(c.tray), Scroll::kRightMost - 1.0f, 1e-3f) << "it follows the pointer";
        ScrollBy(c.tray, -20.0f);
        EXPECT_GT(TrayX(c.tray), minX) << "strictly above its lower limit";
        EXPECT_LT(TrayX(c.tray), minX + 0.25f + 1e-3f) << "the last step that fits was taken";
        ScrollBy(c.tray, 0.75f);
        EXPECT_GT(TrayX(c.tray), minX + 0.75f - 0.26f) << "and it scrolls back";
    }
}

TEST_F(Level144Play, APlacementSendsTheTrayBackAndCloseTheGapAndShrinksItsRange) {
    StartLevel(kMovedTray);
    auto* scroll = rt.Get<Scroll>("BarItems");
    const float minX = scroll->minX;
    ScrollBy("BarItems", -2.0f);
    ASSERT_NEAR(TrayX("BarItems"), Scroll::kRightMost - 2.0f, 1e-3f);
    input.PressObject("Item2");
    for (int f = 0; f < 8; ++f) input.MoveTo(At("Item2Spot"));
    input.Release();
    PlayInput();
    EXPECT_FALSE(Shown("Item2"));
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Item1")->enabled());
    EXPECT_FLOAT_EQ(TrayX("BarItems"), Scroll::kRightMost) << "back at its right-most place";
    EXPECT_FLOAT_EQ(scroll->minX, minX + Scroll::kSlot);
    EXPECT_EQ(scroll->GetCount(), 4);
    const char* const left[] = {"Item1", "Item3", "Item4", "Item5"};
    for (int i = 0; i < 4; ++i) {
        const eng::Vector3 p = Object(left[i])->transform()->localPosition();
        EXPECT_NEAR(p.x, Scroll::Slot(i).x, 1e-4f) << left[i];
        EXPECT_NEAR(p.z, Scroll::kItemZ, 1e-4f) << left[i];
        EXPECT_NEAR(rt.Get<Level144_DragDrop>(left[i])->posBegin.x, Scroll::Slot(i).x, 1e-4f) << left[i];
    }
    const eng::Vector2 box = rt.Get<eng::BoxCollider2D>("BarItems")->size();
    EXPECT_FLOAT_EQ(box.x, Scroll::BoxSize(4, Scroll::kHeight).x);
    // A missed drop of a moved-up item goes back to its new slot.
    input.PressObject("Item4");
    input.MoveTo({0, 6});
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Object("Item4")->transform()->localPosition().x, Scroll::Slot(2).x, 1e-4f);
}

}  // namespace
