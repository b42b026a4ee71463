/*
 * Ends the level from the cats' feedings: each one calls OnWin, which returns while a listed cat
 * is still hungry. Empty entries don't block the win.
 */
#include "Level23_IsWin.h"

#include <algorithm>

#include "Level23_Cat.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

void Level23_IsWin::OnWin() {
    if (std::any_of(cats.begin(), cats.end(), [](const eng::Ref<Level23_Cat>& c) { return c && !c->IsCollect; }))
        return;
    LevelScript::Effect(clipWin);
    for (const auto& c : cats)
        if (c) c->OnWin();
    eng::Tween::DelayedCall(kWinDelay, [this] { Done(); }).SetLink(*gameObject());
}
