#pragma once
// The spray gun. Two paint colours poured in, in either order, mix the
// paint (the first gives a half-mixed look); only then does it spray: held,
// it shows its spray and sprays the primer away to the new colour beneath
// (done at 95 %). Pressed before the mix it does nothing, and released it
// goes home with the angry face.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/levels/numbered/Level122/Level122_ScratchTool.h"

class Level122_Gun : public Level122_ScratchTool {
public:
    static constexpr eng::Vector3 kRest{3.376f, -2.623f, 0};  // local
    // Raised together while held; this list stands in for the one sprite
    // that the other tools raise.
    std::vector<eng::Ref<eng::SpriteRenderer>> render;
    eng::Ref<eng::GameObject> trfRequirment;  // active once the paint is mixed
    eng::Ref<eng::Transform> trfYellow;       // shown after colour 2 alone
    eng::Ref<eng::Transform> trfBrown;        // shown after colour 1 alone
    eng::Ref<eng::Transform> trfWater;        // the spray
    eng::Ref<eng::Transform> trfGreen;        // slides out when the mix completes
    bool Checking = false;                    // a bottle is pouring in

    static constexpr int kWrongColor = 3;
    static constexpr float kDone = 0.95f;

    Level122_Gun() : Level122_ScratchTool(Scrubbing(kDone, 0).Resting(kRest)) {}

    // A bottle may pour in: not the wrong colour, and none pouring.
    bool CheckColor(int IndexColor);
    // A bottle has poured; the second of colours 1 and 2 completes the mix.
    void SetColor(int IndexColor);

protected:
    bool MayPress() const override { return trfRequirment && trfRequirment->activeSelf(); }
    void Raise(bool held) const override;
    void Effect(bool on) override;
    void Finish() override;
};
