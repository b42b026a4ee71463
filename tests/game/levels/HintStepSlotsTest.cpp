// The hint step level's first step on a small scene: pieces into the slots
// of their identifiers, the reach of a drop, a placed piece left alone, and
// the step-2 board that starts in 0.65 s after the last piece, the step
// being Hint2 from that moment.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/Collider2D.h"
#include "game/core/LevelCtrl.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/numbered/hint_step/HintStep_Music.h"
#include "game/levels/numbered/hint_step/HintStep_Slots.h"
#include "game/levels/numbered/hint_step/HintStep_State.h"

namespace {

using eng::Vector2;
using HintStep::StateHint;
using levels_test::LevelPlay;

constexpr const char* kSlots = "Level1914";
constexpr float kReach = 1;

void BuildSlots(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
    Make("LevelCtrl", level).Add<LevelCtrl>()->cam = cam;
    Make("StateManager", level).Add<HintStep::StateManager>();
    auto sound = Make("MusicManager", level);
    auto* music = sound.Add<HintStep::MusicManager>();
    music->audioSource_Sound = sound.Add<eng::AudioSource>();
    music->audioSettings = std::make_shared<HintStep::SO_AudioSettings>();
    // Given a clip so that the tests can tell a press taken from one ignored by counting its
    // plays.
    music->audioSettings->audioClip_GiuDoVat = eng::AudioClips::Get("pick_object");
    auto* manager = Make("Hint1Manager", level).Add<HintStep::Hint1Manager>();
    auto board = Make("Board", level).At(0, -20);
    auto* next = Make("NextHint1", level).Add<HintStep::NextHint1>();
    next->targetRect = board.transform();
    next->speed = 24;
    const char* ids[] = {"A", "B"};
    for (int i = 0; i < 2; ++i) {
        const std::string id = ids[i];
        // Slots and pieces stand at x = -2 for A and x = 2 for B, each slot 6 units above its
        // piece. The slots are 4 apart, so with a reach of 1 no drop can be near both.
        auto slot = Make("Slot" + id, level).At(-2 + 4.0f * static_cast<float>(i), 3);
        manager->slots.push_back({id, slot.transform()});
        auto piece = Make("Piece" + id, level).At(-2 + 4.0f * static_cast<float>(i), -3).Look({.size = {1.2f, 1.2f}}).Box();
        auto* item = piece.Add<HintStep::DraggableItem>();
        item->itemId = id;
        item->dropThreshold = kReach;
        item->itemCollider = piece.go()->GetComponent<eng::Collider2D>();
        item->placedRotationZ = 30;
        // NextHint1 is handed the pieces that are to be switched off when the board comes; the
        // last test checks this on A.
        next->draggableItems.emplace_back(item);
    }
    // The link from the last placed piece to the board: the manager raises the event, and NextHint
    // waits, then moves the board and sets the step.
    manager->onAllItemsPlaced.Subscribe(*next, &HintStep::NextHint1::NextHint);
}

class HintStepSlots : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kSlots, SceneKind::TestFixture, BuildSlots); }
    void SetUp() override {
        checkTestScenePresses = true;
        StartLevel(kSlots);
    }
    HintStep::DraggableItem* Piece(const std::string& id) const {
        return Object("Piece" + id)->GetComponent<HintStep::DraggableItem>();
    }
    static HintStep::StateManager* State() { return HintStep::StateManager::Instance(); }
};

TEST_F(HintStepSlots, ADropCountsUpToItsReachAndOnlyOnItsOwnSlot) {
    struct Case {
        const char* what;
        eng::Vector3 at;
        bool placed;
    };
    const eng::Vector3 a = Object("SlotA")->transform()->position(), b = Object("SlotB")->transform()->position();
    // The first row drops right on slot B, so only the identifier can refuse it. In the last the
    // piece is 1 away in y and 7 in z, about 7.07 in space, and still counts, so the distance is
    // taken in x and y alone. The reach itself is included here, unlike that of the pieces in
    // HintStepCarryTest.
    const Case cases[] = {
        {"on the other piece's slot", b, false},
        {"just beyond the reach", a + eng::Vector3(kReach + 0.01f, 0, 0), false},
        {"exactly the reach away, far in z", a + eng::Vector3(0, kReach, 7), true},
    };
    // The accepted row has to stay last: a placed piece takes no further press, so a row after it
    // could not be dropped.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Piece("A")->OnMouseDown();
        Object("PieceA")->transform()->SetPosition(c.at);
        Piece("A")->OnMouseUp();
        EXPECT_EQ(Piece("A")->IsPlaced(), c.placed);
        rt.StepSeconds(0.3f);
        if (c.placed) {
            EXPECT_EQ(Object("PieceA")->transform()->parent(), Object("SlotA")->transform());
            EXPECT_FALSE(Object("PieceA")->GetComponent<eng::Collider2D>()->enabled());
        } else {
            EXPECT_NEAR(At("PieceA").y, -3, 1e-3f) << "back where it started";
        }
    }
}

TEST_F(HintStepSlots, APlacedPieceTakesNoPressAndTheLastOneBringsTheBoardAfterItsPause) {
    DragAlong("PieceA", {At("SlotA"), At("SlotA")}, 6);
    ASSERT_TRUE(Piece("A")->IsPlaced());
    const int picks = eng::NullAudioBackend::Installed()->CountPlays("pick_object");
    // Called directly because the placed piece's collider is off: a pointer press would not reach
    // the component, and its own refusal would go untested.
    Piece("A")->OnMouseDown();
    EXPECT_EQ(eng::NullAudioBackend::Installed()->CountPlays("pick_object"), picks) << "no sound for a placed piece";

    DragAlong("PieceB", {At("SlotB"), At("SlotB")}, 6);
    ASSERT_TRUE(Piece("B")->IsPlaced());
    const float y = At("Board").y;
    // 0.6 s falls just short of the 0.65 s pause and the next 0.1 s passes it, leaving the board
    // about 0.05 s of travel from y = -20, too little to get near 0.
    rt.StepSeconds(0.6f);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Hint1);
    EXPECT_EQ(At("Board").y, y) << "the board waits";
    rt.StepSeconds(0.1f);
    EXPECT_EQ(State()->CurrentHint(), StateHint::Hint2) << "from the start of its move";
    EXPECT_GT(At("Board").y, y);
    EXPECT_LT(At("Board").y, -1) << "still on its way";
    rt.StepSeconds(1.0f);
    EXPECT_NEAR(At("Board").y, 0, 1e-3f);
    EXPECT_FALSE(Piece("A")->enabled());
}

}  // namespace
