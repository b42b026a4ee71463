#pragma once
// The blender's plug: dropped on the socket it shows the plugged-in picture
// and sits there, still touchable; picking it up again shows the loose
// plug and turns the blender off. A miss leaves it where it was let go.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/toolkit/IDragDropItem.h"

class Level15_BlenderSwitch;

class Level15_Plug : public IDragDropItem {
public:
    eng::Ref<eng::Transform> trfPlug;  // the plugged-in picture, hidden at the start
    eng::Ref<Level15_BlenderSwitch> blenderSwitch;

    // Plugged in (the plugged-in picture shows).
    bool Get() const;

protected:
    void Start() override;
    void OnDown() override;
    void OnUpTrue() override;
    void OnUpFalse() override;
};
