// "Level5": unpacking the laundry bag. The bag slides in; each tap on it
// throws the next cloth out onto the floor, and once empty it slides away.
// Each cloth then goes onto its hanger in the wardrobe.
//
// The clothes are the tasks, toolkit drag items waiting hidden and
// untouchable at their places until the bag throws them; Level5_Bag is the
// bag.
#include <string>
#include <vector>

#include "Level5_Bag.h"
#include "engine/audio/AudioClips.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/DropKit.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/DragDropNormal.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr float kBagWaitX = -14.5f, kBagY = -4.6f;

struct Cloth {
    const char* name;
    Vector2 place, hanger;
    float angle;
    Color color;
};
const Cloth kClothes[] = {
    {"Shirt", {-3.3f, 2.6f}, {-3.2f, -0.8f}, 20, Color::FromBytes(230, 90, 80)},
    {"Dress", {0, 3.0f}, {0, -0.8f}, -10, Color::FromBytes(200, 110, 220)},
    {"Socks", {3.3f, 2.6f}, {3.2f, -0.8f}, -25, Color::FromBytes(80, 170, 220)},
};

void BuildLevel5(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(245, 235, 220);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 60, .TimeDone = 1, .IsReduceLive = false}, cam);

    Caption(level, "Tap the bag, hang up the clothes");
    Make("Wardrobe", level).At(0, -0.8f).Look(Flat({10.4f, 3.0f}, Color::FromBytes(150, 100, 60), -40));
    Make("Rail", level).At(0, 0.5f).Look(Flat({10.0f, 0.15f}, Color::FromBytes(210, 210, 210), -39));

    auto bagObject = Make("Bag", level).At(kBagWaitX, kBagY)
                         .Look({.size = {3.4f, 2.8f}, .shape = PlaceholderShape::Ellipse,
                                .color = Color::FromBytes(170, 130, 80), .label = "Tap the bag", .order = 2})
                         .Box();
    auto glow = Make("BagGlow", bagObject).Look(Flat({3.9f, 3.3f}, Color::FromBytes(255, 240, 150), 1,
                                                     PlaceholderShape::Ellipse));
    auto material = eng::Material::Create("Effects/Opacity");
    glow.sprite()->SetSharedMaterial(material);
    eng::Transform* mouth = Make("BagMouth", bagObject).At(0, 1.0f);
    auto* bag = bagObject.Add<Level5_Bag>();
    bag->trfCenter = mouth;
    bag->mat = material;
    bag->clipThrow = eng::AudioClips::Get("pick_object_soft");
    bag->clipThrow2 = eng::AudioClips::Get("put_object_soft");

    for (const Cloth& c : kClothes) {
        eng::Transform* hanger = Make(std::string(c.name) + "Hanger", level).At(c.hanger)
                                     .Look(Flat({1.8f, 2.2f}, Faint(c.color), -30));
        auto object = Make(c.name, level).At(c.place).Rotate(c.angle)
                          .Look({.size = {1.8f, 2.2f}, .color = c.color, .label = c.name, .order = 6});
        auto* cloth = OntoSlot<DragDropNormal>(object, hanger, {.window = {1.8f, 2.2f}});
        level->itemGames.emplace_back(cloth);
        // Waiting in the bag: hidden and untouchable until it is thrown out.
        object.sprite()->SetEnabled(false);
        object.go()->GetComponent<eng::BoxCollider2D>()->SetEnabled(false);
        bag->trfCloths.emplace_back(object.transform());
    }
}

}  // namespace

void RegisterScenes_Level5() { SceneRegistry::Register("Level5", SceneKind::Numbered, BuildLevel5); }
