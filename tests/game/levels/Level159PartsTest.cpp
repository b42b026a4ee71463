// The toy car's scripts on small scenes of their own:
//  - the assembly order, one part type after another on one screen, as a
//    table of drops in play order, each landing or refused;
//  - a bag whose list is empty from the start: a tap on it does nothing;
//  - the car's row of four screens: a report under the pause popup is kept
//    and applied when the popup closes; the fourth screen emptying shows the
//    love face, lets its special object go and freezes the book, and slides
//    nowhere; a screen's special object leaves it where it stands; an
//    index outside the row is a console line.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/animation/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/Level159/Level159_Bag_H.h"
#include "game/levels/h_series/Level159/Level159_GuideBook_H.h"
#include "game/levels/h_series/Level159/Level159_Parts_H.h"
#include "game/levels/h_series/Level159/Level159_Phase_H.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using eng::Vector2;
using namespace ::kit;

// Three small scenes are built in code instead of loading the real level: one holds every kind of
// part under test, one a lone bag, one a row of four screens. The fixture registers a builder
// under each name, and StartLevel runs it, so a test begins with fresh objects, while the static
// step flags outlive the scene. Tests then either drag and tap through the input queue or call an
// item's Done directly, step the clock, and read the scripts' own fields.
constexpr const char* kOrderScene = "Level1940";
constexpr const char* kEmptyBagScene = "Level1941";
constexpr const char* kRowScene = "Level1942";
constexpr float kWait = 0.5f;  // each screen's wait before its slide

// Set by Root() on every scene build and read by BuildRow() afterwards, so Root() has to run
// first; a pointer kept from an earlier scene is replaced by the next build.
EmojiControl* gFace = nullptr;

LevelControl* Root() {
    eng::Camera* cam = GameCamera();
    gFace = Face();
    LevelControl* level = LevelRoot({.TimePlay = 300}, cam);
    // This extra task stays open, so a scene whose other items have all reported still has one
    // unfinished item at level level.
    level->itemGames.emplace_back(Make("Task", level).Add<ItemGame>());  // never reported
    return level;
}

// ---- the assembly order ----
// Every part stands in a row along the bottom, its places in rows above.
struct Piece {
    // Each part is given its places as a list, since parts of one kind may share several.
    std::string name;
    std::vector<std::string> places;
};

template <class T>
T* MakePart(Level159_Phase_H* phase, const std::string& name, int slot,
            const std::vector<eng::Ref<Level159_Target_H>>& places) {
    // Ten parts fit in a row, one unit apart, and the rest go to a second row: slot 3 stands at
    // (-1.5, -3), slot 11 at (-3.5, -5).
    auto object = Make(name, phase).At(-4.5f + 1.0f * static_cast<float>(slot % 10), slot < 10 ? -3.0f : -5.0f)
                      .Look(Flat({0.6f, 0.6f}, eng::Color::FromBytes(200, 80, 80), 10)).Box();
    T* part = object.Add<T>();
    part->touch = object.Add<TouchSpriteRenderer>();
    part->render = object.sprite();
    part->dropTargets = places;
    // Well under the one unit between neighbouring places, so a drop aimed at one place is not
    // near enough to count for the next.
    part->distanceX = part->distanceY = 0.3f;
    part->phase_H = phase;
    // The part is also an item of its screen, so the screen's list has to know it before play
    // starts.
    phase->itemGames.emplace_back(part);
    return part;
}

void BuildOrder() {
    LevelControl* level = Root();
    // The gates between parts live in static members of this script, which the tests read
    // directly.
    level->gameObject()->AddComponent<Level159_StepBool_H>();
    auto* manager = Make("PhaseManager", level).Add<Level159_PhaseManager_H>();
    auto* phase = Make("Screen", manager).Add<Level159_Phase_H>();
    phase->phaseLevelManager_H = manager;
    manager->phases.emplace_back(phase);

    int placeSlot = 0;
    // Makes one place and returns it as a list of one, ready to pass to MakePart or to be joined
    // with others. Places fill from the top in rows of ten: WingWheelPlace is the thirteenth, k =
    // 12, so it stands at (-2.5, 2.8).
    auto place = [&](const std::string& name) {
        const int k = placeSlot++;
        auto p = Make(name, phase).At(-4.5f + 1.0f * static_cast<float>(k % 10), 4.0f - 1.2f * static_cast<float>(k / 10))
                     .Look(Flat({0.6f, 0.6f}, eng::Color::FromBytes(80, 80, 200), 5));
        std::vector<eng::Ref<Level159_Target_H>> one{p.Add<Level159_Target_H>()};
        return one;
    };
    int slot = 0;
    MakePart<Level159_Battery_H>(phase, "Battery", slot++, place("BatteryPlace"));
    // Both circuits get the same two targets, so either may take either place, and a place filled
    // by one is filled for the other too.
    auto circuits = place("CircuitPlace1");
    circuits.push_back(place("CircuitPlace2")[0]);
    for (const char* c : {"Circuit1", "Circuit2"}) MakePart<Level159_Circuit_H>(phase, c, slot++, circuits);
    // The floor starts turned, so its turn back shows.
    MakePart<Level159_Floor_H>(phase, "Floor", slot++, place("FloorPlace"))->transform()->SetLocalEulerAngles({0, 0, 30});
    auto sticks = place("StickPlace1");
    for (const char* s : {"StickPlace2", "StickPlace3"}) sticks.push_back(place(s)[0]);
    for (const char* s : {"Stick1", "Stick2", "Stick3"}) MakePart<Level159_Stick_H>(phase, s, slot++, sticks);
    MakePart<Level159_Wheel_H>(phase, "Hub", slot++, place("HubPlace"));
    MakePart<Level159_WheelCover_H>(phase, "RearGuard", slot++, place("RearGuardPlace"));
    // The two covers differ in this flag alone; the rear one keeps the default, which lets the
    // table show that a cover without it leaves the wing shut.
    MakePart<Level159_WheelCover_H>(phase, "FrontGuard", slot++, place("FrontGuardPlace"))->_isFront = true;
    MakePart<Level159_Wing_H>(phase, "Wing", slot++, place("WingPlace"));
    // The small wheel has two separate lists: the ordinary one holds the spare place, and the wing
    // list holds a place that is gated by the wing.
    auto* small = MakePart<Level159_WheelSmall_H>(phase, "SmallWheel", slot++, place("SparePlace"));
    small->dropWingTargets = place("WingWheelPlace");
    auto gears = place("GearPlace1");
    gears.push_back(place("GearPlace2")[0]);
    // The gears share both places, so when the second is refused the cause cannot be a lack of
    // room.
    for (const char* g : {"Gear1", "Gear2"}) MakePart<Level159_Gear_H>(phase, g, slot++, gears);
}

// ---- the empty bag ----
void BuildEmptyBag() {
    LevelControl* level = Root();
    auto bagObject = Make("Bag", level).At(0, 0).Look({.size = {2, 2}, .label = "Bag"}).Box();
    // No items are handed to the bag, which is the case under test; the touch is still wired up so
    // that a tap reaches the script.
    auto* bag = bagObject.Add<Level159_Bag_H>();
    bag->touch = bagObject.Add<TouchSpriteRenderer>();
}

// ---- the row ----
void BuildRow() {
    LevelControl* level = Root();
    auto* manager = Make("PhaseManager", level).Add<Level159_PhaseManager_H>();
    auto bookObject = Make("Book", manager).At(3, 5).Look({.size = {1.4f, 1.4f}, .label = "Book"}).Box();
    auto* book = bookObject.Add<Level159_GuideBook_H>();
    book->touch = bookObject.Add<TouchSpriteRenderer>();
    book->_col = bookObject.go()->GetComponent<eng::BoxCollider2D>();
    book->_animator = bookObject.Add<eng::Animator>();
    book->_animator->AddState("closed", 1.0f, true);
    auto closeObject = Make("Close", manager).At(-3, 5).Look({.size = {1.4f, 1.4f}, .label = "Close"}).Box();
    auto* close = closeObject.Add<Level159_CloseBook_H>();
    close->_box = closeObject.go()->GetComponent<eng::BoxCollider2D>();
    // Book and close button refer to each other, so both objects must exist before either link is
    // set.
    close->_guide = book;
    book->_closeBook = close;

    for (int k = 0; k < 4; ++k) {
        auto root = Make("Screen" + std::to_string(k), manager);
        auto* phase = root.Add<Level159_Phase_H>();
        phase->phaseLevelManager_H = manager;
        phase->timeTransitionPhases = kWait;
        phase->emoji = gFace;
        // The second screen has a special object to show it outliving a slide, the fourth to show
        // it being released when no slide follows.
        if (k == 1 || k == 3) {
            phase->_special = Make("Special" + std::to_string(k), root).At(2, 1).go();
            phase->_isSpecial = true;
        }
        if (k == 3) phase->guideBook = book;
        // Two items on the fourth screen let a test see that the first report alone does not set
        // off the end-of-screen hooks.
        for (int i = 0; i < (k == 3 ? 2 : 1); ++i) {
            auto* item = Make("Item" + std::to_string(k) + "_" + std::to_string(i), root).Add<Level159_ItemPhase_H>();
            item->phase_H = phase;
            phase->itemGames.emplace_back(item);
        }
        // The order of insertion is the screen's index, which the helpers and the names Screen0 to
        // Screen3 rely on.
        manager->phases.emplace_back(phase);
    }
}

class Level159Parts : public levels_test::LevelPlay {
protected:
    // Runs once, before the first test of the suite. It stores the builders without running them;
    // a scene is built when a test starts or loads it.
    static void SetUpTestSuite() {
        SceneRegistry::Register(kOrderScene, SceneKind::TestFixture, [](eng::Scene&) { BuildOrder(); });
        SceneRegistry::Register(kEmptyBagScene, SceneKind::TestFixture, [](eng::Scene&) { BuildEmptyBag(); });
        SceneRegistry::Register(kRowScene, SceneKind::TestFixture, [](eng::Scene&) { BuildRow(); });
    }
    Level159_PhaseManager_H* Row() const { return rt.Get<Level159_PhaseManager_H>("PhaseManager"); }
    int Index() const { return Row()->phaseIndex; }
    bool ScreenShown(int k) const { return Row()->phases[static_cast<size_t>(k)]->gameObject()->activeSelf(); }
    // Measured from the row, not the world: 0 means the screen has slid fully in.
    float ScreenX(int k) const { return Row()->phases[static_cast<size_t>(k)]->transform()->localPosition().x; }
    // A finished item's report, as the parts, bag items and pieces make it.
    void Report(int screen, int item = 0) {
        // Skips the pointer and calls the item itself, so these tests depend on the row's handling
        // of a report and not on any part's own rules.
        rt.Get<Level159_ItemPhase_H>("Item" + std::to_string(screen) + "_" + std::to_string(item))->Done();
    }
    // Reports item 0 alone, which completes screens 0 to 2 but not screen 3 with its two items.
    // The step of 0.5 + 0.5 = 1 second covers the wait and the slide after it.
    void Finish(int k) {
        Report(k);
        rt.StepSeconds(kWait + 0.5f);
    }
    void OpenPause() {
        // Presses the real home button at its place on the screen, then gives the popup time to
        // open.
        input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
        PlayInput();
        rt.StepSeconds(0.6f);
    }
};

// Drops in play order, each onto a free place of its own list; the part is
// carried a unit above the finger.
struct Drop {
    const char* part;
    const char* place;
    bool lands;
    // Printed when a row fails; left empty where the step merely prepares the next one.
    const char* why;
};
// The rows share one running level, so their order matters: a row's result depends on the parts
// already landed above it. The hub, for example, is refused with no stick and with one, then lands
// after Stick2. Moving or dropping a row changes what later rows prove.
const Drop kOrder[] = {
    {"Floor", "FloorPlace", false, "the floor waits for the battery and two circuits"},
    {"Battery", "BatteryPlace", true, "the battery goes on at any time"},
    {"Circuit1", "CircuitPlace1", true, "so does a circuit"},
    {"Floor", "FloorPlace", false, "one circuit is not enough"},
    {"Circuit2", "CircuitPlace2", true, ""},
    {"Floor", "FloorPlace", true, "battery and two circuits open the floor"},
    {"Hub", "HubPlace", false, "a yellow wheel waits for two sticks"},
    {"Stick1", "StickPlace1", true, ""},
    {"Hub", "HubPlace", false, "the first stick opens nothing"},
    {"Stick2", "StickPlace2", true, ""},
    {"RearGuard", "RearGuardPlace", false, "a wheel cover waits for the third stick"},
    {"Hub", "HubPlace", true, "the second stick opens the yellow wheels"},
    {"Stick3", "StickPlace3", true, ""},
    {"RearGuard", "RearGuardPlace", true, "the third stick opens the wheel covers"},
    {"Wing", "WingPlace", false, "a cover without the front flag does not open the wing"},
    {"SmallWheel", "WingWheelPlace", false, "a small wheel on the wing waits for the wing"},
    {"FrontGuard", "FrontGuardPlace", true, ""},
    {"Wing", "WingPlace", true, "the front cover opens the wing"},
    {"SmallWheel", "WingWheelPlace", true, "the wing opens its small wheel place"},
    {"Gear1", "GearPlace1", true, "the first gear goes on"},
    {"Gear2", "GearPlace2", false, "a second gear is refused, also on a free place"},
};

TEST_F(Level159Parts, EachPartGoesOnOnlyOnceItsGateHolds) {
    StartLevel(kOrderScene);
    for (const Drop& d : kOrder) {
        const Vector2 place = At(d.place);
        // The finger aims one unit low because the part rides above it: for BatteryPlace at (-4.5,
        // 4) it lets go at (-4.5, 3).
        DragTo(d.part, place - Vector2{0, 1});
        rt.StepSeconds(0.3f);
        const bool landed = rt.Get<Level159_Target_H>(d.place)->HasItem;
        EXPECT_EQ(landed, d.lands) << d.part << " onto " << d.place << ": " << d.why;
        if (landed) {
            // A landed part must match its place almost exactly, while a refused one below is
            // allowed the small error of a hand drop.
            EXPECT_LT(Vector2::Distance(At(d.part), place), 1e-3f) << d.part << " slid onto its place";
            EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(d.part)->enabled()) << "the place's picture stands for it";
            EXPECT_FALSE(rt.Get<TouchSpriteRenderer>(d.part)->enabled());
        } else {
            // Refused over a free place: it stays where it was let go.
            EXPECT_LT(Vector2::Distance(At(d.part), place), 0.05f) << d.part;
            EXPECT_TRUE(rt.Get<TouchSpriteRenderer>(d.part)->enabled()) << d.part << " can be taken again";
            // The finger ends 2.5 lower and the part rides one above it, so the part comes to rest
            // 1.5 below the place. Left on the place, it would lie over the spot the next drop
            // needs.
            DragTo(d.part, At(d.part) - Vector2{0, 2.5f});  // out of the way
        }
    }
    EXPECT_EQ(Level159_StepBool_H::stepStickCount, 3);
    EXPECT_EQ(Level159_StepBool_H::stepCircuitCount, 2);
    EXPECT_TRUE(Level159_StepBool_H::isDoneWheelCover);
}

TEST_F(Level159Parts, ARefusedPartTurnsBackToItsStartAngleWhereItWasLetGo) {
    StartLevel(kOrderScene);
    auto* floor = rt.Get<Level159_Floor_H>("Floor");
    // BuildOrder turns the floor after adding its script, so this also makes sure the start angle
    // was taken after that turn.
    ASSERT_NEAR(floor->rotateBegin, 30, 1e-3f);
    const Vector2 place = At("FloorPlace");
    // There is no release in this batch, so the floor is still in hand when its angle is checked;
    // the next batch lets go at the same point.
    input.PressObject("Floor").MoveTo(place - Vector2{0, 1}).Wait(12);
    PlayInput();
    EXPECT_NEAR(floor->transform()->localEulerAngles().z, 0, 0.5f) << "held upright";
    input.ReleaseAt(place - Vector2{0, 1});
    PlayInput();
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(floor->transform()->localEulerAngles().z, 30, 0.5f);
    EXPECT_LT(Vector2::Distance(At("Floor"), place), 0.05f) << "x and y as let go";
    // Depth and drawing order go back to their starting values along with the angle, although x
    // and y do not.
    EXPECT_NEAR(floor->transform()->position().z, floor->posBegin.z, 1e-4f);
    EXPECT_EQ(floor->render->sortingOrder(), floor->resetLayer);
}

TEST_F(Level159Parts, TheFlagsAreClearedWhenTheLevelStartsAgain) {
    StartLevel(kOrderScene);
    DragTo("Battery", At("BatteryPlace") - Vector2{0, 1});
    rt.StepSeconds(0.3f);
    // Without this the last check could pass on a flag that had never been set.
    ASSERT_TRUE(Level159_StepBool_H::isDoneBattery);
    LoadLevel(kOrderScene);
    EXPECT_FALSE(Level159_StepBool_H::isDoneBattery);
}

// A release on a bag with nothing in it used to take the last item of an
// empty list.
TEST_F(Level159Parts, ATapOnAnEmptyBagDoesNothing) {
    StartLevel(kEmptyBagScene);
    Tap("Bag");
    rt.StepSeconds(0.3f);
    // The touch stays on, since no last item was popped, and the scale of 1 shows that the press
    // left no mark on the bag.
    EXPECT_TRUE(rt.Get<TouchSpriteRenderer>("Bag")->enabled());
    EXPECT_NEAR(rt.Find("Bag")->transform()->localScale().x, 1, 1e-3f);
    EXPECT_FALSE(level()->IsWon());
}

// A report made under the pause popup used to be dropped: the screen then
// waited for an item that had already finished, and the car stalled.
TEST_F(Level159Parts, AReportUnderThePausePopupIsAppliedWhenItCloses) {
    StartLevel(kRowScene);
    OpenPause();
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    // The popup must really be up before the report, or the report would be applied at once and
    // nothing would be held.
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    Report(0);
    // Twice the screen's wait, so a report that slipped through would have moved the index by now.
    rt.StepSeconds(1);
    EXPECT_EQ(Index(), 0) << "held while the popup is up";
    EXPECT_EQ(Row()->phases[0]->HeldReportCount(), 1);

    pause->AutoHide();
    // Hiding takes some time, so the test waits for the game to leave its pending state, then
    // allows two frames for the held report to be applied.
    ASSERT_TRUE(rt.StepUntil([&] { return !PendingGame(); }, 120));
    rt.StepFrames(2);
    EXPECT_EQ(Index(), 1) << "applied once play resumes";
    rt.StepSeconds(kWait + 0.5f);
    EXPECT_TRUE(ScreenShown(1));
    EXPECT_NEAR(ScreenX(1), 0, 1e-4f);
}

TEST_F(Level159Parts, TheFourthScreenEmptyingRunsItsHooksAndSlidesNowhere) {
    StartLevel(kRowScene);
    for (int k = 0; k < 3; ++k) Finish(k);
    ASSERT_TRUE(ScreenShown(3));
    ASSERT_EQ(Index(), 3);
    // Otherwise the love face checked below could be the one left from the third screen.
    rt.StepSeconds(2.1f);  // the love face of the third screen is over
    auto* book = rt.Get<Level159_GuideBook_H>("Book");
    Report(3, 0);
    EXPECT_TRUE(book->_animator->enabled()) << "one item is still open";
    Report(3, 1);
    EXPECT_TRUE(EmojiControl::Instance->IsLove);
    // Letting go means moving the object from its screen to the row itself.
    EXPECT_EQ(rt.Find("Special3")->transform()->parent(), Row()->transform());
    EXPECT_FALSE(book->_animator->enabled()) << "the book is frozen";
    EXPECT_FALSE(book->_col->enabled());
    EXPECT_EQ(Index(), 3) << "past the cap the index stays";
    // Four times the wait before a slide, so a late one would show in the two checks that follow.
    rt.StepSeconds(2);
    EXPECT_TRUE(ScreenShown(3));
    EXPECT_NEAR(ScreenX(3), 0, 1e-4f) << "no slide follows";
}

TEST_F(Level159Parts, ASpecialObjectLeavesItsScreenWhereItStands) {
    StartLevel(kRowScene);
    Finish(0);
    eng::GameObject* special = rt.Find("Special1");
    // Taken once the second screen has slid in, and in world space, because the local position is
    // bound to a parent that is about to change.
    const eng::Vector3 before = special->transform()->position();
    Report(1);
    EXPECT_EQ(special->transform()->parent(), Row()->transform());
    EXPECT_LT(eng::Vector3::Distance(special->transform()->position(), before), 1e-4f);
    rt.StepSeconds(kWait + 0.5f);
    EXPECT_FALSE(ScreenShown(1)) << "its screen slid out";
    // An object still under the hidden screen would be inactive here even with its own flag on.
    EXPECT_TRUE(special->activeInHierarchy()) << "it did not go with it";
    EXPECT_LT(eng::Vector3::Distance(special->transform()->position(), before), 1e-4f);
}

TEST_F(Level159Parts, AnIndexOutsideTheRowIsAConsoleLineAndChangesNothing) {
    StartLevel(kRowScene);
    // The nearest indices on either side of the valid range, 0 to 3.
    for (int bad : {-1, 4}) {
        Row()->ActiveNextPhase(bad);
        EXPECT_TRUE(rt.LogContains("no screen " + std::to_string(bad))) << bad;
        EXPECT_TRUE(ScreenShown(0));
        for (int k = 1; k < 4; ++k) EXPECT_FALSE(ScreenShown(k));
    }
}

}  // namespace
