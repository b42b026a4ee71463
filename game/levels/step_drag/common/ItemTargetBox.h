#pragma once
// A rectangular target zone of the step scenes. It answers whether an
// object lies inside it (x and y, edges included, z ignored) and, marked
// done, plays its sound, fires its events and switches its objects.
//
// IsDone has no guard of its own: every call fires everything again, so
// callers mark only a box that is not done yet.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

class ItemTargetBox : public eng::Component {
public:
    bool isDone = false;
    std::vector<eng::EventList> EventDones;
    std::vector<eng::Ref<eng::GameObject>> ObjActives;
    std::vector<eng::Ref<eng::GameObject>> ObjHides;
    eng::Vector2 size{1, 1};    // world units
    eng::Vector2 offset{0, 0};  // of the centre from the object's world position
    eng::AudioClipPtr soundDone;

    bool IsObjectInBox(const eng::GameObject* obj) const;
    bool IsPointInBox(eng::Vector2 world) const;
    void IsDone();
};
