#pragma once
// What every tool of the ear-care chain shares: its touch bridge, found
// and subscribed on the first frame, the follow of the finger (0.9 of the
// way, z kept), its way home to a fixed rest point of its screen, and the
// reach tests of its tip against a spot, both axes inclusive.
#include <cmath>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/LevelScript.h"

class Level119_Tool : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;

    static constexpr eng::Vector3 kRest{0, -5, 0};  // local, most tools

    void Start() override;

    virtual void OnDown() {}
    virtual void OnDrag();
    virtual void OnUp() {}

    // Within |dx| <= reach.x and |dy| <= reach.y of `spot`, in world terms.
    static bool InReach(const eng::Vector3& point, const eng::Vector3& spot, eng::Vector2 reach) {
        return LevelScript::ToleranceHit({point.x, point.y}, {spot.x, spot.y}, reach);
    }
    // The index of the first live entry of `list` within reach, or -1.
    template <class T>
    static int FirstInReach(const std::vector<eng::Ref<T>>& list, const eng::Vector3& point, eng::Vector2 reach) {
        const auto it = LevelScript::FirstWithin(list, {point.x, point.y}, {.half = reach}, [](const eng::Ref<T>& e) {
            return e ? e->transform()->position() : eng::Vector3{INFINITY, INFINITY, 0};  // gone: out of reach
        });
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }

protected:
    // The tool's working point: its tip when set, else itself.
    eng::Vector3 Tip(const eng::Ref<eng::Transform>& tip) const {
        return tip ? tip->position() : transform()->position();
    }
    eng::TweenHandle GoHome(const eng::Vector3& rest = kRest);
};
