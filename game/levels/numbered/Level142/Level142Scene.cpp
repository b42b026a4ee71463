// "Level142": the nut sort. Six tubes in two rows of three; five hold a
// mixed stack and the last one starts empty, which gives the first moves
// room. Tap a tube to lift its top nut, tap another to drop it there.
#include <string>
#include <vector>

#include "Level142_AllPhase.h"
#include "Level142_Coc.h"
#include "Level142_Nuts.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "game/kit/LevelKit.h"
#include "game/kit/NameTag.h"
#include "game/core/SceneRegistry.h"

namespace {

using namespace kit;
using eng::Color;
using eng::Vector2;
using Nut = Level142_TypeNut;

constexpr Nut G = Nut::Green, B = Nut::Blue, P = Nut::Pink, O = Nut::Orange, U = Nut::Purple;

Color NutColor(Nut n) {
    switch (n) {
        case Nut::Green: return Color::FromBytes(90, 196, 96);
        case Nut::Blue: return Color::FromBytes(70, 126, 232);
        case Nut::Pink: return Color::FromBytes(244, 120, 178);
        case Nut::Orange: return Color::FromBytes(246, 150, 48);
        case Nut::Purple: return Color::FromBytes(150, 84, 210);
    }
    return Color::white();
}

struct Tube {
    Vector2 at;
    std::vector<Nut> nuts;  // bottom first
};
// Solvable in nine moves; moving the green pair of tube 3 into the empty
// tube first leaves no move at all. The lower row stands clear of the
// HUD's corner buttons.
const Tube kTubes[] = {
    {{-3.4f, 1.7f}, {B, G, O, O}},
    {{0.0f, 1.7f}, {O, O, P, P}},
    {{3.4f, 1.7f}, {B, B, G, G}},
    {{-3.4f, -4.0f}, {U, U, U, P}},
    {{0.0f, -4.0f}, {G, B, P, U}},
    {{3.4f, -4.0f}, {}},
};
constexpr int kLayerCoc = 2;
constexpr Vector2 kNutSize{1.5f, 0.85f};
constexpr Vector2 kTubeBox{2.6f, 5.6f};
constexpr float kTubeBoxY = 1.0f;  // the box reaches up to the lifted nut

void BuildLevel142(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(52, 62, 92);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 150, .TimeDone = 1.5f, .IsReduceLive = false}, cam);
    auto* board = Controller<Level142_AllPhase>(level);

    Make("Title", level).At(0, 5.4f).Look({.size = {9.0f, 0.9f}, .color = Color::FromBytes(72, 84, 122),
                                          .label = "Sort the nuts by colour", .order = -9});

    for (size_t t = 0; t < std::size(kTubes); ++t) {
        const Tube& tube = kTubes[t];
        const std::string n = std::to_string(t + 1);
        auto object = Make("Tube" + n, level).At(tube.at);
        Make("Glass" + n, object).At(0, 0.45f).Look(Flat({.size = {1.8f, 4.4f}, .color = Color::FromBytes(196, 214, 232),
                                                      .order = 0}));
        Make("Base" + n, object).At(0, -1.75f).Look(Flat({.size = {2.2f, 0.35f}, .shape = eng::PlaceholderShape::Rectangle,
                                                      .color = Color::FromBytes(120, 130, 150), .order = 1}));
        // The nuts fill the glass: the tube's name stands just above it.
        NameTag(object, "Tube", {0, 2.95f}, 1);
        auto* box = object.go()->AddComponent<eng::BoxCollider2D>();
        box->SetSize(kTubeBox);
        box->SetOffset({0, kTubeBoxY});
        auto* coc = object.Add<Level142_Coc>();
        coc->LayerCoc = kLayerCoc;
        for (size_t i = 0; i < tube.nuts.size(); ++i) {
            const float fi = static_cast<float>(i);
            auto nut = Make("Nut" + n + "_" + std::to_string(i + 1), object)
                           .At(0, fi - 1, 0.4f - 0.1f * fi)
                           .Look(Flat({.size = kNutSize, .shape = eng::PlaceholderShape::Ellipse,
                                  .color = NutColor(tube.nuts[i]), .order = kLayerCoc}));
            Make("Hole", nut).Look(Flat({.size = {0.5f, 0.3f}, .shape = eng::PlaceholderShape::Ellipse,
                                    .color = Color(0, 0, 0, 0.35f), .order = kLayerCoc}));
            auto* script = nut.Add<Level142_Nuts>();
            script->TypeNut = tube.nuts[i];
            coc->Nuts.emplace_back(script);
        }
        board->cocs.emplace_back(coc);
    }

    auto burst = Make("StuckEffect", level).At(0, -1.6f, -1);
    auto* effect = burst.Add<eng::ParticleSystem>();
    effect->playOnAwake = false;
    effect->loop = false;
    effect->duration = 0.6f;
    effect->startLifetime = 0.7f;
    effect->startSpeed = 6;
    effect->startSize = 0.35f;
    effect->startColor = Color::FromBytes(255, 230, 120);
    effect->rateOverTime = 0;
    effect->bursts = {{0, 40}};
    effect->fadeOut = true;
    board->effect = effect;
}

}  // namespace

void RegisterScenes_Level142() { SceneRegistry::Register("Level142", SceneKind::Numbered, BuildLevel142); }
