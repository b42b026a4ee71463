#pragma once
// A small mark on a held item at the point that acts for it, where that is
// not where the finger is: a tool's tip, or the item itself when it is
// carried above the finger. The mark shows from the press on the item's
// collider until the finger lifts, and is placed each frame after the
// item has moved.
//
//   ActingPointMark::Add(*spray, {0.58f, 1.23f}, ActingPointMark::Offset::World);
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"

namespace eng {
class Collider2D;
class GameObject;
class SpriteRenderer;
}  // namespace eng

class ActingPointMark : public eng::Component {
public:
    // How `offset` is read: in the item's own space (turning and scaling
    // with it), as a world-space step from the item's position, or as one
    // from the finger (a scratch brush's tip).
    enum class Offset { Local, World, FromFinger };

    // Gives the item a mark (a small white ring round a dark dot) at that
    // offset; a second call on the item moves its mark.
    static ActingPointMark* Add(eng::GameObject& item, eng::Vector2 offset, Offset space = Offset::Local);

    eng::Vector2 offset{0, 0};
    Offset space = Offset::Local;
    eng::Ref<eng::GameObject> mark;        // the mark's object (drawn in front of the item)
    eng::Ref<eng::Collider2D> grip;        // the collider a press on which holds the item
    eng::Ref<eng::SpriteRenderer> itemLook;  // the item's picture, for the mark's order

    void Start() override;
    void Update() override;
    void LateUpdate() override;

    // Shows the mark now, until the finger lifts (for a press already under
    // way when the mark is added).
    void Hold();
    bool Shown() const { return held_; }
    // Where the item acts now (world).
    eng::Vector2 ActingPoint() const;

private:
    void Place();
    bool held_ = false;
};
