/*
 * Answers the event system's world raycasts from a static list of enabled raycasters. OnEnable
 * joins the list and registers RaycastWorld, which asks each raycaster in turn until one hits a
 * collider.
 */
#include "engine/ui/Physics2DRaycaster.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PickOrder.h"
#include "engine/ui/EventSystem.h"

namespace eng {
namespace {
std::vector<Physics2DRaycaster*>& Enabled() {
    static std::vector<Physics2DRaycaster*> list;
    return list;
}
}  // namespace

// The copy is not listed; it joins through its own OnEnable.
Physics2DRaycaster::Physics2DRaycaster(const Physics2DRaycaster& o)
    : Component(o), eventMask_(o.eventMask_), screenToWorld_(o.screenToWorld_) {}

Physics2DRaycaster::~Physics2DRaycaster() { std::erase(Enabled(), this); }

void Physics2DRaycaster::OnEnable() {
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), this) == list.end()) list.push_back(this);
    EventSystem::SetWorldRaycaster(&Physics2DRaycaster::RaycastWorld);
    EventSystem::EnsureHooked();  // the route runs even in a scene without a canvas
}

void Physics2DRaycaster::OnDisable() { std::erase(Enabled(), this); }

RaycastResult Physics2DRaycaster::Raycast(Vector2 screen) const {
    Vector3 s(screen.x, screen.y, 0);
    Vector3 world = screenToWorld_ ? screenToWorld_(s) : PointerView::ScreenToWorld(s);
    RaycastResult r;
    Collider2D* hit = Physics2D::OverlapPoint(Vector2(world), eventMask_);
    if (!hit) return r;
    r.gameObject = hit->gameObject();
    // The point's depth comes from the collider's object, as the mapped screen point has none of
    // its own.
    r.worldPosition = Vector3(world.x, world.y, hit->transform()->position().z);
    r.screenPosition = screen;
    r.sortingOrder = PickOrder::SortingOf(*hit->gameObject()).order;
    return r;
}

RaycastResult Physics2DRaycaster::RaycastWorld(Vector2 screen) {
    // Loops over a copy, so a mapping that enables or disables a raycaster does not invalidate the
    // iteration. Raycasters are asked in the order they were enabled, and sortingOrder is not
    // compared between them.
    auto list = Enabled();
    for (Physics2DRaycaster* r : list) {
        RaycastResult hit = r->Raycast(screen);
        if (hit.isValid()) return hit;
    }
    return {};
}

}  // namespace eng
