#pragma once
// Watches trigger contacts of its object's collider for one target: the
// target's own collider, or any collider whose attached rigid body sits on
// the target (so a child collider of the target counts only through the
// target's body). Reports entry and exit, and answers a status check.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Contacts.h"

class CheckTriggerObject : public eng::Component, public eng::ITriggerHandler {
public:
    eng::Ref<eng::Transform> targetObject;
    eng::EventList onTriggerEnterEvent;
    eng::EventList onTriggerExitEvent;
    eng::EventList checkTriggerStatusSuccess;
    eng::EventList checkTriggerStatusFailed;

    bool isTriggered() const { return isTriggered_; }

    void OnTriggerEnter2D(eng::Collider2D& other) override;
    void OnTriggerExit2D(eng::Collider2D& other) override;
    void CheckTriggerStatus();
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(targetObject); }
    static void RegisterMethods(eng::MethodTable& m);

private:
    bool IsTarget(const eng::Collider2D& other) const;
    bool isTriggered_ = false;
};
