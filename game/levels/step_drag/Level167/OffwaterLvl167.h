#pragma once
// A tap that shows its object the first time it is pressed; later presses
// do nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"

class OffwaterLvl167 : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<eng::GameObject> item;
    bool isActive = false;  // used already

    void OnMouseDown() override;
};
