#pragma once
// A cord drawn by a line renderer through a chain of anchors. Each pair of
// neighbouring anchors gets two static bodies joined by a hinge, made on the
// first frame; the line passes through their objects and is redrawn after
// every frame's updates, so it follows anchors that move.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace eng {
class HingeJoint2D;
class LineRenderer;
class Rigidbody2D;
}  // namespace eng

// A joint and its body, for scenes that hang something on the cord.
class ItemRope : public eng::Component {
public:
    eng::Ref<eng::HingeJoint2D> join;
    eng::Ref<eng::Rigidbody2D> rig;
};

class Rope : public eng::Component {
public:
    std::vector<eng::Ref<eng::GameObject>> points;  // the anchors, in order along the cord
    eng::Ref<ItemRope> itemRope;
    std::vector<eng::Ref<eng::Rigidbody2D>> rigs;     // made on the first frame
    eng::Ref<eng::LineRenderer> lineRender;
    std::vector<eng::Ref<eng::GameObject>> PointOb;   // what the line passes through

    void Start() override;
    void LateUpdate() override;
};

// The width and corners both cords draw with.
void ShapeCord(eng::LineRenderer& line);
