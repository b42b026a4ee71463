#pragma once
// The laundry bag. A second after the start it slides into view, its glow
// pulsing for good. Each press on the bag itself (a raw press on its own
// collider, taken whenever no popup is open) punches its scale and throws
// the next cloth out: the cloth, waiting hidden and untouchable at its
// place, appears at the bag's opening upright and flies back to its place
// and its angle in 0.5 s, now shown and touchable. With the last cloth out
// the bag slides away.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Material.h"

class Level5_Bag : public eng::Component, public eng::IPointerHandler {
public:
    eng::AudioClipPtr clipThrow, clipThrow2;  // the arrival, and the leaving
    eng::Ref<eng::Transform> trfCenter;       // the bag's opening
    std::shared_ptr<eng::Material> mat;       // the glow, with the float "_Opacity"
    std::vector<eng::Ref<eng::Transform>> trfCloths;  // still in the bag, front first

    static constexpr float kArriveDelay = 1, kSlideTime = 1, kLeaveX = 14.5f;
    static constexpr float kPulseTime = 0.75f, kPunchTime = 0.1f, kThrowTime = 0.5f;

    void Start() override;
    void OnDisable() override { StopGlow(); }
    void OnDestroy() override { StopGlow(); }
    void OnMouseDown() override;

private:
    void StopGlow();
    void Throw(eng::Transform& cloth);
};
