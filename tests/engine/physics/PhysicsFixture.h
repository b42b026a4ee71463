/*
 * Contact callbacks append strings to one list in the order they arrive, so a test can check both
 * order and count. The fixture's makers place an object and set its layer before they add a
 * collider, and stepping then drives the runtime that produces the callbacks.
 */
#pragma once
// Shared pieces of the physics tests: a runtime stepped by whole fixed steps,
// object makers and a component that writes down the contacts it is told of.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "support/TestRuntime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace physics_test {

using namespace eng;

// In seconds, so 50 steps make one second of simulated time.
inline constexpr float kStep = 0.02f;

// Writes "<kind>:<other object's name>" for every contact callback.
class ContactLog : public Component, public ITriggerHandler, public ICollisionHandler {
public:
    std::vector<std::string> events;
    // Copies, so a test can still look at a contact after its callback has returned.
    std::vector<Collision2D> enters;
    // Optional hooks. Each is tested before the call because calling an empty std::function
    // throws, and each runs after its event is logged, so the log already holds the entry when the
    // hook acts.
    std::function<void(Collider2D&)> onTriggerEnter;
    std::function<void(const Collision2D&)> onCollisionEnter;

    void OnTriggerEnter2D(Collider2D& o) override {
        events.push_back("TriggerEnter:" + o.name());
        if (onTriggerEnter) onTriggerEnter(o);
    }
    void OnTriggerStay2D(Collider2D& o) override { events.push_back("TriggerStay:" + o.name()); }
    void OnTriggerExit2D(Collider2D& o) override { events.push_back("TriggerExit:" + o.name()); }
    void OnCollisionEnter2D(const Collision2D& c) override {
        events.push_back("CollisionEnter:" + c.gameObject->name);
        enters.push_back(c);
        if (onCollisionEnter) onCollisionEnter(c);
    }
    void OnCollisionStay2D(const Collision2D& c) override { events.push_back("CollisionStay:" + c.gameObject->name); }
    void OnCollisionExit2D(const Collision2D& c) override { events.push_back("CollisionExit:" + c.gameObject->name); }

    // Compares whole strings: "TriggerEnter:Wall" does not count "TriggerEnter:Wall2".
    int Count(const std::string& event) const {
        int n = 0;
        for (const auto& e : events) n += e == event ? 1 : 0;
        return n;
    }
    bool Has(const std::string& event) const { return Count(event) > 0; }
};

class PhysicsTest : public test::RuntimeTest {
protected:
    static GameObject* Make(const std::string& name, Vector3 position, int layer = 0) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(position);
        go->layer = layer;
        return go;
    }
    // Adds no Rigidbody2D, unlike Ball; a test that needs a moving box must add one itself.
    static GameObject* Box(const std::string& name, Vector3 position, Vector2 size, int layer = 0) {
        GameObject* go = Make(name, position, layer);
        go->AddComponent<BoxCollider2D>(size);
        return go;
    }
    // The collider goes on before the body. The layer stays at 0, since there is no parameter for
    // it.
    static GameObject* Ball(const std::string& name, Vector3 position, float radius, RigidbodyType2D type) {
        GameObject* go = Make(name, position);
        go->AddComponent<CircleCollider2D>(radius);
        go->AddComponent<Rigidbody2D>(type);
        return go;
    }
    // Whole fixed steps: one per frame.
    void Steps(int n) { rt.StepFrames(n, kStep); }
};

}  // namespace physics_test
