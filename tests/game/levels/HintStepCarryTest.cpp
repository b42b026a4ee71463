// The hint step level's last steps on a small scene: the reach of a
// carried piece, a bead and the finished piece (one table), a bead's way
// along the string, the carrying counts of a replay, a switched-off piece
// left alone, and the win reported as the finished piece is placed.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/physics/Collider2D.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/hint_step/HintStep_Carry.h"
#include "game/levels/numbered/hint_step/HintStep_Music.h"
#include "game/levels/numbered/hint_step/HintStep_Slots.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"

namespace {

using eng::Vector3;
using HintStep::StateHint;
using levels_test::LevelPlay;

constexpr const char* kEnd = "Level1915";

// The carried pieces, the bead with its string and the finished piece each have a place of their
// own, so one scene serves every reach. Positions are whole numbers, which keeps drops right at
// the limit exact in float.
void BuildEnd(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("StateManager", level).Add<HintStep::StateManager>();
    Make("MusicManager", level).Add<HintStep::MusicManager>();
    Make("Hint1Manager", level).Add<HintStep::Hint1Manager>();
    for (const char* id : {"A", "B"}) {
        const float x = id[0] == 'A' ? -2.0f : 2.0f;
        auto dest = Make(std::string("Dest") + id, level).At(x, 4);
        dest.Add<HintStep::DestinationHint3>()->IDdestination = id;
        auto piece = Make(std::string("Carry") + id, level).At(x, -2).Look({.size = {1.2f, 1.2f}}).Box();
        auto* carry = piece.Add<HintStep::MoveItemToDestination>();
        carry->IDitem = id;
        carry->requiredHint = StateHint::Hint9;
        carry->snapThreshold = 1;
        carry->targetImages.emplace_back(dest.Add<HintStep::DestinationHint3>());
        carry->targetImages.back()->IDdestination = id;
    }
    auto entry = Make("Entry", level).At(-4, 0).Look({.size = {0.5f, 0.5f}});
    auto bead = Make("Bead", level).At(0, 0).Look({.size = {0.6f, 0.6f}}).Box();
    auto* b = bead.Add<HintStep::MoveToDestinationHint4>();
    b->IDitem = "z";
    // A bead's drop is measured from this entry and not from the string: the reach cases below
    // place the bead 5 and 4.99 units above it.
    b->triggerSprite = entry.sprite();
    b->collider = bead.go()->GetComponent<eng::Collider2D>();
    b->moveSpeed = 10;
    const char* ids[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        // The points lie at x = -4, -3 and -2. The bead carries the last identifier, z, so it has
        // to pass x and y first and the string it travels is 2 units long.
        auto p = Make(std::string("Point") + ids[i], level).At(-4 + 1.0f * static_cast<float>(i), -4);
        auto* d = p.Add<HintStep::DestinationHint4>();
        d->iddestination = ids[i];
        b->path.emplace_back(d);
    }
    auto place = Make("FinalPlace", level).At(0, 3);
    auto finalPiece = Make("Final", level).At(0, -5).Look({.size = {1.2f, 1.2f}}).Box();
    auto* done = finalPiece.Add<HintStep::DoneGame>();
    done->triggerSprite = place.transform();
    done->targetTransform = Make("FinalParent", level).transform();
    auto* log = Make("LogDoneGame", level).Add<HintStep::LogDoneGame>();
    log->target = place.transform();
    done->onDoneGame.Subscribe(*log, &HintStep::LogDoneGame::DoneGame);
}

class HintStepEnd : public LevelPlay {
protected:
    // Registered once for the whole suite, as a TestFixture, the kind that PlayedLevels in
    // HeldPlayTest passes over.
    static void SetUpTestSuite() { SceneRegistry::Register(kEnd, SceneKind::TestFixture, BuildEnd); }
    void SetUp() override {
        checkTestScenePresses = true;
        StartLevel(kEnd);
    }
    static HintStep::StateManager* State() { return HintStep::StateManager::Instance(); }
    Vector3 At3(const std::string& name) const { return Object(name)->transform()->position(); }
    template <class T>
    T* Part(const std::string& name) const {
        return Object(name)->GetComponent<T>();
    }
};

// The rows share one scene and run in order. For the bead and the finished piece the refused drop
// comes before the accepted one, because an accepted piece keeps its new parent and a refusal
// after it would be read as placed.
TEST_F(HintStepEnd, EachDropCountsOnlyStrictlyWithinItsReach) {
    auto* carry = Part<HintStep::MoveItemToDestination>("CarryA");
    auto* bead = Part<HintStep::MoveToDestinationHint4>("Bead");
    auto* done = Part<HintStep::DoneGame>("Final");
    struct Case {
        const char* what;
        eng::Component* tool;
        StateHint step;
        const char* from;
        float off;
        bool placed;
        std::function<bool()> taken;
    };
    // Only the carried piece's reach, 1, is set by BuildEnd; the 5 of the other two is the
    // components' own. DestA is at y = 4, so the first row drops at y = 5, a distance of exactly
    // 1, and is refused.
    const Case cases[] = {
        {"a carried piece exactly its reach away", carry, StateHint::Hint9, "DestA", 1.0f, false,
         [&] { return Object("CarryA")->transform()->parent() == Object("DestA")->transform(); }},
        {"a bead 5 from the entry", bead, StateHint::Hint4, "Entry", 5.0f, false,
         [&] { return Object("Bead")->transform()->parent() == Object("Pointz")->transform(); }},
        {"a bead 4.99 from the entry", bead, StateHint::Hint4, "Entry", 4.99f, true,
         [&] { return Object("Bead")->transform()->parent() == Object("Pointz")->transform(); }},
        {"the finished piece 5 from its place", done, StateHint::Hint5, "FinalPlace", 5.0f, false,
         [&] { return Object("Final")->transform()->parent() == Object("FinalPlace")->transform(); }},
        {"the finished piece 4.99 from its place", done, StateHint::Hint5, "FinalPlace", 4.99f, true,
         [&] { return Object("Final")->transform()->parent() == Object("FinalPlace")->transform(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The field is written directly, so no step change is announced; SetHint would raise
        // OnNextHint.
        State()->currentHint = c.step;
        c.tool->SetEnabled(true);
        // The table holds plain components, so the pointer interface is reached by a cast across
        // the class. It gives null for a tool without that interface, and the result is used
        // unchecked: a new row needs a tool that has it.
        auto* handler = dynamic_cast<eng::IPointerHandler*>(c.tool);
        handler->OnMouseDown();
        const Vector3 at = Object(c.from)->transform()->position();
        c.tool->transform()->SetPosition(at + Vector3(0, c.off, 0));
        handler->OnMouseUp();
        // Read before any time passes: a bead must take its point as parent at the release, though
        // it still has to travel there.
        EXPECT_EQ(c.taken(), c.placed);
        rt.StepSeconds(0.5f);
    }
}

TEST_F(HintStepEnd, ABeadTravelsTheStringToItsOwnPointAndTheWinComesWithThePlacement) {
    auto* bead = Part<HintStep::MoveToDestinationHint4>("Bead");
    State()->currentHint = StateHint::Hint4;
    bead->SetEnabled(true);
    bead->OnMouseDown();
    Object("Bead")->transform()->SetPosition(At3("Entry"));
    bead->OnMouseUp();
    // Timed by the string's length between its points (2 units at 10 a
    // second), the way down to the first point included in the travel.
    rt.StepSeconds(0.1f);
    // The run lasts 2 / 10 = 0.2 s. Had it left out the way down from the entry, half of that time
    // at even speed would put the bead at x = -3, so a bound of -3.5 tells the two apart.
    EXPECT_LT(At("Bead").x, -3.5f) << "still on its way";
    rt.StepSeconds(0.15f);
    EXPECT_NEAR(At("Bead").x, -2, 1e-3f) << "at its own point, the third";
    EXPECT_NEAR(At("Bead").y, -4, 1e-3f);
    EXPECT_EQ(Object("Bead")->transform()->parent(), Object("Pointz")->transform());
    EXPECT_EQ(State()->TotalItems(), 1);

    auto* done = Part<HintStep::DoneGame>("Final");
    EXPECT_FALSE(done->enabled()) << "it waits for the boards";
    const Vector3 home = At3("Final");
    // The handlers are called directly, so it is the component's own check of being enabled that
    // has to refuse the press.
    done->OnMouseDown();
    done->OnMouseUp();
    EXPECT_EQ(At3("Final"), home) << "switched off, it takes no press";
    State()->currentHint = StateHint::Hint5;
    done->SetEnabled(true);
    done->OnMouseDown();
    Object("Final")->transform()->SetPosition(At3("FinalPlace"));
    done->OnMouseUp();
    EXPECT_FALSE(level()->IsWon());
    rt.StepSeconds(0.32f);
    EXPECT_TRUE(level()->IsWon()) << "reported as the piece snaps in";
}

TEST_F(HintStepEnd, AReplayCountsItsOwnPiecesAndASwitchedOffPieceIgnoresThePointer) {
    EXPECT_EQ(HintStep::MoveItemToDestination::totalItems, 2);
    // Both counts are static and outlive the scene. The 1 stands for an unfinished earlier play:
    // the new start must bring it back to 0 and count two pieces again, not four in sum.
    HintStep::MoveItemToDestination::movedItems = 1;
    StartLevel(kEnd);
    EXPECT_EQ(HintStep::MoveItemToDestination::totalItems, 2);
    EXPECT_EQ(HintStep::MoveItemToDestination::movedItems, 0);

    auto* carry = Part<HintStep::MoveItemToDestination>("CarryA");
    carry->SetEnabled(false);
    const Vector3 home = At3("CarryA");
    DragAlong("CarryA", {{0, 2}, {0, 2}}, 6);
    EXPECT_EQ(At3("CarryA"), home);
}

}  // namespace
