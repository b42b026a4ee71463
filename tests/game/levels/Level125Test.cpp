// Level 125 played by pointer: three items from the bag into their
// holders, then two washing sets, each a shower that wets its pot, the
// soap, the brush and the rinse, whose surfaces are painted on and washed
// away with simulated drags. The level ends only once both pots are rinsed.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/toolkit/ActingPointMark.h"
#include "LevelPlay.h"
#include "support/Screenshot.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

constexpr Vector2 kShelf{0, 1.5f};
constexpr float kPotX[] = {-2.6f, 2.6f};
constexpr float kPotY = 2.2f;
constexpr Vector2 kLayer{3.0f, 3.0f};

// Where a tool's layer sits once armed (its parent's place on the pot) and
// how far from the finger the tool works on it.
struct Work {
    Vector2 place;   // on the pot
    Vector2 offset;  // scratch point from the finger
    float brush;     // about how wide the brush is, world units
};
// [set][tool]: shower, soap, brush, rinse (the rinse is measured on the soap layer).
const Work kWork[2][4] = {
    {{{0.1f, -0.65f}, {0, 0.39f}, 1.6f}, {{0.01f, -0.55f}, {0, 1.037f}, 1.1f},
     {{-0.09f, -0.44f}, {0, 0.52f}, 1.4f}, {{0.01f, -0.55f}, {0.69f, 0.39f}, 1.6f}},
    {{{0.08f, -0.06f}, {0, 0.39f}, 1.6f}, {{0.04f, -0.09f}, {0, 1.037f}, 1.1f},
     {{0.01f, -0.02f}, {0, 0.52f}, 1.4f}, {{0.04f, -0.09f}, {0, 0.39f}, 1.6f}},
};

class Level125Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level125");
        rt.StepSeconds(1.3f);  // the washing tools arm their layers
    }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    void CalmFace() {
        if (face()->IsAngry || face()->IsLove) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
    Vector2 ItemHolder(float x) const { return {kShelf.x + x, kShelf.y - 2.3f}; }
    void Unpack() {
        for (auto [item, x] : {std::pair{"Toothbrush", -3.0f}, std::pair{"Towel", 0.0f}, std::pair{"Soap", 3.0f}}) {
            DragTo(item, ItemHolder(x));
            rt.StepSeconds(0.4f);
        }
        rt.StepSeconds(2.2f);  // a second after the last landing, then the screens slide
    }
    static Vector2 LayerCentre(int set, int tool) {
        const Work& w = kWork[set - 1][tool];
        return {kPotX[set - 1] + w.place.x, kPotY + w.place.y};
    }
    // The finger's path that rubs the layer with that tool: all of it, or
    // its lower `share` (then the brush reaches no further up than that).
    static std::vector<Vector2> Over(int set, int tool, float share = 1) {
        const Work& w = kWork[set - 1][tool];
        const Vector2 c = LayerCentre(set, tool);
        const Vector2 size{kLayer.x, kLayer.y * share};
        const Vector2 centre{c.x - w.offset.x, c.y - w.offset.y - kLayer.y * (1 - share) / 2};
        return Rows(centre, size, w.brush * 0.5f, w.brush * 0.3f, {.marginY = share < 1 ? 0 : w.brush * 0.3f});
    }
    void Rub(const std::string& tool, int set, int which, float share = 1) {
        DragAlong(tool + std::to_string(set), Over(set, which, share), 6);
        rt.StepSeconds(0.3f);
    }
    void Wash(int set) {
        Rub("Shower", set, 0);
        rt.StepSeconds(0.2f);
        Rub("Cleaner", set, 1);
        Rub("Brush", set, 2);
        Rub("Rinse", set, 3);
    }
    // The winning input, played as the level's player script: unpacked,
    // then both pots washed in turn.
    void WinningInput() {
        WaitForScene(1.3f);
        Unpack();
        Wash(1);
        Wash(2);
        EXPECT_TRUE(PlayUntilWon(1));
    }
    Vector2 Local(const std::string& name) const {
        const eng::Vector3 p = Object(name)->transform()->localPosition();
        return {p.x, p.y};
    }
    int Order(const std::string& name) const { return Object(name)->GetComponent<eng::SpriteRenderer>()->sortingOrder(); }
};

TEST_F(Level125Play, ItemsLandInTheirHoldersAndTheWashingScreenFollows) {
    ASSERT_EQ(level()->GetCountItem(), 2) << "the controller is listed once per pot";
    EXPECT_TRUE(HintPicturesLoad(1));
    EXPECT_NEAR(At("WashScreen").x, -14.5f, 1e-3f);

    // Just outside the tolerance on one axis: back to the bag, its order
    // raised until it is back.
    DragTo("Towel", {ItemHolder(0).x + 1.05f, ItemHolder(0).y});
    rt.StepFrames(3);
    EXPECT_EQ(Order("Towel"), 2) << "still on its way back";
    rt.StepSeconds(0.3f);
    EXPECT_EQ(Order("Towel"), 0);
    EXPECT_NEAR(Local("Towel").y, -6.0f, 1e-3f);

    // The glass takes the toothbrush straight in; the basket takes the towel
    // over its rim first (above where it comes to rest).
    auto highest = [&](const std::string& item) {
        float top = -100;
        for (int i = 0; i < 24; ++i) {
            rt.StepFrame();
            top = std::max(top, At(item).y - kShelf.y);  // on the shelf, also once in its holder
        }
        return top;
    };
    DragTo("Toothbrush", ItemHolder(-3));
    EXPECT_NEAR(highest("Toothbrush"), -1.7f, 1e-3f) << "straight down into the glass, not over a rim";
    DragTo("Towel", {ItemHolder(0).x + 0.95f, ItemHolder(0).y - 0.95f});
    EXPECT_NEAR(highest("Towel"), -1.53f, 1e-3f) << "over the rim";
    EXPECT_NEAR(At("Towel").y - kShelf.y, -2.0f, 1e-3f) << "then down to its rest";
    EXPECT_EQ(Object("Towel")->transform()->parent()->gameObject()->name, "Basket");
    EXPECT_EQ(Object("Toothbrush")->transform()->parent()->gameObject()->name, "Glass");

    DragTo("Soap", ItemHolder(3));
    rt.StepSeconds(1.25f);
    EXPECT_NEAR(At("Bag").x, 0, 1e-3f) << "the landing takes 0.3 s, then a second more";
    rt.StepSeconds(0.15f);
    EXPECT_GT(At("Bag").x, 0.1f) << "a second after the last landing the screens move";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(At("Bag").x, 14.5f, 1e-3f);
    EXPECT_NEAR(At("WashScreen").x, 0, 1e-3f);
}

PLAYER_SCRIPT(Level125, Level125Play, WinningInput);

TEST_F(Level125Play, UnpackedAndBothPotsWashedTheWinPopupOpens) {
    PlayWinningInput("Level125");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

// Either pot may be washed first; the level waits for the other.
class Level125Rinses : public Level125Play, public ::testing::WithParamInterface<std::array<int, 2>> {};

TEST_P(Level125Rinses, TheLevelEndsOnlyWhenBothPotsAreRinsed) {
    const auto [first, second] = GetParam();
    Unpack();
    EXPECT_EQ(level()->GetCountItem(), 2);
    Wash(first);
    EXPECT_FALSE(Shown("Soap" + std::to_string(first) + "Layer")) << "the first pot is rinsed";
    EXPECT_FALSE(Shown("Dirt" + std::to_string(first)));
    EXPECT_EQ(Shown("Clean2"), first == 2) << "the clean look belongs to the second pot";
    rt.StepSeconds(1.5f);
    EXPECT_FALSE(level()->IsWon()) << "one pot is still dirty";
    EXPECT_EQ(level()->GetCountItem(), 1) << "the first rinse closed one of the two listings";
    EXPECT_TRUE(IsGamePlay());

    Wash(second);
    EXPECT_FALSE(Shown("Soap" + std::to_string(second) + "Layer"));
    EXPECT_TRUE(Shown("Clean2"));
    EXPECT_TRUE(PlayUntilWon(1));
    EXPECT_TRUE(WinPopupOpens(3));
}

INSTANTIATE_TEST_SUITE_P(Orders, Level125Rinses, ::testing::Values(std::array<int, 2>{1, 2}, std::array<int, 2>{2, 1}));

TEST_F(Level125Play, ToolsWaitForTheOneBeforeThem) {
    Unpack();
    // The rinse waits unseen and untouchable where the shower stands.
    EXPECT_FALSE(Object("Rinse1")->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_FALSE(Object("Rinse1")->GetComponent<eng::SpriteRenderer>()->enabled());

    // The soap before the shower: nothing laid on, back with the angry face.
    CalmFace();
    auto* soap = Object("Soap1")->GetComponent<RubsheetAsset::EraseProgress>();
    const float before = soap->GetProgress();
    Rub("Cleaner", 1, 1);
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_FLOAT_EQ(soap->GetProgress(), before) << "no soap is laid before the pot is wet";
    EXPECT_NEAR(At("Cleaner1").y, -3.6f, 1e-3f);
    EXPECT_TRUE(Shown("Cleaner1"));

    // Half a shower is not enough: it goes back, the water kept.
    Rub("Shower", 1, 0, 0.5f);
    EXPECT_TRUE(Shown("Shower1"));
    EXPECT_NEAR(At("Shower1").y, -3.6f, 1e-3f);
    const float half = Object("Water1")->GetComponent<RubsheetAsset::EraseProgress>()->GetProgress();
    EXPECT_LT(half, 0.9f);
    EXPECT_GT(half, 0.05f);
    Rub("Shower", 1, 0);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(Shown("Shower1")) << "the shower hands over to the rinse";
    EXPECT_TRUE(Object("Rinse1")->GetComponent<eng::BoxCollider2D>()->enabled());
    EXPECT_TRUE(Object("Rinse1")->GetComponent<eng::SpriteRenderer>()->enabled());

    // The rinse before the brush: nothing washed away, angry.
    CalmFace();
    Rub("Rinse", 1, 3);
    EXPECT_TRUE(face()->IsAngry);
    EXPECT_TRUE(Shown("Water1Layer"));
    EXPECT_NEAR(Object("Water1")->GetComponent<RubsheetAsset::EraseProgress>()->GetProgress(), 0, 0.01f)
        << "the water stays whole";

    Rub("Cleaner", 1, 1);
    Rub("Brush", 1, 2);
    EXPECT_FALSE(Shown("Dirt1")) << "the brush scrubbed the dirt off";
    // A rinse released short of 95 % goes back with its water hidden and
    // what it washed off kept.
    Rub("Rinse", 1, 3, 0.4f);
    EXPECT_TRUE(Shown("Rinse1"));
    EXPECT_FALSE(Shown("Rinse1Water"));
    EXPECT_NEAR(At("Rinse1").y, -3.6f, 1e-3f);
    const float rinsed = Object("Soap1")->GetComponent<RubsheetAsset::EraseProgress>()->GetProgress();
    EXPECT_GT(rinsed, 0.1f);
    EXPECT_LT(rinsed, 0.95f);
    Rub("Rinse", 1, 3);
    EXPECT_FALSE(Shown("Soap1Layer"));
    EXPECT_FALSE(Shown("Foam1Layer"));
    EXPECT_FALSE(Shown("Water1Layer"));
}

// Each tool, held, marks the point it works at, the finger plus its scratch
// offset, until the finger lifts; the rinse's is the one the tool before it
// left on the soap (set 1's cleaner leaves its own).
TEST_F(Level125Play, EachToolHeldMarksThePointItWorksAt) {
    Unpack();
    const char* tools[] = {"Shower", "Cleaner", "Brush", "Rinse"};
    for (int set = 1; set <= 2; ++set)
        for (int which = 0; which < 4; ++which) {
            const std::string name = tools[which] + std::to_string(set);
            auto* mark = Object(name)->GetComponent<ActingPointMark>();
            ASSERT_NE(mark, nullptr) << name;
            const Vector2 finger = At(name);
            input.Press(finger).Wait(3);
            PlayInput();
            ASSERT_TRUE(mark->mark->activeSelf()) << name << " held";
            const Vector2 expected = finger + kWork[set - 1][which].offset;
            const eng::Vector3 shown = mark->mark->transform()->position();
            EXPECT_NEAR(shown.x, expected.x, 0.02f) << name;
            EXPECT_NEAR(shown.y, expected.y, 0.02f) << name;
            input.Release().Wait(2);
            PlayInput();
            EXPECT_FALSE(mark->mark->activeSelf()) << name << " let go";
            rt.StepSeconds(0.5f);  // back at rest
            Rub(tools[which], set, which);
            if (which == 0) rt.StepSeconds(0.2f);
        }
    EXPECT_TRUE(PlayUntilWon(1));
}

// Half-way through a layer the window shows it on the painted part only.
TEST_F(Level125Play, AHalfWetPotShowsItsWaterOnlyWhereTheShowerWent) {
    Unpack();
    Rub("Shower", 2, 0, 0.45f);
    const WindowPicture shot = Picture();
    ASSERT_TRUE(shot.image);
    const Vector2 c = LayerCentre(2, 0);
    const eng::Color32 wet = shot.At({c.x, c.y - 1.0f});
    const eng::Color32 dry = shot.At({c.x + 0.4f, c.y + 1.1f});
    // The water is blue; the pot under it is a warm brown.
    EXPECT_GT(wet.b, wet.r + 40) << "water where the shower went";
    EXPECT_GT(dry.r, dry.b + 20) << "the bare pot elsewhere";
    KeepPicture("level125_half_wet");
}

}  // namespace
