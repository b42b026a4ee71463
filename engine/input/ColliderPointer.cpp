/*
 * Turns the primary pointer's press, hold and release into calls on the components of one
 * collider's object. Deliver picks a collider on the press and keeps it in gPressed; drags and the
 * release in later frames go to that collider without a new pick, and the button message alone
 * needs a second one. It reads the Input state of the frame, so it has to run after
 * InputFeed::BeginFrame.
 */
#include "engine/input/ColliderPointer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerHandler.h"
#include "engine/input/Input.h"
#include "engine/input/PointerView.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"

namespace eng {
namespace {

Ref<Collider2D> gPressed;

enum class Message { Down, Drag, Up, UpAsButton };

void Send(Collider2D& c, Message m) {
    GameObject* go = c.gameObject();
    if (!c.enabled() || !go->activeInHierarchy()) return;
    std::vector<Ref<Component>> handlers;
    for (Component* comp : go->components())
        if (dynamic_cast<IPointerHandler*>(comp)) handlers.emplace_back(comp);
    // The handlers are gathered first and held by Ref because a callback may destroy a component
    // further down the list or change the object's component list.
    for (auto& ref : handlers) {
        Component* comp = ref.get();
        if (!comp) continue;
        auto* h = dynamic_cast<IPointerHandler*>(comp);
        switch (m) {
        case Message::Down: h->OnMouseDown(); break;
        case Message::Drag: h->OnMouseDrag(); break;
        case Message::Up: h->OnMouseUp(); break;
        case Message::UpAsButton: h->OnMouseUpAsButton(); break;
        }
    }
}

Collider2D* Pick() {
    // A scene without physics has no world to make just for a press.
    if (!Physics2D::worldExists()) return nullptr;
    return Physics2D::OverlapPoint(ColliderPointer::PointerWorldPoint(), LayerMask::kDefaultRaycastLayers);
}

}  // namespace

Collider2D* ColliderPointer::Pressed() { return gPressed.get(); }

Vector2 ColliderPointer::PointerWorldPoint() { return Vector2(PointerView::ScreenToWorld(Input::PointerScreenPos())); }

void ColliderPointer::Deliver() {
    if (Input::PrimaryDown()) {
        gPressed = Pick();
        if (Collider2D* c = gPressed.get()) Send(*c, Message::Down);
        return;
    }
    if (!gPressed) {
        gPressed.Reset();  // none, or destroyed mid-gesture
        return;
    }
    if (Input::PrimaryUp()) {
        // The gesture is closed before any callback, so Pressed() gives none inside OnMouseUp. The
        // local Ref shows whether OnMouseUp destroyed the collider; if so, no button message
        // follows.
        Ref<Collider2D> pressed = gPressed;
        gPressed.Reset();
        Send(*pressed, Message::Up);
        if (pressed && Pick() == pressed.get()) Send(*pressed, Message::UpAsButton);
        return;
    }
    if (Input::PrimaryHeld())
        Send(*gPressed, Message::Drag);
    else
        gPressed.Reset();  // the pointer went away without a release (input reset)
}

void ColliderPointer::Reset() { gPressed.Reset(); }

}  // namespace eng
