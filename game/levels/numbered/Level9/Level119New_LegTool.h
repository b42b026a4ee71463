#pragma once
// What the chain's six leg tools share: while dragged, the tip sweeps the
// tool's list of legs and handles the first leg within 0.5 of it (at most
// one per drag event). Released with legs left, the tool goes back to its
// rest point; released with none, its touch goes off and it finishes.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector.h"

class TouchSpriteRenderer;

class Level119New_LegTool : public eng::Component {
public:
    std::vector<eng::Ref<eng::Transform>> trfLegs;
    eng::Ref<eng::Transform> trfCenter;  // the tip
    eng::Ref<TouchSpriteRenderer> touch;  // found on the first frame

    static constexpr float kReach = 0.5f;

    void Start() override;

protected:
    virtual void Pressed() = 0;
    // The leg at `index` is within reach; it leaves trfLegs after this.
    virtual void HandleLeg(size_t index) = 0;
    // Every release, before the tool goes home or finishes.
    virtual void Released() {}
    virtual eng::Vector3 Rest() const = 0;
    // Released with no leg left, the touch already off.
    virtual void Finish() = 0;
    // Whether the drag looks at the legs (a tool may have a stage before).
    virtual bool Sweeping() const { return true; }
    virtual void OnUp();
    void GoHome();

private:
    void OnDown() { Pressed(); }
    void OnDrag();
};
