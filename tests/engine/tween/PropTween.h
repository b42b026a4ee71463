#pragma once
// A plain property and a tween kind that writes it through a driver call,
// for tests of the tween library's own timing and order.
#include "engine/tween/Tween.h"

namespace eng::tweentest {

// A property with a flag that says whether its owner still exists.
struct Prop {
    float value = 0;
    bool alive = true;
};

// A tween kind for it that honours the flag.
class PropDriver final : public TweenDriver {
public:
    PropDriver(Prop& p, float to) : p_(p), to_(to) {}
    bool IsAlive() const override { return p_.alive; }
    void Start(bool relative) override {
        from_ = p_.value;
        if (relative) to_ += from_;
    }
    void Apply(float t) override { p_.value = TweenLerp(from_, to_, t); }

private:
    Prop& p_;
    float from_ = 0, to_;
};

inline TweenHandle PropTo(Prop& p, float to, float d) { return Tween::Custom<PropDriver>(d, p, to).SetTarget(&p); }

}  // namespace eng::tweentest
