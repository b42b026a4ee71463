// Level 192 played by pointer: the trash into the bin, the vacuum over the
// dust, then each thing into its slot (the pen after its cup, the mouse
// after the laptop); the desk brightens and the level is won.
#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

// The vacuum rests at this height too: a later test compares its y with this one after it is let
// go.
constexpr Vector2 kMouseBin{0, -6.5f};
constexpr Vector2 kDustSize{8.6f, 7.6f};
constexpr Vector2 kMouseNozzle{0, 0.98f};
const char* const kTrash[] = {"Can", "Paper", "Peel"};
// The order counts, since the winning input places them from left to right: Laptop stands before
// Mouse and Cup before Pen. A Pen or Mouse put on its slot too early stays loose and angers the
// face.
const char* const kThings[] = {"Laptop", "Cup", "Pen", "Mouse", "Books"};

class Level192Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level192");
        rt.StepSeconds(1.3f);  // the dust is readied
    }
    bool Angry() const { return EmojiControl::Instance->IsAngry; }
    bool TouchOn(const char* name) const { return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled(); }
    int Order(const char* name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
    float Z(const char* name) const { return Object(name)->transform()->position().z; }

    // The last wait is needed before Vacuum(): the vacuum is only in reach once it has slid in,
    // which the winning input checks by its x of 0.
    void BinTheTrash() {
        for (const char* t : kTrash) {
            DragTo(t, kMouseBin);
            rt.StepSeconds(0.1f);
        }
        rt.StepSeconds(1.1f);  // the vacuum comes in
    }
    void Vacuum(float share = 1) {
        auto path = Rows(At("Dust"), kDustSize, 1.0f, 0.8f, {.tip = kMouseNozzle});
        // Keeps the first part of the sweep; the cast rounds down, so half of 11 points leaves 5.
        // The share must stay within 0 to 1, as a larger one would append points that Rows never
        // made.
        path.resize(static_cast<size_t>(path.size() * share));
        DragAlong("Vacuum", path, 6);
        rt.StepSeconds(0.3f);
    }
    void Place(const char* thing) {
        DragTo(thing, At(std::string(thing) + "Slot"));
        rt.StepSeconds(0.3f);
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        WaitForScene(1.3f);
        BinTheTrash();
        EXPECT_NEAR(At("Vacuum").x, 0, 1e-3f);
        Vacuum();
        EXPECT_FALSE(Shown("DustLayer"));
        KeepPicture("level192_sorting");
        for (const char* t : kThings) {
            SCOPED_TRACE(t);
            Place(t);
            // A thing that found its slot can't be picked up again, and its x matches the slot's
            // to a thousandth.
            EXPECT_FALSE(TouchOn(t));
            EXPECT_NEAR(At(t).x, At(std::string(t) + "Slot").x, 1e-3f);
        }
        EXPECT_TRUE(PlayUntilWon(1.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level192, Level192Play, WinningInput);

TEST_F(Level192Play, BinningVacuumingAndSortingWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(3));
    ASSERT_EQ(level()->GetCountItem(), 1);
    PlayWinningInput("Level192");
    EXPECT_EQ(level()->Phase, 2) << "two advances: after the trash and after the dust";
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level192Play, NothingCanBeTouchedBeforeTheDeskIsVacuumed) {
    for (const char* t : kThings) EXPECT_FALSE(TouchOn(t)) << t;
    BinTheTrash();
    for (const char* t : kThings) EXPECT_FALSE(TouchOn(t)) << t;
    Vacuum(0.5f);
    EXPECT_TRUE(Shown("DustLayer"));
    EXPECT_NEAR(At("Vacuum").y, kMouseBin.y, 1e-3f) << "back to its rest";
    const float rubbed = Rubbed("Dust");
    // Half the path need not rub half the dust, so the band is wide: above 0.2 the pass has
    // counted, below 0.95 there is dust left.
    EXPECT_GT(rubbed, 0.2f);
    EXPECT_LT(rubbed, 0.95f);
    Vacuum();
    EXPECT_FALSE(Shown("DustLayer")) << "the second pass picks up where the first stopped";
    for (const char* t : kThings) EXPECT_TRUE(TouchOn(t)) << t;
}

TEST_F(Level192Play, TrashBesideTheBinGoesBack) {
    // Read before the drag, because At() tells where the thing is now.
    const Vector2 home = At("Can");
    // An x offset of 1.5 misses the bin, while 1.38 further down is accepted, so the two drops
    // close in on its side edge.
    DragTo("Can", kMouseBin + Vector2{1.5f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Can").x, home.x, 1e-3f);
    EXPECT_NEAR(At("Can").y, home.y, 1e-3f);
    EXPECT_EQ(Order("Can"), 4);
    DragTo("Can", kMouseBin + Vector2{1.38f, 1.18f});  // its upper corner: the lower one lies in the banner band
    rt.StepSeconds(0.1f);
    EXPECT_FALSE(Shown("Can")) << "the bin's edge counts as inside";
}

// Things let go anywhere but their slot, or on it before the thing they
// wait for, stay where they fell, each in front of the ones before.
struct Loose {
    const char* thing;
    // The z angle in degrees expected after the drop; it may be negative.
    float tilt;
    bool onSlot;
    bool angry;
};
class Level192Loose : public Level192Play, public ::testing::WithParamInterface<Loose> {};

TEST_P(Level192Loose, StaysWhereItFellTiltedBack) {
    const Loose c = GetParam();
    BinTheTrash();
    Vacuum();
    // The guard time runs out first, so that anger found at the end comes from the tested drop.
    rt.StepSeconds(EmojiControl::kGuardSeconds);
    // A smaller z is nearer the front, so the checks below expect the tested thing under Books,
    // and Books under this starting value.
    const float zBefore = Z("Books");
    DragTo("Books", {0, -3.0f});  // one loose drop first
    rt.StepSeconds(0.3f);
    ASSERT_FALSE(Angry());
    const Vector2 to = c.onSlot ? At(std::string(c.thing) + "Slot") : Vector2{-2.0f, -2.5f};
    DragTo(c.thing, to);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn(c.thing)) << "still loose";
    EXPECT_NEAR(At(c.thing).x, to.x, 0.02f);
    EXPECT_NEAR(At(c.thing).y, to.y, 0.02f);
    // Compares angles across the wrap: for the Mouse, 320 against -40 gives 320 + 40 + 720 = 1080,
    // which leaves 0. The 720 keeps the sum positive, as fmod keeps the sign of its input; the min
    // below then takes 359.995 as 0.005 away.
    const float tilt = std::fmod(Object(c.thing)->transform()->localEulerAngles().z - c.tilt + 720.0f, 360.0f);
    EXPECT_NEAR(std::min(tilt, 360 - tilt), 0, 0.01f) << "tilted back as it lay";
    EXPECT_LT(Z(c.thing), Z("Books")) << "in front of the earlier drop";
    EXPECT_LT(Z("Books"), zBefore);
    EXPECT_EQ(Order(c.thing), 0);
    EXPECT_EQ(Angry(), c.angry);
    EXPECT_EQ(level()->GetCountItem(), 1);
}

INSTANTIATE_TEST_SUITE_P(Drops, Level192Loose,
                         ::testing::Values(Loose{"Pen", 50, true, true}, Loose{"Mouse", -40, true, true},
                                           Loose{"Cup", 30, false, false}),
                         [](const auto& info) {
                             // Gives names such as PenOnItsSlot and CupBeside; they must be unique
                             // within the suite and hold no spaces.
                             return std::string(info.param.thing) + (info.param.onSlot ? "OnItsSlot" : "Beside");
                         });

}  // namespace
