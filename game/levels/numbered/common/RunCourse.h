#pragma once
// What the two running levels share (the walker of level 171 and the duck
// of level 170): the raw pointer read behind the pause gate, and the
// course's progress bar with its marker.
//
// The pointer is read anywhere on the screen, but a press that begins on a
// HUD button belongs to the button, and a press begun or cut while play is
// held (a popup, the pending game) stays dead until the finger lifts: as in
// the golf and claw levels, a tap on Hint or Pause is never a step.
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"

namespace eng::kit {
class ObjectBuilder;
}

struct RawPress {
    bool down = false, held = false, up = false;
};

class RawPointer {
public:
    // Called every frame, also while play is held (`open` false): the
    // press of this frame as the level may use it.
    RawPress Read(bool open);

private:
    bool blocked_ = false;
};

namespace RunBar {
constexpr float kLength = 6.4f, kHeight = 0.36f;
// The bar filled to p (clamped to [0, 1]): drawn size (6.4 p, 0.36), the
// marker at local (6 p - 3, 0.01).
void Show(eng::SpriteRenderer* bar, eng::Transform* icon, float p);

struct Parts {
    eng::SpriteRenderer* fill = nullptr;
    eng::Transform* icon = nullptr;
};
// The bar "Progress" under `parent` at `at`: its frame, the fill growing
// from the left end and the marker riding above it, all empty.
Parts Make(eng::Transform* parent, eng::Vector2 at);
}  // namespace RunBar
