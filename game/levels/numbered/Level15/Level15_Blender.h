#pragma once
// The blender's jar. It holds the orange, shows the blending and then the
// juice; once blending is over, unplugged and with the lid off, it can be
// carried onto the cup, where it tips over the cup, pours, and comes to
// rest beside it with the juice in the cup.
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "game/toolkit/IDragDropItem.h"

class Level15_BlenderSwitch;
class Level15_Lid;
class Level15_Plug;

class Level15_Blender : public IDragDropItem {
public:
    eng::AudioClipPtr clipWater;  // pouring
    eng::Ref<Level15_BlenderSwitch> blenderSwitch;
    eng::Ref<Level15_Lid> lid;
    eng::Ref<Level15_Plug> plug;
    eng::Ref<eng::Transform> trfOrange;            // the orange inside the jar
    eng::Ref<eng::Transform> trfWaterOrangeAnim;   // blending
    eng::Ref<eng::Transform> trfWaterOrange;       // juice standing in the jar
    eng::Ref<eng::Transform> trfWaterOrangeAnim2;  // pouring
    eng::Ref<eng::Transform> trfWaterOrangeCup;    // juice in the cup

    static constexpr eng::Vector3 kPourAt{1.58f, 3.69f, 0};   // world, tipped over the cup
    static constexpr eng::Vector3 kRestAt{1.16f, 1.84f, 0};   // world, after pouring
    static constexpr float kPourAngle = 50;
    static constexpr float kPourTime = 0.4f;  // real seconds of pouring
    static constexpr int kBlenderSound = 7;   // the sound manager's blender entry

    // Blending starts (true) or ends with the juice ready (false).
    void OnActionOrange(bool on);
    // Blending starts when the switch is on; for the scene's event lists.
    void ActionOrange();

protected:
    void Start() override { StartConcrete(); }
    void OnDown() override;
    void OnDrag() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    bool Held() const;  // plugged in or closed: the jar stays on the blender
    void Pour();
};
