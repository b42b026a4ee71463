#pragma once
// The desk's pieces. Trash and things are picked up upright and follow the
// finger. Trash let go over the bin goes in; elsewhere it goes back. A
// thing let go over its slot settles there; let go anywhere else, or
// before the thing it waits for is in place (then with the angry face), it
// stays loose where it fell, tilted back, in front of earlier drops. The
// vacuum, once its dust is readied, sucks the dust up while held.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/toolkit/HeldScratchTool.h"

// What trash and things share: their own bridge and picture, the pick-up.
class Level192_Piece : public eng::Component {
public:
    eng::Ref<TouchSpriteRenderer> touch;
    eng::Ref<eng::SpriteRenderer> render;
    eng::Vector3 posBegin{0, 0, 0};

    static constexpr int kHeldOrder = 20;

    void Start() override;

protected:
    virtual void OnUp() = 0;

private:
    void OnDown();
};

class Level192_Rac : public Level192_Piece {
public:
    static constexpr eng::Vector2 kBin{0, -6.5f};
    static constexpr eng::Vector2 kBinReach{1.38f, 1.18f};
    static constexpr int kRestOrder = 4;

protected:
    void OnUp() override;
};

class Level192_Sort : public Level192_Piece {
public:
    eng::Ref<TouchSpriteRenderer> requirment;  // placed first, when set
    eng::Vector3 posEnd{0, 0, 0};    // the slot (world)
    eng::Vector3 posCheck{0, 0, 0};  // the drop is tested against this point (world)
    eng::Vector3 sizeCheck{0.5f, 0.5f, 0};
    int layerDone = 0;
    eng::Ref<eng::Transform> trfActiveDone;
    float rotBegin = 0;  // the tilt while loose

    void Start() override;
    TouchSpriteRenderer* GetTouch() const { return touch.get(); }

protected:
    void OnUp() override;

private:
    void StayLoose();
};

class Level192_Vacuum : public HeldScratchTool {
public:
    eng::Ref<eng::SpriteRenderer> render;

    static constexpr float kArm = 1.2f;
    static constexpr eng::Vector3 kDustAt{0.03f, 0.8f, 0};
    static constexpr ScratchSteps::Brush kNozzle{{3.6125f, 1.2625f}, {0, 0.98f, 0}};
    static constexpr eng::Vector3 kRest{0, -6.5f, 0};
    static constexpr int kHeldOrder = 10;
    static constexpr int kRestOrder = 2;

    Level192_Vacuum() : HeldScratchTool(Scrubbing(0.95f, kArm)) {}
    void OnDown() override;

protected:
    bool MayPress() const override { return rubsheet.get() != nullptr; }
    void Arm() override;
    void Missed() override;
    void Finish() override;
};
