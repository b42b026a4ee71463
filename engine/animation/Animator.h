#pragma once
// A component playing an AnimatorStateMachine on its object: advanced by
// scaled time each frame after Update (in LateUpdate, so triggers set in
// Update are seen the same frame). Enabling it starts it from its default
// state with its parameters at their defaults; disabling it stops it where
// it is. Named animation events go to bound receivers first, then to the
// methods the object's components registered by that name (an event's int
// parameter reaches a one-text-argument method as its text).
#include "engine/animation/AnimatorStateMachine.h"
#include "engine/core/Component.h"

namespace eng {

class Animator : public Component, public AnimatorStateMachine {
public:
    Animator() = default;
    Animator(const Animator& other) : Component(other), AnimatorStateMachine(other) {}

    void OnEnable() override { ResetMachine(); }
    void OnDisable() override { Interrupt(); }
    void LateUpdate() override;

protected:
    bool DeliverNamed(const std::string& function, const AnimatorEvent& e) override;
};

}  // namespace eng
