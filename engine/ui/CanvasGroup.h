#pragma once
// A group setting for a UI subtree: an alpha that multiplies the alpha of
// every graphic below it, whether the elements below take input
// (interactable) and whether they can be hit by the pointer at all
// (blocksRaycasts: with false, the pointer passes through them to whatever
// lies below). Groups nest: the effective values combine every enabled
// group on the object and above it, up to and including the first group
// that ignores its parent groups. A disabled group has no effect.
#include "engine/core/Component.h"

namespace eng {

class CanvasGroup final : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    CanvasGroup();
    CanvasGroup(const CanvasGroup& other);
    ~CanvasGroup() override;

    // The combined values at an object (its own groups included).
    static float AlphaAt(const GameObject& object);
    static bool InteractableAt(const GameObject& object);
    static bool BlocksRaycastsAt(const GameObject& object);
};

}  // namespace eng
