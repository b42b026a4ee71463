// Delivery of the contacts collected by the steps: each side of a pair is
// told about the other, on its own object and on its body's object, after
// the step, so handlers may create and destroy freely.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/PhysicsWorld.h"

namespace eng {
ContactPoint2D Collision2D::GetContact(int index) const {
    return index >= 0 && index < contactCount() ? contacts[static_cast<size_t>(index)] : ContactPoint2D{};
}
}  // namespace eng

namespace eng::detail {

namespace {

// Buffers of one delivery, kept from step to step so a steady delivery
// allocates nothing. A handler may step the world and deliver again: that
// delivery works one level deeper. They live outside the world, which a
// handler may tear down while its delivery runs.
struct DeliveryBuffers {
    std::vector<PendingContact> events;
    std::vector<SolidPoint> points;
    std::vector<Ref<Component>> handlers;
    Collision2D collision;
};

std::vector<std::unique_ptr<DeliveryBuffers>>& Levels() {
    static std::vector<std::unique_ptr<DeliveryBuffers>> levels;
    return levels;
}
size_t gDepth = 0;

template <class Handler, class Fn>
void SendTo(DeliveryBuffers& buf, const Ref<GameObject>& target, const Fn& call) {
    GameObject* go = target.get();
    if (!go || !go->activeInHierarchy()) return;
    std::vector<Ref<Component>>& handlers = buf.handlers;
    handlers.clear();
    for (Component* c : go->components())
        if (dynamic_cast<Handler*>(c)) handlers.emplace_back(c);
    for (auto& ref : handlers) {
        // An earlier handler may have deactivated or destroyed the object.
        if (!target || !target->activeInHierarchy()) return;
        if (Component* c = ref.get()) call(*dynamic_cast<Handler*>(c));
    }
}

// Delivers one side of a pair: `self` is told about `other`.
void DeliverSide(PhysicsWorld& w, DeliveryBuffers& buf, const PendingContact& e, uint32_t selfId, uint32_t otherId) {
    auto si = w.byId.find(selfId), oi = w.byId.find(otherId);
    if (si == w.byId.end() || oi == w.byId.end()) return;
    ColliderBinding& self = *si->second;
    ColliderBinding& other = *oi->second;
    Collider2D& me = *self.owner;
    Ref<Collider2D> them(other.owner);
    GameObject* bodyObject = self.attached ? self.attached->owner->gameObject() : nullptr;
    Ref<GameObject> targets[2] = {me.gameObject(), bodyObject != me.gameObject() ? bodyObject : nullptr};
    bool first = selfId == e.a;

    bool trigger = e.kind == ContactKind::TriggerEnter || e.kind == ContactKind::TriggerStay ||
                   e.kind == ContactKind::TriggerExit;
    if (trigger) {
        for (const auto& go : targets)
            SendTo<ITriggerHandler>(buf, go, [&](ITriggerHandler& h) {
                Collider2D* o = them.get();
                if (!o) return;
                if (e.kind == ContactKind::TriggerEnter) h.OnTriggerEnter2D(*o);
                else if (e.kind == ContactKind::TriggerStay) h.OnTriggerStay2D(*o);
                else h.OnTriggerExit2D(*o);
            });
        return;
    }
    Collision2D& c = buf.collision;
    c.collider = other.owner;
    c.otherCollider = &me;
    c.rigidbody = other.attached ? other.attached->owner : nullptr;
    c.otherRigidbody = self.attached ? self.attached->owner : nullptr;
    c.gameObject = other.owner->gameObject();
    c.relativeVelocity = first ? e.velocityBA : -e.velocityBA;
    c.contacts.clear();
    for (uint32_t i = 0; i < e.pointCount; ++i) {
        const SolidPoint& p = buf.points[e.firstPoint + i];
        c.contacts.push_back({p.point, first ? -p.normal : p.normal, p.separation});
    }
    Ref<Collider2D> meRef(&me);
    for (const auto& go : targets)
        SendTo<ICollisionHandler>(buf, go, [&](ICollisionHandler& h) {
            if (!them || !meRef) return;
            if (e.kind == ContactKind::CollisionEnter) h.OnCollisionEnter2D(c);
            else if (e.kind == ContactKind::CollisionStay) h.OnCollisionStay2D(c);
            else h.OnCollisionExit2D(c);
        });
}

}  // namespace

void DeliverContacts() {
    PhysicsWorld& w = TheWorld();
    if (w.pending.empty()) return;
    auto& levels = Levels();
    if (levels.size() <= gDepth) levels.push_back(std::make_unique<DeliveryBuffers>());
    DeliveryBuffers& buf = *levels[gDepth];
    ++gDepth;
    buf.events.clear();
    buf.points.clear();
    buf.events.swap(w.pending);
    buf.points.swap(w.points);
    for (const PendingContact& e : buf.events) {
        if (!WorldExists()) break;  // torn down by a callback
        DeliverSide(w, buf, e, e.a, e.b);
        DeliverSide(w, buf, e, e.b, e.a);
    }
    --gDepth;
}

}  // namespace eng::detail
