/*
 * Parses the typed text as a whole number and passes it to the scene transition. Both refusals
 * come before DespawnLevel, so a bad field or an absent transition cannot end the level in play.
 */
#include "game/ui/ToolChooseLevel.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "game/core/LevelManager.h"
#include "game/ui/Popup_LoadScene.h"

void ToolChooseLevel::ChooseLevel() {
    const std::string text = inf ? inf->text() : std::string();
    int level = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), level);
    // The end check refuses "12a", where from_chars stops after 12; a number too large for int
    // comes back as an error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        eng::Log::Info("ToolChooseLevel: \"" + text + "\" is not a level index; nothing is loaded");
        return;
    }
    if (!Popup_LoadScene::Instance) {
        eng::Log::Info("ToolChooseLevel: there is no scene transition; level index " + text + " is not loaded");
        return;
    }
    LevelManager* lm = LevelManager::Instance.get();
    const int count = lm ? lm->CountMaxLevel : 0;
    // This branch only reports: level goes on to LoadLevelTest unchanged. Without a level manager
    // count is 0 and the message is skipped.
    if (count > 0 && (level < 0 || level >= count))
        eng::Log::Info("ToolChooseLevel: no level has index " + text + " (there are " + std::to_string(count) +
                       "); the index is taken modulo the level count");
    if (lm) lm->DespawnLevel();
    Popup_LoadScene::Instance->LoadLevelTest(level);
}

void ToolChooseLevel::RemapRefs(const eng::RefRemap& remap) { remap.Remap(inf); }

void ToolChooseLevel::RegisterMethods(eng::MethodTable& m) { m.Add("ChooseLevel", &ToolChooseLevel::ChooseLevel); }
