/*
 * Builds two scenes in code and registers them by name. The boot scene creates the services and
 * popup templates and marks their root objects to survive loads, so it has to be loaded before the
 * level scene that relies on them. The level scene creates a camera, a face and a controller with
 * three tasks in its list. A release on a task's touch sprite runs the handler which the task
 * added in Start, and that handler calls Done.
 */
#include "Level3Scene.h"

#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/CameraFit.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace level3 {

// Spaces the tasks 3 units apart around the origin: index 0, 1 and 2 give x = -3, 0 and 3. The
// index is not checked, so 3 would give 6.
eng::Vector2 TaskPosition(int index) { return {-3.0f + 3.0f * static_cast<float>(index), 0}; }

// Without a touch component nothing is subscribed, and the task can then be reported from code
// only. The handler keeps a bare pointer to this task, so the two components have to share their
// lifetime, as they do on one object.
void Level3_TapTask::Start() {
    if (auto* touch = GetComponent<TouchSpriteRenderer>())
        touch->eventOnMouseUp += [this] {
            ++releases;
            Done();
        };
}

namespace {

template <class T>
eng::Ref<Dialog> Template(eng::Transform* parent, const char* name) {
    eng::GameObject* go = eng::GameObject::Create(name, parent);
    return eng::Ref<Dialog>(go->AddComponent<T>());
}

void BuildBoot(eng::Scene&) {
    auto keep = [](eng::GameObject* go) {
        eng::DontDestroyOnLoad(go);
        return go;
    };
    keep(eng::GameObject::Create("GameControl"))->AddComponent<GameControl>();
    auto* lm = keep(eng::GameObject::Create("LevelManager"))->AddComponent<LevelManager>();
    lm->CountMaxLevel = 10;
    keep(eng::GameObject::Create("GameManager"))->AddComponent<GameManager>();
    keep(eng::GameObject::Create("SoundManager"))->AddComponent<SoundManager>();
    keep(eng::GameObject::Create("UIControl"))->AddComponent<UIControl>();
    keep(eng::GameObject::Create("UIMainMenu"))->AddComponent<UIMainMenu>();

    eng::GameObject* popups = keep(eng::GameObject::Create("DialogManager"));
    auto* dm = popups->AddComponent<DialogManager>();
    eng::GameObject* shown = eng::GameObject::Create("Popups", popups->transform());
    dm->dialogParent = shown->transform();
    eng::GameObject* templates = eng::GameObject::Create("Templates", popups->transform());
    // Switched off before the popups are created beneath it, so that no template is active in the
    // scene while it is being built.
    templates->SetActive(false);
    eng::Transform* t = templates->transform();
    dm->dialogs = {Template<Popup_Win>(t, "Popup_Win"),         Template<Popup_OutOfTime>(t, "Popup_OutOfTime"),
                   Template<Popup_AdBreak>(t, "Popup_AdBreak"), Template<Popup_WinStreak>(t, "Popup_WinStreak"),
                   Template<Popup_Pause>(t, "Popup_Pause"),     Template<Popup_Hint>(t, "Popup_Hint")};
}

void BuildLevel3(eng::Scene&) {
    eng::GameObject* camera = eng::GameObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition({0, 0, -10});
    auto* cam = camera->AddComponent<eng::Camera>();
    cam->orthographicSize = 9.6f;
    camera->AddComponent<CameraFit>()->cam = cam;

    eng::GameObject* face = eng::GameObject::Create("Emoji");
    auto* anim = face->AddComponent<eng::Animator>();
    anim->AddState("idle", 1.0f, true);
    anim->AddTrigger("Love");
    anim->AddTrigger("Angry");
    face->AddComponent<EmojiControl>()->anim = anim;

    eng::GameObject* root = eng::GameObject::Create("LevelControl");
    auto* level = root->AddComponent<LevelControl>();
    level->TimePlay = kTimePlay;
    level->cam = cam;
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* task = eng::GameObject::Create("Task" + std::to_string(i + 1), root->transform());
        const eng::Vector2 p = TaskPosition(i);
        task->transform()->SetPosition({p.x, p.y, 0});
        task->AddComponent<eng::SpriteRenderer>();
        // With centres 3 units apart, boxes this small cannot overlap, so a tap at one task's
        // position hits no other task.
        task->AddComponent<eng::BoxCollider2D>(eng::Vector2{0.5f, 0.5f});
        // The touch component has to be on the object by the time the task's Start looks for it.
        task->AddComponent<TouchSpriteRenderer>();
        // The controller counts what is in this list; a task left out of it would not hold back
        // the win.
        level->itemGames.emplace_back(task->AddComponent<Level3_TapTask>());
    }
}

}  // namespace

void RegisterScenes() {
    eng::SceneManager::Register(kBootScene, BuildBoot);
    eng::SceneManager::Register(kLevelScene, BuildLevel3);
}

}  // namespace level3
