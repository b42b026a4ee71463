// "Level106": the picture puzzle. Four pieces of a picture go each into its
// own quarter of the frame; the quarters show the piece's colour. Half a
// second after the last one a sparkle shows, and a second and a half later
// the level is won.
#include <string>

#include "Level106_DragDropItem_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kFrameAt{0, 2.3f};
constexpr Vector2 kPieceSize{2.2f, 2.2f};
constexpr int kStartOrder = 1;
constexpr int kDropOrder = 2;
constexpr int kDragOrder = 10;
// A quarter shows its piece's colour strongly enough to read on the frame.
constexpr float kPlaceAlpha = 0.7f;

struct Piece {
    const char* name;
    const char* caption;  // the part of the picture it is
    Vector2 place;  // world
    Vector2 start;  // world
    float angle;
    Color color;
};
const Piece kPieces[] = {
    {"PieceSky", "Sky", {-1.15f, 3.45f}, {-2.8f, -2.2f}, 12, Color::FromBytes(110, 170, 230)},
    {"PieceSun", "Sun", {1.15f, 3.45f}, {2.8f, -2.4f}, -10, Color::FromBytes(245, 200, 60)},
    {"PieceHill", "Hill", {-1.15f, 1.15f}, {-1.2f, -5.0f}, -8, Color::FromBytes(90, 170, 90)},
    {"PieceLake", "Lake", {1.15f, 1.15f}, {1.2f, -5.0f}, 15, Color::FromBytes(30, 70, 150)},  // deep, by the light sky
};

void BuildLevel106(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(232, 226, 240);
    Face();  // the tracker of this level shows no praise face
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    Make("Frame", level).At(kFrameAt)
        .Look(Flat({4.9f, 4.9f}, Color::FromBytes(140, 110, 80), -10, PlaceholderShape::RoundedRectangle));
    auto sparkle = Make("Sparkle", level).At(kFrameAt)
                       .Look(Flat({5.8f, 5.8f}, Color(1, 1, 0.7f, 0.45f), 4, PlaceholderShape::Ellipse));

    auto* outro = Controller<Level106_Outro_H>(level);
    outro->vfxDone = sparkle.go();

    auto pieces = Make("Pieces", level);
    for (const Piece& p : kPieces) {
        const std::string name = p.name;
        auto place = Make(name + "Place", level).At(p.place)
                         .Look(Flat({2.15f, 2.15f}, Faint(p.color, kPlaceAlpha), -8));
        auto object = Make(name, pieces).At(p.start).Rotate(p.angle)
                          .Look({.size = kPieceSize, .shape = PlaceholderShape::RoundedRectangle, .color = p.color,
                                 .label = p.caption, .order = kStartOrder})
                          .Box();
        auto* piece = Task<Level106_DragDropItem_H>(level, object);
        piece->SceneValues(object.sprite(), kDropOrder, kDragOrder, {0.6f, 0.6f});
        piece->trfDrop = place.transform();
        piece->_outro = outro;
        outro->itemGames.emplace_back(piece);
    }
}

}  // namespace

void RegisterScenes_Level106() { SceneRegistry::Register("Level106", SceneKind::HSeries, BuildLevel106); }
