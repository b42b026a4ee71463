/*
 * Subscribes to the switch-off notice of touch sprites on behalf of subclasses and gives them a
 * test for their own bridge.
 */
#include "game/core/Level_ItemHandler.h"

#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/PhaseHandler.h"

void Level_ItemHandler::Start() {
    token_ = PhaseHandler::CheckTouchDisable.Subscribe(*this, [this](TouchSpriteRenderer* t) { OnCheckTouchDisable(t); });
}

void Level_ItemHandler::OnDestroy() { PhaseHandler::CheckTouchDisable.Unsubscribe(token_); }

void Level_ItemHandler::RemapRefs(const eng::RefRemap& remap) { remap.Remap(touch); }

bool Level_ItemHandler::IsOwnTouchOff(const TouchSpriteRenderer* t) const {
    // A null `t` or an unset `touch` gives false.
    return t && t == touch.get() && !t->enabled();
}
