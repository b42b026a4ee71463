#pragma once
// The rabbit's cheer at the end: Call, bound to the level's win event list,
// plays the cheer ("Idle_2") once no task of the level is left, and its
// idle ("Idle_1") once the cheer has had its length. While tasks are left
// it does nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class SpineAnim;

class Level48_Rabit : public eng::Component {
public:
    eng::Ref<SpineAnim> anim;

    static constexpr const char* kIdle = "Idle_1";
    static constexpr const char* kCheer = "Idle_2";

    void Call();
};
