// "Level77", roaches and the television, played with the pointer and the
// clock (seeded): the roaches come out, the spray kills them, they go into
// the bin, then the old television's pieces; the new television's parts are
// fitted and the remote control wins.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameConfig.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level77/Level77_AllPhase.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

const char* const kRoaches[] = {"Roach0", "Roach1", "Roach2", "Roach3"};
const char* const kPieces[] = {"TvPiece1", "TvPiece2", "TvPiece3"};
const char* const kParts[] = {"Chan", "ManHinh", "Angten", "NutDo", "NutVang", "NutXanhLa", "NutXanh"};
constexpr float kIntro = Level77_AllPhase::kIntroWait + 2 * Level77_AllPhase::kLeg + Level77_AllPhase::kToolsIn + 0.1f;

class Level77Play : public LevelPlay {
protected:
    void SetUp() override {
        Module::SeedRandom(77);
        StartLevelWithHints("Level77");
    }

    Level77_CC* Roach(const char* name) const { return rt.Get<Level77_CC>(name); }
    static void Shot(const char* name) {
        if (const char* dir = std::getenv("VELTRA_SHOT_DIR"))
            EXPECT_TRUE(eng::test::WriteScreenshot(std::string(dir) + "/" + name + ".png"));
    }
    Vector2 NozzleOffset() const { return At("Nozzle") - At("Spray"); }
    // The bottle held and its nozzle brought over each living roach in turn,
    // following them while they roam, then let go.
    void SprayAll() {
        input.Press(At("Spray")).Wait(1);
        PlayInput();
        for (int tries = 0; tries < 60; ++tries) {
            const char* living = nullptr;
            for (const char* r : kRoaches)
                if (Roach(r)->IsAlive) living = r;
            if (!living) break;
            input.MoveTo(At(living) - NozzleOffset()).Wait(1);
            PlayInput();
        }
        input.Release();
        PlayInput();
    }
    // Whether the level has taken the dead roach (none of its waiting touches).
    bool RoachTaken(const char* roach) const {
        const auto& waiting = Level77_AllPhase::Instance->touchCCs;
        return std::none_of(waiting.begin(), waiting.end(), [&](const auto& cc) { return cc.get() == Roach(roach); });
    }
    void IntoTheBin(const char* name) {
        DragTo(name, At("Bin"));
        rt.StepSeconds(0.3f);
    }
    bool InTheBin(const char* name) const { return Object(name)->transform()->parent() == Object("Bin")->transform(); }
    // Dead roaches and pieces may lie over each other where they fell or
    // were let go, and a press takes the one on top: each round drags those
    // still out of the bin.
    template <size_t N>
    void AllIntoTheBin(const char* const (&names)[N]) {
        for (int round = 0; round < 4; ++round)
            for (const char* name : names)
                if (!InTheBin(name)) IntoTheBin(name);
    }

    // The winning input.
    void WinningInput() {
        rt.StepSeconds(kIntro);
        SprayAll();
        rt.StepSeconds(0.7f);  // the dead roaches fall
        // A dead roach is taken once it has stopped falling, and again when
        // it missed the bin or lay under another (a press takes the top one).
        for (int round = 0; round < 4; ++round)
            for (const char* r : kRoaches) {
                if (RoachTaken(r)) continue;
                EXPECT_TRUE(ComesToRest(r, 2)) << r << " never came to rest";
                IntoTheBin(r);
            }
        for (const char* r : kRoaches) EXPECT_TRUE(RoachTaken(r)) << r;
        AllIntoTheBin(kPieces);
        rt.StepSeconds(1.4f);  // the bin slides out, the new television in
        EXPECT_TRUE(ComesToRest(kParts[0], 3)) << "the new television's parts never came in";
        for (const char* p : kParts) {
            DragTo(p, At("TvBody"));
            rt.StepSeconds(0.3f);
        }
        rt.StepSeconds(0.6f);
        EXPECT_TRUE(ComesToRest("Remote", 3)) << "the remote never came in";
        Tap("Remote");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level77, Level77Play, WinningInput);

TEST_F(Level77Play, SprayBinTheOldTelevisionThenFitTheNewOneAndSwitchItOn) {
    ASSERT_TRUE(HintPicturesLoad(1));
    rt.StepSeconds(0.5f);
    Tap("Roach0");
    rt.StepSeconds(0.1f);
    EXPECT_FALSE(Roach("Roach0")->IsInit) << "not armed before the intro";
    rt.StepSeconds(kIntro);
    for (const char* r : kRoaches) EXPECT_TRUE(Roach(r)->IsInit) << r;
    EXPECT_NEAR(At("Spray").x, Level77_AllPhase::kBottleX, 1e-3f);
    EXPECT_NEAR(At("Bin").x, Level77_AllPhase::kBinX, 1e-3f);

    SprayAll();
    for (const char* r : kRoaches) EXPECT_FALSE(Roach(r)->IsAlive) << r;
    rt.StepSeconds(1.1f);
    Shot("level77_sprayed");
    EXPECT_NEAR(At("Spray").x, 14.5f, 1e-3f) << "the bottle leaves after the last kill";
    for (const char* p : kPieces) EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(p)->enabled()) << "pieces wait";

    for (const char* r : kRoaches) IntoTheBin(r);
    for (const char* r : kRoaches) EXPECT_EQ(Object(r)->transform()->parent(), Object("Bin")->transform()) << r;
    for (const char* p : kPieces) EXPECT_TRUE(rt.Get<TouchSpriteRenderer>(p)->enabled()) << "pieces free";
    for (const char* p : kPieces) IntoTheBin(p);
    rt.StepSeconds(1.4f);
    EXPECT_NEAR(At("Bin").x, -14.5f, 1e-3f);
    EXPECT_NEAR(Object("NewTv")->transform()->position().x, 0, 1e-3f);

    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Remote")->enabled());
    Shot("level77_new_tv");
    for (const char* p : kParts) {
        DragTo(p, At("TvBody"));
        rt.StepSeconds(0.6f);
    }
    EXPECT_TRUE(Shown("TvStand"));
    EXPECT_TRUE(Shown("TvGlass"));
    EXPECT_TRUE(Shown("TvAntenna"));
    EXPECT_TRUE(Shown("TvNutXanh"));
    EXPECT_NEAR(Local("TvStand").y, -3.413f, 1e-3f);
    EXPECT_NEAR(Local("TvAntenna").y, 4.13f, 1e-3f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Remote")->enabled()) << "the last part switches the remote on";
    Shot("level77_fitted");
    EXPECT_FALSE(level()->IsWon());
    Tap("Remote");
    ASSERT_TRUE(PlayUntilWon(2));
    EXPECT_TRUE(WinPopupOpens(level()->TimeDone + 1));
}

TEST_F(Level77Play, TheWholeLevelIsWonByItsPlayerScript) {
    PlayWinningInput("Level77");
    ASSERT_TRUE(level()->IsWon());
}

TEST_F(Level77Play, OneSprayDragKillsEveryRoachWithinHalfAUnit) {
    rt.StepSeconds(kIntro);
    // Two roaches together within the nozzle's reach, one just outside it
    // beyond the nozzle's way in, one far off.
    Object("Roach0")->transform()->SetPosition({0, 1.0f, 0});
    Object("Roach1")->transform()->SetPosition({0.45f, 1.45f, 0});
    Object("Roach2")->transform()->SetPosition({-0.6f, 1.0f, 0});
    Object("Roach3")->transform()->SetPosition({-2.0f, 4.0f, 0});
    for (const char* r : kRoaches) Roach(r)->timeMove = 100;  // they stay put
    const Vector2 spray = At("Spray");
    input.Press(spray).Wait(1);
    PlayInput();
    input.MoveTo(Vector2{0, 1.0f} - NozzleOffset()).Wait(3);
    PlayInput();
    EXPECT_FALSE(Roach("Roach0")->IsAlive);
    EXPECT_FALSE(Roach("Roach1")->IsAlive) << "both die in one drag";
    EXPECT_TRUE(Roach("Roach2")->IsAlive);
    EXPECT_TRUE(Roach("Roach3")->IsAlive);
    input.Release();
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Spray").x, spray.x, 1e-3f) << "roaches still live: the bottle comes back";
}

TEST_F(Level77Play, ADeadRoachLetGoOutsideTheBinStaysAndCanBeDraggedAgain) {
    rt.StepSeconds(kIntro);
    SprayAll();
    rt.StepSeconds(0.7f);
    const Vector2 away{1.5f, -1.0f};
    DragTo("Roach2", away);
    rt.StepSeconds(0.3f);
    EXPECT_LT(Vector2::Distance(At("Roach2"), away), 0.1f);
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Roach2")->enabled());
    EXPECT_NE(Object("Roach2")->transform()->parent(), Object("Bin")->transform());
    IntoTheBin("Roach2");
    EXPECT_EQ(Object("Roach2")->transform()->parent(), Object("Bin")->transform());
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Roach2")->enabled());
}

TEST_F(Level77Play, TheRoachesFirstSoundKeepsToTheSoundSetting) {
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "sound on" : "sound off");
        GameConfig::Data.VolumeSound = on;
        LoadLevel("Level77");
        rt.StepSeconds(1.1f);
        EXPECT_EQ(rt.Get<eng::AudioSource>("Roach0")->isPlaying(), on);
    }
    GameConfig::Data.VolumeSound = true;
}

// Two dead roaches let go on one spot lie over each other and a press
// takes the top one: every roach still goes into the bin, and the old
// television's pieces come free.
TEST_F(Level77Play, DeadRoachesLetGoOnEachOtherAllGoIntoTheBin) {
    rt.StepSeconds(kIntro);
    SprayAll();
    rt.StepSeconds(0.7f);
    const Vector2 spot{2, -4};
    DragTo("Roach0", spot);
    DragTo("Roach3", spot);
    rt.StepSeconds(0.3f);
    ASSERT_LT(Vector2::Distance(At("Roach0"), At("Roach3")), 0.05f) << "one over the other";
    AllIntoTheBin(kRoaches);
    for (const char* r : kRoaches) EXPECT_TRUE(InTheBin(r)) << r;
    for (const char* p : kPieces) EXPECT_TRUE(rt.Get<TouchSpriteRenderer>(p)->enabled()) << "pieces free";
}

}  // namespace
