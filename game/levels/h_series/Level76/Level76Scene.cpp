// "Level76": the toy box. A second in, the box opens and its toys pop out
// around it; drag each toy onto its faint spot on the shelf. With all of
// them up the box closes, sparkles, the face beams, and two seconds later
// the level is won.
#include <string>

#include "Level76_Box_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The toys grow out of the box's centre, the world origin, so their local
// places and the shelf's agree.
struct Toy {
    const char* name;
    Vector2 out;    // where it pops out to
    Vector2 place;  // on the shelf
    Vector2 size;
    PlaceholderShape shape;
    Color color;
};
const Toy kToys[] = {
    {"Ball", {-3.2f, -2.8f}, {-3.0f, 3.9f}, {1.4f, 1.4f}, PlaceholderShape::Ellipse, Color::FromBytes(230, 80, 60)},
    {"Cube", {-1.1f, -4.4f}, {-1.0f, 3.9f}, {1.4f, 1.4f}, PlaceholderShape::Rectangle, Color::FromBytes(70, 140, 220)},
    {"Duck", {1.1f, -4.4f}, {1.0f, 3.9f}, {1.5f, 1.3f}, PlaceholderShape::Ellipse, Color::FromBytes(240, 200, 40)},
    {"Car", {3.2f, -2.8f}, {3.0f, 3.9f}, {1.6f, 1.1f}, PlaceholderShape::RoundedRectangle, Color::FromBytes(80, 170, 90)},
};

void BuildLevel76(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(225, 235, 245);
    EmojiControl* emoji = Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Shelf", level).At(0, 3.0f).Look(Flat({10.0f, 0.4f}, Color::FromBytes(150, 110, 80), -12));
    auto box = Make("ToyBox", level)
                   .Look({.size = {3.4f, 2.4f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(180, 120, 200), .label = "toy box", .order = -6});
    auto lid = Make("ToyBoxLid", box).At(0, 1.4f)
                   .Look(Flat({3.6f, 0.5f}, Color::FromBytes(140, 90, 160), -5, PlaceholderShape::RoundedRectangle));
    auto sparkle = Make("Sparkle", level).Hidden()
                       .Look(Flat({4.6f, 3.6f}, Color(1, 1, 0.7f, 0.5f), 4, PlaceholderShape::Ellipse));
    auto* boxTask = box.Add<Level76_Box_H>();
    level->itemGames.emplace_back(boxTask);
    boxTask->vfxClean = sparkle.go();
    boxTask->emojiControl = emoji;

    // Opening lifts the lid and pops the toys; closing puts the lid back.
    eng::Transform* lidT = lid.transform();
    auto* anim = box.Add<eng::Animator>();
    anim->AddBool("close");
    anim->AddState("open", 0.6f).AddEvent(0.0f, [lidT] { lidT->SetLocalPosition({0, 2.2f, 0}); })
        .AddEvent(0.4f, "InitObject").Then("opened");
    anim->AddState("opened", 1.0f, true);
    anim->AddState("close", 0.8f).AddEvent(0.3f, [lidT] { lidT->SetLocalPosition({0, 1.4f, 0}); })
        .AddEvent(0.7f, "ActiveVFX").Then("closed");
    anim->AddState("closed", 1.0f, true);
    anim->AddTransition("opened", "close").Bool("close", true);

    for (const Toy& t : kToys) {
        const std::string name = t.name;
        auto place = Make(name + "Place", box).At(t.place).Look(Flat(t.size, Faint(t.color), -8, t.shape));
        auto object = Make(name, box).At(t.out).Look(Flat(t.size, t.color, 2, t.shape)).Box();
        boxTask->objects.emplace_back(object.Add<InitObject_H>());
        auto* toy = Task<Level76_DragDropOneToOne_H>(level, object);
        toy->dropTarget = place.transform();
        toy->trackFill = boxTask;
        toy->distanceX = 0.6f;
        toy->distanceY = 0.6f;
        boxTask->itemGames.emplace_back(toy);
    }
}

}  // namespace

void RegisterScenes_Level76() { SceneRegistry::Register("Level76", SceneKind::HSeries, BuildLevel76); }
