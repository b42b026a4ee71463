#pragma once
// Fires its event list once every listed object is active in the scene
// (CheckObjectActive) or once none is (CheckObjectDeactive), then disables
// itself, which stops the per-frame check; enabling it resumes the check.
// An unset entry in the list holds the check forever.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

class CheckObjectActive : public eng::Component {
public:
    bool autoCheckEveryFrame = true;
    std::vector<eng::Ref<eng::GameObject>> gameObjectsToCheck;
    eng::EventList onAllActive;

    void Update() override;
    void Check();
    void ManualCheck() { Check(); }
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(gameObjectsToCheck); }
    static void RegisterMethods(eng::MethodTable& m);
};

class CheckObjectDeactive : public eng::Component {
public:
    bool autoCheckEveryFrame = true;
    std::vector<eng::Ref<eng::GameObject>> gameObjectsToCheck;
    eng::EventList onAllDeactive;

    void Update() override;
    void Check();
    void ManualCheck() { Check(); }
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(gameObjectsToCheck); }
    static void RegisterMethods(eng::MethodTable& m);
};
