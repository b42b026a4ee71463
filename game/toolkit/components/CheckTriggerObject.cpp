/*
 * Filters trigger contacts down to one target and keeps the latest result in a flag. Entry sets
 * the flag and exit clears it before the listeners run, so a listener that asks for the status
 * gets the new answer. The status check reads this flag and does no overlap test of its own.
 */
#include "game/toolkit/components/CheckTriggerObject.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

bool CheckTriggerObject::IsTarget(const eng::Collider2D& other) const {
    // Without a target nothing matches, so contacts are logged but leave the flag alone.
    if (!targetObject) return false;
    if (other.transform() == targetObject.get()) return true;
    const eng::Rigidbody2D* body = other.attachedRigidbody();
    return body && body->transform() == targetObject.get();
}

void CheckTriggerObject::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::Log::Info("CheckTriggerObject: '" + name() + "' trigger enter: " + other.name());
    if (!IsTarget(other)) return;
    isTriggered_ = true;
    onTriggerEnterEvent.Invoke();
}

void CheckTriggerObject::OnTriggerExit2D(eng::Collider2D& other) {
    eng::Log::Info("CheckTriggerObject: '" + name() + "' trigger exit: " + other.name());
    if (!IsTarget(other)) return;
    isTriggered_ = false;
    onTriggerExitEvent.Invoke();
}

void CheckTriggerObject::CheckTriggerStatus() {
    eng::Log::Info("CheckTriggerObject: '" + name() + "' status: " + (isTriggered_ ? "True" : "False"));
    // A disabled component answers with failure even while the flag is set.
    if (isTriggered_ && enabled()) checkTriggerStatusSuccess.Invoke();
    else checkTriggerStatusFailed.Invoke();
}

void CheckTriggerObject::RegisterMethods(eng::MethodTable& m) {
    m.Add("CheckTriggerStatus", &CheckTriggerObject::CheckTriggerStatus);
}
