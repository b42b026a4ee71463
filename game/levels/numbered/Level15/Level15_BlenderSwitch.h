#pragma once
// The blender's switch. It answers only with the plug in, the orange in the
// jar and the lid on: a first press starts blending; a second press lets
// it run for blendingDuration seconds of game time, then turns it off with
// the juice ready; presses while that wait runs do nothing.
//
// Pulling the plug (ResetSwitch) ends blending at once and also ends that
// wait, so it cannot finish blending a second time after the juice was
// poured.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class TouchSpriteRenderer;
class Level15_Blender;
class Level15_Lid;
class Level15_Plug;

class Level15_BlenderSwitch : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;        // the switch's bridge
    eng::Ref<TouchSpriteRenderer> touchOrange;  // off once the orange is in the jar
    std::vector<eng::Ref<eng::Transform>> trfSwtichOnOff;  // [0] switched on, [1] switched off
    eng::Ref<Level15_Plug> plug;
    eng::Ref<Level15_Blender> blender;
    eng::Ref<Level15_Lid> lid;
    float blendingDuration = 2;   // seconds of game time after the second press
    bool isBlendingFruit = false;  // blending runs and may be stopped

    void Start() override;

    // Switched on (the on picture shows).
    bool Get() const;
    // When on: the off picture and the end of blending.
    void ResetSwitch();
    // The switch takes no more presses.
    void ActiveFalse();
    // The wait after the second press is running.
    bool IsWaiting() const { return wait_.IsRunning(); }

private:
    void OnDown();
    void ShowOn(bool on) const;
    eng::Routine WaitAndStop();

    eng::RoutineHandle wait_{};
};
