// A held item stays where a finger can take it again, whatever the finger
// does: taken off the window's edges, over the HUD's top bar, into a corner
// button or down into the banner's band, the item (its aim point) keeps to
// the part of the screen a finger reaches, so a release anywhere leaves it
// pressable. One row per way a level follows the finger; the reachable area
// itself checked against the HUD as it is laid out.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/ReachArea.h"
#include "support/LayoutCheck.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

// Where the finger goes: off each edge of the window, over Skip, into the
// left corner button, down into the band.
const std::vector<Vector2> kOutOfReach{{0, -12}, {4.25f, 8.45f}, {-4.6f, -6.6f}, {7, 0}, {-2, -9}, {-8, 11}};
// The same but for Skip, kept clear of a way through the bees' hive (a bee
// led through it goes in).
const std::vector<Vector2> kAroundTheHive{{0, -12}, {-4.6f, -6.6f}, {-8, 11}, {-2, -9}, {7, 0}};

struct HeldItem {
    const char* kind;
    const char* scene;
    const char* item;
    const std::vector<Vector2>* points = &kOutOfReach;
};
const HeldItem kHeldItems[] = {
    {"the H-series drag", "Level87", "RicePot"},
    {"the H-series drag raised above the finger", "Level87", "Scraper"},
    {"an item following the finger", "Level10", "Milk"},
    {"a drag item of the toolkit", "Level32", "Star"},
    {"a body moved to the finger each physics step", "Level8", "Bee2", &kAroundTheHive},
    {"a hint-step piece put on the finger", "Level42", "Star"},
    {"a pointer-event drag with a hand offset", "Level94", "WateringCan"},
};

class HeldItemReach : public LevelPlay, public ::testing::WithParamInterface<HeldItem> {};

TEST_P(HeldItemReach, AHeldItemKeepsToWhereAFingerReaches) {
    const HeldItem& row = GetParam();
    StartLevel(row.scene);
    rt.StepSeconds(1.5f);  // the level's items come in
    ASSERT_EQ(eng::test::OutOfReach(At(row.item)), std::nullopt) << row.item << " starts in reach";
    for (const Vector2 to : *row.points) {
        SCOPED_TRACE(std::to_string(to.x) + ", " + std::to_string(to.y));
        input.PressObject(row.item).Wait(2);
        for (int step = 1; step <= 4; ++step) input.MoveTo(At(row.item) + (to - At(row.item)) * (step / 4.0f)).Wait(2);
        input.MoveTo(to).Wait(8);
        PlayInput();
        EXPECT_EQ(eng::test::OutOfReach(At(row.item)), std::nullopt) << row.kind << ": " << row.item << " held";
        input.Release();
        PlayInput();
        rt.StepSeconds(0.6f);
        EXPECT_EQ(eng::test::OutOfReach(At(row.item)), std::nullopt) << row.kind << ": " << row.item << " let go";
    }
}

std::string RowName(const ::testing::TestParamInfo<HeldItem>& info) {
    return std::string(info.param.scene) + "_" + info.param.item;
}
INSTANTIATE_TEST_SUITE_P(Kinds, HeldItemReach, ::testing::ValuesIn(kHeldItems), RowName);

// The area a held item keeps to is the one the HUD leaves free: a point
// anywhere, kept, lies on the screen and under no HUD control or the band;
// a point with room all round it (a finger's half-width beside the corner
// buttons' badges, 0.6 units) stays where it is.
using ReachAreaOnTheHud = LevelPlay;

TEST_F(ReachAreaOnTheHud, AKeptPointIsOneAFingerPressesAndRoomyPointsStay) {
    StartLevel("Level5");
    const eng::Camera* cam = level()->cam.get();
    ASSERT_NE(cam, nullptr);
    auto roomy = [](Vector2 p) {
        for (float dx : {-0.6f, 0.0f, 0.6f})
            for (float dy : {-0.6f, 0.0f, 0.6f})
                if (eng::test::OutOfReach(p + Vector2{dx, dy})) return false;
        return true;
    };
    int stayed = 0;
    for (float y = -11; y <= 11; y += 0.5f)
        for (float x = -7; x <= 7; x += 0.5f) {
            const Vector2 kept = ReachArea::Clamp(Vector2{x, y}, cam);
            EXPECT_EQ(eng::test::OutOfReach(kept), std::nullopt) << "from " << x << ", " << y;
            if (!roomy({x, y})) continue;
            ++stayed;
            EXPECT_NEAR(kept.x, x, 1e-5f) << x << ", " << y << " has room";
            EXPECT_NEAR(kept.y, y, 1e-5f) << x << ", " << y << " has room";
        }
    EXPECT_GT(stayed, 0);
}

}  // namespace
