#pragma once
// Forwards animation events to event lists, each after its own delay in
// real time (not scaled, and running on while the game is paused).
//
// A delayed entry fires only while this component still lives: the wait is
// not owned by the object, so a scene change during it must not call into
// the scene's destroyed objects.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

struct AnimationEventCallbackData {
    std::string description;  // what the entry is for, for the scene's author
    float deplayTime = 0;     // seconds of real time; 0 or less fires at once
    eng::EventList callback;
};

class AnimationEventCallback : public eng::Component {
public:
    std::vector<AnimationEventCallbackData> animationCallbacks;

    // Bound to the animation events, with the entry's index.
    void DoAnimationCallback(int indexCallback);
    static void RegisterMethods(eng::MethodTable& m);

private:
    void Fire(int indexCallback) const;
};
