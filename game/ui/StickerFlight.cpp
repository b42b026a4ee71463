/*
 * Plays the flight as a chain of delayed calls and tweens that go on after Fly has returned. Each
 * callback works from one shared copy of the settings and tests its link to the owner before
 * acting.
 */
#include "game/ui/StickerFlight.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

// The division drops remainders: a grant of 10 that raised the balance to 110 shows 104, then 107,
// then 110, so the last step is exact.
int StickerFlight::ShownAfter(int step, int balance, int grant) {
    return balance - (step == 0 ? 2 * grant / 3 : step == 1 ? grant / 3 : 0);
}

void StickerFlight::Fly(const eng::Component& owner, std::function<void(int step)> grown) const {
    // The callbacks run later than this call, so they share a copy and don't depend on the
    // original struct staying alive.
    auto flight = std::make_shared<const StickerFlight>(*this);
    eng::Ref<eng::Component> link(owner);
    auto fly = [flight, link, grown](int step) {
        eng::RectTransform* icon = flight->icons[step].get();
        if (!link || !icon || !flight->target) return;
        eng::Transform& t = *icon->transform();
        // Read as each icon sets off, so a target that moves between steps is met by the later
        // icons.
        const eng::Vector3 to = flight->target->transform()->position();
        eng::Tween::ScaleTo(t, {1, 1, 1}, kTime)
            .SetEase(flight->curveScale)
            .OnComplete([link, grown, step] {
                if (link && grown) grown(step);
            })
            .SetLink(*link);
        eng::Tween::MoveX(t, to.x, kTime).SetEase(step == 1 ? flight->curveMoveXFlip : flight->curveMoveX).SetLink(*link);
        eng::Tween::MoveY(t, to.y, kTime).SetEase(flight->curveMoveY).SetLink(*link);
    };
    eng::Tween::DelayedCall(kDelay, [flight, link, fly] {
        if (!link) return;
        const eng::Vector2 starts[3] = {{0, 0}, {-40, -35}, {35, -60}};
        for (int i = 0; i < 3; ++i)
            if (eng::RectTransform* icon = flight->icons[i].get()) {
                icon->SetAnchoredPosition(starts[i]);
                icon->transform()->SetLocalScale({0, 0, 1});
            }
        fly(0);
        // Counted from the call to Fly, the icons set off at 0.5, 0.7 and 0.9 s, and the last one
        // lands at 1.4 s.
        eng::Tween::DelayedCall(kStagger, [link, fly] {
            fly(1);
            eng::Tween::DelayedCall(kStagger, [fly] { fly(2); }).SetLink(*link);
        }).SetLink(*link);
    }).SetLink(owner);
}
