// Level 12: a house with a door and a carpet. Two screens on one container,
// run by the multi-phase framework (no controller of its own):
//   1. in front of the house: lift the carpet (it lies half under the
//      door), take the key hidden under it, put it in the lock, open the
//      door;
//   2. inside: bring the dog, the cat and the duck onto the carpet.
// Each screen's phase handler watches its touches; the screen's task is
// reported when the last of them is switched off.
#include <string>

#include "engine/render/Placeholder.h"
#include "engine/render/SpriteMask.h"
#include "game/core/ItemGame.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level12/Level12_CarpetHandler.h"
#include "game/levels/numbered/Level12/Level12_DoorHandler.h"
#include "game/levels/numbered/Level12/Level12_ItemPlaySound.h"
#include "game/toolkit/DragDropNormal.h"
#include "game/core/LevelControl.h"
#include "game/toolkit/LevelMultiPhasesController.h"
#include "game/toolkit/PhaseHandler.h"
#include "game/toolkit/TouchItemRequirment.h"

namespace {

using namespace kit;
using eng::Color;
using eng::PlaceholderShape;

constexpr float kScreenSpacing = -14.5f;  // phase i sits at x = 14.5 * i

// A drag item onto `slot` (a 2 x 2 window around the slot), back home on a
// miss; its bridge is returned.
TouchSpriteRenderer* DragOntoSlot(ObjectBuilder& object, eng::Transform* slot, int order) {
    auto* touch = object.Add<TouchSpriteRenderer>();
    auto* item = object.Add<DragDropNormal>();
    item->touch = touch;
    item->render = object.sprite();
    item->trfDrop = slot;
    item->sizeDrop = {2, 2};
    item->offsetDrop = {-1, -1};
    item->localPositionDrop = slot->localPosition();
    item->LayerDrag = 20;
    item->LayerDrop = order;
    item->IsMoveBegin = true;
    return touch;
}

void BuildLevel12(eng::Scene&) {
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 90, .TimeDone = 1, .IsReduceLive = false}, cam);

    auto container = Make("Phases", level).At(0, 0);
    auto* phases = container.Add<LevelMultiPhasesController>();
    phases->transPhaseContainer = container.transform();
    phases->distanceBetweenPhases = kScreenSpacing;
    phases->timeTransitionPhases = 1.0f;

    // ---- screen 1: in front of the house ----
    auto outside = Make("Screen1_Outside", container).At(0, 0);
    outside.Add<ItemGame>();
    Make("Sky", outside).Look(Flat({11.4f, 20.0f}, Color::FromBytes(170, 215, 245), -100));
    Make("Ground", outside).At(0, -6.4f).Look(Flat({11.4f, 7.0f}, Color::FromBytes(120, 185, 90), -95));
    Make("House", outside).At(0, 0.4f).Look(Flat({8.4f, 7.0f}, Color::FromBytes(240, 210, 160), -90));
    Make("Roof", outside).At(0, 5.0f).Look(Flat({9.6f, 2.4f}, Color::FromBytes(190, 70, 60), -89));
    Make("Window", outside).At(-2.8f, 1.6f).Look(Flat({1.6f, 1.6f}, Color::FromBytes(150, 200, 240), -88));

    // The doorway behind the door: dark inside, the carpet of the house
    // showing once the door is open.
    eng::Transform* doorOpen = Make("DoorOpen", outside).At(0, -0.6f).Look(Flat({2.6f, 4.6f}, Color::FromBytes(70, 50, 40), -85)).Hidden();
    Make("DoorLeaf", doorOpen).At(-1.9f, 0).Look(Flat({0.6f, 4.6f}, Color::FromBytes(150, 90, 50), -84));
    eng::Transform* carpetInHouse = Make("CarpetInHouse", outside).At(0, -2.4f).Look(Flat({2.0f, 0.5f}, Color::FromBytes(200, 60, 80), -80));
    auto doorObject = Make("Door", outside).At(0, -0.6f)
                          .Look({.size = {2.6f, 4.6f}, .shape = PlaceholderShape::Rectangle, .color = Color::FromBytes(150, 90, 50), .label = "Door", .order = -70})
                          .Box();
    eng::Transform* lock = Make("Lock", outside).At(0.9f, -0.8f).Look(Flat({0.45f, 0.6f}, Color::FromBytes(230, 190, 60), -60, PlaceholderShape::RoundedRectangle));

    // The carpet's far end lies under the door: a mask on the sill hides it.
    auto sill = Make("DoorSill", outside).At(0, -2.6f);
    auto* sillMask = sill.Add<eng::SpriteMask>();
    sillMask->SetSprite(eng::Placeholder::MakeSprite("sill", {2.6f, 0.6f}, PlaceholderShape::Rectangle));
    auto keyObject = Make("Key", outside).At(0.8f, -3.6f)
                         .Look({.size = {0.9f, 0.5f}, .color = Color::FromBytes(230, 190, 60), .label = "Key", .order = 2})
                         .Box();
    auto carpetObject = Make("Carpet", outside).At(0, -3.4f)
                            .Look({.size = {3.4f, 1.6f}, .color = Color::FromBytes(200, 60, 80), .label = "Carpet", .order = 5})
                            .Box();
    carpetObject.sprite()->SetMaskInteraction(eng::SpriteMaskInteraction::VisibleOutsideMask);
    // Where the carpet goes shows the carpet, clear of the HUD's corner buttons.
    eng::Transform* carpetSpot = Make("CarpetSpot", outside).At(-2.0f, -5.0f);
    ShowsWhatItTakes(carpetSpot, *carpetObject.go());

    TouchSpriteRenderer* carpetTouch = DragOntoSlot(carpetObject, carpetSpot, 5);
    auto* carpet = carpetObject.Add<Level12_CarpetHandler>();
    carpet->touch = carpetTouch;
    carpet->itemSpriteRenderer = carpetObject.sprite();
    carpet->mask = sillMask;

    TouchSpriteRenderer* keyTouch = DragOntoSlot(keyObject, lock, 8);

    auto* doorTouch = doorObject.Add<TouchSpriteRenderer>();
    auto* opener = doorObject.Add<TouchItemRequirment>();
    opener->touch = doorTouch;
    opener->requirments = {keyTouch};
    opener->trfHide = {keyObject.go(), lock->gameObject()};
    auto* door = doorObject.Add<Level12_DoorHandler>();
    door->touch = doorTouch;
    door->transDoorOpen = doorOpen;
    door->transCarpetInHouse = carpetInHouse;
    door->sprDoorClose = doorObject.sprite();

    // ---- screen 2: inside the house ----
    auto inside = Make("Screen2_Inside", container).At(-kScreenSpacing, 0);
    inside.Add<ItemGame>();
    Make("RoomWall", inside).Look(Flat({11.4f, 20.0f}, Color::FromBytes(245, 230, 200), -100));
    Make("Floor", inside).At(0, -6.4f).Look(Flat({11.4f, 6.8f}, Color::FromBytes(190, 140, 95), -95));
    Make("RoomWindow", inside).At(0, 3.6f).Look(Flat({3.0f, 2.2f}, Color::FromBytes(150, 200, 240), -90));
    Make("RoomCarpet", inside).At(0, -4.6f)
        .Look(Flat({.size = {7.0f, 2.6f}, .color = Color::FromBytes(200, 60, 80), .order = -80}));
    struct Pet {
        const char* name;
        eng::Vector2 home, spot;
        Color color;
    };
    const Pet pets[] = {
        {"Dog", {-3.4f, 2.4f}, {-2.2f, -4.4f}, Color::FromBytes(170, 120, 70)},
        {"Cat", {0, 3.2f}, {0, -4.4f}, Color::FromBytes(250, 160, 60)},
        {"Duck", {3.4f, 2.4f}, {2.2f, -4.4f}, Color::FromBytes(250, 220, 60)},
    };
    std::vector<eng::Ref<TouchSpriteRenderer>> petTouches;
    for (const Pet& p : pets) {
        eng::Transform* spot = Make(std::string(p.name) + "Spot", inside).At(p.spot)
                                   .Look(Flat({1.6f, 0.3f}, Color(1, 1, 1, 0.35f), -79, PlaceholderShape::Ellipse));
        auto pet = Make(p.name, inside).At(p.home)
                       .Look({.size = {1.6f, 1.6f}, .shape = PlaceholderShape::Circle, .color = p.color, .order = 6})
                       .Box();
        TouchSpriteRenderer* touch = DragOntoSlot(pet, spot, 6);
        pet.Add<Level12_ItemPlaySound>()->touch = touch;
        petTouches.emplace_back(touch);
    }

    // ---- the phases ----
    phases->transPhases = {outside.transform(), inside.transform()};
    auto* frontPhase = Make("Phase1", outside).Add<PhaseHandler>();
    frontPhase->levelMultiPhases = phases;
    frontPhase->touchSprites = {carpetTouch, keyTouch, doorTouch};
    // Through the door: the hint moves on to the pets.
    frontPhase->Events.AddListener([] {
        if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    });
    auto* roomPhase = Make("Phase2", inside).Add<PhaseHandler>();
    roomPhase->levelMultiPhases = phases;
    roomPhase->touchSprites = petTouches;
    level->itemGames = {outside.go()->GetComponent<ItemGame>(), inside.go()->GetComponent<ItemGame>()};
}

}  // namespace

void RegisterScenes_Level12() { SceneRegistry::Register("Level12", SceneKind::Numbered, BuildLevel12); }
