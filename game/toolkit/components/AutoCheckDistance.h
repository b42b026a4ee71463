#pragma once
// Watches the distance between two transforms and fires an event list when
// it is within a threshold: on the first frame, every frame, or on demand.
// Without repeats it fires once and disables itself, which stops the
// per-frame check (checks on demand still work); with repeats it fires at
// most once per interval of game time.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class AutoCheckDistance : public eng::Component {
public:
    eng::Ref<eng::Transform> origin;  // the own transform when unset
    eng::Ref<eng::Transform> target;
    float thresholdDistance = 5;
    bool invokeCallbackMultipleTimes = false;
    float invokeCallbackInterval = 0.5f;
    bool checkOnStart = false;
    eng::EventList onStartCheckSuccess;
    bool checkOnUpdate = true;
    eng::EventList onUpdateCheckSuccess;
    eng::EventList onManualCheckSuccess;
    eng::EventList onManualCheckFail;

    void Start() override;
    void Update() override;
    void ManualCheck();
    void RemapRefs(const eng::RefRemap& remap) override {
        remap.Remap(origin);
        remap.Remap(target);
    }
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Check(const eng::EventList& success, const eng::EventList* fail);
    float lastInvokeTime = 0;
};
