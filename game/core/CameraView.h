#pragma once
// A camera that follows a target smoothly and may turn to face it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/Camera.h"

class CameraView : public eng::Component {
public:
    float smoothSpeed = 0.125f;
    eng::Vector3 Offset;
    eng::Ref<eng::Transform> Target;
    bool IsLookAt = false;
    bool IsFollow = false;
    eng::Ref<eng::Camera> cam;

    void Awake() override;
    void Update() override;
    // Tweens the orthographic size to `value` in 0.5 s.
    void SetSizeCamera(float value);
};
