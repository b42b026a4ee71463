// "SPCLV1", the sweetheart room, played with drags: the room furnished,
// the sign sprayed pink, the cushion, the rose and the hearts on the wall;
// the last piece wins while the girl's outro still plays, and the lights
// come on during it. A piece lands within 0.5 of its place and stays where
// it was let go otherwise; hearts take free hooks of their own size only;
// the spray finishes only on a release with at most 5 % of the sign bare.
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Placeholder.h"
#include "game/toolkit/EraseProgress.h"

namespace {

using eng::Vector2;
using levels_test::Rows;
using special_test::SpecialPlay;

const char* const kRoom[] = {"Table", "Plant", "Lamp"};
constexpr Vector2 kSign{0, -0.055f}, kSignSize{6.0f, 3.6f};

class SPCLV1Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(1); }
    // What the girl's skeleton plays now.
    std::string Anim() const { return rt.Get<eng::SkeletonPlaceholder>("Girl")->CurrentAnimation(); }
    void Place(const std::string& item, const std::string& at) {
        DragTo(item, At(at));
        rt.StepSeconds(0.3f);
    }
    void Report(float progress) { rt.Get<RubsheetAsset::EraseProgress>("Sign")->OnProgress.Invoke(progress); }

    // ---- the winning input ----
    void FurnishTheRoom() {
        for (const char* item : kRoom) Place(item, std::string(item) + "Spot");
        rt.StepSeconds(1.0f);  // the paint board slides in
    }
    void SprayTheSign() {
        DragAlong("Spray", Rows(kSign, kSignSize, 0.5f, 0.5f), 6);
        rt.StepSeconds(1.1f);  // the wall slides in
    }
    void DecorateTheWall() {
        Place("Cushion", "CushionSpot");
        Place("Rose", "RoseSpot");
        Place("BigHeart1", "BigHook1");
        Place("BigHeart2", "BigHook2");
        Place("SmallHeart1", "SmallHook1");
        DragTo("SmallHeart2", At("SmallHook2"));
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        FurnishTheRoom();
        SprayTheSign();
        DecorateTheWall();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};
PLAYER_SCRIPT(SPCLV1, SPCLV1Play, WinningInput);

TEST_F(SPCLV1Play, ItsPlayerScriptWins) {
    PlayWinningInput("SPCLV1");
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV1Play, TheRoomTheSignAndTheHeartsWinAndTheOutroPlaysOn) {
    ASSERT_TRUE(HintPicturesLoad(2));
    KeepPicture("SPCLV1_start");
    FurnishTheRoom();
    EXPECT_TRUE(Shown("LampGlow")) << "the lamp's own event once it stands";
    EXPECT_NEAR(At("Paint").x, 0, 1e-3f);
    EXPECT_GT(Rubbed("Sign"), 0.95f) << "the sign is bare";
    KeepPicture("SPCLV1_paint");
    SprayTheSign();
    EXPECT_EQ(Rubbed("Sign"), 0) << "finished: the whole sign painted";
    EXPECT_EQ(level()->Phase, 1);
    EXPECT_NEAR(At("Paint").x, 14.5f, 1e-3f);
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
    KeepPicture("SPCLV1_wall");

    DecorateTheWall();
    EXPECT_TRUE(level()->IsWon()) << "the last piece reports at once";
    EXPECT_EQ(Anim(), "Action") << "while the outro plays";
    EXPECT_FALSE(Shown("Chair"));
    rt.StepSeconds(0.7f);  // its "Hit" at 0.4 s calls the lights in, 0.2 s apart
    EXPECT_NEAR(Object("Light1")->transform()->localScale().x, 1, 1e-3f) << "the first light is in";
    EXPECT_LT(Object("Light6")->transform()->localScale().x, 1) << "the last one still coming";
    KeepPicture("SPCLV1_outro");
    rt.StepSeconds(1.0f);
    EXPECT_EQ(Anim(), "Idle_sit");
    EXPECT_NEAR(Object("Light6")->transform()->localScale().x, 1, 1e-3f);
    EXPECT_TRUE(WinPopupOpens(3));
}

TEST_F(SPCLV1Play, APieceLandsWithinHalfAUnitAndStaysWhereItWasLetGoBeyond) {
    const float angle = Object("Plant")->transform()->localEulerAngles().z;
    // Held still on the point, so it lies exactly there.
    DragAlong("Plant", {At("PlantSpot") + Vector2{0.51f, 0}, At("PlantSpot") + Vector2{0.51f, 0}}, 40);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("Plant"));
    EXPECT_NEAR(At("Plant").x, At("PlantSpot").x + 0.51f, 1e-3f) << "no way back";
    EXPECT_NEAR(Object("Plant")->transform()->localEulerAngles().z, angle, 1e-3f) << "turned back";
    EXPECT_NEAR(Object("Plant")->transform()->localScale().x, 1, 1e-4f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Plant")->sortingOrder(), 0);

    DragAlong("Plant", {At("PlantSpot") + Vector2{0.499f, -0.499f}, At("PlantSpot") + Vector2{0.499f, -0.499f}}, 40);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(TouchOn("Plant")) << "just within 0.5 on both axes is placed";
    EXPECT_NEAR(At("Plant").x, At("PlantSpot").x, 1e-3f);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Plant")->sortingOrder(), 1);
}

TEST_F(SPCLV1Play, TheSprayFinishesOnlyOnAReleaseAtFivePercentBare) {
    FurnishTheRoom();
    struct Case {
        float progress;
        bool finished;
    };
    for (const Case& c : {Case{0.06f, false}, Case{0.05f, true}}) {
        SCOPED_TRACE(c.progress);
        input.PressObject(*Object("Spray")).Wait(3);
        PlayInput();
        EXPECT_TRUE(Shown("Mist")) << "the mist shows while held";
        Report(c.progress);
        rt.StepFrames(5);
        EXPECT_TRUE(TouchOn("Spray")) << "nothing happens while it is held";
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        EXPECT_FALSE(Shown("Mist"));
        EXPECT_NEAR(Object("Spray")->transform()->localPosition().y, -4.5f, 1e-3f) << "home on every release";
        EXPECT_EQ(!TouchOn("Spray"), c.finished);
        EXPECT_EQ(level()->Phase, c.finished ? 1 : 0);
    }
    rt.StepSeconds(1);
    EXPECT_NEAR(At("Phase2").x, 0, 1e-3f);
}

TEST_F(SPCLV1Play, HeartsTakeFreeHooksOfTheirOwnSizeOnly) {
    FurnishTheRoom();
    SprayTheSign();
    Place("SmallHeart1", "SmallHook1");
    EXPECT_FALSE(TouchOn("SmallHeart1"));
    // The second small heart on the same hook: taken, so it stays there.
    const Vector2 hook = At("SmallHook1") + Vector2{0.2f, 0};
    DragAlong("SmallHeart2", {hook, hook}, 40);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("SmallHeart2"));
    EXPECT_NEAR(At("SmallHeart2").x, hook.x, 1e-3f);
    // A big heart right on the free small hook is not placed.
    DragAlong("BigHeart1", {At("SmallHook2"), At("SmallHook2")}, 40);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(TouchOn("BigHeart1"));
    // The small one takes the free small hook.
    Place("SmallHeart2", "SmallHook2");
    EXPECT_FALSE(TouchOn("SmallHeart2"));
    EXPECT_NEAR(At("SmallHeart2").x, At("SmallHook2").x, 1e-3f);
    EXPECT_FALSE(level()->IsWon());
}

}  // namespace
