#pragma once
// A free-moving drag item: press and drag as every item, and a release that
// does nothing at all, so it stays where the finger leaves it, enlarged and
// at its held sorting order.
//
// It never reports done by design: a scene must not list it among the
// level's tasks, or the level could never be won.
#include "game/toolkit/IDragDropItem.h"

class DragDropPainter : public IDragDropItem {
protected:
    void Start() override;
    void OnUp() override {}
    void OnUpTrue() override {}
    void OnUpFalse() override {}
};
