// "Level76", the toy box, played with the pointer and the clock: the box
// stands still a second, then opens and pops its toys out; each toy rides
// one unit above the finger onto its shelf spot (a miss stays where it was
// let go); with every toy up the box closes, its clip sparkles, and the
// level is won two seconds after the sparkle.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/animation/Animator.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kToys[] = {"Ball", "Cube", "Duck", "Car"};

class Level76Play : public LevelPlay {
protected:
    float Scale(const char* name) const { return Object(name)->transform()->localScale().x; }
    const std::string& BoxClip() const { return rt.Get<eng::Animator>("ToyBox")->CurrentStateName(); }
    void Carry(const std::string& item, Vector2 to) { DragTo(item, {to.x, to.y - 1}); }

    // The winning input: every toy onto its spot once they are out.
    void PutToysUp() {
        for (const char* toy : kToys) {
            Carry(toy, At(std::string(toy) + "Place"));
            rt.StepSeconds(0.25f);
        }
    }
    void WinningInput() {
        WaitForScene(1.8f);  // the box has opened and the toys are out
        PutToysUp();
        for (const char* toy : kToys)
            EXPECT_LT(Vector2::Distance(At(toy), At(std::string(toy) + "Place")), 1e-3f) << toy;
        EXPECT_EQ(BoxClip(), "close") << "the box closes once every toy is up";
        EXPECT_FALSE(Shown("Sparkle"));
        EXPECT_TRUE(rt.StepUntil([&] { return Shown("Sparkle"); }, 60));
        EXPECT_EQ(level()->GetCountItem(), 1) << "the box waits two seconds";
        rt.StepSeconds(1.95f);
        EXPECT_EQ(level()->GetCountItem(), 1);
        EXPECT_TRUE(PlayUntilWon(0.1f));
    }
};

PLAYER_SCRIPT(Level76, Level76Play, WinningInput);

TEST_F(Level76Play, TheBoxPopsItsToysClosesAndWins) {
    StartLevelWithHints("Level76");
    for (const char* toy : kToys) EXPECT_EQ(Scale(toy), 0.0f) << toy;
    rt.StepSeconds(1.3f);
    EXPECT_EQ(Scale("Ball"), 0.0f) << "the box stands still a second, then opens";
    rt.StepSeconds(0.4f);
    for (const char* toy : kToys) EXPECT_NEAR(Scale(toy), 1.0f, 1e-3f) << toy << " popped out";

    Carry("Ball", {0, -1.5f});
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Ball"), {0, -1.5f}), 0.01f) << "a miss stays where it was let go";

    PlayWinningInput("Level76");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_TRUE(HintPicturesLoad(1));
}

}  // namespace
