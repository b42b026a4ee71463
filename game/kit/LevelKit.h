#pragma once
// The game's half of the scene-building kit (the engine's half is
// engine/kit/SceneKit.h, reachable through this namespace too). A level
// builder reads top to bottom like a scene file: one statement per object,
// its values, then the wiring of its event lists:
//
//   void BuildLevelNN(eng::Scene&) {
//       using namespace kit;
//       eng::Camera* cam = GameCamera();
//       Face();
//       LevelControl* level = LevelRoot({.TimePlay = 60}, cam);
//       auto* door = Task<LevelNN_Door>(level, Make("Door", level).At(0, 1).Look({.size = {2, 3}}).Box());
//       auto* key = Make("Key", level).At(-2, -3).Look({.size = {0.6f, 0.6f}, .order = 2}).Box()
//                       .Body(eng::RigidbodyType2D::Kinematic).Add<LevelNN_Key>();
//
//       TouchOf(door)->eventOnMouseUp.Subscribe(*door, &LevelNN_Door::OnTap);
//       level->EventDone.AddCall(*key, &LevelNN_Key::Hide);
//   }
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Component.h"
#include "engine/kit/SceneKit.h"
#include "game/core/Dialog.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"

class DialogManager;
namespace eng {
class AudioSource;
class Canvas;
class SpriteRenderer;
class Text;
class Transform;
}  // namespace eng
class EmojiControl;

namespace kit {

using namespace eng::kit;

// A flat look: the placeholder shape in its colour, with no caption.
inline Look Flat(Look look) {
    look.label = "";
    return look;
}
inline Look Flat(eng::Vector2 size, eng::Color color, int order,
                 eng::PlaceholderShape shape = eng::PlaceholderShape::Rectangle) {
    return Flat({.size = size, .shape = shape, .color = color, .order = order});
}

// The main camera of a level scene (orthographic size 9.6) with its CameraFit
// and the raycaster that gives scene colliders pointer events.
eng::Camera* GameCamera(float orthographicSize = 9.6f);

// The scene values of a level's controller.
struct LevelValues {
    float TimePlay = 60;
    float TimeDone = 1;
    bool IsReduceLive = false;
};
// The level root "LevelControl" with its controller.
LevelControl* LevelRoot(const LevelValues& values, eng::Camera* cam);

// The level's face "Emoji": EmojiControl with its animator (idle, triggers
// "Love" and "Angry").
EmojiControl* Face(const std::string& name = "Emoji");
// The same face drawn as a yellow disc of that size, placed at `at`.
EmojiControl* FaceAt(eng::Vector2 at, float size = 1.2f);

// A looping sound on the object with the clip of that name. A tool's own
// loop waits silent until the tool is held; `playsAtStart` is for the
// sounds that run from the start and only change their volume.
eng::AudioSource* LoopSound(eng::GameObject* object, const char* clip, bool playsAtStart = false);

// Makes the object a task of the level: its touch bridge, then the task
// script T, listed in the level's itemGames. Returns the script.
template <class T>
T* Task(LevelControl* level, eng::GameObject* object) {
    object->AddComponent<TouchSpriteRenderer>();
    T* task = object->AddComponent<T>();
    level->itemGames.emplace_back(task);
    return task;
}
// The level's controller: an object named after T under the level with the
// script T. An item game is listed in the level's itemGames unless `listed`
// is false (a controller whose tasks are its tools).
template <class T>
T* Controller(LevelControl* level, bool listed = true) {
    T* controller = Make(eng::detail::TypeName(typeid(T)), level).template Add<T>();
    if constexpr (std::is_base_of_v<ItemGame, T>)
        if (listed) level->itemGames.emplace_back(controller);
    return controller;
}

// A tool the player touches: the object gets its box collider (the look's
// size), its touch bridge and the script T. A tool that waits off screen
// is moved to local x `waitX`, its y kept.
template <class T>
T* Tool(ObjectBuilder object, std::optional<float> waitX = std::nullopt) {
    object.Box();
    object.Add<TouchSpriteRenderer>();
    if (waitX) {
        const eng::Vector3 p = object.transform()->localPosition();
        object.transform()->SetLocalPosition({*waitX, p.y, p.z});
    }
    return object.Add<T>();
}

// A phase screen root `name` under `parent` at height y: in place at x 0,
// or waiting off to the side at `waitX` (hidden there when `hidden`).
struct Waiting {
    float x = 14.5f;
    bool hidden = false;
};
template <class Parent>
ObjectBuilder Screen(std::string name, Parent&& parent, std::optional<Waiting> waiting = std::nullopt, float y = 0) {
    ObjectBuilder screen = Make(std::move(name), std::forward<Parent>(parent));
    screen.At(waiting ? waiting->x : 0, y);
    if (waiting && waiting->hidden) screen.Hidden();
    return screen;
}

// A world-space counter canvas under `parent` at `at` (world units; its
// text is 0.01 world units per canvas unit) showing `first`.
struct Counter {
    eng::Canvas* canvas = nullptr;
    eng::Text* txt = nullptr;
};
Counter MakeCounter(eng::Transform* parent, eng::Vector2 at, const std::string& first, eng::Color color);

// The target of a drag-and-drop item (IDragDropItem and its kin) as a box
// centred on a point: the item's drop test reads its target as the lower-
// left corner of `sizeDrop` + `offsetDrop` and widens it by the item's own
// bridge box, so the corner object `name` is placed under `parent` for the
// item's position to lie within `box` around `centre` (in `parent`'s space),
// edges included. `itemBox` is the item's bridge box (at least 1 x 1).
template <class Item, class Parent>
void CentredDrop(Item* item, Parent&& parent, std::string name, eng::Vector2 centre, eng::Vector2 box,
                 eng::Vector2 itemBox) {
    item->trfDrop = Make(std::move(name), std::forward<Parent>(parent))
                        .At(centre.x - box.x / 2 + itemBox.x, centre.y - box.y / 2 + itemBox.y)
                        .transform();
    item->sizeDrop = box;
    item->offsetDrop = -itemBox;
}
// A drop target that takes one particular item shows which: a faint
// silhouette of the item (its picture's size, in its colour) on the target,
// drawn just above the target's own picture so the item covers it once
// placed. `at` is the silhouette's place in the target's space.
eng::SpriteRenderer* ShowsWhatItTakes(eng::Transform* target, const eng::GameObject& item, eng::Vector2 at = {0, 0},
                                      float alpha = 0.4f);

// The touch bridge of a task made by Task.
inline TouchSpriteRenderer* TouchOf(const eng::Component* c) { return c->GetComponent<TouchSpriteRenderer>(); }

// The popup registry "DialogManager", kept across loads, with "Popups" (where
// the open copies go) and the hidden "Templates" under it.
DialogManager* PopupRegistry();
eng::Transform* TemplatesOf(DialogManager* registry);
void AddTemplate(DialogManager* registry, Dialog* popup);
// A popup template of type T under the registry's templates, listed in its
// dialogs.
template <class T>
T* PopupTemplate(DialogManager* registry, const std::string& name) {
    T* popup = eng::GameObject::Create(name, TemplatesOf(registry))->AddComponent<T>();
    AddTemplate(registry, popup);
    return popup;
}

}  // namespace kit
