// "SPCLV17", the tea table, played with drags: the cloth first, then the
// teapot, the cup and the cake, then the candle on the cake; each item is a
// task, so only the last placement wins. An item with its requirement open
// is refused on its very target; the reach is 1 across and 0.5 up or down.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

const char* const kOrder[] = {"Tablecloth", "Teapot", "Cup", "Cake", "Candle"};

class SPCLV17Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(17); }
    std::string Spot(const char* item) const { return std::string(item) + "Spot"; }

    // ---- the winning input ----
    void PlaceEverything() {
        for (const char* item : kOrder) {
            DragTo(item, At(Spot(item)));
            rt.StepSeconds(0.3f);
        }
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        PlaceEverything();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV17, SPCLV17Play, WinningInput);

TEST_F(SPCLV17Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV17");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV17Play, EveryItemInTurnAndOnlyTheLastPlacementWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    KeepPicture("SPCLV17_start");
    ASSERT_EQ(level()->GetCountItem(), 5) << "every item is a task";
    for (size_t i = 0; i < std::size(kOrder); ++i) {
        const char* item = kOrder[i];
        SCOPED_TRACE(item);
        DragTo(item, At(Spot(item)));
        rt.StepSeconds(0.3f);
        EXPECT_FALSE(TouchOn(item)) << "placed for good";
        EXPECT_NEAR(At(item).x, At(Spot(item)).x, 1e-3f);
        EXPECT_NEAR(At(item).y, At(Spot(item)).y, 1e-3f);
        EXPECT_NEAR(Object(item)->transform()->localEulerAngles().z, 0, 1e-3f) << "upright once picked up";
        EXPECT_EQ(level()->GetCountItem(), static_cast<int>(std::size(kOrder) - i - 1));
        if (i + 1 < std::size(kOrder)) {
            EXPECT_FALSE(level()->IsWon()) << "an earlier placement does not win";
        }
    }
    KeepPicture("SPCLV17_laid");
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV17Play, AnOpenRequirementRefusesTheItemOnItsTarget) {
    const float angle = Object("Candle")->transform()->localEulerAngles().z;
    ASSERT_GT(angle, 1) << "the candle lies at an angle";
    DragTo("Candle", At(Spot("Candle")));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Candle")) << "the cake is not on the table yet";
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_NEAR(At("Candle").x, At(Spot("Candle")).x, 0.05f) << "it stays where it was let go";
    EXPECT_NEAR(Object("Candle")->transform()->localEulerAngles().z, angle, 1e-3f) << "turned back";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Candle")->sortingOrder(), 0);
    EXPECT_EQ(level()->GetCountItem(), 5);

    // The cake needs the cloth first: refused too, then placed in turn.
    DragTo("Cake", At(Spot("Cake")));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Cake"));
    CalmFace();
    DragTo("Tablecloth", At(Spot("Tablecloth")));
    DragTo("Cake", At(Spot("Cake")));
    EXPECT_FALSE(TouchOn("Cake"));
    EXPECT_TRUE(Face()->IsLove);
}

TEST_F(SPCLV17Play, TheReachIsOneAcrossAndHalfUpOrDown) {
    DragTo("Tablecloth", At(Spot("Tablecloth")));
    rt.StepSeconds(0.3f);
    struct Case {
        Vector2 off;
        bool placed;
    };
    // Each case on a fresh item, its target read before the drop.
    const std::pair<const char*, Case> cases[] = {
        {"Cup", {{0, 0.51f}, false}},
        {"Teapot", {{0.98f, -0.49f}, true}},
        {"Cake", {{-0.98f, 0.49f}, true}},
        {"Candle", {{1.02f, 0}, false}},
    };
    for (const auto& [item, c] : cases) {
        SCOPED_TRACE(item);
        CalmFace();
        // Held still on the point, so it lies exactly there.
        DragAlong(item, {At(Spot(item)) + c.off, At(Spot(item)) + c.off}, 40);
        rt.StepSeconds(0.3f);
        EXPECT_EQ(!TouchOn(item), c.placed);
        EXPECT_EQ(Face()->IsLove, c.placed);
        EXPECT_EQ(Face()->IsAngry, !c.placed);
    }
}

}  // namespace
