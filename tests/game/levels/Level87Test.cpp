// "Level87", kimbap, played with the pointer and the clock. The rice: the
// pot into the sink, the tap fills it (its clip calls OnWashRice), the pot
// into the cooker, the lid on, the cooker's button. While it cooks: the
// carrot and the cucumber scraped until their peels come off, the peels
// into the bin (a tap opens it), four cuts, each cut filling onto its
// plate, and with the first two plates full the other two slide in. The
// cooker finishes at its last task; the lid comes off and back, the pot
// goes home. Two rolls: sheet, rice spread until at most a tenth is bare,
// four strips, the upward swipe (downward and sideways swipes do nothing),
// the roll onto the plate. Then the rolls sliced and served with the sauce
// and the chopsticks. Also: a second release of the lid after the cooking,
// and a late report to the cooker after its two-second finish, report
// nothing (both used to skip the rolling screen).
#include <string>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "TakeAgain.h"
#include "game/core/DialogManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"
#include "support/LayoutCheck.h"
#include "game/levels/h_series/Level87/Level87_Cooking_H.h"
#include "game/levels/h_series/Level87/Level87_Fillings_H.h"
#include "game/levels/h_series/Level87/Level87_PhaseKit_H.h"
#include "game/levels/h_series/Level87/Level87_Rolling_H.h"
#include "game/levels/h_series/Level87/Level87_Serving_H.h"
#include "game/core/ItemGame.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr Vector2 kRaised{0, 1};  // items held a unit above the finger
const char* const kKinds[] = {"Cucumber", "Carrot", "Sausage", "Egg"};

class Level87Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level87"); }

    int PhaseIndex() const { return rt.Get<Level87_PhaseLevelManager_H>("PhaseLevelManager_H")->phaseIndex; }
    int PhaseOneLeft() const { return static_cast<int>(rt.Get<Level87_Phase_H>("Phase1")->itemGames.size()); }
    // Whether the rice screen still waits for that task.
    bool PhaseOneWaitsFor(const std::string& task) const {
        for (const auto& item : rt.Get<Level87_Phase_H>("Phase1")->itemGames)
            if (item && item->gameObject()->name == task) return true;
        return false;
    }
    void Drop(const char* item, Vector2 at) {
        DragTo(item, at);
        rt.StepSeconds(0.3f);
    }
    void DropRaised(const char* item, Vector2 at) { Drop(item, at - kRaised); }
    bool WaitFor(const std::function<bool()>& pred, float seconds) {
        return rt.StepUntil(pred, static_cast<int>(seconds / eng::test::kFrameDt) + 1);
    }

    // ---- the rice ----
    // A careless move may leave the pot, the lid or a press elsewhere:
    // each step is tried again, by the part that shows, until it took.
    void FillThePot() {
        auto* pot = rt.Get<Level87_Rice_H>("RicePot");
        Drop("RicePot", At("SinkPlace"));
        Tap("TapButton");
        EXPECT_TRUE(Shown("TapWater")) << "the tap runs once the pot stands in the sink";
        EXPECT_TRUE(WaitFor([&] { return pot->isWater; }, 3)) << "the filling clip fills the pot";
        for (int round = 0; round < 3 && !pot->isWater; ++round) {
            if (!pot->IsPositionWaterSink()) levels_test::DropAgain(*this, "RicePot", At("SinkPlace"));
            if (!Shown("TapWater")) levels_test::TapAgain(*this, "TapButton");
            WaitFor([&] { return pot->isWater; }, 3);
        }
    }
    void StartCooking() {
        Drop("RicePot", At("CookerPlace"));
        EXPECT_FALSE(Shown("TapWater")) << "picking the full pot up turns the tap off";
        Drop("CookerLid", At("LidPlace"));
        Tap("CookerButton");
        EXPECT_TRUE(Shown("CookerSteam")) << "the cooker cooks";
        auto* cooker = rt.Get<Level87_ElectricCooker_H>("RiceCooker");
        for (int round = 0; round < 3 && !Shown("CookerSteam"); ++round) {
            if (!cooker->isRiceInside) levels_test::DropAgain(*this, "RicePot", At("CookerPlace"));
            if (!cooker->isLidOn) levels_test::DropAgain(*this, "CookerLid", At("LidPlace"));
            levels_test::TapAgain(*this, "CookerButton");
        }
    }

    // ---- the fillings ----
    void Scrape(const std::string& food) {
        const Box skin = SpriteBox(food + "Skin");
        std::vector<Vector2> path = eng::test::Rows(skin.centre, skin.size, 0.16f, 0.2f, {.tip = kRaised});
        // Two strokes: two rows first, a look at the half-scraped skin, then
        // every row and back to the knife's rest.
        DragAlong("Scraper", {path.begin(), path.begin() + 4}, 12);
        EXPECT_TRUE(Shown(food + "Skin")) << "two rows do not clean 40 % of the skin";
        KeepPicture("Level87_" + food + "HalfScraped");
        ExpectSkinShowsWhereUnscraped(food, skin);
        const Vector2 rest = At("ScraperRest") - kRaised;
        path.insert(path.end(), {rest, rest});
        DragAlong("Scraper", path, 12);
        rt.StepSeconds(0.3f);
    }
    // The colour of an object's own picture, at its middle.
    eng::Color32 Middle(const std::string& name) const {
        const eng::Texture& t = *rt.Get<eng::SpriteRenderer>(name)->sprite()->texture();
        return t.Texel(t.width() / 2, t.height() / 2);
    }
    // In the window: the clean filling where the rows scraped, the skin
    // where its mask is still black.
    void ExpectSkinShowsWhereUnscraped(const std::string& food, const Box& skin) {
        const WindowPicture window = Picture();
        ASSERT_TRUE(window.image) << "the window can be read";
        const eng::Color32 clean = Middle(food), peel = Middle(food + "Skin");
        const Vector2 low{skin.centre.x - 0.3f, skin.centre.y - skin.size.y * 0.35f};
        const Vector2 high{skin.centre.x - 0.3f, skin.centre.y + skin.size.y * 0.35f};
        EXPECT_TRUE(Near(window.At(low), clean, 30)) << "scraped: the " << food << " itself shows";
        EXPECT_TRUE(Near(window.At(high), peel, 30)) << "unscraped: its skin shows";
    }
    bool OnTheBoard(const std::string& food) const {
        const auto* board = rt.Get<Level87_ThotPhase1_H>("Board");
        return board->_food && board->_food->gameObject()->name == food;
    }
    void Prepare(int plate, const std::string& food, bool skinned, bool toThePlate = true) {
        Drop(food.c_str(), At("Board"));
        // Let go on another item, the filling lies under it.
        for (int round = 0; round < 3 && Shown(food) && !OnTheBoard(food); ++round)
            levels_test::DropAgain(*this, food, At("Board"));
        if (skinned) {
            Scrape(food);
            // A careless stroke may leave the skin half scraped.
            for (int round = 0; round < 3 && Shown(food + "Skin"); ++round) ScrapeAgain(food);
            ASSERT_TRUE(Shown(food + "Peel")) << "40 % scraped, the " << food << "'s peel comes off";
            KeepPicture("Level87_" + food + "Scraped");
            if (peelLetGoOffScreen) LetGoOffScreen(food + "Peel");
            if (peelTappedAtTheTop) TapAtTheTop(food + "Peel");
            if (!rt.Get<Level87_Trash_H>("Bin")->isOpened) {
                Tap("Bin");
                rt.StepSeconds(0.6f);
            }
            DropRaised((food + "Peel").c_str(), At("Bin"));
            // A careless tap may have shut the bin, or left the peel under
            // another item: the bin is opened again where it shows, and the
            // peel taken by the part that shows.
            for (int round = 0; round < 3 && PhaseOneWaitsFor(food + "Peel"); ++round) {
                if (!rt.Get<Level87_Trash_H>("Bin")->isOpened) levels_test::TapAgain(*this, "Bin");
                levels_test::DropAgain(*this, food + "Peel", At("Bin") - kRaised);
            }
        }
        const std::string cut = food + "Cut";
        // A knife let go over the filling on the way cuts it there already.
        for (int tries = 0; tries < 3 && !Shown(cut); ++tries) Drop("Knife", At(food));
        for (int tries = 0; tries < 3 && !Shown(cut); ++tries) levels_test::DropAgain(*this, "Knife", At(food));
        ASSERT_TRUE(Shown(cut)) << "the knife shows the " << food << "'s cutting clip";
        EXPECT_FALSE(Shown(food)) << "the whole " << food << " goes";
        KeepPicture("Level87_" + food + "Cutting");
        rt.StepSeconds(1.0f);  // the clip plays to its "End"
        if (!toThePlate) return;
        // A knife let go on the board lies over the cut filling and takes
        // the press meant for it: it goes back to its rest first.
        for (int tries = 0; tries < 3 && Vector2::Distance(At("Knife"), At("KnifeRest")) > 0.5f; ++tries)
            Drop("Knife", At("KnifeRest"));
        Drop(cut.c_str(), At("Plate" + std::to_string(plate)));
        for (int round = 0; round < 3 && PhaseOneWaitsFor(cut); ++round)
            levels_test::DropAgain(*this, cut, At("Plate" + std::to_string(plate)));
        rt.StepSeconds(0.1f);
    }
    // Every row of the skin in one stroke, taken by the part that shows.
    void ScrapeAgain(const std::string& food) {
        const Box skin = SpriteBox(food + "Skin");
        std::vector<Vector2> path = eng::test::Rows(skin.centre, skin.size, 0.16f, 0.2f, {.tip = kRaised});
        const Vector2 rest = At("ScraperRest") - kRaised;
        path.insert(path.end(), {rest, rest});
        path.insert(path.begin(), levels_test::SeenPoint(*Object("Scraper")));
        input.DragPath(path, 12);
        PlayInput();
        rt.StepSeconds(0.3f);
    }
    // Presses the item, takes the finger below the window's bottom edge
    // and lets go there; the item must rest where a finger takes it again.
    void LetGoOffScreen(const std::string& item) {
        input.PressObject(item).Wait(2);
        input.MoveTo({At(item).x, -8.0f}).Wait(2);
        input.MoveTo({At(item).x + 0.5f, -12.0f}).Wait(6);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        EXPECT_EQ(eng::test::OutOfReach(At(item)), std::nullopt) << item << " let go below the window";
    }
    bool peelLetGoOffScreen = false;
    // Takes the item up to the top bar and lets go, then taps it again and
    // again (each press lifts it); it must stay where a finger takes it.
    void TapAtTheTop(const std::string& item) {
        input.PressObject(item).Wait(2);
        input.MoveTo({At(item).x, 9.0f}).Wait(8);
        input.Release();
        PlayInput();
        rt.StepSeconds(0.3f);
        for (int tap = 0; tap < 4; ++tap) {
            input.TapObject(*Object(item));
            PlayInput();
            rt.StepSeconds(0.3f);
            EXPECT_EQ(eng::test::OutOfReach(At(item)), std::nullopt) << item << " after tap " << tap + 1;
        }
    }
    bool peelTappedAtTheTop = false;
    // The fillings; the egg's cut left on the board unless `plateTheEgg`.
    void PrepareFillings(bool plateTheEgg = true) {
        Prepare(1, "Carrot", true);
        Prepare(2, "Cucumber", true);
        rt.StepSeconds(1.3f);  // the first plates leave, the other two come in
        EXPECT_NEAR(At("Sausage").x, Level87_DiskPhase1_H::kRightX, 1e-3f);
        EXPECT_NEAR(At("Egg").x, Level87_DiskPhase1_H::kLeftX, 1e-3f);
        Prepare(3, "Sausage", false);
        Prepare(4, "Egg", false, plateTheEgg);
    }
    Popup_Pause* PausePopup() const {
        auto* popup = DialogManager::Instance ? DialogManager::Instance->GetDialog<Popup_Pause>() : nullptr;
        return popup && popup->gameObject()->activeSelf() ? popup : nullptr;
    }
    void ServeTheRice() {
        ASSERT_TRUE(rt.Get<Level87_ElectricCooker_H>("RiceCooker")->cookDone);
        DragAlong("CookerLid", {At("CookerLid") - Vector2{0, 2}, At("CookerLid") - Vector2{0, 2}}, 6);
        rt.StepSeconds(0.3f);
        EXPECT_TRUE(Shown("RiceSteam")) << "the lid off uncovers the steaming rice";
        Drop("RicePot", At("RicePlace"));
        for (int round = 0; round < 3 && PhaseOneWaitsFor("RicePot"); ++round)
            levels_test::DropAgain(*this, "RicePot", At("RicePlace"));
    }

    // ---- rolling ----
    void Spread() {
        const float bare = 0.1f;
        for (int pass = 0; pass < 4 && rt.Get<Level87_Spoon_H>("Spoon")->progress > bare; ++pass) {
            const Box rice = SpriteBox("RiceOutline");
            DragAlong("Spoon", eng::test::Rows(rice.centre, rice.size, 0.45f, 0.4f, {.tip = Reach("Rice")}), 8);
            rt.StepSeconds(0.3f);
        }
        ASSERT_LE(rt.Get<Level87_Spoon_H>("Spoon")->progress, bare) << "the rice is spread";
    }
    // A strip is on the sheet while it shows with its touch off.
    bool Laid(const std::string& strip) const {
        return Shown(strip) && !Object(strip)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    bool Free(const std::string& strip) const {
        return Shown(strip) && Object(strip)->GetComponent<TouchSpriteRenderer>()->enabled();
    }
    // One strip of each kind onto its slot: the set's own, or, where a
    // careless move laid that one on the other sheet, the other set's,
    // since any strip of a kind fits. A strip sent back is laid again.
    void LayStrips(int set) {
        for (int round = 0; round < 3 && !Shown("FilledSheet"); ++round)
            for (const char* kind : kKinds) {
                const std::string own = std::string(kind) + "Strip" + std::to_string(set);
                const std::string other = std::string(kind) + "Strip" + std::to_string(3 - set);
                if (Shown("FilledSheet") || Laid(own) || Laid(other)) continue;
                const std::string strip = Free(own) ? own : other;
                if (!Free(strip)) continue;
                const Vector2 to = At(std::string(kind) + "Slot") - kRaised;
                if (round == 0) Drop(strip.c_str(), to);
                else levels_test::DropAgain(*this, strip, to);
            }
        EXPECT_TRUE(Shown("FilledSheet")) << "with the fourth strip the filled sheet is ready to roll";
    }
    Level87_Roll_H* Mat() const { return rt.Get<Level87_Roll_H>("Mat"); }
    void Swipe(Vector2 from, Vector2 to) {
        input.DragPath({from, to}, 10);
        PlayInput();
    }
    void RollUp() {
        const Vector2 mat = At("Mat");
        Swipe(mat, mat + Vector2{0, 6.5f});
        rt.StepSeconds(0.1f);
    }
    void MakeRoll(int i) {
        const std::string n = std::to_string(i);
        Drop(("Seaweed" + n).c_str(), At("SheetPlace"));
        // Let go on another item, the sheet lies under it.
        for (int round = 0; round < 3 && Mat()->_seaweed.get() != rt.Get<Level87_SeaWeed_H>("Seaweed" + n); ++round)
            levels_test::DropAgain(*this, "Seaweed" + n, At("SheetPlace"));
        ASSERT_TRUE(rt.Get<Level87_SeaWeed_H>("Seaweed" + n)->outside) << "pulled off the stack, it turns upright";
        Spread();
        LayStrips(i);
        KeepPicture("Level87_Filled" + n);
        if (i == 1) ExpectOnlyUpwardSwipesRoll();
        else RollUp();
        ASSERT_TRUE(Shown("Roll" + n)) << "the rolled mat shows roll " << n;
        EXPECT_EQ(Mat()->scrollAmount, 0) << "the mat is reset";
        Drop(("Roll" + n).c_str(), At("RollPlate"));
    }
    // Downward and sideways swipes do not roll; the roll completes on the
    // first upward step at or past three quarters.
    void ExpectOnlyUpwardSwipesRoll() {
        const Vector2 mat = At("Mat");
        Swipe(mat, mat - Vector2{0, 3});
        Swipe(mat, mat + Vector2{3, 0});
        EXPECT_EQ(Mat()->scrollAmount, 0) << "down and sideways do not roll";
        const Box matBox = SpriteBox("Mat");
        const Vector2 low = matBox.centre + Vector2{-matBox.size.x * 0.45f, -matBox.size.y * 0.4f};
        const Vector2 high = matBox.centre + Vector2{-matBox.size.x * 0.45f, matBox.size.y * 0.4f};
        const eng::Color32 bamboo = Middle("Mat");
        input.Press(mat);
        Vector2 at = mat;
        int steps = 0;
        bool looked = false;
        while (Mat()->scrollAmount < Level87_Roll_H::kRolled && steps++ < 60) {
            at += Vector2{0, 0.2f};
            input.MoveTo(at);
            PlayInput();
            if (looked || Mat()->scrollAmount < 0.5f) continue;
            // In the window the mat rolls up from the bottom.
            const WindowPicture window = Picture();
            ASSERT_TRUE(window.image) << "the window can be read";
            EXPECT_FALSE(Near(window.At(low), bamboo, 20)) << "the mat's bottom has rolled up";
            EXPECT_TRUE(Near(window.At(high), bamboo, 20)) << "its top still lies flat";
            looked = true;
        }
        ASSERT_GE(Mat()->scrollAmount, Level87_Roll_H::kRolled);
        EXPECT_TRUE(looked) << "the mat was looked at half rolled";
        EXPECT_FALSE(Shown("Roll1")) << "reaching three quarters is not yet the roll";
        input.MoveTo(at);  // standing still rolls nothing
        PlayInput();
        EXPECT_FALSE(Shown("Roll1"));
        input.MoveTo(at + Vector2{0, 0.2f});
        PlayInput();
        EXPECT_TRUE(Shown("Roll1")) << "the next upward step rolls it";
        input.Release();
        PlayInput();
    }

    // ---- slicing and serving ----
    bool Listed(const std::string& task) const {
        for (const auto& item : level()->itemGames)
            if (item && item->gameObject()->name == task) return true;
        return false;
    }
    void SliceAndServe(const char* kimbap) {
        Drop(kimbap, At("CuttingBoard"));
        DropRaised("SliceKnife", At("CutSpot"));
        EXPECT_TRUE(Shown("SliceClip")) << "the knife's slicing clip plays";
        EXPECT_FALSE(Shown(kimbap) && rt.Get<eng::SpriteRenderer>(kimbap)->enabled()) << "the roll hides while cut";
        EXPECT_TRUE(WaitFor([&] { return !Shown("SliceClip"); }, 2)) << "the clip ends";
        Drop(kimbap, At("ServingPlate"));
        // A roll let go on another item lies under it: taken again by the
        // part that shows, onto the board, sliced, and served.
        auto* roll = rt.Get<Level87_KimbapPhase3_H>(kimbap);
        for (int round = 0; round < 3 && Listed(kimbap); ++round) {
            if (!roll->isDoneSlice) {
                if (rt.Get<Level87_ThotPhase3_H>("CuttingBoard")->_kimbap.get() != roll)
                    levels_test::DropAgain(*this, kimbap, At("CuttingBoard"));
                levels_test::DropAgain(*this, "SliceKnife", At("CutSpot") - kRaised);
                WaitFor([&] { return !Shown("SliceClip"); }, 2);
            }
            if (roll->isDoneSlice) levels_test::DropAgain(*this, kimbap, At("ServingPlate"));
        }
    }
    void Serve(const char* item, const char* place) {
        DropRaised(item, At(place));
        for (int round = 0; round < 3 && Listed(item); ++round) levels_test::DropAgain(*this, item, At(place) - kRaised);
    }

    void PlayRiceScreen() {
        FillThePot();
        StartCooking();
        PrepareFillings(false);
        auto* cooker = rt.Get<Level87_ElectricCooker_H>("RiceCooker");
        EXPECT_FALSE(cooker->cookDone) << "the cooker waits for its last task";
        Drop("EggCut", At("Plate4"));
        for (int round = 0; round < 3 && PhaseOneWaitsFor("EggCut"); ++round)
            levels_test::DropAgain(*this, "EggCut", At("Plate4"));
        EXPECT_TRUE(cooker->cookDone) << "the last cut filling's report finishes the cooking";
        EXPECT_TRUE(Shown("CookerSteam"));
        KeepPicture("Level87_Cooked");
        ServeTheRice();
    }
    void WinningInput() {
        PlayRiceScreen();
        EXPECT_EQ(PhaseIndex(), 1) << "the first screen is finished";
        // A second release of the lid while the screen waits for its slide.
        Tap("CookerLid");
        ASSERT_TRUE(WaitFor([&] { return Shown("Phase2") && !Shown("Phase1"); }, 3)) << "the rolling screen comes in";
        EXPECT_EQ(PhaseIndex(), 1) << "the lid's second release reports nothing";
        KeepPicture("Level87_Phase2");
        EXPECT_EQ(eng::test::LayoutFaults(), "") << "the rolling screen";
        EXPECT_EQ(level()->Phase, 1) << "the hint moves on with the screen";
        rt.StepSeconds(1.1f);  // the spoon readies the rice layer a second in
        MakeRoll(1);
        MakeRoll(2);
        ASSERT_TRUE(WaitFor([&] { return Shown("Phase3") && !Shown("Phase2"); }, 3)) << "the serving screen comes in";
        KeepPicture("Level87_Phase3");
        EXPECT_EQ(eng::test::LayoutFaults(), "") << "the serving screen";
        EXPECT_EQ(level()->Phase, 2);
        SliceAndServe("KimbapA");
        SliceAndServe("KimbapB");
        Serve("SauceBowl", "SauceBowlPlace");
        Serve("Chopsticks", "ChopsticksPlace");
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level87, Level87Play, WinningInput);

TEST_F(Level87Play, RiceRollsSlicesAndServingWinTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(3));
    PlayWinningInput("Level87");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(PhaseIndex(), 2);
    EXPECT_TRUE(WinPopupOpens(3));
}

// A peel dragged below the window's bottom edge and let go there stays
// where a finger takes it again (it used to be left under the screen's
// edge, and the cooker could never finish); the level is won from there.
TEST_F(Level87Play, APeelLetGoBelowTheWindowIsTakenAgainAndTheLevelIsWon) {
    peelLetGoOffScreen = true;
    WinningInput();
    EXPECT_TRUE(level()->IsWon());
}

// A peel tapped again and again just below the top bar stays below it
// (each press lifts it a unit, and it used to creep under the bar, where
// no press reaches it); the level is won from there.
TEST_F(Level87Play, APeelTappedAgainAndAgainAtTheTopStaysInReachAndTheLevelIsWon) {
    peelTappedAtTheTop = true;
    WinningInput();
    EXPECT_TRUE(level()->IsWon());
}

// The first screen shows each of its steps: the hint names the peels' bin,
// the closed bin says a tap opens it, and the two peels come off to spots
// of their own.
TEST_F(Level87Play, TheBinSaysItOpensTheHintNamesThePeelsAndThePeelsLieApart) {
    ASSERT_TRUE(HintPicturesLoad(3));
    ASSERT_TRUE(level()->Hint && !level()->Hint->hints.empty() && !level()->Hint->hints[0].txtHints.empty());
    EXPECT_NE(level()->Hint->hints[0].txtHints[0].Description.find("peels"), std::string::npos)
        << "the first hint names the peels' step";
    EXPECT_TRUE(Shown("BinSign")) << "the closed bin says a tap opens it";
    Tap("Bin");
    rt.StepSeconds(0.6f);
    EXPECT_FALSE(Shown("BinSign")) << "gone while the lid is up";
    Tap("Bin");
    rt.StepSeconds(0.6f);
    EXPECT_TRUE(Shown("BinSign")) << "back once it is closed";
    EXPECT_GT(eng::Vector2::Distance(At("CarrotPeel"), At("CucumberPeel")), 1.4f)
        << "one peel does not cover the other";
}

// With every task reported before its press, the cooker finishes two
// seconds after it; a report after that finish reports the cooker again no
// more (it used to empty the finished first screen again and slide past
// the rolling screen).
TEST_F(Level87Play, ALateReportAfterTheCookersTwoSecondFinishReportsNothing) {
    FillThePot();
    Drop("RicePot", At("CookerPlace"));
    Drop("CookerLid", At("LidPlace"));
    PrepareFillings();
    rt.StepSeconds(0.3f);
    auto* cooker = rt.Get<Level87_ElectricCooker_H>("RiceCooker");
    ASSERT_TRUE(cooker->listTask.empty());
    Tap("CookerButton");
    rt.StepSeconds(1.8f);
    EXPECT_FALSE(cooker->cookDone) << "not before two seconds";
    rt.StepSeconds(0.4f);
    ASSERT_TRUE(cooker->cookDone) << "two seconds after the press";
    ServeTheRice();
    ASSERT_EQ(PhaseOneLeft(), 0);
    ASSERT_EQ(PhaseIndex(), 1);
    cooker->CookDone(rt.Find("CarrotCut"));
    ASSERT_TRUE(WaitFor([&] { return Shown("Phase2") && !Shown("Phase1"); }, 3));
    rt.StepSeconds(1.0f);
    EXPECT_EQ(PhaseIndex(), 1) << "the rolling screen stays";
    EXPECT_TRUE(Shown("Phase2"));
}

// The cut fillings take the pointer also under a popup: the egg's, put on
// its plate under the pause popup, reports itself, and with it the cooker
// its finish, once the popup is closed; then the screen empties as usual.
TEST_F(Level87Play, ReportsMadeUnderThePausePopupCountOnceItCloses) {
    FillThePot();
    StartCooking();
    PrepareFillings(false);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    ASSERT_NE(PausePopup(), nullptr);
    const int left = PhaseOneLeft();
    Drop("EggCut", At("Plate4"));
    rt.StepSeconds(0.3f);
    auto* phase = rt.Get<Level87_Phase_H>("Phase1");
    EXPECT_EQ(phase->HeldReportCount(), 2) << "the egg's cut and the cooker's finish wait";
    EXPECT_EQ(PhaseOneLeft(), left);
    input.PressScreen(levels_test::UiCentre(PausePopup()->btnClose.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    ASSERT_EQ(PausePopup(), nullptr);
    EXPECT_EQ(phase->HeldReportCount(), 0);
    EXPECT_EQ(PhaseOneLeft(), left - 2) << "both count once play resumes";
    ServeTheRice();
    EXPECT_EQ(PhaseIndex(), 1);
    EXPECT_TRUE(WaitFor([&] { return Shown("Phase2"); }, 3));
}

}  // namespace
