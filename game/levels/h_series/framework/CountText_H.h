#pragma once
// The world-text counters of the H-series (skewers to fill, nail hits still
// needed): drawn over the items on the sorting layer "Item", and pulsed on
// each change: at once 1.5 times its size with the new number, back to
// full size in 0.25 s.
#include <string>

#include "engine/core/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/h_series/framework/DragTemplate_H.h"

namespace CountH {

constexpr int kOrder = 2;
constexpr float kPulse = 1.5f, kPulseBack = 0.25f;

inline void OverItems(eng::TextMesh* text) {
    if (!text) return;
    text->SetSortingOrder(kOrder);
    text->SetSortingLayerName(DragH::kHeldLayer);
}

inline void Show(eng::TextMesh* text, int count) {
    if (!text) return;
    eng::Transform& t = *text->transform();
    t.SetLocalScale({kPulse, kPulse, kPulse});
    text->SetText(std::to_string(count));
    eng::Tween::ScaleTo(t, 1.0f, kPulseBack);
}

}  // namespace CountH
