#pragma once
// The scene transition: the single way a level scene is entered. Given a
// 0-based level index of a kind, it closes a wipe over the screen, stores
// the choice, loads "Level", "SPCLV" or "Decor" + (index + 1) with its
// activation held until the wipe is closed, shows the HUD and hides the
// home screen when the scene activates, opens the wipe a second later and,
// once it is open, starts the new level's controller.
//
// The object is active while a transition is under way. A start while one
// is under way is refused (a console line), so one wipe never runs two
// loads. The level road has gaps: a number whose scene is not registered is
// passed over for the next registered number of its kind, wrapping at the
// kind's level count, with a console line; with no registered number at
// all nothing starts.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneInstance.h"

class Popup_LoadScene : public SceneInstance<Popup_LoadScene> {
public:
    // ---- scene data ----
    std::vector<eng::TexturePtr> listTextures;  // one is shown per load, at random
    eng::MaterialPtr mat;                       // the wipe ("Effects/Wipe"); made when missing
    std::vector<eng::Color> cols;               // one background colour per load, at random

    static constexpr float kOpen = 25;    // _brushSize showing the whole scene
    static constexpr float kClosed = 0;   // _brushSize covering the screen
    static constexpr float kWipeTime = 1;
    static constexpr float kHoldTime = 1;  // from activation to the opening
    static constexpr float kActivateAt = 0.9f;
    static constexpr int kSpecialChoiceBase = LevelManager::kSpecialChoiceBase;

    void InitAwake() override;

    // Numbered, special and decor levels by 0-based index, taken modulo
    // the kind's count.
    void CallStart(int Level);
    void CallStartSPC(int Level);
    void CallStartDecor(int Level);
    // Debug loaders: the number as given ("Level" + Level), no modulo, no
    // stored choice.
    void CallStartTest(int Level);
    void CallStartSPCTest(int Level);
    void LoadLevelTest(int Level) { CallStart(Level); }
    void LoadLevelTest2(int Level) { CallStartSPC(Level); }

    // The index given to the last start that was taken; -1 before one.
    int requestedLevel = -1;
    // The scene of the transition under way (or of the last one).
    std::string sceneName;

    // The first 0-based index from `index` on (wrapping at `count`) whose
    // number (index + 1) has a scene; none when no number from 1 to `count`
    // has one.
    static std::optional<int> NextRegisteredIndex(int index, int count, const std::function<bool(int number)>& hasScene);
    // A scene "prefix + number" is registered.
    static bool HasScene(std::string_view prefix, int number);
    // The highest number of a registered game scene named prefix + number
    // (test scenes not counted); 0 when there is none.
    static int HighestRegisteredNumber(std::string_view prefix);

private:
    enum class Kind { Numbered, Special, Decor };
    void Begin(Kind kind, int Level);
    void BeginTest(const char* prefix, int Level);
    // False (with a console line) while a transition is under way.
    bool Accept(int Level);
    eng::Routine Load();
    void Open();
};
