/*
 * The three entry points share one distance check and differ in the lists they pass; only the
 * manual one has a fail list. With repeats they also share one timer, so a firing from one holds
 * back the others.
 */
#include "game/toolkit/components/AutoCheckDistance.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

void AutoCheckDistance::Start() {
    if (checkOnStart) Check(onStartCheckSuccess, nullptr);
}

void AutoCheckDistance::Update() {
    if (checkOnUpdate) Check(onUpdateCheckSuccess, nullptr);
}

void AutoCheckDistance::ManualCheck() { Check(onManualCheckSuccess, &onManualCheckFail); }

void AutoCheckDistance::Check(const eng::EventList& success, const eng::EventList* fail) {
    if (!origin) origin = transform();
    if (!target) {
        eng::Log::Warning("Target transform is not assigned.");
        return;
    }
    // A distance equal to the threshold counts as within.
    if (eng::Vector3::Distance(origin->position(), target->position()) > thresholdDistance) {
        if (fail) fail->Invoke();
        return;
    }
    if (!invokeCallbackMultipleTimes) {
        success.Invoke();
        // Comes after the listeners, so one that enables this component is overruled.
        SetEnabled(false);
        return;
    }
    const float now = eng::Time::time();
    // With an interval of 0.5, a firing at 2.0 silences a check at 2.4 but not one at 2.5.
    if (now - lastInvokeTime < invokeCallbackInterval) return;
    lastInvokeTime = now;
    success.Invoke();
}

void AutoCheckDistance::RegisterMethods(eng::MethodTable& m) { m.Add("ManualCheck", &AutoCheckDistance::ManualCheck); }
