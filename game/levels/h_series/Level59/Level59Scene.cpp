// "Level59": the dog fling. A dog sits on the lawn; grab it and throw it
// off to one side with a quick swipe. A slow let-go puts it back where it
// sat; a quick one sends it jumping off the screen, and the level is won.
#include "Level59_Dog_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

void BuildLevel59(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(190, 225, 245);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Lawn", level).At(0, -3.0f).Look(Flat({10.8f, 6.0f}, Color::FromBytes(120, 190, 100), -10));
    // Two arrows show the swipe either way.
    for (const float side : {-1.0f, 1.0f})
        Make(side < 0 ? "ArrowLeft" : "ArrowRight", level).At(side * 3.4f, 2.6f)
            .Look({.size = {1.8f, 1.6f}, .shape = PlaceholderShape::Rectangle,
                   .color = Color(1, 1, 1, 0.6f), .label = side < 0 ? "<<" : ">>", .order = -5});

    auto dog = Make("Dog", level).At(0, 0.5f)
                   .Look({.size = {2.4f, 2.0f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(190, 140, 90), .label = "dog", .order = 2})
                   .Box();
    auto* fling = Task<Level59_Dog_H>(level, dog);
    fling->touch = TouchOf(fling);
    fling->render = dog.sprite();
}

}  // namespace

void RegisterScenes_Level59() { SceneRegistry::Register("Level59", SceneKind::HSeries, BuildLevel59); }
