// "Level4", the burger kitchen, played with the pointer: each tomato onto
// the board and a tap on the knife slices it (its slices show when the
// knife's animation reaches its cut); the burger's parts tapped in order
// build it on the plate, the bread twice. A part out of turn makes the face
// cross, once within its 2 s.
#include <gtest/gtest.h>

#include <string>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kSlice = 0.6f;

class Level4Play : public LevelPlay {
protected:
    void Slice(const char* tomato) {
        DragTo(tomato, At("Board"));
        rt.StepSeconds(0.25f);
        Tap("Knife");
        rt.StepSeconds(kSlice + 0.1f);
    }
    // The winning input: both tomatoes sliced, then the burger in order.
    void CookAll() {
        Slice("Tomato1");
        Slice("Tomato2");
        for (const char* part : {"Bread", "Beef", "Mayo", "Bread"}) {
            Tap(part);
            rt.StepSeconds(0.3f);
        }
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        CookAll();
        for (const char* t : {"Tomato1", "Tomato2"}) {
            EXPECT_FALSE(Shown(t));
            for (int s = 1; s <= 3; ++s) EXPECT_TRUE(Shown(std::string(t) + "Slice" + std::to_string(s)));
        }
        rt.StepSeconds(1);
        for (const char* part : {"BottomBun", "Patty", "Sauce", "TopBun"}) EXPECT_TRUE(Shown(part)) << part;
        EXPECT_LT(At("BottomBun").y, At("TopBun").y);
        EXPECT_FALSE(Shown("BagBun1"));
        EXPECT_FALSE(Shown("BagBun2"));
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
    eng::Animator* FaceAnim() { return EmojiControl::Instance ? EmojiControl::Instance->anim.get() : nullptr; }
    bool AngryFired() {
        eng::Animator* a = FaceAnim();
        const bool fired = a && a->GetTrigger("Angry");
        if (a) a->ResetTrigger("Angry");
        return fired;
    }
};
PLAYER_SCRIPT(Level4, Level4Play, WinningInput);

TEST_F(Level4Play, BothTomatoesSlicedAndTheBurgerBuiltInOrderWin) {
    StartLevelWithHints("Level4");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level4");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level4Play, APartOutOfTurnGetsTheAngryFaceOnceWithinTwoSeconds) {
    StartLevel("Level4");
    Tap("Mayo");
    EXPECT_TRUE(AngryFired());
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Mayo")->enabled()) << "nothing else happens";
    rt.StepSeconds(1);
    Tap("Beef");
    EXPECT_FALSE(AngryFired()) << "within 2 s the face does not react again";
    rt.StepSeconds(1.1f);
    Tap("Beef");
    EXPECT_TRUE(AngryFired());
    EXPECT_EQ(level()->GetCountItem(), 5) << "the tomatoes, the bread, the beef and the mayonnaise";

    // In turn, the bread drops its first bun from above the plate's middle.
    Tap("Bread");
    EXPECT_FALSE(AngryFired());
    EXPECT_TRUE(Shown("BottomBun"));
    EXPECT_FLOAT_EQ(At("BottomBun").x, 0);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Bread")->enabled()) << "a second bun to come";
    rt.StepSeconds(2.1f);
    Tap("Bread");
    EXPECT_TRUE(AngryFired()) << "the beef comes before the second bun";
    EXPECT_FALSE(Shown("TopBun"));
}

TEST_F(Level4Play, TheBoardHoldsOneTomatoAndTheKnifeCutsOnlyAReadyOne) {
    StartLevel("Level4");
    Tap("Knife");
    rt.StepSeconds(kSlice + 0.1f);
    EXPECT_TRUE(Shown("Tomato1")) << "no tomato on the board: the knife does nothing";

    DragTo("Tomato1", At("Board"));
    const Vector2 home2 = At("Tomato2");
    DragTo("Tomato2", At("Board"));
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Tomato2").x, home2.x, 1e-3f) << "the board is taken: it goes back";
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Tomato2")->enabled());

    Tap("Knife");
    EXPECT_FALSE(Shown("Tomato1"));
    rt.StepSeconds(0.1f);
    DragTo("Tomato2", At("Board"));  // mid-slice: the board is not free yet
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Tomato2").x, home2.x, 1e-3f);
    rt.StepSeconds(kSlice);
    EXPECT_TRUE(Shown("Tomato1Slice1"));
    EXPECT_EQ(level()->GetCountItem(), 4);
    DragTo("Tomato2", At("Board"));
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Tomato2")->enabled()) << "free again after the slice";
}

}  // namespace
