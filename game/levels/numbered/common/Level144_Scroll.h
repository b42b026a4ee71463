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
#include "game/kit/TrayKit.h"

class Level144_Scroll : public eng::Component, public eng::IPointerHandler {
public:
    std::vector<eng::Ref<eng::Transform>> trfElements;  // the items in the tray, left to right
    eng::Ref<eng::BoxCollider2D> box;                   // the tray's drag area
    float minX = kRightMost;                            // the tray's x must stay above it
    eng::Vector3 oldMouse{0, 0, 0};                     // the last pointer world point, z 0

    // The tray's geometry is the kit's.
    static constexpr float kRightMost = TrayKit::kRightMost;
    static constexpr float kSlot = TrayKit::kSlot;
    static constexpr float kFirst = TrayKit::kFirst;
    static constexpr float kItemZ = TrayKit::kItemZ;
    static constexpr float kHeight = TrayKit::kHeight;
    static eng::Vector3 Slot(int i) { return TrayKit::Slot(i); }
    static eng::Vector2 BoxSize(int n, float height) { return TrayKit::BoxSize(n, height); }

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
