/*
 * Sets a fixed sorting layer; without a renderer it just disables itself.
 */
#include "game/core/UITextLayer.h"

#include "engine/render/Renderer.h"

void UITextLayer::Start() {
    if (auto* r = GetComponent<eng::Renderer>()) r->SetSortingLayerName("New Layer 4");
    SetEnabled(false);
}
