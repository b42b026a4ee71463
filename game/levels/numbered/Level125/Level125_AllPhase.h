#pragma once
// The unpacking and shower-wash level's controller. The items of the first
// screen report to it as they land; the last one brings the washing screen.
// Each of the two washing sets ends on a rinse, and the level's one task is
// reported only when every set is rinsed.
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
    int rinses = 2;                                     // washing sets to rinse

    static constexpr float kScreenDelay = 1.0f;

    // An item has landed in its container.
    void CheckEndTouch(TouchSpriteRenderer* touch);
    // A set's rinse is finished. A set rinses once; a report before the
    // other sets are clean would end the level with dirty work left, so the
    // task is reported with the last set.
    void Rinsed(const eng::Object* rinse);
    int RinsedCount() const { return static_cast<int>(rinsed_.size()); }

private:
    std::vector<eng::ObjectId> rinsed_;
};
