#pragma once
// The bin's pedal, an on/off switch. Each tap flips it: switched on, the
// lid (`target`) goes out of view and the pedal arm slides in; switched
// off, the lid comes back to its parent's origin and the arm slides back.
// Taps during the 0.35 s slide are ignored.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"

class OnOffThungRac_Lv176 : public eng::Component, public eng::IPointerHandler {
public:
    static constexpr eng::Vector3 kOffAt{-5.241f, 3.93f, -0.2f};  // the arm's local place, off
    static constexpr eng::Vector3 kOnAt{-4.53f, 3.93f, -0.2f};    // and on
    static constexpr eng::Vector3 kAway{0, 100000, 0};            // the lid's world place, on
    static constexpr float kSlide = 0.35f;

    eng::Ref<eng::GameObject> target;
    eng::Ref<eng::GameObject> anim;
    bool isOn = false;
    bool isTouch = true;  // takes taps

    void OnMouseDown() override;
};
