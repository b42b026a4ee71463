// "Level94": water the plant, a level of scene-kit components. The watering
// can is dragged over the wilted plant and let go there; the plant's
// trigger finds it, the flower opens, and a moment later the kit controller
// completes the level (no task is listed). A can let go anywhere else stays
// there, to be tried again.
#include "Level94_AllPhase.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "game/toolkit/components/ActiveObjectByIndex.h"
#include "game/toolkit/components/CheckTriggerObject.h"
#include "game/toolkit/components/DelayCallAction.h"
#include "game/toolkit/components/DragDropComponent.h"
#include "game/toolkit/components/LevelControllerBase.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;
using eng::Vector2;

constexpr Vector2 kCanAt{-2.8f, -4.6f};
constexpr Vector2 kPlantAt{1.6f, 1.4f};
constexpr float kBloomWait = 1.2f;

void BuildLevel94(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    cam->backgroundColor = Color::FromBytes(215, 235, 215);
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 45, .TimeDone = 1.5f}, cam);
    Controller<Level94_AllPhase>(level);
    auto* kit = Make("Kit", level).Add<LevelControllerBase>();
    kit->cam = cam;

    Make("Pot", level).At(kPlantAt.x, kPlantAt.y - 1.6f, 0.4f)
        .Look(Flat({2.0f, 1.4f}, Color::FromBytes(190, 100, 60), 0));
    auto plant = Make("Plant", level).At(kPlantAt).Look({.size = {1.6f, 2.4f}, .color = Color::FromBytes(150, 160, 90),
                                                         .label = "Water me", .order = 1})
                     .Box(Vector2{2.6f, 3.4f}).Trigger();
    auto* bloom = Make("Flower", level).At(kPlantAt.x, kPlantAt.y + 1.5f, -0.1f)
                      .Look(Flat({1.4f, 1.4f}, Color::FromBytes(240, 90, 150), 3, PlaceholderShape::Circle)).Hidden().go();
    auto* show = Make("Bloom", level).Add<ActiveObjectByIndex>();
    show->activeAtStart = false;
    show->objects = {bloom};

    auto can = Make("WateringCan", level).At(kCanAt).Look({.size = {2.0f, 1.7f}, .color = Color::FromBytes(80, 140, 210),
                                                           .label = "Can", .order = 5})
                   .Box().Body(eng::RigidbodyType2D::Kinematic);
    auto* drag = can.Add<DragDropComponent>();
    drag->minMaxX = {-4.5f, 4.5f};
    drag->minMaxY = {-6.2f, 5.6f};
    auto* check = plant.Add<CheckTriggerObject>();
    check->targetObject = can.transform();
    auto* timer = Make("Timer", level).Add<DelayCallAction>();
    timer->delay = kBloomWait;

    drag->endDragEvent.AddCall(*check, "CheckTriggerStatus");
    check->checkTriggerStatusSuccess.AddCall(*show, "ActiveObjectAtIndex", 0);
    check->checkTriggerStatusSuccess.AddCall(*timer, "StartDelay");
    check->checkTriggerStatusSuccess.AddListener(*drag, [d = eng::Ref<DragDropComponent>(drag)] {
        if (d) d->SetEnabled(false);
    });
    timer->onDelayComplete.AddCall(*kit, "CompletedLevel");
}

}  // namespace

void RegisterScenes_Level94() { SceneRegistry::Register("Level94", SceneKind::Numbered, BuildLevel94); }
