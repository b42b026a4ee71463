#pragma once
// A scratch area that takes the pointer only while its step is current: a
// drag on its collider opens the card's input in its step (and writes the
// step numbers to the console as an error line, current then its own),
// the release closes it. What finishes its step is up to the scene.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "game/toolkit/Rubsheet.h"

class ItemStep;

class Drag_Erre_LcSp8 : public eng::Component, public eng::IPointerHandler {
public:
    eng::Ref<ItemStep> itemStep;
    eng::Ref<RubsheetAsset::Rubsheet> rubsheet;

    void OnMouseDrag() override;
    void OnMouseUp() override;
};
