#pragma once
// The unpacking and shower-wash level's controller. The items of the first
// screen report to it as they land; the last one brings the washing screen.
// Each of the two washing sets ends on a rinse, and each rinse reports the
// controller's task once; the scene lists the controller once per set, so
// the level ends with the last rinse.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/LevelInstance.h"

class TouchSpriteRenderer;

class Level125_AllPhase : public LevelInstance<Level125_AllPhase> {
public:
    std::vector<eng::Ref<TouchSpriteRenderer>> touchs;  // items still to land
    eng::Ref<eng::Transform> trfNewPhase;               // the washing screen
    eng::Ref<eng::Transform> trfBag;                    // the unpacking screen

    static constexpr float kScreenDelay = 1.0f;

    // An item has landed in its container.
    void CheckEndTouch(TouchSpriteRenderer* touch);
    // A set's rinse is finished: one report for it. A rinse that somehow
    // finished twice still reports once, so it cannot close the other
    // set's listing.
    void Rinsed(const eng::Object* rinse);
    int RinsedCount() const { return static_cast<int>(rinsed_.size()); }

private:
    std::vector<eng::ObjectId> rinsed_;
};
