// A pipe piece over two free sockets, both within its reach: the first
// socket of its list takes it, whichever lies nearer.
#include <string>

#include <gtest/gtest.h>

#include "StepDragPlay.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/common/Lv120Drags.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/StepManager.h"

using namespace step_drag_test;
using eng::Vector2;

namespace {

// Builds one scene under two level names that differ only in the order of the piece's socket list.
// The test runs once for each, drags the piece until its tip is on the near socket, and lets go.
// The Case names the socket that has to take it, so a choice by distance would fail when the far
// one is listed first.
constexpr const char* kNearFirst = "Level1950";
constexpr const char* kFarFirst = "Level1951";
constexpr Vector2 kNear{0, 2}, kFar{0.4f, 2};  // both within 0.6 of a tip let go at kNear
constexpr float kTip = 0.9f;

// The names matter: the test finds the sockets as "Near" and "Far" and their pipes by adding
// "Pipe".
void BuildSockets(bool nearFirst) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600}, cam);
    auto* steps = Make("Steps", level).Add<StepManager>();
    auto* step = Make("Step", level).Add<ItemStep>();
    steps->itemSteps.emplace_back(step);
    level->itemGames.emplace_back(step);
    ItemTarget_Point_Lv120* sockets[2];
    for (int i = 0; i < 2; ++i) {
        const std::string n = i == 0 ? "Near" : "Far";
        auto* s = Make(n, level).At(i == 0 ? kNear : kFar).Add<ItemTarget_Point_Lv120>();
        // The pipe's middle is kTip below its socket, as the piece's middle is below its tip, so
        // the pipe shows where a fitted piece would be. It is hidden until the socket is taken.
        s->pipe = Make(n + "Pipe", level).At((i == 0 ? kNear : kFar) - Vector2{0, kTip}).Hidden()
                      .Look(Flat({1, 2}, eng::Color::white(), 1)).go();
        sockets[i] = s;
    }
    auto object = Make("Piece", level).At(0, -4).Look({.size = {1, 2}, .order = 5}).Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* piece = object.Add<ItemDrag_Point_Lv120>();
    piece->itemStep = step;
    // More than the 0.4 between the sockets, so a tip on the near one has both in reach.
    piece->radius = 0.6f;
    piece->Point = Make("PieceTip", object).At(0, kTip).go();
    piece->itemTargets = nearFirst ? std::vector<eng::Ref<ItemTarget_Point_Lv120>>{sockets[0], sockets[1]}
                                   : std::vector<eng::Ref<ItemTarget_Point_Lv120>>{sockets[1], sockets[0]};
    step->itemDrag_Veks.emplace_back(piece);
}

// Runs before every case but registers only once. The lambdas fix the flag, since a scene's
// builder is handed just the scene.
void RegisterSockets() {
    static bool done = false;
    if (done) return;
    done = true;
    SceneRegistry::Register(kNearFirst, SceneKind::TestFixture, [](eng::Scene&) { BuildSockets(true); });
    SceneRegistry::Register(kFarFirst, SceneKind::TestFixture, [](eng::Scene&) { BuildSockets(false); });
}

// The socket names double as the start of the pipe names and of the test names.
struct Case {
    const char* scene;
    const char* taken;
    const char* free;
};

class Lv120Sockets : public StepDragPlay, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        RegisterSockets();
        StartLevel(GetParam().scene);
    }
};

TEST_P(Lv120Sockets, TheFirstFreeSocketOfTheListWithinReachTakesThePiece) {
    rt.StepFrames(3);
    // The held piece is scaled up a tenth: its tip lies 0.99 above the finger.
    input.PressObject("Piece").MoveTo({0, -2}).Wait(14).MoveTo(kNear - Vector2{0, kTip * 1.1f}).Wait(2).Release();
    PlayInput();
    rt.StepSeconds(0.4f);
    // The tip was let go on the near socket, 0 from it and 0.4 from the far one. In the second
    // case the far one must still win, which shows that the list's order decides.
    EXPECT_TRUE(Of<ItemTarget_Point_Lv120>(GetParam().taken)->isActive);
    EXPECT_FALSE(Of<ItemTarget_Point_Lv120>(GetParam().free)->isActive);
    EXPECT_TRUE(Shown(std::string(GetParam().taken) + "Pipe"));
    EXPECT_FALSE(Shown("Piece")) << "the piece became the socket's pipe";
    EXPECT_EQ(StepManager::index, 1) << "its step finished";
}

// The name function gives "NearFirst" and "FarFirst"; GoogleTest wants such names unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(Lists, Lv120Sockets,
                         ::testing::Values(Case{kNearFirst, "Near", "Far"}, Case{kFarFirst, "Far", "Near"}),
                         [](const auto& info) { return std::string(info.param.taken) + "First"; });

}  // namespace
