// "SPCLV11", grooming in stages, played with drags: the loose hairs pulled,
// the body soaped, foamed and towelled, the burrs picked, the head washed,
// the comb hooked, the fringe trimmed and the fluff brushed, then the bow,
// the collar and the flower put on; the last item wins. Each stage comes in
// when the one before is finished. The duct leaves on x while it finishes
// its way home; the hook's reach is 2.5 x 2 around the head.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/animation/Animator.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using eng::Vector2;
using levels_test::RubReach;
using levels_test::Rows;
using special_test::SpecialPlay;

// Offset from the soap's own position to the point that rubs. Paths are shifted back by it, so to
// soap (1, 1) the soap itself is carried to (-0.26, 2.41).
constexpr Vector2 kSoapTip{1.26f, -1.41f};
// An area to rub, by its centre and full size in world units. The tag ends the names of the tools
// used there: "1" gives Soap1, Foam1 and Towel1.
struct Place {
    const char* tag;
    Vector2 at, size;
};
const Place kBody{"1", {0.36f, 1.08f}, {3.4f, 1.6f}};
const Place kHead{"2", {0.23f, 2.22f}, {2.6f, 1.6f}};
// Both working ends lie straight above the item's position, so a target at y 3 needs the clip at y
// 1.8 or the scissors at y 2.1.
constexpr Vector2 kClipTip{0, 1.2f}, kBlades{0, 0.9f};

class SPCLV11Play : public SpecialPlay {
protected:
    void SetUp() override {
        StartSpecial(11);
        rt.StepSeconds(1.3f);  // the surfaces are prepared
    }
    // Covers the whole area in one drag. The area is given in world coordinates, so its stage must
    // have stopped sliding first; the tag is not read here.
    void Rub(const std::string& tool, const Place& p, Vector2 tip = {0, 0}) {
        DragAlong(tool, Rows(p.at, p.size, 0.3f, 0.4f, {.marginY = 0.3f, .tip = tip}), 5);
        rt.StepSeconds(0.1f);
    }
    void Drop(const std::string& item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    // Lets the next stage finish sliding in. The steps after it read positions with At or use
    // fixed areas, and both would miss on a stage still moving.
    void Arrive() { rt.StepSeconds(1.1f); }

    // ---- the winning input ----
    void PullTheHairs() {
        for (int i = 1; i <= 3; ++i) Drop("Duct", At("LooseHair" + std::to_string(i)));
        Arrive();
    }
    // The order matters: foam is refused until the soap is finished, and the towel comes last,
    // over the completed soap and foam.
    void Wash(const Place& p) {
        const std::string n = p.tag;
        Rub("Soap" + n, p, kSoapTip);
        Rub("Foam" + n, p);
        Rub("Towel" + n, p);
        Arrive();
    }
    void PickTheBurrs() {
        // A separate drag for each burr, since every Drop ends in a release.
        for (int i = 1; i <= 3; ++i) Drop("Clip", At("Burr" + std::to_string(i)) - kClipTip);
        Arrive();
    }
    void FinishTheLook() {
        Drop("Hook", At("PetHead"));
        // The three fringe points are read before the drag begins, then cut in one stroke without
        // letting go between them.
        std::vector<Vector2> snips;
        for (int i = 1; i <= 3; ++i) snips.push_back(At("Fringe" + std::to_string(i)) - kBlades);
        DragAlong("Scissors", snips, 8);
        rt.StepSeconds(0.3f);
        // The empty tag is harmless because the tool's full name is passed.
        Rub("Brush", {"", At("Fluff"), {3.6f, 1.8f}});
        Arrive();
    }
    void DressUp() {
        for (int i = 0; i < 3; ++i) Drop(kItems[i], At("Spot" + std::to_string(i + 1)));
    }
    // The order pairs each item with its spot: Bow with Spot1, Collar with Spot2, Flower with
    // Spot3.
    static constexpr const char* kItems[] = {"Bow", "Collar", "Flower"};
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        WaitForScene(1.3f);  // the surfaces are prepared
        PullTheHairs();
        Wash(kBody);
        PickTheBurrs();
        Wash(kHead);
        FinishTheLook();
        DressUp();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV11, SPCLV11Play, WinningInput);

TEST_F(SPCLV11Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV11");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV11Play, FiveStagesOfGroomingThenDressingWin) {
    ASSERT_TRUE(HintPicturesLoad(2));
    KeepPicture("SPCLV11_start");
    PullTheHairs();
    EXPECT_FALSE(TouchOn("Duct"));
    EXPECT_TRUE(Shown("Pulled3"));
    EXPECT_NEAR(Local("Stage2").x, 0, 1e-3f);
    KeepPicture("SPCLV11_wash");

    Wash(kBody);
    EXPECT_FALSE(Shown("Dirt1")) << "the foam hides the dirt";
    EXPECT_FALSE(Shown("SoapCard1Layer"));
    EXPECT_FALSE(Shown("FoamCard1Layer"));
    EXPECT_NEAR(Local("Stage3").x, 0, 1e-3f);

    PickTheBurrs();
    EXPECT_FALSE(TouchOn("Clip"));
    EXPECT_NEAR(Local("Stage4").x, 0, 1e-3f);
    EXPECT_EQ(Object("Burr3")->transform()->parent(), Object("ClipTip")->transform())
        << "the last burr stays on the tip";

    Wash(kHead);
    EXPECT_FALSE(Shown("Dirt2"));
    EXPECT_NEAR(Local("Stage5").x, 0, 1e-3f);
    KeepPicture("SPCLV11_stage5");

    FinishTheLook();
    EXPECT_FALSE(TouchOn("Hook"));
    EXPECT_FALSE(TouchOn("Scissors"));
    EXPECT_EQ(level()->Phase, 1) << "the brush moves the hint on";
    EXPECT_NEAR(Local("Phase2").x, 0, 1e-3f);

    DressUp();
    EXPECT_TRUE(Shown("Clean"));
    ASSERT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    KeepPicture("SPCLV11_won");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV11Play, TheDuctPullsOneHairARelease_AndLeavesOnXWhileItsReturnFinishes) {
    // Between the first two hairs: only the first in list order goes.
    const Vector2 between = (At("LooseHair1") + At("LooseHair2")) * 0.5f;
    // The midpoint is within the duct's reach of both hairs, so this shows that one release takes
    // a single hair.
    Drop("Duct", between);
    EXPECT_TRUE(Shown("Pulled1"));
    EXPECT_FALSE(Shown("Pulled2"));
    Drop("Duct", At("LooseHair2"));
    const Vector2 home = Local("Duct");
    const Vector2 last = At("LooseHair3");
    // DragTo is used instead of Drop because Drop's 0.3 s wait would hide the return. The checks
    // fall 0.1, 0.25 and 1.05 s after it.
    DragTo("Duct", last);
    rt.StepSeconds(0.1f);
    const Vector2 mid = Local("Duct");
    EXPECT_GT(mid.y, home.y + 0.5f) << "still on its way home";
    EXPECT_GT(mid.x, last.x) << "and already leaving to the right";
    rt.StepSeconds(0.15f);
    EXPECT_NEAR(Local("Duct").y, home.y, 1e-3f) << "y and z finish the return";
    EXPECT_NEAR(Object("Duct")->transform()->localPosition().z, 0, 1e-4f);
    EXPECT_LT(Local("Duct").x, 14.5f);
    rt.StepSeconds(0.8f);
    EXPECT_NEAR(Local("Duct").x, 14.5f, 1e-3f);
    EXPECT_NEAR(Local("Duct").y, home.y, 1e-3f);
}

// A release offset from the centre of the hook's reach, and whether the hook should catch there.
struct HookCase {
    Vector2 off;
    bool hooks;
};

// The play fixture is already a test class, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SPCLV11Hook : public SPCLV11Play, public testing::WithParamInterface<HookCase> {};

TEST_P(SPCLV11Hook, HooksWithinTwoAndAHalfByTwoOfTheHead) {
    PullTheHairs();
    Wash(kBody);
    PickTheBurrs();
    Wash(kHead);
    const HookCase& c = GetParam();
    const Vector2 home = Local("Hook");
    CalmFace();
    // The centre of the reach is taken relative to Stage5. With the offset {2.5, 2} the release is
    // at {2.68, 4.22} from the stage.
    const Vector2 to = At("Stage5") + Vector2{0.18f, 2.22f} + c.off;
    // The last point lies 2% of the offset nearer the centre, {2.45, 1.96} from it for the offset
    // {2.5, 2}.
    DropNear("Hook", to, to - c.off * 0.02f);
    // Touch goes off when the hook is accepted and stays on after a miss.
    EXPECT_EQ(TouchOn("Hook"), !c.hooks);
    EXPECT_FALSE(Face()->IsAngry) << "never an angry face";
    if (!c.hooks) {
        rt.StepSeconds(0.3f);
        EXPECT_NEAR(Local("Hook").x, home.x, 1e-3f);
        EXPECT_NEAR(Local("Hook").y, home.y, 1e-3f);
        EXPECT_FALSE(rt.Get<eng::Animator>("Comb")->enabled());
        return;
    }
    // Waiting for the comb's start, not for a fixed time, ties the position checks below to that
    // moment.
    ASSERT_TRUE(rt.StepUntil([&] { return rt.Get<eng::Animator>("Comb")->enabled(); }, 30))
        << "the comb starts when the turn is over";
    EXPECT_NEAR(Local("Hook").x, -0.89f, 0.1f) << "its own move overrides the way home";
    EXPECT_NEAR(Local("Hook").y, 0.93f, 0.1f);
    rt.StepSeconds(0.55f);
    EXPECT_NEAR(Local("Hook").y, 2.43f, 1e-3f) << "then up to the head; the leave moves x only";
    rt.StepSeconds(1.1f);
    EXPECT_NEAR(Local("Hook").x, 14.5f, 1e-3f);
    EXPECT_NEAR(Local("Comb").x, 14.5f, 1e-3f);
}

// The first two cases sit on opposite corners, which shows the reach is a box with its limits
// included; the others pass one limit by 0.05.
INSTANTIATE_TEST_SUITE_P(Edges, SPCLV11Hook,
                         testing::Values(HookCase{{2.5f, 2}, true}, HookCase{{-2.5f, -2}, true},
                                         HookCase{{2.55f, 0}, false}, HookCase{{0, 2.05f}, false}));

TEST_F(SPCLV11Play, FoamBeforeTheSoapIsRefusedAndSoapFinishesOnlyOnRelease) {
    PullTheHairs();
    Rub("Foam1", kBody);
    EXPECT_TRUE(Face()->IsAngry);
    EXPECT_TRUE(Shown("Dirt1"));
    // Rubbed reads 1 for an untouched card and falls to 0 as the card is filled.
    EXPECT_GT(Rubbed("FoamCard1"), 0.99f) << "nothing foamed";
    CalmFace();
    // Half the body soaped: back home, the stage open.
    const float edge = kBody.at.y - kBody.size.y / 2;
    // One stroke along the body's lower edge, y 1.08 - 0.8 = 0.28. Less the tip offset, the soap
    // travels from (-2.9, 1.69) to (1.1, 1.69).
    DragAlong("Soap1", {Vector2{kBody.at.x - 2, edge} - kSoapTip, Vector2{kBody.at.x + 2, edge} - kSoapTip}, 8);
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(TouchOn("Soap1"));
    // With the 0.1 s above, this gives the soap 0.3 s to get home before it is taken again.
    rt.StepSeconds(0.2f);
    Rub("Soap1", kBody, kSoapTip);
    EXPECT_FALSE(TouchOn("Soap1"));
    // Exactly 0, with no tolerance: finishing fills in whatever the strokes left.
    EXPECT_EQ(Rubbed("SoapCard1"), 0) << "made whole for the towel";
}

}  // namespace
