#pragma once
// The collector. Dragged in its step, every loose item within 3 units of its
// collecting point spends its nearness time (the frame time per drag event,
// kept between passes); an item whose time runs out jumps onto the tool
// (0.5 s, settling at the point). The drag event that collects the last
// item finishes the tool, even while it is still held. A release leaves the
// tool where it was let go.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "game/toolkit/ItemDrag_Vek.h"

class ItemStep;

class Level_74_Item : public eng::Component {
public:
    bool isDone = false;  // on the tool
    float time = 1;       // seconds of nearness still needed

    // One nearness tick toward the tool `parent`, whose point is `x, y, z`.
    void Done(eng::Transform* parent, float x, float y, float z);
};

class ItemDrag_Level_74 : public ItemDrag_Vek {
public:
    static constexpr float kNear = 3;       // items nearer than this are drawn in
    static constexpr float kJump = 0.5f;

    eng::Ref<ItemStep> itemStep;
    eng::Ref<eng::GameObject> pointTarget;  // the collecting point, on the tool
    std::vector<eng::Ref<Level_74_Item>> items;

    void OnDrag() override;
    void OnDrop() override {}
};
