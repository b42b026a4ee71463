// "SPCLV13", the grimy toaster, played by pointer: the plug pulled, the
// clutter thrown off, the top sprayed, washed, wiped and dusted; two spots
// of its side sprayed, washed and wiped in turn; the parts put back in
// order and the plug pushed in, which wins. The hint moves on twice; the
// last spot needs only half of it sprayed; the plug refuses while a part
// is missing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SpecialPlay.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

struct Surface {
    const char* tool;
    Vector2 at, size, tip;
    float step;
};
constexpr Vector2 kSprayTip{0, 1.3f};
const Surface kMist1{"Spray1", {-0.08f, 2.83f}, {4.4f, 2.0f}, kSprayTip, 0.45f};
const Surface kSuds1{"Wash1", {-0.08f, 2.83f}, {4.4f, 2.0f}, {0, 0}, 0.45f};
const Surface kRag1{"Rag1", {-0.08f, 2.83f}, {4.4f, 2.0f}, {0, 0}, 0.45f};
const Surface kDust{"Duster", {-0.08f, 1.232f}, {4.4f, 1.2f}, {0, 0}, 0.45f};
const Surface kSpotSpray{"Spray2", {0, 1.0f}, {3.6f, 2.4f}, kSprayTip, 0.4f};
const Surface kSpotWash{"Wash2", {0, 1.0f}, {3.6f, 2.4f}, {0, 0}, 0.4f};
const Surface kSpotRag{"Rag2", {0, 1.0f}, {3.6f, 2.4f}, {0, 0}, 0.4f};
const char* const kClutter[] = {"Crust", "Wrapper", "Jar"};
const char* const kParts[] = {"Tray", "Lever", "Lid"};

class SPCLV13Play : public SpecialPlay {
protected:
    void SetUp() override {
        StartSpecial(13);
        rt.StepSeconds(1.1f);  // the surfaces are prepared
    }
    int Hint() const { return level()->Phase; }
    // Rubs the surface's rows, only the lowest `share` of them when given.
    void Rub(const Surface& s, float share = 1) {
        Vector2 size = s.size;
        Vector2 at = s.at;
        if (share < 1) {
            size.y *= share;
            at.y -= (s.size.y - size.y) / 2;
        }
        DragAlong(s.tool, Rows(at, size, s.step, 0.4f, {.marginY = share < 1 ? 0 : 0.3f, .tip = s.tip}), 5);
        rt.StepSeconds(0.3f);
    }
    void Arrive() { rt.StepSeconds(1.1f); }

    // ---- the winning input ----
    void Clear() {
        Tap("Plug");
        rt.StepSeconds(0.3f);
        for (const char* c : kClutter) {
            Tap(c);
            rt.StepSeconds(0.1f);
        }
        rt.StepSeconds(1.6f);  // the last one lands, the spray comes in
    }
    void CleanTheTop() {
        for (const Surface* s : {&kMist1, &kSuds1, &kRag1}) {
            Rub(*s);
            Arrive();
        }
        Rub(kDust);
        rt.StepSeconds(2.1f);  // the duster leaves, then phase 2 comes in
    }
    void CleanASpot() {
        for (const Surface* s : {&kSpotSpray, &kSpotWash, &kSpotRag}) {
            Rub(*s);
            Arrive();
        }
    }
    void PutThePartsBack() {
        for (const char* p : kParts) {
            DragTo(p, At(std::string(p) + "Place"));
            rt.StepSeconds(0.3f);
        }
    }
    void WinningInput() {
        WaitForScene(1.1f);
        Clear();
        CleanTheTop();
        CleanASpot();
        CleanASpot();
        rt.StepSeconds(1.0f);  // phase 3 comes in 1 s after the last spot
        PutThePartsBack();
        Tap("Plug2");
        EXPECT_TRUE(PlayUntilWon(1));
    }
};
PLAYER_SCRIPT(SPCLV13, SPCLV13Play, WinningInput);

TEST_F(SPCLV13Play, ThreePhasesOfCleaningThenThePlugWinWithTwoHintSteps) {
    ASSERT_TRUE(HintPicturesLoad(3));
    KeepPicture("SPCLV13_start");
    EXPECT_FALSE(TouchOn("Crust")) << "the clutter waits for the plug";
    Clear();
    EXPECT_EQ(Hint(), 1);
    EXPECT_NEAR(Local("Spray1").x, 0, 1e-3f);
    CleanTheTop();
    EXPECT_TRUE(Object("Shine")->activeSelf()) << "the duster left it shining";
    EXPECT_FALSE(Object("Grease")->activeSelf());
    EXPECT_EQ(Hint(), 1) << "phase 2 moves no hint";
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);
    EXPECT_FALSE(Shown("Phase1"));
    KeepPicture("SPCLV13_phase2");
    CleanASpot();
    EXPECT_TRUE(Shown("Clean1"));
    EXPECT_NEAR(Local("Spot2View").x, 0, 1e-3f);
    EXPECT_NEAR(Local("Spray2").x, 0, 1e-3f) << "the spray is back for the second spot";
    CleanASpot();
    EXPECT_TRUE(Shown("Clean2"));
    EXPECT_EQ(Hint(), 2);
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(Local("Phase3").x, 0, 1e-3f);
    KeepPicture("SPCLV13_phase3");
    PutThePartsBack();
    Tap("Plug2");
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    EXPECT_TRUE(Shown("Glow"));
    EXPECT_EQ(Hint(), 2);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV13Play, TheFirstSpotNeedsItAllSprayedTheLastOnlyHalf) {
    Clear();
    CleanTheTop();
    Rub(kSpotSpray, 0.6f);
    const float first = Rubbed("Mist2_1");
    EXPECT_GT(first, 0.06f);
    EXPECT_LT(first, 0.5f) << "more than half sprayed";
    EXPECT_TRUE(TouchOn("Spray2")) << "not enough for a spot with another to come";
    EXPECT_TRUE(Shown("Stain1"));
    Rub(kSpotSpray);
    EXPECT_FALSE(TouchOn("Spray2"));
    Arrive();
    Rub(kSpotWash);
    Arrive();
    Rub(kSpotRag);
    Arrive();
    // The same share of the same card on the last spot is enough.
    Rub(kSpotSpray, 0.6f);
    EXPECT_FALSE(TouchOn("Spray2")) << "the last spot is done half sprayed";
    EXPECT_FALSE(Shown("Stain2"));
}

TEST_F(SPCLV13Play, ThePlugRefusesUntilEveryPartIsBackAndWorksOnce) {
    Clear();
    CleanTheTop();
    CleanASpot();
    CleanASpot();
    rt.StepSeconds(1.0f);
    Tap("Plug2");
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_FALSE(Shown("Glow"));
    EXPECT_FALSE(level()->IsWon());
    CalmFace();
    // Out of order: the lid waits for the tray and the lever.
    const Vector2 lidHome = Local("Lid");
    DragTo("Lid", At("LidPlace"));
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Lid"));
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_NEAR(Local("Lid").x, lidHome.x, 1e-3f);
    CalmFace();
    // The tray lands within 1 x 0.5 of its place and goes onto it.
    const Vector2 place = At("TrayPlace");
    DropNear("Tray", place + Vector2{1.01f, 0}, place + Vector2{1.2f, 0});
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Tray")) << "1.01 to the side is out";
    CalmFace();
    DropNear("Tray", place + Vector2{1.0f, 0.5f}, place + Vector2{0.8f, 0.3f});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(TouchOn("Tray")) << "1 by 0.5 off is in";
    EXPECT_NEAR(At("Tray").x, place.x, 1e-3f) << "it lands where it was tested";
    EXPECT_NEAR(At("Tray").y, place.y, 1e-3f);
    for (const char* p : {"Lever", "Lid"}) {
        DragTo(p, At(std::string(p) + "Place"));
        rt.StepSeconds(0.3f);
    }
    Tap("Plug2");
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

}  // namespace
