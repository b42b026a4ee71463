#pragma once
// One tube of the sorting board: a stack of up to four nuts, bottom first.
// It takes taps on its own collider (not through a touch bridge), so taps
// reach it also while a popup is open, but not a press on the popup itself
// (its close button over a tube); a done tube ignores them.
//
// Geometry in the tube's space: the nut at stack index i rests at
// y = i - 1, a lifted nut waits at y = 3, and a nut arriving from another
// tube comes in at (0, 3, 0.1) and drops to its resting y.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"

class Level142_Nuts;

class Level142_Coc : public eng::Component, public eng::IPointerHandler {
public:
    std::vector<eng::Ref<Level142_Nuts>> Nuts;  // bottom first; the starting stack from the scene
    int LayerCoc = 0;                           // sorting order of nuts resting here
    bool IsDone = false;                        // four nuts of one colour: locked
    bool IsChoose = false;                      // the top nut is lifted, waiting for a target
    std::vector<eng::Ref<Level142_Nuts>> NutsBegin;  // the starting stack a reset returns to

    static constexpr int kCapacity = 4;
    static constexpr float kLiftY = 3;

    void Start() override;
    void OnMouseDown() override;

    Level142_Nuts* GetNutTop() const;
    void RemoveNutTop();
    int CountNuts() const { return static_cast<int>(Nuts.size()); }
    // Four nuts, all of one colour.
    bool HoldsOneColour() const;

    void OnChooseNut();
    void OnDownNut();
    // Moves the top run of `coc` (the source) onto this tube.
    void OnAddNut(Level142_Coc* coc);
    void OnReset();

private:
    // The arrival of a nut taken from `source`: lifted out of it first when
    // `liftFirst`, then in at the top of this tube and down to `restY`.
    void Arrive(Level142_Nuts& nut, float restY, bool liftFirst);
};
