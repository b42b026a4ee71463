/*
 * Picks a registered scene for a level index and runs the wipe around its load. Begin and
 * BeginTest first settle the scene name, then switch the object on and start the Load coroutine.
 * Load drives _brushSize from open to closed, lets the scene activate and leaves a delayed call
 * behind that runs Open. The object's active flag is the lock: Accept reads it, both Begin
 * functions set it and the end of Open clears it, so each way out of Load has to lead to Open.
 */
#include "game/ui/Popup_LoadScene.h"

#include <charconv>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/render/RenderTweens.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SceneRegistry.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace {

constexpr const char* kBrush = "_brushSize";

// Takes Kind as an int because the enum is private to the class: Special is 1, Decor is 2, and
// Numbered, 0, falls to the default. The enum's order and these cases have to change together.
const char* PrefixOf(int kind) {
    switch (kind) {
        case 1: return "SPCLV";
        case 2: return "Decor";
        default: return "Level";
    }
}

std::string SceneOf(std::string_view prefix, int number) { return std::string(prefix) + std::to_string(number); }

}  // namespace

std::optional<int> Popup_LoadScene::NextRegisteredIndex(int index, int count,
                                                        const std::function<bool(int number)>& hasScene) {
    if (count <= 0) return std::nullopt;
    // The remainder of a negative index is negative in C++, so count is added before the second
    // modulo: with a count of 10, index -1 gives -1, then 9.
    index = ((index % count) + count) % count;
    for (int step = 0; step < count; ++step) {
        // Indices are 0-based and scene numbers start at 1. With a count of 5, index 3 and scenes
        // for numbers 1 and 2 only, the search tries numbers 4, 5 and 1 and returns index 0. After
        // count steps each index has been tried once.
        const int i = (index + step) % count;
        if (hasScene(i + 1)) return i;
    }
    return std::nullopt;
}

bool Popup_LoadScene::HasScene(std::string_view prefix, int number) {
    return number > 0 && eng::SceneManager::IsRegistered(SceneOf(prefix, number));
}

int Popup_LoadScene::HighestRegisteredNumber(std::string_view prefix) {
    int highest = 0;
    for (SceneKind kind : {SceneKind::Numbered, SceneKind::Special, SceneKind::Decor, SceneKind::StepDrag,
                           SceneKind::HSeries})
        for (const std::string& name : SceneRegistry::Names(kind)) {
            if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) continue;
            int n = 0;
            const char* first = name.data() + prefix.size();
            const char* last = name.data() + name.size();
            const auto [end, error] = std::from_chars(first, last, n);
            // The whole rest of the name has to be a number: after the prefix "Level", "Level12"
            // counts as 12, while "Level12b" stops short of the end and is passed over. A number
            // too large for int comes back as an error and is passed over too.
            if (error == std::errc{} && end == last && n > highest) highest = n;
        }
    return highest;
}

void Popup_LoadScene::InitAwake() {
    if (!mat) mat = eng::Material::Create("Effects/Wipe");
    // Inactive means idle to Accept, so the object has to start switched off or the first start
    // would be refused.
    gameObject()->SetActive(false);
}

bool Popup_LoadScene::Accept(int Level) {
    if (!gameObject()->activeSelf()) return true;
    eng::Log::Info("A level is loading (" + sceneName + "); the start of index " + std::to_string(Level) +
                   " is ignored");
    return false;
}

void Popup_LoadScene::CallStart(int Level) { Begin(Kind::Numbered, Level); }
void Popup_LoadScene::CallStartSPC(int Level) { Begin(Kind::Special, Level); }
void Popup_LoadScene::CallStartDecor(int Level) { Begin(Kind::Decor, Level); }
void Popup_LoadScene::CallStartTest(int Level) { BeginTest("Level", Level); }
void Popup_LoadScene::CallStartSPCTest(int Level) { BeginTest("SPCLV", Level); }

void Popup_LoadScene::Begin(Kind kind, int Level) {
    if (!Accept(Level)) return;
    const char* prefix = PrefixOf(static_cast<int>(kind));
    LevelManager* lm = LevelManager::Instance.get();
    const int count = !lm ? 0
                      : kind == Kind::Numbered ? lm->CountMaxLevel
                      : kind == Kind::Special  ? lm->CountMaxLevelSPC
                                               : lm->CountMaxLevelDecor;
    // Serves only to tell whether a gap was skipped. With a count of 0 the modulo would divide by
    // zero, so Level stands in; the search below then finds nothing and the function returns
    // before wanted is used.
    const int wanted = count > 0 ? ((Level % count) + count) % count : Level;
    const std::optional<int> index =
        NextRegisteredIndex(Level, count, [prefix](int number) { return HasScene(prefix, number); });
    if (!index) {
        eng::Log::Info(std::string("No ") + prefix + " scene is registered within the level count (" +
                       std::to_string(count) + "); index " + std::to_string(Level) + " is not loaded");
        return;
    }
    if (*index != wanted)
        eng::Log::Info(SceneOf(prefix, wanted + 1) + " has no scene; " + SceneOf(prefix, *index + 1) +
                       " is loaded instead");
    // The level taken for a number without a scene is open as that number
    // was: a win that opened the gap opens what is played in its place, so
    // the home list shows it open and a later day can go on to it.
    if (kind == Kind::Numbered && *index != wanted &&
        eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(wanted)) >= 1 &&
        eng::PlayerPrefs::GetInt(LevelManager::KeyLevel(*index)) == 0)
        eng::PlayerPrefs::SetInt(LevelManager::KeyLevel(*index), 1);
    // Keeps the index as it was given, while sceneName gets the scene really loaded. With a count
    // of 10, Level 12 wraps to index 2; if Level3 has no scene and Level4 has one, sceneName is
    // "Level4" and requestedLevel stays 12.
    requestedLevel = Level;
    if (kind == Kind::Numbered) eng::PlayerPrefs::SetInt(LevelManager::kChooseLevel, *index);
    // Special levels share the key with numbered ones, shifted by kSpecialChoiceBase. A decor
    // start leaves the stored choice as it was.
    if (kind == Kind::Special) eng::PlayerPrefs::SetInt(LevelManager::kChooseLevel, kSpecialChoiceBase + *index);
    sceneName = SceneOf(prefix, *index + 1);
    // All refusals have returned by now, so a refused start leaves the lock and the stored choice
    // untouched.
    gameObject()->SetActive(true);
    StartCoroutine(Load());
}

// Level is the scene number here, not an index: CallStartTest(5) loads Level5, while CallStart(5)
// aims at Level6.
void Popup_LoadScene::BeginTest(const char* prefix, int Level) {
    if (!Accept(Level)) return;
    if (!HasScene(prefix, Level)) {
        eng::Log::Info(SceneOf(prefix, Level) + " has no scene; nothing is loaded");
        return;
    }
    requestedLevel = Level;
    sceneName = SceneOf(prefix, Level);
    gameObject()->SetActive(true);
    StartCoroutine(Load());
}

eng::Routine Popup_LoadScene::Load() {
    if (!listTextures.empty()) mat->SetMainTexture(listTextures[Module::EasyRandom(0, static_cast<int>(listTextures.size()))]);
    if (!cols.empty()) mat->SetColor("_ColorBg", cols[Module::EasyRandom(0, static_cast<int>(cols.size()))]);
    // Written before the tween starts, so the wait further down cannot take a kClosed left in the
    // material by an earlier wipe for the end of this one.
    mat->SetFloat(kBrush, kOpen);
    eng::Tween::FloatTo(*mat, kBrush, kClosed, kWipeTime).SetLink(*this);

    co_await eng::Resources::UnloadUnusedAssets();
    eng::AsyncOperationPtr load = eng::SceneManager::LoadSceneAsync(sceneName);
    if (!load) {
        // Registered when the start was taken, gone now: open the wipe again.
        Open();
        co_return;
    }
    load->allowSceneActivation = false;
    while (load->progress() < kActivateAt) co_await eng::NextFrame();
    // The exact compare relies on the tween ending on kClosed itself. The load may be ready before
    // or after the wipe; activation waits for both.
    co_await eng::WaitUntil([this] { return mat->GetFloat(kBrush) == kClosed; });

    load->allowSceneActivation = true;
    // The coroutine ends without waiting for this call, which is now the one thing that leads to
    // Open and so frees the object for the next start.
    eng::Tween::DelayedCall(kHoldTime, [this] { Open(); }).SetLink(*this);
    if (UIControl::Instance) UIControl::Instance->CallStart();
    if (UIMainMenu::Instance) UIMainMenu::Instance->OnHide();
}

void Popup_LoadScene::Open() {
    eng::Tween::FloatTo(*mat, kBrush, kOpen, kWipeTime)
        .OnComplete([this] {
            // The level is looked up when the wipe has finished, not when Open is called. The
            // object is switched off only after that, so further starts stay refused during the
            // whole opening.
            if (LevelManager::Instance)
                if (LevelControl* level = LevelManager::Instance->currentLevel.get()) level->CallStart();
            gameObject()->SetActive(false);
        })
        .SetLink(*this);
}
