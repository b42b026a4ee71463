#pragma once
// A pop-out object: invisible (scale 0) from its start until a box calls
// MoveObjectToPosition; it then grows out of its parent's centre to the
// place it was built at, in 0.2 s.
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

class InitObject_H : public eng::Component {
public:
    static constexpr float kPopTime = 0.2f;

    eng::Vector2 currentPosition{0, 0};  // its local (x, y), read at start

    void Start() override;
    void MoveObjectToPosition();
};
