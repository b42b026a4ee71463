// "Level39": dress the snowman. Six things lie in the snow below him: the
// hat, the scarf, the carrot nose and the buttons each go to their faint
// outline on him; the sock and the fish belong nowhere, and letting one go
// is a wrong action. Dressed, the odd things shrink away, the sun and the
// sled slide in and a child comes running.
#include <string>

#include "Level39_AllPhase.h"
#include "Level39_DragDrop.h"
#include "engine/audio/AudioClips.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// A decoy leaves place at its default; its pass through the build loop ends before place is read.
struct Thing {
    const char* name;
    Vector2 start;
    Vector2 size;
    PlaceholderShape shape;
    Color color;
    bool decoy;
    Vector2 place{};  // on the snowman (world)
};
// The things lie in three columns, 3 apart, and two rows, 1.5 apart. With touch boxes 1.4 high the
// rows keep a gap of only 0.1, so a taller box or closer rows would make them overlap.
const Thing kThings[] = {
    {"Hat", {-3, -3.6f}, {1.6f, 1.0f}, PlaceholderShape::Rectangle, Color::FromBytes(50, 50, 60), false, {0, 5.45f}},
    {"Sock", {0, -3.6f}, {0.9f, 1.3f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(200, 90, 160), true},
    {"Scarf", {3, -3.6f}, {2.0f, 0.5f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(220, 50, 50), false,
     {0, 3.25f}},
    {"Fish", {-3, -5.1f}, {1.5f, 0.8f}, PlaceholderShape::Ellipse, Color::FromBytes(120, 170, 210), true},
    {"Nose", {0, -5.1f}, {1.0f, 0.4f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(245, 140, 40), false,
     {0.45f, 4.2f}},
    {"Buttons", {3, -5.1f}, {0.5f, 1.5f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(40, 40, 40), false,
     {0, 1.4f}},
};
// One press area for all six things, so that thin ones such as the nose, 0.4 high, are still easy
// to pick up.
constexpr Vector2 kTouchBox{1.4f, 1.4f};
// Level39_DragDrop uses half of this on each axis: the nose, with its place at (0.45, 4.2), is
// accepted from x -0.35 to 1.25 and from y 3.4 to 5.0.
constexpr Vector2 kDropBox{1.6f, 1.6f};
constexpr int kHeldOrder = 10;

void BuildLevel39(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(190, 215, 240);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 2.5f, .IsReduceLive = true}, cam);
    auto* ctrl = Controller<Level39_AllPhase>(level);
    ctrl->clip = eng::AudioClips::Get("finish_sparkle");

    // The orders stack the picture from the back: snow -10, body -6, head -5, outlines -1, sun and
    // sled 0, placed looks 1, loose things 2.
    Make("Snow", level).At(0, -5.2f, 1).Look(Flat({10.8f, 8.8f}, Color::FromBytes(245, 248, 252), -10));
    auto snowman = Make("Snowman", level).At(0, 0, 0.8f);
    Make("SnowmanBody", snowman).At(0, 1.4f).Look(Flat({3.4f, 3.4f}, Color::white(), -6, PlaceholderShape::Circle));
    Make("SnowmanHead", snowman).At(0, 4.2f).Look(Flat({1.9f, 1.9f}, Color::white(), -5, PlaceholderShape::Circle));

    for (const Thing& th : kThings) {
        auto item = Make(th.name, level).At(th.start)
                        .Look({.size = th.size, .shape = th.shape, .color = th.color, .order = 2})
                        .Box(kTouchBox);
        auto* touch = item.Add<TouchSpriteRenderer>();
        // A decoy never reaches Done when released, so as a task it could not be completed; only
        // the four real things are made through Task.
        auto* drag = th.decoy ? item.Add<Level39_DragDrop>() : Task<Level39_DragDrop>(level, item);
        drag->touch = touch;
        drag->render = item.sprite();
        drag->sizeDrop = kDropBox;
        drag->LayerDrag = kHeldOrder;
        drag->Level39 = ctrl;
        if (th.decoy) {
            ctrl->touchPhaseFail1.emplace_back(item.transform());
            // Skipping the rest leaves localPositionDrop empty, which is how the item's release
            // tells a decoy from a real thing.
            continue;
        }
        Make(std::string(th.name) + "Outline", level).At(th.place.x, th.place.y, 0.2f)
            .Look(Flat(th.size, Color(th.color.r, th.color.g, th.color.b, 0.25f), -1, th.shape));
        // Does two jobs: its position is the drop target while it is still hidden, and it is
        // switched on in place of the dragged item after a hit.
        drag->localPositionDrop = Make(std::string(th.name) + "Placed", level).At(th.place.x, th.place.y, 0.1f)
                                      .Look(Flat(th.size, th.color, 1, th.shape)).Hidden().transform();
        ctrl->touchPhase1.emplace_back(touch);
    }

    // The second phase waits off to the right; the child below the screen.
    const std::pair<const char*, Vector2> later[] = {{"Sun", {3.2f, 5.3f}}, {"Sled", {-2.8f, -2.2f}}};
    for (const auto& [name, at] : later) {
        // Compared as a std::string because name is a plain pointer, and == on two pointers would
        // compare addresses.
        const bool sun = std::string(name) == "Sun";
        // Only this parent is moved. The look below it already has its final offset, so when the
        // parent reaches x 0 the sun stands at x 3.2 and the sled at -2.8.
        auto obj = Make(name, level).At(14.5f, 0, 0.3f);
        Make(std::string(name) + "Look", obj).At(at)
            .Look(Flat({.size = sun ? Vector2{1.8f, 1.8f} : Vector2{2.6f, 0.8f},
                        .shape = sun ? PlaceholderShape::Circle : PlaceholderShape::RoundedRectangle,
                        .color = sun ? Color::FromBytes(255, 215, 60) : Color::FromBytes(170, 100, 50),
                        .order = 0}));
        ctrl->trfPhase2.emplace_back(obj.transform());
    }
    ctrl->trfCharacter = Make("Child", level).At(0, -12.5f, 0.3f)
                             .Look({.size = {1.8f, 2.4f}, .color = Color::FromBytes(250, 200, 160), .label = "Yay!",
                                    .order = 5})
                             .transform();
    // The finish sound follows the level's own done event, not the start of the second phase.
    level->EventDone.AddCall(*ctrl, &Level39_AllPhase::PlayFx);
}

}  // namespace

void RegisterScenes_Level39() { SceneRegistry::Register("Level39", SceneKind::Numbered, BuildLevel39); }
