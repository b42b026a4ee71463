#include "game/toolkit/components/RotateComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/toolkit/components/DragDropComponent.h"

using eng::Vector2;

int RotateComponent::DirectionRotate(Vector2 origin, Vector2 from, Vector2 to) {
    // Where the line through `from` and `to` crosses the horizontal through
    // `origin`; a horizontal line gives no crossing, which counts as not left.
    const float run = (origin.y - from.y) * (to.x - from.x);
    const float rise = to.y - from.y;
    bool left;
    if (rise != 0) {
        left = from.x + run / rise < origin.x;
    } else {
        // A horizontal line: the crossing lies infinitely far out, on the
        // side the quotient's signs give, or is undefined (0 / 0).
        left = run != 0 && !std::isnan(run) && ((run < 0) != std::signbit(rise));
    }
    const bool up = to.y > from.y;
    if (left) return up ? -1 : 1;
    return up ? 1 : -1;
}

void RotateComponent::OnPointerDown(eng::PointerEventData&) {
    eng::Log::Info("RotateComponent OnPointerDown: " + name());
    isTouch = true;
}

void RotateComponent::OnPointerUp(eng::PointerEventData&) {
    eng::Log::Info("RotateComponent OnPointerUp: " + name());
    isTouch = false;
    if (isRotate_) {
        rotateDone.Invoke();
        isRotate_ = false;
    }
}

void RotateComponent::Update() {
    if (!isTouch || eng::Input::TouchCount() != 2) return;
    isRotate_ = true;
    DragDropComponent::IsLockDrag = true;
    const eng::Touch t0 = eng::Input::GetTouch(0);
    const eng::Touch t1 = eng::Input::GetTouch(1);
    lastRotate = (t0.position - t0.deltaPosition) - (t1.position - t1.deltaPosition);
    currentRotate = t0.position - t1.position;
    const float lengths = lastRotate.magnitude() * currentRotate.magnitude();
    if (lengths < 1e-15f) {
        angleRotate_ = 0;
        return;
    }
    const float cosine = std::clamp(Vector2::Dot(lastRotate, currentRotate) / lengths, -1.0f, 1.0f);
    angleRotate_ = std::acos(cosine) * 57.29578f;
    if (angleRotate_ < kMinDegrees) return;
    angleRotate_ *= static_cast<float>(DirectionRotate({0, 0}, lastRotate, currentRotate));
    transform()->Rotate(angleRotate_);
}
