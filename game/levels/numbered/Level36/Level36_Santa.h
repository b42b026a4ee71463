#pragma once
// Santa cheers when the scene's event lists call him: one run of his cheer
// ("Idle_2"), then back to his idle ("Idle_1"). A call while the cheer was
// the last thing asked of him is ignored.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpineAnim;

class Level36_Santa : public eng::Component {
public:
    eng::Ref<SpineAnim> anim;

    static constexpr const char* kIdle = "Idle_1";
    static constexpr const char* kCheer = "Idle_2";

    void Call();
};
