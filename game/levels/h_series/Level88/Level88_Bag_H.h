#pragma once
// The bag of socks. A second after the level starts (real time) it slides
// to x 0 in 1 s. Each press on it (the engine's own input, taken at any
// time) pops the next sock of trfCloths: the sock appears at the bag's
// centre and flies in 0.5 s to its own spot, each one 0.01 nearer the
// viewer than the one before; after the last the bag flies away to x 14.5.
// Presses with the bag empty do nothing.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"

class Level88_Bag_H : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr float kArriveAfter = 1;
    static constexpr float kMoveSeconds = 1;
    static constexpr float kLeaveX = 14.5f;
    static constexpr float kFlySeconds = 0.5f;
    static constexpr float kStepZ = 0.01f;

    eng::AudioClipPtr clipThrow, clipThrow2;  // arrives, leaves
    eng::Ref<eng::Transform> trfCenter;
    std::vector<eng::Ref<eng::Transform>> trfCloths;  // the socks still inside, in popping order
    float posZ = 0;

    void Start() override;
    void OnMouseDown() override;
};
