#pragma once
// Lets scene objects with 2D colliders take the pointer events of the event
// system (down with the pointer id, up, click, begin drag, drag with its
// delta, end drag, drop, enter and exit: see engine/ui/PointerEvents.h),
// the same way UI elements do. Put one on the scene's camera object. Where
// no UI graphic is under a pointer, the collider under it (in pick order,
// on the layers of the event mask) is the hit; UI above blocks it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerView.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/PointerEvents.h"

namespace eng {

class Physics2DRaycaster final : public Component {
public:
    Physics2DRaycaster() = default;
    Physics2DRaycaster(const Physics2DRaycaster& other);
    ~Physics2DRaycaster() override;

    int eventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    // The screen-to-world mapping of the camera it serves; empty: the pointer view.
    void SetScreenToWorld(PointerView::Mapping mapping) { screenToWorld_ = std::move(mapping); }

    // This raycaster's hit at a screen point, or an invalid result.
    RaycastResult Raycast(Vector2 screen) const;
    // The first enabled raycaster's hit.
    static RaycastResult RaycastWorld(Vector2 screen);

    void OnEnable() override;
    void OnDisable() override;

private:
    int eventMask_ = LayerMask::kEverything;
    PointerView::Mapping screenToWorld_;
};

}  // namespace eng
