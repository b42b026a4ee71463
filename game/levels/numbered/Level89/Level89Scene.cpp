// "Level89": the star finder. Three pointers stand at the bottom, each with
// a little panda beside it, and three stars shine above, one in each
// pointer's colour. A pointer dragged turns to point at the finger; once
// all three point at their stars they lock, the pandas run off, the sky
// lights up and the level is won.
#include <cmath>
#include <string>

#include "Level89_AllPhase.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Pointer {
    Vector2 at;      // its centre, the point it turns about
    float startZ;    // its turn at the start, away from its star
    Vector2 star;    // what it must point at
    Color color;
};
const Pointer kPointers[] = {
    {{-3.2f, -2.6f}, 20, {-1.2f, 4.4f}, Color::FromBytes(235, 90, 90)},
    {{0, -3.6f}, -22, {-3.6f, 3.6f}, Color::FromBytes(90, 170, 240)},
    {{3.2f, -2.6f}, 28, {4.3f, 4.6f}, Color::FromBytes(250, 190, 60)},
};
constexpr Vector2 kNeedle{0.9f, 3.0f};

void BuildLevel89(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(40, 50, 90);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);
    auto* all = Controller<Level89_AllPhase>(level);
    all->clip = eng::AudioClips::Get("finish_sparkle");

    for (size_t i = 0; i < std::size(kPointers); ++i) {
        const Pointer& p = kPointers[i];
        const std::string n = std::to_string(i + 1);
        Make("Star" + n, level).At(p.star.x, p.star.y, 0.5f)
            .Look(Flat({1.2f, 1.2f}, p.color, -1, PlaceholderShape::Circle));
        auto object = Make("Pointer" + n, level).At(p.at).Rotate(p.startZ)
                          .Look({.size = kNeedle, .shape = PlaceholderShape::RoundedRectangle, .color = p.color,
                                 .label = "Arrow", .order = 2})
                          .Box();
        auto* piece = object.Add<Level89_DragDrop>();
        piece->touch = object.Add<TouchSpriteRenderer>();
        piece->directCorrect = {p.star.x - p.at.x, p.star.y - p.at.y, 0};
        Make("Tip" + n, object).At(0, kNeedle.y / 2 - 0.2f, -0.01f)
            .Look(Flat({0.5f, 0.5f}, Color(1, 1, 1, 0.9f), 3, PlaceholderShape::Circle));
        piece->trfPanda = Make("Panda" + n, level).At(p.at.x + 0.9f, p.at.y - 1.3f, 0.2f)
                              .Look(Flat({0.8f, 0.8f}, Color::FromBytes(245, 245, 245), 1, PlaceholderShape::Circle))
                              .go();
        all->dragDrops.emplace_back(piece);
    }
    all->trfAnim = Make("SkyLit", level).At(0, 0.2f, 0.8f).Hidden()
                       .Look(Flat({10.8f, 6.0f}, Color(1, 0.95f, 0.6f, 0.25f), -3, PlaceholderShape::Ellipse))
                       .go();
}

}  // namespace

void RegisterScenes_Level89() { SceneRegistry::Register("Level89", SceneKind::Numbered, BuildLevel89); }
