#pragma once
// Warning companions: the angry face when an object comes near a target it
// must not reach now, at most once per gesture.
//
// Error_warning_Vek moves its own object with the finger (with `isMove`)
// and warns in every step but its own (in every step when it has none),
// with one of its error clips on the loop channel; the release clears the
// warning and puts the object back at once.
//
// ItemTarget_Error rides on an object something else drags: it warns near
// its target when the manager allows the face; the next press clears it.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/render/Camera.h"

class ItemStep;

class Error_warning_Vek : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<ItemStep> itemStep;  // the step in which reaching the target is right
    std::vector<eng::AudioClipPtr> _clipErrors;
    float radius = 1;
    eng::Ref<eng::GameObject> target;
    bool isError = false;
    bool isMove = false;  // it moves its object with the finger itself
    eng::Ref<eng::Camera> cam;
    eng::Vector3 pointStart{0, 0, 0};

    void Start() override;
    void OnMouseDrag() override;
    void OnMouseUp() override;
};

class ItemTarget_Error : public eng::Component, public eng::IPointerHandler {
public:
    bool isError = false;
    eng::Ref<eng::GameObject> itemTarget;  // the forbidden target
    float radius = 1;

    void OnMouseDown() override { isError = false; }
    void OnMouseDrag() override;
};
