#pragma once
// The bag's scratch tools. Press raises the tool and, with its requirement
// met, opens its surface and starts its looping sound; it follows the
// finger either way. Release lowers it; a tool pressed with its requirement
// unmet goes home with the angry face, any other is tested against its
// mark. Tools with a set-up prepare their surface 1.2 s after their first
// frame (real time). A finished tool pleases the face, switches its touch
// off and leaves.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

class Level122_ScratchTool : public HeldScratchTool {
public:
    using Brush = ScratchSteps::Brush;

    eng::Ref<eng::SpriteRenderer> render;  // raised while held; the own sprite when not set

    static constexpr float kSetUpDelay = 1.2f;
    static constexpr int kHeldOrder = 2;

    explicit Level122_ScratchTool(const Choices& c) : HeldScratchTool(c) {}

    void Start() override;
    void OnDown() override;
    void OnUp() override;

protected:
    void Refused() override;
    // The sorting order of what the tool raises while held.
    virtual void Raise(bool held) const;
    // The face pleased, the touch off, the tool slides out.
    void Leave();
};

// The sandpaper: sands the scuffed top away (95 %), then leaves.
class Level122_SandPaper : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{-1.752f, -6.172f, 0};  // local
    static constexpr float kDone = 0.95f;
    Level122_SandPaper() : Level122_ScratchTool(Scrubbing(kDone, kSetUpDelay).Resting(kRest)) {}

protected:
    void Finish() override;
};

// The wash: paints the foam on (to 90 % covered; usable without waiting on
// any tool), then leaves the foam whole for the brush to scrub off.
class Level122_Wash : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{4.08f, -2.91f, 0};  // local
    static constexpr eng::Vector3 kFoamPlace{0.6f, 0, 0};
    static constexpr Brush kBrush{{1.9f, 1.9f}, {-0.72f, 1.49f, 0}};
    // What the scrubbing brush works the foam with.
    static constexpr Brush kScrub{{1.9f, 2.375f}, {-0.586f, 0.563f, 0}};
    static constexpr float kDone = 0.1f;
    Level122_Wash() : Level122_ScratchTool(Painting(kDone, kSetUpDelay).Resting(kRest).Placed(kFoamPlace).Brushed(kBrush)) {}

protected:
    void Finish() override;
};

// The scrubbing brush: scrubs the foam and the dirt beneath off together
// (done at 90 % of the foam gone). It goes home, hides, and the second
// brush it names takes its place.
class Level122_Brush : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{-1.672f, -3.137f, 0};  // local
    static constexpr float kDone = 0.9f;
    eng::Ref<Rubsheet> rubsheetDirty;
    eng::Ref<TouchSpriteRenderer> trfBrush2;  // the tool revealed when this one is done

    Level122_Brush() : Level122_ScratchTool(Scrubbing(kDone, kSetUpDelay).Resting(kRest)) {}

protected:
    // Only the dirt is prepared: the foam is as the wash left it.
    void Arm() override;
    void Effect(bool on) override;
    void Finish() override;
};

// The second brush: paints the primer layer on (to 95 % covered), then
// leaves it whole for the spray gun to spray the new colour over.
class Level122_Brush1 : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{4.08f, -2.91f, 0};  // local
    eng::Ref<eng::Transform> trfHide;  // hidden when this brush is done

    static constexpr eng::Vector3 kLayerPlace{-0.14f, -1.384f, 0};
    static constexpr Brush kBrush{{1.9f, 2.375f}, {-0.586f, 0.563f, 0}};
    // What the spray gun works the layer with.
    static constexpr Brush kSpray{{2, 2}, {-2.354f, 0.117f, 0}};
    static constexpr float kDone = 0.05f;
    Level122_Brush1()
        : Level122_ScratchTool(Painting(kDone, kSetUpDelay).Resting(kRest).Placed(kLayerPlace).Brushed(kBrush)) {}

protected:
    void Finish() override;
};
