#pragma once
// A horizontal tray of items that the player scrolls sideways by dragging
// the tray itself (its own collider's press and drag, not a touch bridge,
// so it scrolls even while the level is held). Items sit left to right at
// slot i = (i x 2.7 + 1.76, 0, -0.1) in the tray's space.
//
// The tray's limits are places in its parent's space, the space the
// relayout writes the right-most place (-5.1) in; the scene writes `minX`
// in that space too, and the drag is measured there, so a tray under a
// moved or scaled parent keeps its range. The tray only moves to an x
// strictly between `minX` and -5.1.
//
// Taking a placed item out closes the gap: the rest move up one slot each
// (their drag scripts' start places follow), the tray goes back to its
// right-most place and its range shrinks by one slot.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/IPointerHandler.h"
#include "engine/math/Vector.h"
#include "engine/physics/BoxCollider2D.h"

class Level144_Scroll : public eng::Component, public eng::IPointerHandler {
public:
    std::vector<eng::Ref<eng::Transform>> trfElements;  // the items in the tray, left to right
    eng::Ref<eng::BoxCollider2D> box;                   // the tray's drag area
    float minX = kRightMost;                            // the tray's x must stay above it
    eng::Vector3 oldMouse{0, 0, 0};                     // the last pointer world point, z 0

    static constexpr float kRightMost = -5.1f;
    static constexpr float kSlot = 2.7f;
    static constexpr float kFirst = 1.76f;
    static constexpr float kEnd = 1.35f;  // room right of the last slot
    static constexpr float kItemZ = -0.1f;
    static constexpr float kHeight = 2.15f;

    // Item i's place in the tray.
    static eng::Vector3 Slot(int i);
    // The drag area for n items, `height` high; it spans from the tray's
    // origin to the right (its offset is half its width).
    static eng::Vector2 BoxSize(int n, float height);

    void OnMouseDown() override;
    void OnMouseDrag() override;

    void OnRemove(eng::Transform* trf);
    int GetCount() const { return static_cast<int>(trfElements.size()); }

protected:
    virtual float Height() const { return kHeight; }
    // Writes an item's new slot into its drag script's start place.
    virtual void SetPosBegin(eng::Transform& item, eng::Vector3 pos) const;

private:
    // A world point in the tray's parent's space.
    eng::Vector3 InParent(eng::Vector3 world) const;
};
