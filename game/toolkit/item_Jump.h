#pragma once
// A two-hop jump: up 1.5 units in front of the scene, then, after a delay,
// an arc onto the first landing spot and, shrinking to half size, an arc
// onto the second; then objects switch and the event lists fire. Each start
// runs a new sequence alongside any still running.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class item_Jump : public eng::Component {
public:
    eng::Vector3 point{0, 0, 0};  // a scene value; nothing reads it
    float time = 0.35f;
    float timeDelay = 0.35f;
    eng::Ref<eng::GameObject> point1;
    eng::Ref<eng::GameObject> point2;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    eng::AudioClipPtr _clipDone;

    static constexpr float kDepth = -5;

    void OnJump();
    void RemapRefs(const eng::RefRemap& remap) override;
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Risen();
    void FirstLanding();
    void Landed();
    eng::Vector3 Spot(const eng::Ref<eng::GameObject>& spot) const;
};
