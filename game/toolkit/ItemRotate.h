#pragma once
// Turns its object to a local rotation by the shortest way after a delay,
// then switches objects, fires its event lists and plays its sound. Each
// start runs a new rotation alongside any still running.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class ItemRotate : public eng::Component {
public:
    eng::Vector3 euler{0, 0, 0};
    float time = 0.35f;
    float timeDelay = 0.35f;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    eng::AudioClipPtr soundDone;
    bool isStart = false;  // rotate on the first frame

    void Start() override;
    void OnRotate();
    void RemapRefs(const eng::RefRemap& remap) override;
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Arrived();
};
