#pragma once
// The second brush: paints the primer layer on (to 95 % covered), then
// leaves it whole for the spray gun to spray the new colour over.
#include <vector>

#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

class Level122_Brush1 : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{4.08f, -2.91f, 0};  // local
    std::vector<eng::Ref<TouchSpriteRenderer>> touchRequirments;
    eng::Ref<eng::Transform> trfHide;  // hidden when this brush is done

    static constexpr eng::Vector3 kLayerPlace{-0.14f, -1.384f, 0};
    static constexpr eng::Vector2 kBrush{1.9f, 2.375f};
    static constexpr eng::Vector3 kTip{-0.586f, 0.563f, 0};
    // What the spray gun works the layer with.
    static constexpr eng::Vector2 kSprayBrush{2, 2};
    static constexpr eng::Vector3 kSprayTip{-2.354f, 0.117f, 0};
    static constexpr float kDone = 0.05f;

protected:
    eng::Vector3 Rest() const override { return kRest; }
    bool Ready() const override { return Met(touchRequirments); }
    bool HasSetUp() const override { return true; }
    void SetUpStart() override;
    bool Passed() const override { return progress <= kDone; }
    void Finish() override;
};
