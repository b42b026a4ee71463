// "Level57": the make-up box. The box opens and its things pop out around
// it; drag each onto its faint place on the dressing table. With all four
// in place the level is won.
#include <string>
#include <vector>

#include "MakeupBoxLevel57_H.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/levels/h_series/framework/DragDropOneToOne.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

// The things grow out of the box's centre, which is the world origin, so
// local and world places agree.
struct Thing {
    const char* name;
    Vector2 out;    // where it pops out to
    Vector2 place;  // on the table
    Vector2 size;
    bool localGoal;
    Color color;
};
const Thing kThings[] = {
    {"Lipstick", {-3.2f, -2.6f}, {-3.0f, 4.0f}, {0.9f, 1.8f}, true, Color::FromBytes(200, 40, 70)},
    {"Mirror", {-1.2f, -4.2f}, {-1.0f, 4.2f}, {1.6f, 1.6f}, false, Color::FromBytes(150, 200, 220)},
    {"Brush", {1.2f, -4.2f}, {1.0f, 4.0f}, {0.9f, 2.0f}, true, Color::FromBytes(160, 110, 70)},
    {"Perfume", {3.2f, -2.6f}, {3.0f, 4.1f}, {1.2f, 1.6f}, false, Color::FromBytes(190, 120, 210)},
};

void BuildLevel57(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 225, 230);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1.5f}, cam);

    Make("Table", level).At(0, 3.2f).Look(Flat({10.0f, 0.4f}, Color::FromBytes(150, 100, 80), -12));
    auto box = Make("MakeupBox", level)
                   .Look({.size = {3.2f, 2.2f}, .shape = PlaceholderShape::RoundedRectangle,
                          .color = Color::FromBytes(230, 130, 160), .label = "make-up box", .order = -6});
    auto* makeup = box.Add<MakeupBoxLevel57_H>();
    auto* anim = box.Add<eng::Animator>();
    anim->AddState("open", 0.8f).AddEvent(0.6f, "InitObject").Then("opened");
    anim->AddState("opened", 1.0f, true);
    makeup->animator = anim;

    for (const Thing& t : kThings) {
        const std::string name = t.name;
        auto place = Make(name + "Place", box).At(t.place)
                         .Look(Flat(t.size, Faint(t.color), -8, PlaceholderShape::RoundedRectangle));
        auto object = Make(name, box).At(t.out)
                          .Look(Flat(t.size, t.color, 2, PlaceholderShape::RoundedRectangle))
                          .Box();
        makeup->objects.emplace_back(object.Add<InitObject_H>());
        auto* item = Task<DragDropOneToOne>(level, object);
        item->touch = TouchOf(item);
        item->render = object.sprite();
        item->col = object.go()->GetComponent<eng::Collider2D>();
        item->trfDrop = place.transform();
        item->distanceX = 0.6f;
        item->distanceY = 0.6f;
        item->isNewCheck = t.localGoal;
    }
}

}  // namespace

void RegisterScenes_Level57() { SceneRegistry::Register("Level57", SceneKind::HSeries, BuildLevel57); }
