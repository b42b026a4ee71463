/*
 * Checks which contact messages are sent, to which objects and in which order, by letting
 * colliders meet and reading what a ContactLog wrote down. A log entry is the kind of message, a
 * colon and the other object's name; for solid contacts the log also keeps the Collision2D of each
 * enter. Some tests hook a callback into a log to change the scene in the middle of a delivery.
 * Messages come out of the fixed steps, so a log is read only after stepping.
 */
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "engine/physics/Collider2D.h"

namespace physics_test {
namespace {

using Events = std::vector<std::string>;

// A kinematic item (as scene builders give dragged items) moved by its
// transform over a static trigger slot.
class TriggerSlot : public PhysicsTest {
protected:
    // The slot reaches 0.5 from its centre and the item 0.25, so on one line they overlap when
    // their centres are less than 0.75 apart. The item starts 3 away, well clear, and both logs
    // start empty.
    void SetUp() override {
        slot = Box("Slot", {0, 0, 0}, {1, 1});
        slot->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        slotLog = slot->AddComponent<ContactLog>();
        item = Box("Item", {-3, 0, 0}, {0.5f, 0.5f});
        item->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        itemLog = item->AddComponent<ContactLog>();
    }
    // Sets the place outright and runs one step, so whatever the move causes is in the logs when
    // this returns. Slots lying between the two places are not entered.
    void DragTo(Vector2 p) {
        item->transform()->SetPosition(Vector3(p.x, p.y, 0));
        Steps(1);
    }
    GameObject *slot, *item;
    ContactLog *slotLog, *itemLog;
};

TEST_F(TriggerSlot, KinematicItemDraggedOverStaticSlotEntersStaysAndExits) {
    DragTo({-2, 0});
    EXPECT_TRUE(itemLog->events.empty());
    DragTo({-0.5f, 0});  // the edges overlap
    EXPECT_EQ(itemLog->events, Events{"TriggerEnter:Slot"});
    EXPECT_EQ(slotLog->events, Events{"TriggerEnter:Item"});
    DragTo({0, 0});
    DragTo({0.2f, 0});
    // Two further drags inside give two stays; the step that reported the enter sent no stay of
    // its own.
    EXPECT_EQ(itemLog->Count("TriggerStay:Slot"), 2);
    EXPECT_EQ(itemLog->Count("TriggerEnter:Slot"), 1);
    DragTo({3, 0});
    EXPECT_EQ(itemLog->events.back(), "TriggerExit:Slot");
    EXPECT_EQ(slotLog->events.back(), "TriggerExit:Item");
    DragTo({4, 0});
    EXPECT_EQ(itemLog->Count("TriggerExit:Slot"), 1);
}

TEST_F(TriggerSlot, ItemWithoutABodyMeetsNothing) {
    Destroy(item->GetComponent<Rigidbody2D>());
    rt.StepFrame(kStep);
    DragTo({0, 0});
    DragTo({0.1f, 0});
    EXPECT_TRUE(itemLog->events.empty()) << "two static colliders never touch";
}

TEST_F(TriggerSlot, StaticSlotMovedByItsTransformMeetsTheItem) {
    item->transform()->SetPosition({2, 2, 0});
    Steps(1);
    // The centres end 0.5 apart, inside the 0.75 reach. Here the static side moves, so its new
    // place must reach the physics world too.
    slot->transform()->SetPosition({2, 2.5f, 0});
    Steps(1);
    EXPECT_TRUE(itemLog->Has("TriggerEnter:Slot"));
}

TEST_F(TriggerSlot, LeavingOneSlotForAnotherReportsTheExitBeforeTheEnter) {
    GameObject* other = Box("Other", {3, 0, 0}, {1, 1});
    other->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    DragTo({0, 0});
    DragTo({3, 0});  // one step from inside the first to inside the second
    // Only the last two entries matter, as the first drag already logged an enter for Slot. With
    // the exit first, a handler that remembers its current slot can clear it before taking the
    // next.
    Events tail(itemLog->events.end() - 2, itemLog->events.end());
    EXPECT_EQ(tail, (Events{"TriggerExit:Slot", "TriggerEnter:Other"}));
}

TEST_F(TriggerSlot, DisablingTheSlotsColliderEndsTheContact) {
    DragTo({0, 0});
    slot->GetComponent<BoxCollider2D>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(itemLog->events.back(), "TriggerExit:Slot");
    EXPECT_EQ(slotLog->events.back(), "TriggerExit:Item") << "a disabled collider's object is still told";
    // The item has not moved, so enabling must start a new contact with an enter, not resume with
    // a stay.
    slot->GetComponent<BoxCollider2D>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(itemLog->events.back(), "TriggerEnter:Slot");
}

TEST_F(TriggerSlot, InactiveObjectIsNotTold) {
    DragTo({0, 0});
    // Unlike with a disabled collider, the inactive object gets no exit itself; only the item
    // hears of the end.
    slot->SetActive(false);
    Steps(1);
    EXPECT_EQ(itemLog->events.back(), "TriggerExit:Slot");
    EXPECT_EQ(slotLog->Count("TriggerExit:Item"), 0);
}

TEST_F(TriggerSlot, DestroyedSlotEndsTheContactWithoutAnExit) {
    DragTo({0, 0});
    Destroy(slot);
    // Only an enter was logged so far, so the stay found below comes from the first of these two
    // steps: the slot is still there until that frame is over. The second step finds it gone and
    // sends nothing.
    Steps(2);
    EXPECT_EQ(itemLog->Count("TriggerExit:Slot"), 0);
    EXPECT_EQ(itemLog->events.back(), "TriggerStay:Slot");
    DragTo({0.1f, 0});
    EXPECT_EQ(itemLog->events.back(), "TriggerStay:Slot") << "nothing more about the slot";
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(PhysicsTest, TriggerTurnedSolidAtRunTimeSwitchesKind) {
    Box("Shelf", {0, -1, 0}, {4, 0.6f});
    Box("Floor", {0, -4, 0}, {4, 0.6f});
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    auto* col = ball->GetComponent<CircleCollider2D>();
    auto* log = ball->AddComponent<ContactLog>();
    col->SetIsTrigger(true);
    // The shelf's lower face is at -1.3, so a ball of radius 0.25 is clear of it below -1.55.
    // Waiting for -1.6 lets it turn solid in free space, not inside the shelf.
    ASSERT_TRUE(rt.StepUntil([&] { return ball->transform()->position().y < -1.6f; }, 200, kStep));
    EXPECT_TRUE(log->Has("TriggerEnter:Shelf"));
    EXPECT_TRUE(log->Has("TriggerExit:Shelf"));
    EXPECT_FALSE(log->Has("CollisionEnter:Shelf")) << "a trigger falls through";
    col->SetIsTrigger(false);
    Steps(100);
    EXPECT_TRUE(log->Has("CollisionEnter:Floor"));
    EXPECT_NEAR(ball->transform()->position().y, -3.45f, 0.03f);
}

TEST_F(TriggerSlot, TurningTheSlotSolidEndsTheTriggerContact) {
    DragTo({0, 0});
    slot->GetComponent<BoxCollider2D>()->SetIsTrigger(false);
    Steps(1);
    EXPECT_EQ(itemLog->events.back(), "TriggerExit:Slot");
    DragTo({0.1f, 0});
    EXPECT_EQ(itemLog->events.back(), "TriggerExit:Slot") << "kinematic against static: no solid contact";
}

TEST_F(PhysicsTest, TriggerReportsDynamicBodiesAndOtherTriggers) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 2, 0}, 0.25f, RigidbodyType2D::Dynamic);
    GameObject* sensor = Box("Sensor", {0.5f, 0, 0}, {0.5f, 0.5f});
    sensor->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    sensor->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* ballLog = ball->AddComponent<ContactLog>();
    // The ball has to drop 0.75 before its lower edge reaches the zone's top at 1. Twenty steps
    // give 0.003924 * 210, about 0.82, just enough.
    Steps(20);
    EXPECT_TRUE(zoneLog->Has("TriggerEnter:Ball"));
    EXPECT_TRUE(ballLog->Has("TriggerEnter:Zone")) << "the solid side is told too";
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Sensor"), 1) << "trigger against trigger, once per side";
    EXPECT_FALSE(zoneLog->Has("CollisionEnter:Ball"));
}

TEST_F(PhysicsTest, CollisionEnterCarriesTheOtherColliderItsObjectAndNormals) {
    GameObject* ground = Box("Ground", {0, -1, 0}, {10, 1});
    ground->tag = "Floor";
    auto* groundLog = ground->AddComponent<ContactLog>();
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.5f, RigidbodyType2D::Dynamic);
    auto* ballLog = ball->AddComponent<ContactLog>();
    Steps(60);
    ASSERT_EQ(ballLog->enters.size(), 1u);
    // Seen from the receiver: collider, rigidbody and gameObject are the other side's, while
    // otherCollider and otherRigidbody are the receiver's own. The ground has no Rigidbody2D, so
    // rigidbody is null here.
    const Collision2D& hit = ballLog->enters.front();
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.collider, ground->GetComponent<BoxCollider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<CircleCollider2D>());
    EXPECT_TRUE(hit.collider->CompareTag("Floor"));
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-4f) << "from the ground towards the ball";
    EXPECT_NEAR(hit.GetContact(0).point.y, -0.5f, 0.02f);
    EXPECT_GT(hit.relativeVelocity.y, 1.0f) << "seen from the falling ball, the ground comes up";
    ASSERT_EQ(groundLog->enters.size(), 1u);
    EXPECT_NEAR(groundLog->enters.front().GetContact(0).normal.y, -1.0f, 1e-4f);
    EXPECT_LT(groundLog->enters.front().relativeVelocity.y, -1.0f);
    EXPECT_TRUE(ballLog->Has("CollisionStay:Ground"));
    EXPECT_EQ(hit.GetContact(99).normal, Vector2(0, 0));
}

TEST_F(PhysicsTest, CollisionCallbackThatDestroysABody) {
    Box("Ground", {0, -1, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.5f, RigidbodyType2D::Dynamic);
    GameObject* crate = Box("Crate", {0, 3, 0}, {0.5f, 0.5f});
    crate->AddComponent<Rigidbody2D>();
    auto* ballLog = ball->AddComponent<ContactLog>();
    Ref<GameObject> ballRef(ball), crateRef(crate);
    int calls = 0;
    ballLog->onCollisionEnter = [&](const Collision2D& c) {
        ++calls;
        // The handler sits on the ball, so otherCollider is the ball's own. A single call shows
        // that the ball is gone before the crate could land on it.
        if (c.gameObject->name == "Ground") Destroy(c.otherCollider->gameObject());  // destroys itself
    };
    Steps(120);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ballRef);
    ASSERT_TRUE(crateRef);
    EXPECT_NEAR(crate->transform()->position().y, -0.25f, 0.03f) << "the crate falls to the ground past the gone ball";
    EXPECT_EQ(Physics2D::bodyCount(), 1);
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(PhysicsTest, CollisionCallbackThatDestroysTheOtherBodyAndMakesNewOnes) {
    Box("Ground", {0, -1, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.5f, RigidbodyType2D::Dynamic);
    auto* groundLog = GameObject::Find("Ground")->AddComponent<ContactLog>();
    int made = 0;
    groundLog->onCollisionEnter = [&](const Collision2D& c) {
        // The spawned ball lands on the ground too and calls this again; without the check each
        // landing would spawn another.
        if (c.gameObject->name != "Ball") return;
        Destroy(c.gameObject);
        DestroyImmediate(c.rigidbody);  // the body goes at once, inside the delivery
        Ball("Spawn", {float(++made), 2, 0}, 0.25f, RigidbodyType2D::Dynamic);
    };
    Steps(120);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(GameObject::Find("Ball"), nullptr);
    ASSERT_NE(GameObject::Find("Spawn"), nullptr);
    EXPECT_NEAR(GameObject::Find("Spawn")->transform()->position().y, -0.25f, 0.03f);
    (void)ball;
}

TEST_F(PhysicsTest, HandlerThatDestroysItsOwnObjectAtOnceEndsItsDelivery) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* zoneLog = zone->AddComponent<ContactLog>();
    GameObject* cart = Make("Cart", {0, 0, 0});
    cart->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    wheel->AddComponent<CircleCollider2D>(0.3f);
    auto* first = wheel->AddComponent<ContactLog>();
    wheel->AddComponent<ContactLog>();  // would be next on the same object
    // The cart's log would be told as well, since the body is on the cart. It and the wheel's
    // second log are gone before their turn, so the delivery must notice who is left.
    auto* cartLog = cart->AddComponent<ContactLog>();
    int calls = 0;
    first->onTriggerEnter = [&](Collider2D&) {
        ++calls;
        DestroyImmediate(cart);  // the wheel, its logs and the body object go at once
    };
    Steps(2);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(GameObject::Find("Cart"), nullptr);
    EXPECT_TRUE(zoneLog->Has("TriggerEnter:Wheel")) << "the other side was told first";
    (void)cartLog;
    Steps(2);
    EXPECT_FALSE(zoneLog->Has("TriggerExit:Wheel")) << "a destroyed collider reports no exit";
}

TEST_F(PhysicsTest, ContactsOfEveryStepAreDeliveredAfterThatStep) {
    GameObject* ground = Box("Ground", {0, -1, 0}, {10, 1});
    auto* log = ground->AddComponent<ContactLog>();
    Ball("Ball", {0, -0.01f, 0}, 0.5f, RigidbodyType2D::Dynamic);
    // One frame that runs three fixed steps: three deliveries.
    rt.StepFrame(3 * kStep + 0.001f);
    // The ball starts 0.01 deep in the ground, so the first step already reports the enter and the
    // other two a stay each; a single delivery per frame would show no stay. The extra 0.001 in
    // the frame keeps rounding from dropping the third step.
    EXPECT_EQ(log->Count("CollisionEnter:Ball"), 1);
    EXPECT_EQ(log->Count("CollisionStay:Ball"), 2);
}

TEST_F(PhysicsTest, IgnoredLayersNeverTouch) {
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    Box("Ground", {0, -1, 0}, {10, 1}, 8);
    GameObject* zone = Box("Zone", {0, 0, 0}, {1, 1}, 8);
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.25f, RigidbodyType2D::Dynamic);
    ball->layer = 9;
    auto* log = ball->AddComponent<ContactLog>();
    Steps(60);
    EXPECT_TRUE(log->events.empty());
    EXPECT_LT(ball->transform()->position().y, -2.0f) << "fell through the ground";
    Physics2D::IgnoreLayerCollision(8, 9, false);
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
}

TEST_F(PhysicsTest, LayerChangedAtRunTimeIsHonoured) {
    Physics2D::IgnoreLayerCollision(0, 9);
    Box("Ground", {0, -1, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 1, 0}, 0.25f, RigidbodyType2D::Dynamic);
    // One step with the old layer puts the ball into the world first. The layer then changes long
    // before landing, which would take half a second.
    Steps(1);
    ball->layer = 9;
    Steps(60);
    EXPECT_LT(ball->transform()->position().y, -2.0f);
}

TEST_F(PhysicsTest, ContactsReachTheBodyObjectOfAChildCollider) {
    GameObject* cart = Make("Cart", {0, 1, 0});
    cart->AddComponent<Rigidbody2D>();
    auto* cartLog = cart->AddComponent<ContactLog>();
    GameObject* wheel = GameObject::Create("Wheel", cart->transform());
    // The wheel holds the collider and the cart the body; the contact is told to both objects.
    wheel->AddComponent<CircleCollider2D>(0.3f);
    auto* wheelLog = wheel->AddComponent<ContactLog>();
    Box("Ground", {0, -1, 0}, {10, 1});
    Steps(60);
    EXPECT_TRUE(wheelLog->Has("CollisionEnter:Ground"));
    EXPECT_TRUE(cartLog->Has("CollisionEnter:Ground"));
}

TEST_F(PhysicsTest, DisabledHandlerComponentIsStillToldOfContacts) {
    GameObject* zone = Box("Zone", {0, 0, 0}, {2, 2});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* log = zone->AddComponent<ContactLog>();
    log->SetEnabled(false);
    Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    // The ball starts inside the zone, so a single step brings the enter.
    Steps(1);
    EXPECT_TRUE(log->Has("TriggerEnter:Ball"));
}

}  // namespace
}  // namespace physics_test
