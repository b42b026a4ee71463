// "Level159", the toy car, played with the pointer and the clock: the bag
// pops its items last first, each reporting as it starts out; the nipper's
// jaws cut each piece off its frame, which falls and reports once; the
// guide book opens and closes; the parts go on in their order screen after
// screen, and the stickers and the glass cover win it.
#include <algorithm>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/levels/h_series/Level159/Level159_Bag_H.h"
#include "game/levels/h_series/Level159/Level159_GuideBook_H.h"
#include "game/levels/h_series/Level159/Level159_Parts_H.h"
#include "game/levels/h_series/Level159/Level159_Phase_H.h"

namespace {

using eng::Vector2;
using levels_test::LevelPlay;

constexpr float kScreenChange = 1.6f;  // the screen's wait and its slide, with a margin
// The nipper's jaws stand this far above its middle; the nipper itself
// rides a unit above the finger.
constexpr float kJawsAbove = 1.4f + 1.0f;

class Level159Play : public LevelPlay {
protected:
    void SetUp() override { StartLevelWithHints("Level159"); }

    Level159_PhaseManager_H* Row() const { return rt.Get<Level159_PhaseManager_H>("PhaseManager"); }
    int Index() const { return Row()->phaseIndex; }
    int Open(const char* phase) const {
        return static_cast<int>(rt.Get<Level159_Phase_H>(phase)->itemGames.size());
    }
    bool Landed(const char* place) const { return rt.Get<Level159_Target_H>(place)->HasItem; }

    // A part is carried a unit above the finger. It goes to the named place,
    // or, when a part of its kind already covers that one, to the next free
    // place of the same kind ("HubPlace2" for "HubPlace3"), as a player
    // takes the free one; a part already on the car is left there.
    //
    // A place another part took just before the drop leaves this one lying
    // loose over it, and a press that another thing took (a part let go
    // over this one, the close button of the open guide) leaves it where it
    // was: either way the player takes it again. A part the level refuses
    // for its order stays where it was let go.
    void Put(const char* part, const char* place) {
        for (int tries = 0; tries < 3; ++tries) {
            const std::string target = FreePlace(part, place);
            if (target.empty()) return;
            DragTo(part, At(target) - Vector2{0, 1});
            if (!rt.Get<TouchSpriteRenderer>(part)->enabled()) return;
            const eng::GameObject* go = rt.Find(target);
            const bool taken = go && go->GetComponent<Level159_Target_H>() && Landed(target.c_str());
            const bool carried = (At(part) - At(target)).magnitude() < 0.5f;
            if (carried && !taken) return;
        }
    }
    // The place a part goes to: the named one or the next free one of its
    // kind; none for a part already on the car.
    std::string FreePlace(const char* part, const char* place) const {
        if (!rt.Get<TouchSpriteRenderer>(part)->enabled()) return "";
        std::string target = place;
        const eng::GameObject* named = rt.Find(place);
        // The three sticks share their places.
        static const char* const kStickPlaces[] = {"FrontAxle", "RearAxle", "SteeringRod"};
        if (named && std::find(std::begin(kStickPlaces), std::end(kStickPlaces), target) != std::end(kStickPlaces) &&
            Landed(place)) {
            for (const char* other : kStickPlaces)
                if (!Landed(other)) return other;
        }
        if (named && named->GetComponent<Level159_Target_H>() && Landed(place)) {
            const std::string kind = target.substr(0, target.find_last_not_of("0123456789") + 1);
            for (int n = 1; n <= 4; ++n) {
                const std::string other = kind + std::to_string(n);
                const eng::GameObject* go = rt.Find(other);
                if (go && go->GetComponent<Level159_Target_H>() && !Landed(other.c_str())) {
                    target = other;
                    break;
                }
            }
        }
        return target;
    }
    void Cut(const char* piece) {
        DragTo("Nipper", At(piece) - Vector2{0, kJawsAbove});
        rt.StepFrames(3);
    }

    // ---- the winning input ----
    void TapAndCut() {
        for (int i = 0; i < 3; ++i) Tap("Bag");
        for (const char* piece : {"Piece3", "Piece1", "Piece2"}) Cut(piece);
    }
    void EmptyTheBagAndCut() {
        TapAndCut();
        rt.StepSeconds(kScreenChange);
    }
    void BuildTheChassis() {
        Put("Battery", "BatteryPlace");
        Put("Circuit1", "CircuitPlace1");
        Put("Circuit2", "CircuitPlace2");
        Put("Floor", "FloorPlace");
        Put("Seat", "SeatPlace");
        Put("Stick1", "FrontAxle");
        Put("Stick2", "RearAxle");
        Put("Stick3", "SteeringRod");
        rt.StepSeconds(kScreenChange);
    }
    void FitTheWheels() {
        for (int i = 1; i <= 4; ++i) Put(("Hub" + std::to_string(i)).c_str(), ("HubPlace" + std::to_string(i)).c_str());
        for (int i = 1; i <= 4; ++i)
            Put(("Tyre" + std::to_string(i)).c_str(), ("TyrePlace" + std::to_string(i)).c_str());
        Put("FrontGuard", "FrontGuardPlace");
        Put("RearGuard", "RearGuardPlace");
        rt.StepSeconds(kScreenChange);
    }
    void FinishTheBody() {
        Put("Wing", "WingPlace");
        Put("SmallWheel1", "SparePlace");
        Put("SmallWheel2", "WingWheelPlace");
        Put("Engine", "EnginePlace");
        Put("EngineCover", "EngineCoverPlace");
        Put("Gear", "GearPlace");
        Put("GearBoot", "GearBootPlace");
        Put("Sticker1", "StickerPlace1");
        Put("Sticker2", "StickerPlace2");
        Put("Cover", "CoverPlace");
    }
    void WinningInput() {
        EmptyTheBagAndCut();
        BuildTheChassis();
        FitTheWheels();
        FinishTheBody();
        EXPECT_TRUE(PlayUntilWon(2));
    }
};

PLAYER_SCRIPT(Level159, Level159Play, WinningInput);

TEST_F(Level159Play, TheWholeCarWinsTheLevel) {
    ASSERT_TRUE(HintPicturesLoad(4));
    PlayWinningInput("Level159");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_TRUE(WinPopupOpens(3));
    EXPECT_EQ(Index(), 3);
    EXPECT_EQ(Open("Phase4"), 0) << "the stickers and the cover reported the last screen's shares first";
    EXPECT_EQ(level()->Phase, 3) << "the hint moved on with each slide";
}

TEST_F(Level159Play, TheBagPopsItsLastItemFirstEachReportingAsItStartsOut) {
    EXPECT_FALSE(rt.Get<eng::SpriteRenderer>("Springs")->enabled()) << "hidden in the bag";
    EXPECT_LT(Vector2::Distance(At("Springs"), At("Bag")), 1e-3f);
    const char* const order[] = {"Springs", "Nuts", "Screws"};
    for (int i = 0; i < 3; ++i) {
        Tap("Bag");
        EXPECT_TRUE(rt.Get<eng::SpriteRenderer>(order[i])->enabled()) << order[i];
        if (i < 2) {
            EXPECT_FALSE(rt.Get<eng::SpriteRenderer>(order[i + 1])->enabled()) << order[i + 1];
        }
        EXPECT_EQ(Open("Phase1"), 5 - i) << "reported at its pop";
    }
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(At("Screws").x, -4.0f, 1e-3f) << "each at its spot";
    EXPECT_FALSE(rt.Get<TouchSpriteRenderer>("Bag")->enabled()) << "the last pop takes the bag's touch off";
    Tap("Bag");
    EXPECT_EQ(Open("Phase1"), 3);
}

TEST_F(Level159Play, APieceFallsAtTheJawsAndReportsOnce) {
    auto* body = rt.Get<eng::Rigidbody2D>("Piece3");
    const float y = At("Piece3").y;
    Cut("Piece3");
    EXPECT_TRUE(rt.Get<Level159_ItemPhase2_H>("Piece3")->IsCut());
    EXPECT_EQ(Open("Phase1"), 5);
    EXPECT_FLOAT_EQ(body->gravityScale(), Level159_ItemPhase2_H::kFallGravity);
    EXPECT_EQ(rt.Get<eng::SpriteRenderer>("Piece3")->sortingOrder(), Level159_ItemPhase2_H::kFallenOrder);
    rt.StepSeconds(0.5f);
    EXPECT_LT(At("Piece3").y, y - 0.5f) << "it falls";
    // The jaws pass it again on their way: nothing more is reported.
    DragTo("Nipper", At("Piece3") - Vector2{0, kJawsAbove});
    rt.StepFrames(3);
    EXPECT_EQ(Open("Phase1"), 5);
    EXPECT_FALSE(rt.Get<Level159_ItemPhase2_H>("Piece1")->IsCut()) << "the others hang on";
}

TEST_F(Level159Play, TheGuideBookOpensAndClosesWithItsButton) {
    EXPECT_FALSE(Shown("GuidePage"));
    Tap("GuideBook");
    rt.StepFrames(2);
    EXPECT_TRUE(Shown("GuidePage"));
    KeepPicture("Level159_book");
    EXPECT_TRUE(rt.Get<Level159_GuideBook_H>("GuideBook")->_isOpen);
    EXPECT_FALSE(rt.Get<eng::BoxCollider2D>("GuideBook")->enabled()) << "the open book takes no tap";
    Tap("CloseBook");
    rt.StepFrames(2);
    EXPECT_FALSE(Shown("GuidePage"));
    EXPECT_TRUE(rt.Get<eng::BoxCollider2D>("GuideBook")->enabled());
    EXPECT_FALSE(rt.Get<eng::BoxCollider2D>("CloseBook")->enabled());
    Tap("GuideBook");
    rt.StepFrames(2);
    EXPECT_TRUE(Shown("GuidePage")) << "and opens again";
}

// The book is drawn over the parts: a part let go on it comes to rest just
// below it, in sight, and a press there takes the part, not the book.
TEST_F(Level159Play, APartLetGoOnTheGuideBookRestsBelowItAndIsTakenAgain) {
    EmptyTheBagAndCut();
    DragTo("Battery", At("GuideBook") - Vector2{0, 1});
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Landed("BatteryPlace"));
    const Box book = SpriteBox("GuideBook"), battery = SpriteBox("Battery");
    EXPECT_LE(battery.centre.y + battery.size.y / 2, book.centre.y - book.size.y / 2)
        << "the battery lies below the book, not under it";
    EXPECT_NEAR(At("Battery").x, At("GuideBook").x, 0.2f) << "where it was let go, across";
    BuildTheChassis();
    EXPECT_FALSE(Shown("GuidePage")) << "the press took the battery, not the book";
    EXPECT_TRUE(Landed("BatteryPlace"));
    ASSERT_EQ(Index(), 2);
    FitTheWheels();
    FinishTheBody();
    EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
}

// A hub let go over another hub's place takes it (any free place of the
// list); the next hub goes on the place left free, and the car is finished.
TEST_F(Level159Play, AHubOnAnotherHubsPlaceLeavesItsOwnForTheNext) {
    EmptyTheBagAndCut();
    BuildTheChassis();
    ASSERT_EQ(Index(), 2);
    DragTo("Hub2", At("HubPlace3") - Vector2{0, 1});
    EXPECT_TRUE(Landed("HubPlace3"));
    EXPECT_FALSE(Landed("HubPlace2"));
    FitTheWheels();
    EXPECT_TRUE(Landed("HubPlace2")) << "Hub3 took the free place";
    FinishTheBody();
    EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
}

// The sticks share their three places: a stick let go on another's place
// takes it, and the one whose place it was goes on the place left free.
TEST_F(Level159Play, AStickOnAnotherSticksPlaceLeavesItsOwnForTheNext) {
    EmptyTheBagAndCut();
    for (auto [part, place] : {std::pair{"Battery", "BatteryPlace"}, {"Circuit1", "CircuitPlace1"},
                               {"Circuit2", "CircuitPlace2"}, {"Floor", "FloorPlace"}, {"Seat", "SeatPlace"},
                               {"Stick1", "FrontAxle"}})
        Put(part, place);
    DragTo("Stick3", At("RearAxle") - Vector2{0, 1});
    ASSERT_TRUE(Landed("RearAxle"));
    EXPECT_FALSE(Landed("SteeringRod"));
    BuildTheChassis();
    EXPECT_TRUE(Landed("SteeringRod")) << "Stick2 took the free place";
    ASSERT_EQ(Index(), 2);
    FitTheWheels();
    FinishTheBody();
    EXPECT_TRUE(PlayUntilWon(2)) << OpenItems();
}

TEST_F(Level159Play, TheChassisGoesOnInItsOrderAndStaysAsTheWheelsComeIn) {
    ASSERT_TRUE(HintPicturesLoad(4));
    TapAndCut();
    ASSERT_EQ(Index(), 1);
    EXPECT_EQ(level()->Phase, 0) << "the hint waits for the slide";
    rt.StepSeconds(kScreenChange);
    EXPECT_EQ(level()->Phase, 1) << "and moves on as the screen slides in";
    KeepPicture("Level159_chassis");
    // Each refused part is put back into the tray, out of the way.
    const Vector2 floorTray = At("Floor"), seatTray = At("Seat");
    Put("Floor", "FloorPlace");
    EXPECT_FALSE(Landed("FloorPlace")) << "not over the bare battery place";
    DragTo("Floor", floorTray - Vector2{0, 1});
    Put("Seat", "SeatPlace");
    EXPECT_FALSE(Landed("SeatPlace")) << "the seat waits for the floor";
    DragTo("Seat", seatTray - Vector2{0, 1});
    BuildTheChassis();
    ASSERT_EQ(Index(), 2);
    KeepPicture("Level159_wheels");
    EXPECT_TRUE(Shown("Chassis"));
    EXPECT_TRUE(rt.Get<eng::SpriteRenderer>("FloorPlace")->enabled()) << "the car stays as the wheels come in";
    const Vector2 tyreTray = At("Tyre1");
    Put("Tyre1", "TyrePlace1");
    EXPECT_FALSE(Landed("TyrePlace1")) << "tyres wait for all four hubs";
    DragTo("Tyre1", tyreTray - Vector2{0, 1});
    FitTheWheels();
    EXPECT_EQ(Index(), 3);
    KeepPicture("Level159_body");
    FinishTheBody();
    ASSERT_TRUE(PlayUntilWon(2));
    KeepPicture("Level159_done");
}

}  // namespace
