#pragma once
// The reward flight of the popups that grant stickers: half a second after
// the start, three icons are placed at (0, 0), (-40, -35) and (35, -60) at
// scale 0; each in turn (0.2 s apart) grows over 0.5 s and flies to the
// balance icon's world x and y over 0.5 s, the second on the flipped x
// curve. When icon k (0-based) has grown, `grown(k)` runs, so the balance
// text can count up by thirds. Every step ends silently with `owner`.
#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"

namespace eng {
class Component;
class RectTransform;
}  // namespace eng

struct StickerFlight {
    static constexpr float kDelay = 0.5f, kTime = 0.5f, kStagger = 0.2f;

    eng::Ref<eng::RectTransform> icons[3];
    eng::Ref<eng::RectTransform> target;
    eng::AnimationCurve curveScale, curveMoveX, curveMoveY, curveMoveXFlip;

    // The balance shown once icon `step` has grown, for a grant of `grant`
    // on a balance of `balance` (already raised): two thirds less, one
    // third less, then all of it.
    static int ShownAfter(int step, int balance, int grant);

    void Fly(const eng::Component& owner, std::function<void(int step)> grown) const;
};
