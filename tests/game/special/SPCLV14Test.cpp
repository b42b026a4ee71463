// "SPCLV14", soup from the garden, played with the pointer: each vegetable
// into the basin and out onto its place, the carrot's slices into the pot
// once the knife has chopped it, the lid onto the pot with the tongs, and
// the ladle into the soup once it has bubbled.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "SpecialPlay.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/special/SPCLV14/Join_LvlSp5.h"
#include "game/toolkit/StepManager.h"

namespace {

using eng::Vector2;
using special_test::SpecialPlay;

// What the scene takes, as a player sees it: the knife's three strokes,
// the bubbling under the lid (four pictures 0.3 s apart, the last held
// twice), and the serving (the ladle's glide, its turn, then 0.5 s).
constexpr float kChopping = 2.2f;
constexpr float kBubbling = 1.5f;
constexpr float kServing = 2.2f;

class SPCLV14Play : public SpecialPlay {
protected:
    void SetUp() override { StartSpecial(14); }
    void Drop(const std::string& name, Vector2 to) {
        input.PressObject(name).MoveTo({0, -3}).Wait(3).MoveTo(to).Wait(3).Release();
        PlayInput();
        rt.StepSeconds(0.5f);
    }
    void Wash(const std::string& name) { Drop(name, At("Basin")); }
    void Place(const std::string& name) { Drop(name, At(name + "Place")); }
    bool Washed(const std::string& name) { return rt.Get<ItemDrag_Clear_SP5>(name)->isClear; }
    float Line() { return rt.Get<eng::SpriteRenderer>("Carrot")->material()->GetFloat("Process"); }
    // The tongs' tip comes to `first` and then to `then`; with `letGo` the
    // finger comes off there.
    void Tongs(Vector2 first, Vector2 then, bool letGo = true) {
        const Vector2 tip = At("TongsTip") - At("Tongs");
        input.PressObject("Tongs").MoveTo(first - tip).Wait(3).MoveTo(then - tip).Wait(3);
        if (letGo) input.Release();
        PlayInput();
    }
    std::string PotPicture() { return rt.Get<eng::SpriteRenderer>("Pot")->sprite()->label; }
    std::string BowlsShown() {
        std::string s;
        for (const char* bowl : {"Bowl1", "Bowl2", "Bowl3"}) s += Shown(bowl) ? '1' : '0';
        return s;
    }

    // ---- the winning input ----
    void WashAndPlace() {
        for (const char* veg : {"Carrot", "Potato"}) {
            Wash(veg);
            Place(veg);
        }
    }
    void SlicesIntoThePot() {
        rt.StepSeconds(kChopping);
        Drop("Slices", At("PotTop"));
    }
    void LidOntoThePot() { Tongs(At("Lid"), At("PotRim")); }
    void Serve() {
        rt.StepSeconds(kBubbling);
        Drop("Ladle", At("LadleSpot"));
    }
    // The winning input from the level's first frame, as the road plays it too.
    void WinningInput() {
        WaitForScene(0.05f);
        KeepPicture("SPCLV14_start");
        WashAndPlace();
        KeepPicture("SPCLV14_placed");
        SlicesIntoThePot();
        KeepPicture("SPCLV14_potted");
        LidOntoThePot();
        rt.StepSeconds(0.5f);
        KeepPicture("SPCLV14_bubbling");
        Serve();
        rt.StepSeconds(1.0f);
        KeepPicture("SPCLV14_serving");
        EXPECT_TRUE(PlayUntilWon(kServing + 1));
    }
};
PLAYER_SCRIPT(SPCLV14, SPCLV14Play, WinningInput);

TEST_F(SPCLV14Play, WashedPlacedChoppedPottedCoveredAndServedWins) {
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("SPCLV14");
    EXPECT_FALSE(Shown("Carrot")) << "the slices took the carrot's place";
    EXPECT_TRUE(Shown("Potato"));
    EXPECT_FALSE(Shown("Slices")) << "in the pot";
    EXPECT_FALSE(Shown("Lid")) << "it left the tongs";
    EXPECT_FALSE(Shown("PotLid")) << "off again once the soup was done";
    EXPECT_TRUE(Shown("PotSoup"));
    EXPECT_FALSE(Shown("Flame")) << "the flame died away";
    EXPECT_EQ(BowlsShown(), "111");
    EXPECT_TRUE(Shown("LadleInPot"));
    EXPECT_FALSE(Shown("Ladle"));
    EXPECT_NEAR(Object("LadleInPot")->transform()->localEulerAngles().z, 40, 0.5f) << "turned to pour";
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
    EXPECT_GT(rt.Get<eng::SpriteRenderer>("Steam")->material()->color().a, 0.9f) << "the steam rose";
}

TEST_F(SPCLV14Play, AMuddyVegetableGoesHomeFromTheBoardAndIsWashedOnlyInTheBasin) {
    rt.StepFrames(3);
    const Vector2 rest = At("Carrot");
    Place("Carrot");
    EXPECT_LT((At("Carrot") - rest).magnitude(), 1e-3f) << "muddy, it is not placed";
    EXPECT_FALSE(Washed("Carrot"));
    Wash("Carrot");
    EXPECT_TRUE(Washed("Carrot"));
    rt.StepSeconds(1.2f);
    EXPECT_LT(rt.Get<eng::SpriteRenderer>("CarrotMud")->color().a, 0.01f) << "the mud washes off";
    Place("Carrot");
    EXPECT_TRUE(rt.Get<ItemTarget_LvlSp5>("CarrotPlace")->isDone);
    EXPECT_EQ(StepManager::index, 0) << "the potato is still muddy";
    EXPECT_FALSE(Shown("SlicesReady"));
}

TEST_F(SPCLV14Play, TheKnifeChopsThreeTimesTheCutLineJumpingToEachStrokeThenTheSlicesShow) {
    rt.StepFrames(3);
    WashAndPlace();
    ASSERT_EQ(StepManager::index, 1);
    const float chops[] = {At("Chop1").x, At("Chop2").x, At("Chop3").x};
    // Frame by frame up to the first stroke's bottom, where the line jumps;
    // the strokes follow each other every 0.5 s.
    for (int i = 0; i < 200 && std::abs(Line() - chops[0]) > 1e-3f; ++i) rt.StepFrames(1);
    ASSERT_NEAR(Line(), chops[0], 1e-3f) << "the line at the first stroke";
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Carrot")->material()->GetFloat("Arrow"), 0.0f);
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(Line(), chops[0], 1e-3f) << "it stays until the next stroke";
    EXPECT_TRUE(Shown("Carrot"));
    rt.StepSeconds(0.25f);
    EXPECT_NEAR(Line(), chops[1], 1e-3f) << "the line jumps to the second";
    rt.StepSeconds(0.5f);
    EXPECT_NEAR(Line(), chops[2], 1e-3f) << "and to the third";
    EXPECT_FALSE(Shown("SlicesReady")) << "the knife is still on its way back";
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Shown("SlicesReady"));
    EXPECT_TRUE(Shown("Slices"));
    EXPECT_FALSE(Shown("Carrot"));
    EXPECT_LT((At("Knife") - At("KnifeStart")).magnitude(), 1e-3f) << "the knife is back where it started";
}

TEST_F(SPCLV14Play, TheTongsPutTheLidOnThePotWhichBubblesUntilTheSoupIsDoneAndTheFlameDies) {
    rt.StepFrames(3);
    WashAndPlace();
    EXPECT_FALSE(Shown("Tongs")) << "they come out with their step";
    SlicesIntoThePot();
    ASSERT_EQ(StepManager::index, 2);
    EXPECT_TRUE(Shown("PotSlices"));
    EXPECT_TRUE(Shown("Lid"));
    EXPECT_TRUE(Shown("TakesLid")) << "the pot shows where the lid goes";

    // Held over the pot, the lid leaves the tongs at once and sits on the pot.
    Tongs(At("Lid"), At("PotRim"), false);
    EXPECT_FALSE(Shown("Lid"));
    EXPECT_TRUE(Shown("PotLid"));
    EXPECT_FALSE(Shown("PotSlices")) << "under the lid";
    EXPECT_FALSE(Shown("TakesLid"));
    EXPECT_EQ(StepManager::index, 2) << "the tongs report when they are let go";
    input.Release();
    PlayInput();
    EXPECT_EQ(StepManager::index, 3);

    // The bubbling started with the lid, a few frames ago.
    const struct {
        float at;
        const char* picture;
        bool lidOn;
    } table[] = {{0.05f, "Blub", true},  {0.35f, "Blub blub", true}, {0.65f, "Blub", true},
                 {0.95f, "Soup", true},  {1.35f, "Soup", true},      {1.55f, "Soup", false}};
    float now = 0;
    for (const auto& row : table) {
        rt.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_EQ(PotPicture(), row.picture) << "at " << row.at;
        EXPECT_EQ(Shown("PotLid"), row.lidOn) << "at " << row.at;
        EXPECT_EQ(Shown("Ladle"), !row.lidOn) << "the ladle comes out with the lid off, at " << row.at;
        EXPECT_EQ(Shown("PotSoup"), !row.lidOn) << "at " << row.at;
    }
    const float flame = rt.Get<eng::SpriteRenderer>("Flame")->material()->color().a;
    EXPECT_LT(flame, 1.0f) << "dying away";
    EXPECT_TRUE(Shown("Flame"));
    rt.StepSeconds(0.7f);
    EXPECT_FALSE(Shown("Flame")) << "gone once faded";
}

TEST_F(SPCLV14Play, TheLadleTurnsInTheSoupWhileTheBowlsFillAndTheLastBowlWins) {
    rt.StepFrames(3);
    WashAndPlace();
    SlicesIntoThePot();
    LidOntoThePot();
    EXPECT_FALSE(Shown("Ladle")) << "not while the soup bubbles";
    rt.StepSeconds(kBubbling);
    ASSERT_TRUE(Shown("Ladle"));
    ASSERT_EQ(StepManager::index, 3);
    EXPECT_TRUE(Shown("TakesLadle")) << "the pot shows where the ladle goes";

    const Vector2 rest = At("Ladle");
    Drop("Ladle", At("Basin"));
    EXPECT_LT((At("Ladle") - rest).magnitude(), 1e-3f) << "away from the pot, it goes home";
    EXPECT_EQ(BowlsShown(), "000");

    input.PressObject("Ladle").MoveTo({0, -3}).Wait(3).MoveTo(At("LadleSpot")).Wait(3).Release();
    PlayInput();
    EXPECT_FALSE(Shown("TakesLadle"));
    // The serving starts at the release: the ladle glides in, then turns
    // over 1.5 s while a bowl fills every 0.5 s; 0.5 s after the last the
    // step is done, and it was the last.
    const struct {
        float at;
        const char* bowls;
        bool won;
    } table[] = {{0.6f, "000", false}, {0.8f, "100", false}, {1.3f, "110", false}, {1.8f, "111", false},
                 {2.1f, "111", false}, {2.35f, "111", true}};
    float now = 0;
    for (const auto& row : table) {
        rt.StepSeconds(row.at - now);
        now = row.at;
        EXPECT_EQ(BowlsShown(), row.bowls) << "at " << row.at;
        EXPECT_EQ(level()->IsWon(), row.won) << "at " << row.at;
        if (row.at == 0.8f) {
            EXPECT_TRUE(Shown("LadleInPot"));
            const float z = Object("LadleInPot")->transform()->localEulerAngles().z;
            EXPECT_GT(z, 15.0f) << "turning";
            EXPECT_LT(z, 35.0f) << "turning";
        }
    }
}

}  // namespace
