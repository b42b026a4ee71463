// "Level154": the snowman. The hat, the nose and the scarf go each onto its
// own place on the snowman (the place shows the piece faintly). Half a
// second after the last one the face shows love and snow sparkles; 1.5 s
// later the finished snowman slides in on its own screen and waves, and the
// end of its wave wins the level.
#include <string>

#include "Level154_DragDropItem_H.h"
#include "engine/animation/Animator.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr int kStartOrder = 3;
constexpr int kDropOrder = 4;
constexpr int kDragOrder = 10;
constexpr float kWaveSeconds = 1.0f;

struct Piece {
    const char* name;
    PlaceholderShape shape;
    Vector2 size;
    Vector2 place;  // world
    Vector2 start;  // world
    float angle;
    Color color;
};
const Piece kPieces[] = {
    {"Hat", PlaceholderShape::Rectangle, {1.4f, 1.1f}, {0, 5.0f}, {-2.6f, -3.0f}, 25, Color::FromBytes(50, 50, 60)},
    {"Nose", PlaceholderShape::Ellipse, {1.0f, 0.5f}, {0.4f, 3.8f}, {2.6f, -2.6f}, -30, Color::FromBytes(240, 130, 40)},
    {"Scarf", PlaceholderShape::RoundedRectangle, {2.2f, 0.6f}, {0, 3.0f}, {0.2f, -5.0f}, 20, Color::FromBytes(200, 50, 60)},
};

// The snowman's body: a head and two balls of snow.
void Snowman(eng::Transform* parent, const std::string& prefix) {
    Make(prefix + "Bottom", parent).At(0, 0.2f)
        .Look(Flat({3.4f, 3.0f}, Color::FromBytes(250, 250, 255), -10, PlaceholderShape::Circle));
    Make(prefix + "Middle", parent).At(0, 2.4f)
        .Look(Flat({2.4f, 2.2f}, Color::FromBytes(250, 250, 255), -9, PlaceholderShape::Circle));
    Make(prefix + "Head", parent).At(0, 3.9f)
        .Look(Flat({1.8f, 1.7f}, Color::FromBytes(250, 250, 255), -8, PlaceholderShape::Circle));
}

void BuildLevel154(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(190, 215, 240);
    EmojiControl* face = Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f, .IsReduceLive = false}, cam);

    auto play = Screen("PlayScreen", level);
    auto final = Screen("FinalScreen", level, Waiting{.x = Level154_Outro_H::kInFromX, .hidden = true});
    Snowman(play.transform(), "Snow");
    auto sparkle = Make("Sparkle", play).At(0, 2.6f)
                       .Look(Flat({5.0f, 6.4f}, Color(1, 1, 1, 0.45f), 6, PlaceholderShape::Ellipse));

    // The final screen: the dressed snowman waving its arm.
    Snowman(final.transform(), "Final");
    for (const Piece& p : kPieces)
        Make(std::string("Final") + p.name, final).At(p.place).Look(Flat(p.size, p.color, kDropOrder, p.shape));
    auto arm = Make("FinalArm", final).At(1.6f, 2.6f).Rotate(20)
                   .Look(Flat({1.6f, 0.2f}, Color::FromBytes(110, 75, 45), -7));
    auto* wave = final.Add<eng::Animator>();
    wave->AddState("wave", kWaveSeconds)
        .AddEvent(0.0f, [t = arm.transform()] {
            eng::Tween::LocalRotateTo(*t, {0, 0, 60}, kWaveSeconds / 2);
        })
        .AddEvent(kWaveSeconds / 2, [t = arm.transform()] {
            eng::Tween::LocalRotateTo(*t, {0, 0, 20}, kWaveSeconds / 2);
        })
        .AddEvent(kWaveSeconds, "DoneAction")
        .Then("still");
    wave->AddState("still", 1.0f, true);
    wave->SetEnabled(false);
    auto* action = final.Add<Level154_ActionDone_H>();
    level->itemGames.emplace_back(action);
    action->emoji = face;

    auto* outro = Controller<Level154_Outro_H>(level);
    outro->vfxDone = sparkle.go();
    outro->emoji = face;
    outro->currentPhase = play.go();
    outro->nextPhase = final.go();
    outro->actionDone_H = action;

    for (const Piece& p : kPieces) {
        const std::string name = p.name;
        auto place = Make(name + "Place", play).At(p.place)
                         .Look(Flat(p.size, Color(p.color.r, p.color.g, p.color.b, 0.3f), kDropOrder, p.shape));
        // Its own picture, shown once the piece is on.
        Make(name + "PlaceHint", place).Look(Flat(p.size, Color(p.color.r, p.color.g, p.color.b, 0.3f), -7, p.shape));
        place.sprite()->SetColor(p.color);
        auto* slot = place.Add<Level154_Target_H>();
        auto object = Make(name, play).At(p.start).Rotate(p.angle)
                          .Look({.size = p.size, .shape = p.shape, .color = p.color, .label = name, .order = kStartOrder})
                          .Box();
        auto* piece = Task<Level154_DragDropItem_H>(level, object);
        piece->SceneValues(object.sprite(), kDropOrder, kDragOrder, {0.6f, 0.5f});
        piece->trfDrop = slot;
        piece->_outro = outro;
        outro->itemGames.emplace_back(piece);
    }
}

}  // namespace

void RegisterScenes_Level154() { SceneRegistry::Register("Level154", SceneKind::HSeries, BuildLevel154); }
