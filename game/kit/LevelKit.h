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
#include <string>

#include "engine/kit/SceneKit.h"
#include "game/core/Dialog.h"
#include "game/core/LevelControl.h"
#include "game/core/TouchSpriteRenderer.h"

class DialogManager;
namespace eng {
class AudioSource;
}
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

// A looping sound on the object, playing the clip of that name.
eng::AudioSource* LoopSound(eng::GameObject* object, const char* clip);

// Makes the object a task of the level: its touch bridge, then the task
// script T, listed in the level's itemGames. Returns the script.
template <class T>
T* Task(LevelControl* level, eng::GameObject* object) {
    object->AddComponent<TouchSpriteRenderer>();
    T* task = object->AddComponent<T>();
    level->itemGames.emplace_back(task);
    return task;
}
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
