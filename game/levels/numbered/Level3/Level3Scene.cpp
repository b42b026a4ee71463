// Level 3: the toys drop onto the floor in a heap; the player packs each
// onto its marked spot in the open box, then the lid slides over and shuts.
#include <string>
#include <vector>

#include "engine/kit/WordsOf.h"
#include "engine/audio/AudioClips.h"
#include "engine/render/Camera.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level3/Level107New_AllPhase.h"
#include "game/levels/numbered/Level3/Level107New_DragDrop.h"

namespace {

struct Item {
    const char* name;
    eng::Vector2 size;
    eng::PlaceholderShape shape;
    eng::Vector2 spot;  // world place in the box
    eng::Color color;   // one of its own, which its spot shows too
    float fallX;        // where along the floor its fall is centred
};

// The floor the items drop onto: each lands within 1.5 of its own point of
// the floor (its fall's centre), and starts 14 above it, out of sight: high
// enough that the tallest item waits wholly above the screen's top (y 9.6),
// and low enough that the heap stays clear of the box. The points spread the
// heap along the floor, so that no item lies wholly under the others.
constexpr eng::Vector2 kFloor{0, -3.0f};
// The box: its lid closes 1.23 above the box object, where the box's body is.
constexpr eng::Vector2 kBox{0, 1.77f};

// Small enough that the heap leaves a part of every item in view; each spot
// is tinted its item's colour besides. The widest fall at either end of the
// floor, the last (drawn on top) in the middle.
const std::vector<Item> kItems = {
    {"Sweater", {2.4f, 1.7f}, eng::PlaceholderShape::RoundedRectangle, {-1.9f, 4.4f}, eng::Color::FromBytes(100, 220, 150), -2.6f},
    {"Book", {1.6f, 2.0f}, eng::PlaceholderShape::Rectangle, {2.2f, 4.3f}, eng::Color::FromBytes(80, 130, 230), 2.6f},
    {"Shoes", {2.0f, 1.1f}, eng::PlaceholderShape::RoundedRectangle, {-1.9f, 1.5f}, eng::Color::FromBytes(230, 100, 90), -1.3f},
    {"Ball", {1.2f, 1.2f}, eng::PlaceholderShape::Circle, {0.6f, 1.6f}, eng::Color::FromBytes(250, 200, 60), 1.3f},
    {"Teddy", {1.3f, 1.7f}, eng::PlaceholderShape::Ellipse, {2.7f, 1.6f}, eng::Color::FromBytes(200, 130, 230), 0.0f},
};

void BuildLevel3(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = eng::Color::FromBytes(200, 224, 236);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);

    Make("Carpet", level).At(0, -5.2f).Look(Flat({.size = {10.8f, 8.8f}, .shape = eng::PlaceholderShape::Rectangle,
                                            .color = eng::Color::FromBytes(150, 180, 120), .order = -10}));
    auto box = Make("Box", level).At(kBox);
    Make("BoxBody", box).At(0, Level107New_AllPhase::kLidDownY)
        .Look({.size = {7.6f, 5.6f}, .color = eng::Color::FromBytes(176, 128, 80), .label = "", .order = -8});
    // The open box's caption on its inside, where it reads.
    Make("BoxInside", box).At(0, Level107New_AllPhase::kLidDownY)
        .Look({.size = {7.1f, 5.1f}, .color = eng::Color::FromBytes(222, 190, 150), .label = "Box", .order = -7});
    auto lid = Make("BoxCover", box).At(-11, 2.6f)
                   .Look({.size = {7.8f, 5.8f}, .color = eng::Color::FromBytes(150, 104, 60), .label = "Lid", .order = 5});

    auto* phase = Controller<Level107New_AllPhase>(level);
    phase->trfBoxCover = lid.transform();
    phase->clipThrow2 = eng::AudioClips::Get("put_object_soft");
    phase->clipWood = eng::AudioClips::Get("put_object");

    auto floor = Make("Floor", level).At(kFloor);
    for (const Item& item : kItems) {
        const std::string name = item.name;
        auto spot = Make(name + "Spot", level).At(item.spot).Look(
            {.size = item.size, .shape = item.shape, .color = eng::Color(0.86f, 0.76f, 0.62f, 1), .label = eng::kit::WordsOf(name),
             .order = -6});
        auto fall = Make(name + "Fall", floor).At(item.fallX, 0);
        auto* drag = Tool<Level107New_DragDrop>(
            Make(name, fall).At(0, Level107New_AllPhase::kDropHeight).Look({.size = item.size, .shape = item.shape, .color = item.color}));
        // Its spot is tinted the item's colour, so the item is found by its
        // colour even where the heap covers its name.
        ShowsWhatItTakes(spot.transform(), *drag->gameObject(), {0, 0}, 0.45f);
        TouchSpriteRenderer* touch = TouchOf(drag);
        drag->posDrop = {item.spot.x - kFloor.x - item.fallX, item.spot.y - kFloor.y, 0};
        touch->ActiveFalse();  // switched on when it lands
        phase->touchCheckes.emplace_back(touch);
    }
}

}  // namespace

void RegisterScenes_Level3() { SceneRegistry::Register("Level3", SceneKind::Numbered, BuildLevel3); }
