// "Level62": the face. A sad face waits for its eyes, nose and bow; drag
// each piece onto its faint outline. With the last one in place the sad
// mouth turns into a smile and the level is won.
#include <string>

#include "Level62_TrackDoneItem_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

struct Piece {
    const char* name;
    const char* caption;  // what a player calls it
    Vector2 place;  // world
    Vector2 start;  // world
    Vector2 size;   // its touch box
    Vector2 drawn;  // its picture and its place's, wide enough for its name to read across it
    float angle;
    bool localGoal;  // the settle aims at the place's local position
    Color color;
};
const Piece kPieces[] = {
    {"EyeLeft", "Eye", {-1.0f, 3.3f}, {-3.4f, -3.0f}, {1.1f, 1.1f}, {1.1f, 1.1f}, 15, true, Color::FromBytes(60, 90, 170)},
    {"EyeRight", "Eye", {1.0f, 3.3f}, {-1.1f, -4.6f}, {1.1f, 1.1f}, {1.1f, 1.1f}, -20, false, Color::FromBytes(60, 90, 170)},
    {"Nose", "Nose", {0.0f, 2.1f}, {1.2f, -3.0f}, {1.0f, 1.0f}, {1.3f, 1.0f}, 30, true, Color::FromBytes(220, 120, 90)},
    {"Bow", "Bow", {1.9f, 5.0f}, {3.4f, -4.6f}, {1.6f, 0.9f}, {1.6f, 0.9f}, -10, false, Color::FromBytes(210, 60, 120)},
};

void BuildLevel62(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(240, 228, 210);
    EmojiControl* emoji = Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Head", level).At(0, 2.6f).Look(Flat({5.4f, 5.4f}, Color::FromBytes(250, 210, 160), -10,
                                               PlaceholderShape::Ellipse));
    auto sad = Make("SadMouth", level).At(0, 0.9f)
                   .Look(Flat({1.8f, 0.4f}, Color::FromBytes(120, 60, 60), -5, PlaceholderShape::RoundedRectangle));
    auto happy = Make("HappyMouth", level).At(0, 0.9f).Hidden()
                     .Look(Flat({2.2f, 0.8f}, Color::FromBytes(220, 60, 60), -5, PlaceholderShape::Ellipse));

    auto* tracker = Controller<Level62_TrackDoneItem_H>(level);
    tracker->sadMouth = sad.go();
    tracker->happyMouth = happy.go();
    tracker->emoji = emoji;

    for (const Piece& p : kPieces) {
        const std::string name = p.name;
        auto place = Make(name + "Place", level).At(p.place)
                         .Look(Flat(p.drawn, Faint(p.color), -8, PlaceholderShape::Ellipse));
        auto object = Make(name, level).At(p.start).Rotate(p.angle)
                          .Look({.size = p.drawn, .shape = PlaceholderShape::Ellipse, .color = p.color, .label = p.caption,
                                 .order = 2})
                          .Box(p.size);
        auto* piece = Task<DragDropOneToOneReset_H>(level, object);
        piece->trfDrop = place.transform();
        piece->render = object.sprite();
        piece->touch = TouchOf(piece);
        piece->col = object.go()->GetComponent<eng::Collider2D>();
        piece->distanceX = 0.6f;
        piece->distanceY = 0.6f;
        piece->isNewCheck = p.localGoal;
        tracker->itemGames.emplace_back(piece);
    }
}

}  // namespace

void RegisterScenes_Level62() { SceneRegistry::Register("Level62", SceneKind::HSeries, BuildLevel62); }
