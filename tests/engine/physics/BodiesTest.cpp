/*
 * Drives rigid bodies, their colliders and hinge joints through a running engine and reads the
 * results back, mostly from the transforms. A test builds its objects with the fixture's Box, Ball
 * and Make, sets the body up, then calls Steps to run fixed steps of 0.02 seconds, so 50 steps
 * make one simulated second. Box gives a collider without a body, which stays static until a
 * Rigidbody2D is added, while Ball brings its own. Data flows both ways: a step writes the body's
 * pose into the transform, and a transform set by a test moves the body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/HingeJoint2D.h"

namespace physics_test {
namespace {

TEST_F(PhysicsTest, BallFallsOntoGroundAndComesToRest) {
    Box("Ground", {0, -1, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 3, 0}, 0.5f, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    Steps(1);
    EXPECT_LT(ball->transform()->position().y, 3.0f) << "gravity pulls after one step";
    Steps(200);
    // Ground top at -0.5, radius 0.5: the centre rests at 0 (within the contact skin).
    EXPECT_NEAR(ball->transform()->position().y, 0.0f, 0.02f);
    EXPECT_NEAR(ball->transform()->position().x, 0.0f, 1e-4f);
    EXPECT_LT(body->speed(), 0.01f);
    EXPECT_EQ(ball->transform()->position().z, 0.0f);
}

TEST_F(PhysicsTest, FreeFallFollowsGravityAndGravityScale) {
    // One step of semi-implicit Euler: v = g dt, y = v dt.
    struct Case {
        float gravityScale;
        // With kStep at 0.02 the first case expects -0.003924. The exact parabola would give half
        // of that, a gap the 1e-5 tolerance easily tells apart.
        float expectedY;
    } cases[] = {{1.0f, -9.81f * kStep * kStep}, {0.0f, 0.0f}, {1.5f, -1.5f * 9.81f * kStep * kStep}};
    float x = 0;
    std::vector<GameObject*> balls;
    for (const auto& c : cases) {
        GameObject* b = Ball("Ball", {x, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
        b->GetComponent<Rigidbody2D>()->SetGravityScale(c.gravityScale);
        balls.push_back(b);
        x += 2;
    }
    Steps(1);
    for (size_t i = 0; i < balls.size(); ++i)
        EXPECT_NEAR(balls[i]->transform()->position().y, cases[i].expectedY, 1e-5f) << "case " << i;
}

TEST_F(PhysicsTest, FixedStepsRunAtFiftyPerSecondWhateverTheFrameRate) {
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    ball->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    rt.StepSeconds(1.0f, 1.0f / 60.0f);
    // Frames of 1/60 s do not line up with steps of 0.02 s, so one step may still be pending at
    // the end; at speed 1 that is 0.02 of travel, hence the bound.
    EXPECT_NEAR(ball->transform()->position().x, 1.0f, 0.021f);
}

TEST_F(PhysicsTest, VelocityAndAngularVelocityMoveTheTransform) {
    GameObject* go = Box("Box", {0, 0, 5}, {1, 1});
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // With angular drag the spin would decay; without it 90 degrees per second for one second
    // makes a quarter turn.
    body->SetAngularDrag(0);
    body->SetVelocity({2, -1});
    body->SetAngularVelocity(90);
    Steps(50);
    EXPECT_NEAR(go->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_NEAR(go->transform()->position().y, -1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(go->transform()->position().z, 5.0f) << "z stays";
    EXPECT_NEAR(go->transform()->eulerAngles().z, 90.0f, 0.05f);
    EXPECT_NEAR(body->angularVelocity(), 90.0f, 1e-3f);
    EXPECT_NEAR(body->rotation(), 90.0f, 0.05f);
}

TEST_F(PhysicsTest, VelocitySetBeforeTheObjectIsActiveIsKept) {
    GameObject* go = Make("Late", {0, 0, 0});
    go->SetActive(false);
    go->AddComponent<CircleCollider2D>();
    auto* body = go->AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    // Set while the object is inactive, so the component has to hold the value and hand it over on
    // activation. Ten steps at speed 3 then cover 0.6.
    body->SetVelocity({0, 3});
    EXPECT_EQ(body->velocity(), Vector2(0, 3));
    go->SetActive(true);
    Steps(10);
    EXPECT_NEAR(go->transform()->position().y, 0.6f, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndPushesDynamicOnes) {
    GameObject* paddle = Box("Paddle", {-2, 0, 0}, {1, 1});
    auto* pb = paddle->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    // The paddle's right edge goes from -1.5 to 0.5 in one second and meets the box's left edge at
    // -0.5 halfway. The box must end near x = 1 or beyond.
    pb->SetVelocity({2, 0});
    GameObject* box = Box("Box", {0, 0, 0}, {1, 1});
    box->AddComponent<Rigidbody2D>()->SetGravityScale(0);
    Steps(50);
    EXPECT_NEAR(paddle->transform()->position().y, 0.0f, 1e-6f);
    EXPECT_NEAR(paddle->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_GT(box->transform()->position().x, 0.9f) << "pushed ahead of the paddle";
}

TEST_F(PhysicsTest, StaticBodyDoesNotMove) {
    GameObject* go = Box("Static", {1, 1, 0}, {1, 1});
    auto* body = go->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    body->SetVelocity({5, 5});
    Steps(10);
    EXPECT_EQ(Vector2(go->transform()->position()), Vector2(1, 1));
}

TEST_F(PhysicsTest, SwitchingToKinematicStopsTheFall) {
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    Steps(10);
    // A kinematic body still moves by its velocity, so the speed gained in the fall must be
    // cleared first or the ball would keep sinking at a constant rate.
    body->SetVelocity({0, 0});
    body->SetIsKinematic(true);
    float y = ball->transform()->position().y;
    Steps(10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, y);
    EXPECT_TRUE(body->isKinematic());
    body->SetIsKinematic(false);
    Steps(10);
    EXPECT_LT(ball->transform()->position().y, y);
}

TEST_F(PhysicsTest, NotSimulatedBodyStaysPutAndResumesFromWhereItWasPlaced) {
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetSimulated(false);
    Steps(10);
    EXPECT_FLOAT_EQ(ball->transform()->position().y, 0.0f);
    ball->transform()->SetPosition({3, 4, 0});  // a script moves it meanwhile
    body->SetSimulated(true);
    // One step of fall is about 0.004, so y ends just below 4. Resuming from the old body pose
    // would put the ball near the origin.
    Steps(1);
    EXPECT_NEAR(ball->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_LT(ball->transform()->position().y, 4.0f);
    EXPECT_GT(ball->transform()->position().y, 3.9f);
}

TEST_F(PhysicsTest, TransformMovedByAScriptTeleportsTheBody) {
    GameObject* ball = Ball("Ball", {0, 0, 0}, 0.25f, RigidbodyType2D::Dynamic);
    auto* body = ball->GetComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    ball->transform()->SetPosition({5, 5, 1});
    EXPECT_EQ(body->position(), Vector2(5, 5)) << "seen before the next step";
    // The step writes the body's pose back to the transform; the body must have taken over the new
    // place first, or the ball would jump back. z has no counterpart in the 2D body and is kept.
    Steps(1);
    EXPECT_EQ(Vector2(ball->transform()->position()), Vector2(5, 5));
    EXPECT_FLOAT_EQ(ball->transform()->position().z, 1.0f);
}

TEST_F(PhysicsTest, MovePositionArrivesWithinOneFixedStepAndKeepsTheBodysVelocity) {
    struct Case {
        RigidbodyType2D type;
    } cases[] = {{RigidbodyType2D::Kinematic}, {RigidbodyType2D::Dynamic}};
    for (const auto& c : cases) {
        GameObject* go = Box("Mover", {0, 0, 0}, {0.5f, 0.5f});
        auto* body = go->AddComponent<Rigidbody2D>(c.type);
        body->SetGravityScale(0);
        body->MovePosition({1, 1.5f});
        EXPECT_EQ(Vector2(go->transform()->position()), Vector2(0, 0)) << "not before the step";
        Steps(1);
        EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-4f);
        EXPECT_NEAR(go->transform()->position().y, 1.5f, 1e-4f);
        // Covering 1 by 1.5 in one step means 50 by 75 units per second while it lasts. That speed
        // must not stay behind, or five more steps would carry the body 5 units further along x.
        EXPECT_EQ(body->velocity(), Vector2(0, 0));
        Steps(5);
        EXPECT_NEAR(go->transform()->position().x, 1.0f, 1e-4f) << "the move lasts one step only";
        // The next case ends on the same spot, so the old mover has to be gone first; Destroy
        // alone waits for a frame.
        Destroy(go);
        rt.StepFrame(kStep);
    }
}

TEST_F(PhysicsTest, MovePositionInTheStepMeetsTriggersOnTheWay) {
    GameObject* slot = Box("Slot", {2, 0, 0}, {1, 1});
    slot->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    GameObject* item = Box("Item", {0, 0, 0}, {0.5f, 0.5f});
    auto* body = item->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    auto* log = item->AddComponent<ContactLog>();
    body->MovePosition({2, 0});
    Steps(2);
    EXPECT_TRUE(log->Has("TriggerEnter:Slot"));
}

// A kinematic body put far past a trigger in one step (a fast flick) enters
// it on the way and leaves it the step after; one passing beside it meets
// nothing, and so does one carried over it by its transform (a teleport).
TEST_F(PhysicsTest, MovePositionPastATriggerInOneStepEntersItOnTheWay) {
    GameObject* slot = Box("Slot", {2, 0, 0}, {1, 1});
    slot->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    auto* slotLog = slot->AddComponent<ContactLog>();
    // The slot spans 1.5 to 2.5 in x and half a unit either side of y = 0. Each start and end is
    // clear of it, so a check of end positions alone would find nothing. The slanting line crosses
    // its centre; at y = 1.2 the item's lower edge is 0.95, well above the slot's top at 0.5.
    struct Case {
        const char* what;
        Vector2 from, to;
        bool teleport, meets;
    } cases[] = {
        {"through it", {0, 0}, {6, 0}, false, true},
        {"through it slanting", {0, -3}, {4, 3}, false, true},
        {"beside it", {0, 1.2f}, {6, 1.2f}, false, false},
        {"teleported over it", {0, 0}, {6, 0}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The slot and its log serve all cases and each item has the same name, so older entries
        // would pass for new ones.
        slotLog->events.clear();
        GameObject* item = Box("Item", {c.from.x, c.from.y, 0}, {0.5f, 0.5f});
        auto* body = item->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
        auto* log = item->AddComponent<ContactLog>();
        Steps(1);
        if (c.teleport) item->transform()->SetPosition({c.to.x, c.to.y, 0});
        else body->MovePosition(c.to);
        Steps(1);
        EXPECT_NEAR(item->transform()->position().x, c.to.x, 1e-4f) << "it ends on its target";
        EXPECT_EQ(log->Has("TriggerEnter:Slot"), c.meets);
        EXPECT_EQ(slotLog->Has("TriggerEnter:Item"), c.meets);
        // Enter and exit come one step apart: the exit is reported by the step that finds the item
        // no longer there.
        Steps(1);
        EXPECT_EQ(log->Has("TriggerExit:Slot"), c.meets) << "left behind, the trigger is left";
        Destroy(item);
        rt.StepFrame(kStep);
    }
}

TEST_F(PhysicsTest, MoveRotationTurnsWithinOneStep) {
    GameObject* go = Box("Turner", {0, 0, 0}, {1, 1});
    auto* body = go->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    body->MoveRotation(45);
    Steps(1);
    EXPECT_NEAR(go->transform()->eulerAngles().z, 45.0f, 1e-3f);
    // 45 degrees in 0.02 s would be 2250 degrees per second; none of it may remain as spin.
    EXPECT_NEAR(body->angularVelocity(), 0.0f, 1e-6f);
}

TEST_F(PhysicsTest, ConstraintsFreezeAxesAndRotation) {
    Box("Ramp", {0, -1, 0}, {10, 1})->transform()->SetEulerAngles({0, 0, -20});
    struct Case {
        int constraints;
        bool xMoves, yMoves, turns;
    } cases[] = {
        {RigidbodyConstraints2D::None, true, true, true},
        {RigidbodyConstraints2D::FreezePositionX, false, true, true},
        {RigidbodyConstraints2D::FreezePositionY, true, false, true},
        {RigidbodyConstraints2D::FreezeRotation, true, true, false},
    };
    for (const auto& c : cases) {
        GameObject* go = Box("Crate", {0, 1, 0}, {0.6f, 0.6f});
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetConstraints(c.constraints);
        // Spin, sideways speed and gravity give each frozen axis something to hold back. In 40
        // steps, 0.8 s, the free spin alone would make about 48 degrees.
        body->SetAngularVelocity(60);
        body->SetVelocity({1, 0});
        Steps(40);
        Vector3 p = go->transform()->position();
        EXPECT_EQ(std::fabs(p.x) > 0.05f, c.xMoves) << c.constraints;
        EXPECT_EQ(std::fabs(p.y - 1) > 0.05f, c.yMoves) << c.constraints;
        // A small backward turn may read as 359.9 in eulerAngles; DeltaAngle brings it to -0.1, so
        // it still counts as small.
        float turn = std::fabs(Mathf::DeltaAngle(0, go->transform()->eulerAngles().z));
        EXPECT_EQ(turn > 0.5f, c.turns) << c.constraints;
        Destroy(go);
        rt.StepFrame(kStep);
    }
}

TEST_F(PhysicsTest, MassScalesTheResponseToForcesAndImpulses) {
    GameObject* light = Ball("Light", {0, 0, 0}, 0.5f, RigidbodyType2D::Dynamic);
    GameObject* heavy = Ball("Heavy", {3, 0, 0}, 0.5f, RigidbodyType2D::Dynamic);
    auto* lb = light->GetComponent<Rigidbody2D>();
    auto* hb = heavy->GetComponent<Rigidbody2D>();
    lb->SetGravityScale(0);
    hb->SetGravityScale(0);
    hb->SetMass(4);
    EXPECT_FLOAT_EQ(lb->mass(), 1.0f) << "one unit by default, whatever the collider size";
    // An impulse changes velocity at once by impulse over mass: 2 / 1 = 2 and 2 / 4 = 0.5, with no
    // step in between.
    lb->AddForce({2, 0}, ForceMode2D::Impulse);
    hb->AddForce({2, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(lb->velocity().x, 2.0f, 1e-5f);
    EXPECT_NEAR(hb->velocity().x, 0.5f, 1e-5f);
    lb->SetVelocity({});
    lb->AddForce({50, 0});  // a force acts over the next step
    Steps(1);
    EXPECT_NEAR(lb->velocity().x, 50 * kStep, 1e-4f);
    lb->SetUseAutoMass(true);
    EXPECT_NEAR(lb->mass(), Mathf::PI * 0.25f, 1e-3f) << "area times density 1";
}

TEST_F(PhysicsTest, BodyOnAParentCarriesChildColliders) {
    GameObject* cart = Make("Cart", {0, 0, 0});
    auto* body = cart->AddComponent<Rigidbody2D>(RigidbodyType2D::Kinematic);
    GameObject* wheel = Make("Wheel", {0, 0, 0});
    wheel->transform()->SetParent(cart->transform());
    wheel->transform()->SetLocalPosition({1, 0, 0});
    auto* col = wheel->AddComponent<CircleCollider2D>(0.25f);
    // The wheel has no body of its own, so its collider attaches to the one on its parent.
    EXPECT_EQ(col->attachedRigidbody(), body);
    body->SetVelocity({1, 0});
    Steps(50);
    EXPECT_NEAR(wheel->transform()->position().x, 2.0f, 1e-3f);
    EXPECT_TRUE(col->OverlapPoint({2, 0}));
    EXPECT_FALSE(col->OverlapPoint({1, 0}));
}

// Wakes between a collider and the body after it on the same object: sees
// whether the collider is in the world yet, or takes the body away first.
class Between final : public Component {
public:
    bool removeBody = false;
    bool colliderInWorld = false;
    void Awake() override {
        colliderInWorld = GetComponent<BoxCollider2D>()->IsInWorld();
        // DestroyImmediate, because the body has to be gone before its own turn to wake; a
        // deferred Destroy would come too late.
        if (removeBody) DestroyImmediate(GetComponent<Rigidbody2D>());
    }
};

TEST_F(PhysicsTest, ColliderWakingBeforeItsBodyIsBuiltOnceOnTheBody) {
    Between* between = nullptr;
    // Waking waits until the scene is built and follows the order of adding: collider, Between,
    // body.
    rt.BuildScene([&](Scene&) {
        GameObject* go = Box("Crate", {0, 0, 0}, {1, 1});
        between = go->AddComponent<Between>();
        go->AddComponent<Rigidbody2D>();
    });
    auto* col = rt.Get<BoxCollider2D>("Crate");
    // Not first on a static body of its own, to be built again on the body.
    EXPECT_FALSE(between->colliderInWorld);
    EXPECT_TRUE(col->IsInWorld());
    EXPECT_EQ(col->attachedRigidbody(), rt.Get<Rigidbody2D>("Crate"));
    Steps(10);
    EXPECT_LT(col->transform()->position().y, 0) << "it falls with its body";
}

TEST_F(PhysicsTest, ColliderWhoseBodyGoesBeforeWakingIsBuiltWithoutIt) {
    rt.BuildScene([&](Scene&) {
        GameObject* go = Box("Crate", {0, 0, 0}, {1, 1});
        // The flag is set after AddComponent returns, which works because Awake runs only after
        // the builder has finished.
        go->AddComponent<Between>()->removeBody = true;
        go->AddComponent<Rigidbody2D>();
    });
    Steps(1);
    auto* col = rt.Get<BoxCollider2D>("Crate");
    EXPECT_TRUE(col->IsInWorld());
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), col);
    Steps(5);
    EXPECT_FLOAT_EQ(col->transform()->position().y, 0) << "static";
}

TEST_F(PhysicsTest, ColliderMovesToAnotherBodyWhenItsBodyGoes) {
    GameObject* go = Box("Thing", {0, 0, 0}, {1, 1});
    auto* col = go->GetComponent<BoxCollider2D>();
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    auto* body = go->AddComponent<Rigidbody2D>();
    EXPECT_EQ(col->attachedRigidbody(), body) << "a body added later takes its colliders";
    Destroy(body);
    rt.StepFrame(kStep);
    EXPECT_EQ(col->attachedRigidbody(), nullptr);
    EXPECT_TRUE(col->IsInWorld());
    // Read after the frame that removed the body, since the box may have dropped a little while it
    // still had one.
    float y = go->transform()->position().y;
    Steps(5);
    EXPECT_FLOAT_EQ(go->transform()->position().y, y) << "static again";
}

TEST_F(PhysicsTest, HingeJointHoldsABodyOnItsPin) {
    GameObject* anchor = Box("Anchor", {0, 0, 0}, {0.2f, 0.2f});
    auto* anchorBody = anchor->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    GameObject* bob = Ball("Bob", {2, 0, 0}, 0.2f, RigidbodyType2D::Dynamic);
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    // The anchor is local to the bob: 2 - 2 = 0 puts the pin at the origin, so the bob's distance
    // from the pin is just the length of its position.
    hinge->SetAnchor({-2, 0});  // the pin sits on the anchor
    hinge->SetConnectedBody(anchorBody);
    Steps(1);
    ASSERT_TRUE(hinge->IsInWorld());
    EXPECT_EQ(hinge->connectedAnchor(), Vector2(0, 0)) << "worked out from the anchor";
    // Checked at each step, since a joint that gives way briefly could be back in place by the
    // end.
    for (int i = 0; i < 100; ++i) {
        Steps(1);
        float r = Vector2(bob->transform()->position()).magnitude();
        ASSERT_NEAR(r, 2.0f, 0.02f) << "step " << i;
    }
    EXPECT_LT(bob->transform()->position().y, -0.5f) << "it swings down";
}

TEST_F(PhysicsTest, HingeJointWithGivenConnectedAnchorAndNoBody) {
    GameObject* bob = Ball("Bob", {0, -1, 0}, 0.2f, RigidbodyType2D::Dynamic);
    auto* hinge = bob->AddComponent<HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetAnchor({0, 1});
    hinge->SetConnectedAnchor({0, 0});  // a world point without a connected body
    // Hanging straight below the pin the bob would rest; the push makes it swing, so the joint has
    // to hold it on the circle.
    bob->GetComponent<Rigidbody2D>()->SetVelocity({3, 0});
    Steps(60);
    EXPECT_NEAR(Vector2(bob->transform()->position()).magnitude(), 1.0f, 0.02f);
}

TEST_F(PhysicsTest, HingeJointsBetweenStaticBodiesAndAfterTheirBodyGoes) {
    // Two static bodies pinned together (a rope's fixed ends): nothing moves.
    GameObject* a = Make("A", {0, 0, 0});
    auto* ab = a->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    GameObject* b = Make("B", {1, 0, 0});
    b->AddComponent<Rigidbody2D>(RigidbodyType2D::Static);
    auto* hinge = b->AddComponent<HingeJoint2D>();
    hinge->SetAutoConfigureConnectedAnchor(false);
    hinge->SetConnectedBody(ab);
    Steps(5);
    EXPECT_TRUE(hinge->IsInWorld());
    // Destroying A takes the connected body away from under the joint. The joint has to drop its
    // reference, read back as null, and further steps must log no error.
    Destroy(a);
    Steps(2);
    EXPECT_EQ(hinge->connectedBody(), nullptr);
    EXPECT_EQ(Vector2(b->transform()->position()), Vector2(1, 0));
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(PhysicsTest, HingeJointWithoutABodyOnItsObjectWarnsOnce) {
    GameObject* go = Box("NoBody", {0, 0, 0}, {1, 1});
    auto* hinge = go->AddComponent<HingeJoint2D>();
    Steps(3);
    EXPECT_FALSE(hinge->IsInWorld());
    int warnings = 0;
    // Each line that mentions the joint adds 1. Three steps with one such line show that the
    // warning is not repeated per step.
    for (const auto& line : rt.LogLines()) warnings += line.text.find("HingeJoint2D") != std::string::npos;
    EXPECT_EQ(warnings, 1);
}

TEST_F(PhysicsTest, InstantiateCopiesBodiesAndCollidersIntoTheirOwnPlaces) {
    GameObject* original = Ball("Ball", {0, 0, 0}, 0.5f, RigidbodyType2D::Dynamic);
    original->GetComponent<Rigidbody2D>()->SetGravityScale(0);
    original->GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
    GameObject* copy = Instantiate(*original);
    // Set before any step, so the copy's body has to start from here, 5 above the original, where
    // the two balls cannot touch.
    copy->transform()->SetPosition({0, 5, 0});
    auto* copyBody = copy->GetComponent<Rigidbody2D>();
    EXPECT_EQ(copyBody->gravityScale(), 0.0f);
    EXPECT_EQ(copyBody->velocity(), Vector2(1, 0));
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->radius(), 0.5f);
    EXPECT_EQ(copy->GetComponent<CircleCollider2D>()->attachedRigidbody(), copyBody);
    Steps(50);
    EXPECT_NEAR(copy->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_NEAR(copy->transform()->position().y, 5.0f, 1e-3f);
    EXPECT_NEAR(original->transform()->position().x, 1.0f, 1e-3f);
    EXPECT_EQ(Physics2D::bodyCount(), 2);
}

TEST_F(PhysicsTest, TearingDownTheRuntimeLeavesNoBodies) {
    Ball("Ball", {0, 0, 0}, 0.5f, RigidbodyType2D::Dynamic);
    Box("Ground", {0, -2, 0}, {5, 1});
    Steps(3);
    // The ground has no Rigidbody2D, so it adds a collider but no body to the counts.
    EXPECT_EQ(Physics2D::bodyCount(), 1);
    EXPECT_EQ(Physics2D::colliderCount(), 2);
}

}  // namespace
}  // namespace physics_test
