// "Level29", the vegetable baskets, played with the pointer: every vegetable
// into the basket of its kind, each basket turning full on its second
// arrival; a vegetable let go over another kind's basket is a miss and goes
// back where it lay.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using levels_test::LevelPlay;

const char* const kKinds[] = {"Cabbage", "Eggplant", "Carrot", "Spinach", "Pumpkin", "Kohlrabi"};

class Level29Play : public LevelPlay {
protected:
    // The winning input: each vegetable dragged over the middle of its basket.
    void SortAll() {
        for (const char* kind : kKinds)
            for (const char* n : {"1", "2"}) DragTo(std::string(kind) + n, At(std::string(kind) + "Basket"));
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        SortAll();
        for (const char* kind : kKinds) EXPECT_TRUE(Shown(std::string(kind) + "Full")) << kind;
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level29, Level29Play, WinningInput);

TEST_F(Level29Play, EveryVegetableInItsOwnBasketWins) {
    StartLevelWithHints("Level29");
    ASSERT_TRUE(HintPicturesLoad(1));
    const eng::Sprite* before = rt.Get<eng::SpriteRenderer>("CarrotBasket")->sprite().get();
    DragTo("Carrot1", At("CarrotBasket"));
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Carrot1")->enabled());
    EXPECT_FALSE(Shown("CarrotFull")) << "one carrot of two";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("CarrotBasket")->sprite().get(), before);
    DragTo("Carrot2", At("CarrotBasket"));
    EXPECT_TRUE(Shown("CarrotFull"));
    EXPECT_NE(rt.Get<eng::SpriteRenderer>("CarrotBasket")->sprite().get(), before) << "the full look";
    PlayWinningInput("Level29");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level29Play, AnotherKindsBasketIsAMissAndTheVegetableGoesBack) {
    StartLevel("Level29");
    const eng::Vector2 start = At("Pumpkin1");
    for (const char* other : {"CabbageBasket", "KohlrabiBasket"}) {
        SCOPED_TRACE(other);
        DragTo("Pumpkin1", At(other));
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(At("Pumpkin1").x, start.x, 1e-4f);
        EXPECT_NEAR(At("Pumpkin1").y, start.y, 1e-4f);
        EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Pumpkin1")->enabled());
        EXPECT_TRUE(Shown("Pumpkin1Shadow"));
        EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Pumpkin1")->sortingOrder(), 0);
    }
    EXPECT_EQ(level()->GetCountItem(), 12);
}

}  // namespace
