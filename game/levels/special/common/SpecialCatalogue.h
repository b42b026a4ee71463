#pragma once
// The special levels: every scene "SPCLV<n>" the game has or will have,
// with the class family its scripts carry and what the player does there.
// Several script families were numbered apart from their scenes, so the
// family of a scene is not always its name's number: SPCLV12 runs the
// `SPCLevel1_` scripts, SPCLV16 the zebra's `Level7_` ones.
//
// A special scene folder registers through RegisterSpecial, which takes
// only the numbers listed here, under the special kind:
//
//   void RegisterScenes_SPCLV12() { RegisterSpecial(12, BuildSPCLV12); }
//
// The home list reaches special levels by number (its special rows), the
// boot counts them by the highest registered number, and each one's hint
// record is entry n - 1 of "HintSPCModel", its thumbnail
// "SPC/Thumbs/thumb_lv<n>", its hint pictures "SPC/Hints/hint_lv<n>[_i]".
#include <span>
#include <string>

#include "engine/core/Scene.h"

namespace special {

struct CatalogueEntry {
    int number;           // the scene is "SPCLV" + number
    const char* family;   // the class prefix of its scripts
    bool stepDrag;        // built from the step-drag scripts (no controller of its own)
    const char* what;     // what the player does, for people reading the list
};

// Every special level, by number (1 to 18, no gaps).
std::span<const CatalogueEntry> Catalogue();
// The entry of that number, or null.
const CatalogueEntry* Find(int number);
// "SPCLV" + number.
std::string SceneName(int number);
// Registers "SPCLV<number>" as a special scene. A number that is not in the
// catalogue is refused with a console error, and so is a name taken already
// (SceneRegistry's own refusal).
bool RegisterSpecial(int number, eng::SceneBuilder builder);

}  // namespace special
