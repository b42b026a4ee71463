// "Level158", the jewellery box, played by pointer: the key opens the box
// and its tray slides in; the duster, the wash and the wiper work their
// surfaces in that order (each too early comes back with an angry face);
// the earrings come once the foam is wiped and win the level when placed.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/EmojiControl.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;
using levels_test::Rows;

const Vector2 kLock{0, -0.7f};
// The tray's panel once the tray is in, and the surfaces on it.
const Vector2 kPanel{-0.03f, 1.01f};
const Vector2 kSurface{4.8f, 3.4f};
const Vector2 kSlots[] = {{-1.23f, 1.01f}, {1.17f, 1.01f}};
const Vector2 kCardIn{0, -5.0f};
constexpr float kFoamAbovePointer = 1.24f;
// The duster is done once 95 % of the dust is gone; the wash once no more
// than 5 % of its surface is left bare.
constexpr float kDusted = 0.95f;
constexpr float kFoamed = 0.05f;

class Level158Play : public LevelPlay {
protected:
    void SetUp() override {
        StartLevelWithHints("Level158");
        rt.StepSeconds(1.3f);  // the duster and the wash lay out their surfaces
    }
    EmojiControl* face() const { return EmojiControl::Instance.get(); }
    void CalmFace() {
        if (face()->IsAngry) rt.StepSeconds(EmojiControl::kGuardSeconds + 0.1f);
    }
    bool Off(const std::string& tool) const { return !rt.Get<TouchSpriteRenderer>(tool)->enabled(); }
    float Fraction(const std::string& surface) const {
        return rt.Get<RubsheetAsset::EraseProgress>(surface)->GetProgress();
    }

    void OpenBox() {
        DragTo("Key", kLock);
        rt.StepSeconds(2.2f);  // the key turns, the lid gives, the tray slides in
    }
    void Dust() {
        DragAlong("FeatherDuster", Rows(kPanel, kSurface, 0.5f, 0.5f), 8);
        rt.StepSeconds(0.3f);
    }
    // The foam leaves the nozzle above the hand: the rows are drawn that far lower.
    void SpreadFoam() {
        std::vector<Vector2> rows = Rows(kPanel, kSurface, 0.6f, 0.9f);
        for (Vector2& p : rows) p.y -= kFoamAbovePointer;
        DragAlong("Wash", rows, 8);
        rt.StepSeconds(0.3f);
    }
    void WipeFoam() {
        DragAlong("Wiper", Rows(kPanel, kSurface, 0.8f, 0.8f), 8);
        rt.StepSeconds(0.3f);
    }
    void Clean() {
        OpenBox();
        Dust();
        SpreadFoam();
        WipeFoam();
        rt.StepSeconds(0.8f);  // the earrings' card comes in
    }
    // The tool comes back to its start with an angry face and has worked
    // nothing of the surface, when one is named.
    void ExpectSentBack(const std::string& tool, Vector2 start, const std::string& untouched = {}) {
        CalmFace();
        const float before = untouched.empty() ? 0 : Fraction(untouched);
        DragAlong(tool, Rows(kPanel, kSurface, 0.8f, 0.3f), 4);
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(face()->IsAngry) << tool;
        EXPECT_NEAR(At(tool).x, start.x, 1e-3f) << tool;
        EXPECT_NEAR(At(tool).y, start.y, 1e-3f) << tool;
        EXPECT_FALSE(Off(tool)) << tool;
        if (!untouched.empty()) {
            EXPECT_FLOAT_EQ(Fraction(untouched), before) << tool << " worked its surface too early";
        }
    }

    // The winning input, played as the level's player script.
    void WinningInput() {
        ASSERT_EQ(level()->GetCountItem(), 2) << "the two earrings are the tasks";

        OpenBox();
        EXPECT_TRUE(Off("Key"));
        EXPECT_FALSE(Shown("Key"));
        EXPECT_TRUE(Object("KeyInLock")->activeSelf()) << "the key went into the lock";
        EXPECT_NEAR(Object("KeyInLock")->transform()->localEulerAngles().z, 90, 0.01f) << "and turned";
        EXPECT_FALSE(Shown("Lid"));
        EXPECT_TRUE(Shown("OpenBox"));
        EXPECT_NEAR(At("Tray").x, 0, 1e-3f) << "the tray slid in";
        EXPECT_TRUE(Shown("DustLayer"));
        KeepPicture("level158_open");

        Dust();
        EXPECT_TRUE(Off("FeatherDuster"));
        EXPECT_FALSE(Shown("DustLayer")) << "the dust is gone";
        EXPECT_GE(Fraction("Dust"), kDusted);

        SpreadFoam();
        EXPECT_TRUE(Off("Wash"));
        EXPECT_TRUE(Shown("FoamLayer"));
        EXPECT_FLOAT_EQ(Fraction("Foam"), 0) << "the foam is whole, ready to be wiped";
        EXPECT_FLOAT_EQ(rt.Get<eng::SpriteRenderer>("Dirt")->color().a, 0) << "the dirt faded under the foam";
        KeepPicture("level158_foam");

        WipeFoam();
        EXPECT_TRUE(Off("Wiper"));
        EXPECT_FALSE(Shown("FoamLayer")) << "the foam is wiped off";
        rt.StepSeconds(1.0f);
        for (const char* tool : {"FeatherDuster", "Wash", "Wiper"})
            EXPECT_NEAR(At(tool).x, 14.5f, 1e-3f) << tool << " left the table";
        EXPECT_NEAR(At("EarringCard").x, kCardIn.x, 1e-3f) << "the earrings came in";
        KeepPicture("level158_clean");

        for (int i = 0; i < 2; ++i) {
            const std::string earring = "Earring" + std::to_string(i + 1);
            DragTo(earring, kSlots[i]);
            rt.StepSeconds(0.3f);
            EXPECT_TRUE(Off(earring));
            EXPECT_NEAR(At(earring).x, kSlots[i].x, 1e-3f);
            EXPECT_NEAR(At(earring).y, kSlots[i].y, 1e-3f);
            EXPECT_EQ(rt.Get<eng::SpriteRenderer>(earring)->sortingOrder(), -1);
        }
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level158, Level158Play, WinningInput);

TEST_F(Level158Play, KeyDusterWashWiperThenTheEarringsWinTheLevel) {
    EXPECT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level158");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(Level158Play, EachToolUsedBeforeTheOneBeforeItComesBackAngryAndWorksNothing) {
    // Before the key: the duster (the tray is not in yet). Before the
    // duster: the wash. Before the wash: the wiper (the foam surface is the
    // wash's and the wiper's; it stays whole).
    ExpectSentBack("FeatherDuster", {-1.25f, -5.0f});
    OpenBox();
    ExpectSentBack("Wash", {1.25f, -5.0f}, "Foam");
    ExpectSentBack("Wiper", {3.7f, -5.0f}, "Foam");
    Dust();
    ExpectSentBack("Wiper", {3.7f, -5.0f}, "Foam");
    EXPECT_TRUE(Shown("FoamLayer"));
    EXPECT_FALSE(Off("Wash"));
}

TEST_F(Level158Play, AToolLetGoShortOfItsThresholdGoesBackAndKeepsItsWork) {
    OpenBox();
    // Half the dust: the duster comes back (no angry face), the dust stays
    // half done, and the second pass finishes it.
    CalmFace();
    DragAlong("FeatherDuster", Rows({kPanel.x, kPanel.y - 0.85f}, {kSurface.x, 1.7f}, 0.5f, 0.5f), 8);
    rt.StepSeconds(0.3f);
    const float half = Fraction("Dust");
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, kDusted);
    EXPECT_FALSE(face()->IsAngry);
    EXPECT_FALSE(Off("FeatherDuster"));
    EXPECT_NEAR(At("FeatherDuster").x, -1.25f, 1e-3f);
    EXPECT_NEAR(At("FeatherDuster").y, -5.0f, 1e-3f);
    EXPECT_TRUE(Shown("DustLayer"));
    Dust();
    EXPECT_TRUE(Off("FeatherDuster"));

    // Half the foam: the wash is not done while more than 5 % is bare.
    std::vector<Vector2> rows = Rows({kPanel.x, kPanel.y - 0.85f}, {kSurface.x, 1.7f}, 0.6f, 0.9f);
    for (Vector2& p : rows) p.y -= kFoamAbovePointer;
    DragAlong("Wash", rows, 8);
    rt.StepSeconds(0.3f);
    EXPECT_GT(Fraction("Foam"), kFoamed);
    EXPECT_LT(Fraction("Foam"), 0.8f);
    EXPECT_FALSE(Off("Wash"));
    EXPECT_NEAR(At("Wash").y, -5.0f, 1e-3f);
    SpreadFoam();
    EXPECT_TRUE(Off("Wash"));
}

TEST_F(Level158Play, AKeyOrEarringDroppedAwayFromItsPlaceComesBack) {
    CalmFace();
    DragTo("Key", {kLock.x + 0.7f, kLock.y});  // just past the 0.58 tolerance
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Off("Key"));
    EXPECT_NEAR(At("Key").x, -3.7f, 1e-3f);
    EXPECT_FALSE(face()->IsAngry) << "a miss is not a tool used too early";
    EXPECT_TRUE(Shown("Lid"));
    DragTo("Key", {kLock.x + 0.5f, kLock.y - 0.5f});  // within it on both axes
    rt.StepSeconds(2.2f);
    EXPECT_TRUE(Off("Key"));
    EXPECT_FALSE(Shown("Lid"));

    Dust();
    SpreadFoam();
    WipeFoam();
    rt.StepSeconds(0.8f);
    DragTo("Earring1", {kSlots[0].x + 0.7f, kSlots[0].y});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Off("Earring1"));
    EXPECT_NEAR(At("Earring1").x, kCardIn.x - 1.2f, 1e-3f) << "back on its card";
    EXPECT_NEAR(At("Earring1").y, kCardIn.y, 1e-3f);
    EXPECT_EQ(level()->GetCountItem(), 2);
}

}  // namespace
