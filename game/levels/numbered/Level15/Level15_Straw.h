#pragma once
// The straw: taken from its holder, it is accepted by the cup only once the
// juice shows there; then the straw-in-cup picture shows and it reports.
// Refused, it goes back to the holder out of sight.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/IDragDropItem.h"

class Level15_Straw : public IDragDropItem {
public:
    eng::Ref<eng::Transform> trfOrange;  // must show: the juice in the cup
    eng::Ref<eng::Transform> trfStraw;   // the straw-in-cup picture

protected:
    void Start() override { StartConcrete(); }
    void OnDown() override;
    void OnUpTrue() override;
    void OnUpFalse() override;

private:
    void ShowSprite(bool on) const;
};
