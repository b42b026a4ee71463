// "Level176": tidying into the bin. The bin's pedal opens and shuts its
// lid with a tap; the paper ball goes into the bin, then the banana peel,
// which wins. The lid is only for show: the bin takes rubbish either way.
// The screen is 10.8 x 19.2 world units; everything touched stays between
// the HUD at the top and the corner buttons.
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/levels/step_drag/Level176/OnOffThungRac_Lv176.h"
#include "game/levels/step_drag/common/ItemTargetBox.h"
#include "game/levels/step_drag/common/StepSceneKit.h"
#include "game/toolkit/ItemStep.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kBinAt{0, 1.0f};
// The arm's place holder: the arm's two fixed local places land beside the bin.
constexpr Vector2 kArmFrameAt{5.0f, -4.9f};

void BuildLevel176(eng::Scene&) {
    const step_kit::StepScene s = step_kit::MakeStepScene(Color::FromBytes(220, 230, 240), 60);
    Make("Caption", s.level).At(0, 6.4f)
        .Look({.size = {8.4f, 1.2f}, .color = Color(1, 1, 1, 0.6f), .label = "Put the rubbish in the bin", .order = -5});

    auto bin = Make("Bin", s.level).At(kBinAt)
                   .Look({.size = {2.8f, 3.4f}, .color = Color::FromBytes(90, 140, 110), .label = "Bin", .order = 1});
    auto lidHome = Make("LidHome", bin).At(0, 1.9f);
    auto lid = Make("Lid", lidHome).Look(Flat({3.2f, 0.5f}, Color::FromBytes(60, 100, 80), 5));
    auto frame = Make("PedalFrame", s.level).At(kArmFrameAt);
    auto arm = Make("PedalArm", frame).At(OnOffThungRac_Lv176::kOffAt.x, OnOffThungRac_Lv176::kOffAt.y, OnOffThungRac_Lv176::kOffAt.z)
                   .Look(Flat({1.0f, 0.3f}, Color::FromBytes(60, 60, 60), 3));
    auto pedal = Make("Pedal", s.level).At(kBinAt + Vector2{0, -2.4f})
                     .Look({.size = {1.6f, 1.0f}, .color = Color::FromBytes(70, 70, 70), .label = "Pedal", .order = 4}).Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* sw = pedal.Add<OnOffThungRac_Lv176>();
    sw->target = lid.go();
    sw->anim = arm.go();

    // Both go in at one mouth; their marks stand side by side in it, so each
    // reads.
    const struct {
        const char* name;
        const char* label;
        Vector2 rest;
        Color color;
        float markX;
    } rubbish[] = {{"Paper", "Paper", {-3.2f, -4.4f}, Color::FromBytes(245, 245, 240), -0.65f},
                   {"Peel", "Peel", {3.2f, -4.4f}, Color::FromBytes(240, 210, 80), 0.65f}};
    for (const auto& r : rubbish) {
        ItemStep* step = step_kit::AddStep(s, std::string("Step") + r.name);
        auto* mouth = Make(std::string(r.name) + "Mouth", bin).At(0, 0.6f).Add<ItemTargetBox>();
        step_kit::DropItem(step, s, r.name, r.rest, {.size = {1.4f, 1.4f}, .shape = PlaceholderShape::Circle, .color = r.color,
                                                      .label = r.label, .order = 8},
                           mouth, 1.0f);
        if (eng::Transform* mark = mouth->transform()->Find(std::string("Takes") + r.name)) {
            mark->SetLocalPosition({r.markX, 0, 0});
            mark->SetLocalScale({0.85f, 0.85f, 1});
        }
    }
}

}  // namespace

void RegisterScenes_Level176() { SceneRegistry::Register("Level176", SceneKind::StepDrag, BuildLevel176); }
