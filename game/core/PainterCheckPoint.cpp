/*
 * Ticks a point at most once until reset, marking it before the callback so that a nested call
 * stops.
 */
#include "game/core/PainterCheckPoint.h"

#include "engine/core/Transform.h"

void PainterCheckPoint::ExploreNode() {
    if (isExplored) return;
    if (!OnCheckHasPainter || !OnCheckHasPainter()) return;
    isExplored = true;
    const eng::Vector3 p = transform()->position();
    if (OnCheckPointValueChanged) OnCheckPointValueChanged({p.x, p.y});
}
