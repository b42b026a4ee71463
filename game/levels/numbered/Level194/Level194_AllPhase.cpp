/*
 * Collects what the dishes, trash, plug and cabinets report and decides when the next stage or the
 * win is due. Both lists shrink as items finish: an empty dish list readies the plug for draining,
 * an empty trash list sends the bin away.
 */
#include "Level194_AllPhase.h"

#include "Level194_Tools.h"
#include "engine/core/GameObject.h"
#include "game/toolkit/LevelScript.h"

void Level194_AllPhase::RemoveTrash(Level194_Trash* trash) {
    // Parented to the bin so that the pieces inside travel with it when it slides off.
    if (trash && trfBin) trash->transform()->SetParent(trfBin.get(), true);
    if (!LevelScript::Finished(trashs, trash)) return;
    LevelScript::SlideX(trfBin.get(), {.to = kAway});
    CheckWin();
}

void Level194_AllPhase::CheckWin() {
    const auto shut = [](const eng::Ref<eng::Transform>& t) { return t && t->gameObject()->activeSelf(); };
    if (!shut(trfCabinetTop) || !shut(trfCabinetBot)) return;
    if (!IsEmptyDragDrop() || !plug || !plug->isDone || !trashs.empty()) return;
    Done();
}

void Level194_AllPhase::OnDoneKnob() {
    const auto dishes = level194_DragDrops;
    for (const auto& dish : dishes)
        if (dish) dish->CheckInSink(false);
}

void Level194_AllPhase::CheckSpongeToDragDrop(eng::Vector2 mouse, bool& isSound) {
    const auto dishes = level194_DragDrops;
    for (const auto& dish : dishes)
        if (dish && dish->OnSoap({mouse.x, mouse.y, 0})) isSound = true;
}

void Level194_AllPhase::RemoveDragDrop(Level194_DragDrop* dragDrop) {
    if (LevelScript::Finished(level194_DragDrops, dragDrop) && plug) plug->ActiveNewPhase();
}
