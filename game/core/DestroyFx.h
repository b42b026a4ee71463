#pragma once
// A particle effect that retires itself: CallStart plays its particles and,
// `timer` seconds of game time later, hands the effect back to its pool
// (an effect no pool made is destroyed instead, with a console error).
#include "engine/core/Component.h"

class DestroyFx : public eng::Component {
public:
    static void RegisterMethods(eng::MethodTable& m);

    float timer = 0;  // seconds, set by the scene

    void CallStart();
    // Despawns the effect now.
    void Destroy();
};
