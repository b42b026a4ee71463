/*
 * Feeds scaled frame time to the state machine and passes its named events on to the object's
 * components.
 */
#include "engine/animation/Animator.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace eng {

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

bool Animator::DeliverNamed(const std::string& function, const AnimatorEvent& e) {
    GameObject* go = gameObject();
    if (!go) return false;
    bool any = false;
    for (Component* c : go->components()) any = any || c->HasMethod(function);
    // With no registered method, false lets the caller report a missing receiver.
    if (!any) return false;
    return go->SendMessage(function, e.hasInt ? std::to_string(e.intParameter) : std::string());
}

}  // namespace eng
