// Level 3 played by pointer: the items fall in from above 1.5 s after the
// start and can be touched only once they land; packing the last one slides
// the lid over, shuts it, and wins.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/platform/Random.h"
#include "engine/platform/SceneSeed.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "LevelPlay.h"

namespace {

using levels_test::LevelPlay;

// In list order; the later ones lie on top of the heap.
const std::vector<std::string> kItems = {"Sweater", "Book", "Shoes", "Ball", "Teddy"};
constexpr float kFloorY = -3.0f;

class Level3Play : public LevelPlay, public ::testing::WithParamInterface<uint64_t> {
protected:
    void SetUp() override {
        Module::SeedRandom(GetParam());
        StartLevelWithHints("Level3");
    }
    bool Touchable(const std::string& name) const {
        return Object(name)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    int Order(const std::string& name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
    eng::Vector3 LidLocal() const { return Object("BoxCover")->transform()->localPosition(); }

    // The first 3 s: the items fall in and land, touchable only once down.
    void FallIn() {
        rt.StepSeconds(1.4f);
        for (const auto& name : kItems) {
            EXPECT_GE(At(name).y, 9.6f) << name << " waits out of sight";
            EXPECT_FALSE(Touchable(name));
        }
        rt.StepSeconds(0.6f);  // the even items have landed, the odd ones still fall
        EXPECT_TRUE(Touchable("Sweater"));
        EXPECT_FALSE(Touchable("Book"));
        const eng::Vector2 falling = At("Book");
        input.PressObject(*Object("Book")).Wait(5).Release();
        PlayInput();
        EXPECT_NEAR(Object("Book")->transform()->localScale().x, 1, 1e-3f) << "a falling item cannot be picked";
        EXPECT_LT(At("Book").y, falling.y) << "it keeps falling";

        rt.StepSeconds(1.0f);
        for (const auto& name : kItems) {
            EXPECT_TRUE(Touchable(name)) << name;
            EXPECT_LE(std::abs(Object(name)->transform()->localPosition().x), 1.5f) << name << " lands near its fall's centre";
            EXPECT_GE(At(name).y, kFloorY - 0.5f) << name;
            EXPECT_LE(At(name).y, kFloorY + 1.0f) << name;
        }
    }

    // The winning input, played as the level's player script, once the
    // items have landed.
    void WinningInput() {
        WaitForScene(3.0f);
        // A drop away from its spot leaves the item where it was dropped.
        DragTo("Teddy", {-3.5f, -5.0f});
        rt.StepSeconds(0.3f);
        // To half a pixel (0.01), with a little to spare: a mouse in the
        // window points at a pixel's centre.
        EXPECT_NEAR(At("Teddy").x, -3.5f, 0.011f);
        EXPECT_NEAR(At("Teddy").y, -5.0f, 0.011f);
        EXPECT_EQ(Order("Teddy"), 0);
        EXPECT_TRUE(Touchable("Teddy"));

        for (auto it = kItems.rbegin(); it != kItems.rend(); ++it) {
            DragOnto(*it, *it + "Spot");
            rt.StepSeconds(0.3f);
            EXPECT_NEAR(At(*it).x, At(*it + "Spot").x, 1e-3f) << *it;
            EXPECT_NEAR(At(*it).y, At(*it + "Spot").y, 1e-3f) << *it;
            EXPECT_EQ(Order(*it), -1) << *it << " lies under the lid";
            EXPECT_FALSE(Touchable(*it));
        }
        // The lid slides over in 1 s (0.3 s of it gone above), then drops shut.
        EXPECT_LT(LidLocal().x, -1.0f);
        EXPECT_EQ(level()->GetCountItem(), 1);
        rt.StepSeconds(0.75f);
        EXPECT_NEAR(LidLocal().x, 0, 1e-3f);
        EXPECT_EQ(level()->GetCountItem(), 1) << "the box reports once the lid is down";
        EXPECT_TRUE(PlayUntilWon(0.5f));
    }
};

PLAYER_SCRIPT(Level3, Level3Play, WinningInput);

TEST_P(Level3Play, ItemsFallInThenArePackedAndTheLidShuts) {
    FallIn();
    PlayWinningInput("Level3");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_NEAR(LidLocal().y, 1.23f, 1e-3f);
    EXPECT_TRUE(HintPicturesLoad(1));
    EXPECT_TRUE(WinPopupOpens(3));
}

INSTANTIATE_TEST_SUITE_P(Heaps, Level3Play, ::testing::Values(1u, 7u, 2024u));

// Where the items land is drawn at random: a scene seed decides it, whatever
// the game drew before it entered the level.
class Level3Seeded : public LevelPlay {
protected:
    std::vector<eng::Vector2> LandedWith(uint64_t seed, int drawsBefore) {
        eng::SceneSeed::Set(seed);
        for (int i = 0; i < drawsBefore; ++i) {
            eng::Random::Value();
            Module::mRandom().NextUInt32();
        }
        LoadLevel("Level3");
        rt.StepSeconds(3.0f);
        std::vector<eng::Vector2> landed;
        for (const auto& name : kItems) landed.push_back(At(name));
        return landed;
    }
};

TEST_F(Level3Seeded, TheSameSeedLandsTheItemsAlikeAndAnotherSeedElsewhere) {
    Boot();
    const std::vector<eng::Vector2> first = LandedWith(11, 0);
    const std::vector<eng::Vector2> again = LandedWith(11, 37);
    const std::vector<eng::Vector2> other = LandedWith(12, 0);
    ASSERT_EQ(first.size(), kItems.size());
    bool moved = false;
    for (size_t i = 0; i < kItems.size(); ++i) {
        EXPECT_EQ(again[i].x, first[i].x) << kItems[i];
        EXPECT_EQ(again[i].y, first[i].y) << kItems[i];
        moved = moved || std::abs(other[i].x - first[i].x) > 0.05f;
    }
    EXPECT_TRUE(moved) << "another seed lands the heap elsewhere";
}

}  // namespace
