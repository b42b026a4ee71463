/*
 * Checks how local position, rotation and scale combine into world placements, how parenting and
 * sibling order change them, and how quaternions agree with Euler angles. Expected values are
 * worked out by hand from simple angles and scales, and compared with a tolerance where rounding
 * comes in. World placements are cached, so one long test changes a small group of transforms step
 * by step and compares each with a copy built from nothing. The quaternion test at the end needs
 * no running engine.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>

#include "support/TestRuntime.h"

using eng::GameObject;
using eng::Quaternion;
using eng::Transform;
using eng::Vector3;

namespace {

// The tolerance applies to each component separately, not to the distance between the points.
void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class Transforms : public eng::test::RuntimeTest {
protected:
    // With no parent the object becomes a root.
    Transform* Make(const char* name, Transform* parent = nullptr) {
        return GameObject::Create(name, parent)->transform();
    }
};

TEST_F(Transforms, WorldPositionFollowsParentRotationScaleAndDepth) {
    Transform* p = Make("P");
    p->SetPosition({10, 0, 5});
    p->SetLocalEulerAngles({0, 0, 90});
    p->SetLocalScale({2, 2, 1});
    Transform* c = Make("C", p);
    // Scale comes first, then rotation, then translation: (1, 0, 1) becomes (2, 0, 1), then (0, 2,
    // 1), then (10, 2, 6).
    c->SetLocalPosition({1, 0, 1});
    ExpectNear(c->position(), {10, 2, 6});  // x axis turned onto y, doubled; z adds
    ExpectNear(c->TransformPoint({1, 0, 0}), {10, 4, 6});
    ExpectNear(c->InverseTransformPoint({10, 4, 6}), {1, 0, 0});
    ExpectNear(p->InverseTransformPoint(c->position()), {1, 0, 1});

    c->SetPosition({0, 0, 0});
    // The same steps undone: the world origin is (-10, 0, -5) from the parent, (0, 10, -5) once
    // turned back, and (0, 5, -5) with x and y halved.
    ExpectNear(c->localPosition(), {0, 5, -5}, 1e-3f);
    ExpectNear(c->position(), {0, 0, 0});

    // The child's local position is untouched here, so only its cached world placement has to
    // follow.
    p->SetPosition({0, 0, 0});  // moving the parent moves the cached child
    ExpectNear(c->position(), {-10, 0, -5}, 1e-3f);
}

TEST_F(Transforms, EulerAnglesReadBackInZeroTo360) {
    struct Case {
        float set, read;
    };
    // Negative angles, full turns and several turns all fold into one range: 725 less 720 is 5,
    // and -90 reads as 270.
    const Case cases[] = {{0, 0}, {90, 90}, {-90, 270}, {360, 0}, {725, 5}, {-0.0f, 0}, {359.5f, 359.5f}, {-720, 0}};
    Transform* t = Make("T");
    for (const Case& k : cases) {
        // Set as an angle, the value reads back almost to the last bit; the looser tolerance is
        // for the quaternion path further down.
        t->SetLocalEulerAngles({0, 0, k.set});
        EXPECT_FLOAT_EQ(t->localEulerAngles().z, k.read) << k.set;
        EXPECT_FLOAT_EQ(t->eulerAngles().z, k.read) << k.set;
        // Through the quaternion (no hint): same reading, within rounding.
        t->SetLocalRotation(Quaternion::Euler(0, 0, k.set));
        EXPECT_NEAR(t->localEulerAngles().z, k.read, 1e-3f) << k.set;
        // Zero is in the range and 360 is not, so rounding just below zero must not show up as
        // 360.
        EXPECT_GE(t->localEulerAngles().z, 0.0f);
        EXPECT_LT(t->localEulerAngles().z, 360.0f);
    }
}

TEST_F(Transforms, TwoDimensionalAnglesStayExactThroughTheChain) {
    Transform* p = Make("P");
    p->SetLocalEulerAngles({0, 0, 30});
    Transform* c = Make("C", p);
    c->SetLocalEulerAngles({0, 0, 45});
    EXPECT_FLOAT_EQ(c->eulerAngles().z, 75);
    // A world angle of 10 under a parent at 30 needs a local angle of -20, read as 340. Turning by
    // 25 more gives 365, read as 5, which is 35 in the world.
    c->SetEulerAngles({0, 0, 10});
    EXPECT_FLOAT_EQ(c->localEulerAngles().z, 340);
    c->Rotate(25);
    EXPECT_FLOAT_EQ(c->localEulerAngles().z, 5);
    c->SetParent(nullptr);  // world kept
    EXPECT_FLOAT_EQ(c->eulerAngles().z, 35);
}

TEST_F(Transforms, NegativeScaleMirrorsAndLossyScaleMultiplies) {
    Transform* p = Make("P");
    p->SetLocalScale({-1, 2, 1});
    Transform* c = Make("C", p);
    c->SetLocalPosition({3, 1, 0});
    c->SetLocalScale({2, 0.5f, 1});
    // The parent's scale acts on the child's offset, 3 times -1 and 1 times 2, so x is mirrored.
    ExpectNear(c->position(), {-3, 2, 0});
    ExpectNear(c->lossyScale(), {-2, 1, 1});
    // A mirroring scale can still be inverted: the child's own position maps back to its origin.
    ExpectNear(c->InverseTransformPoint({-3, 2, 0}), {0, 0, 0});
}

TEST_F(Transforms, AxesAndAxisSetters) {
    Transform* t = Make("T");
    t->SetLocalEulerAngles({0, 0, 90});
    ExpectNear(t->right(), {0, 1, 0});
    ExpectNear(t->up(), {-1, 0, 0});
    ExpectNear(t->forward(), {0, 0, 1});
    // At angle z the up axis is (-sin z, cos z), so pointing it along +x needs 270 degrees.
    t->SetUp({1, 0, 0});
    ExpectNear(t->up(), {1, 0, 0});
    EXPECT_NEAR(t->eulerAngles().z, 270, 1e-3f);
    t->SetRight({0, -1, 0});
    ExpectNear(t->right(), {0, -1, 0});
    t->SetForward({1, 0, 0});
    ExpectNear(t->forward(), {1, 0, 0});
    // Clears what the axis setters left behind, so LookAt starts from a known rotation.
    t->SetRotation(Quaternion::identity());
    // The transform sits at the origin, so the direction to the target is plain +y.
    t->LookAt(Vector3{0, 5, 0});
    ExpectNear(t->forward(), {0, 1, 0});
    ExpectNear(t->TransformDirection({0, 0, 1}), {0, 1, 0});
}

TEST_F(Transforms, RotateAboutAnAxisInWorldSpaceFolds) {
    Transform* p = Make("P");
    p->SetLocalEulerAngles({0, 0, 90});
    Transform* c = Make("C", p);
    // The child's right axis already lies along world y and so stays put, while forward flips. A
    // turn about its local y would give a different result.
    c->Rotate({0, 1, 0}, 180, eng::Space::World);  // a fold about world y
    ExpectNear(c->right(), {0, 1, 0});
    ExpectNear(c->forward(), {0, 0, -1});
    // The offset from the pivot is (-1, 0, 0). Turned by 90 degrees it is (0, -1, 0), and adding
    // the pivot back gives (1, -1, 0).
    c->RotateAround({1, 0, 0}, {0, 0, 1}, 90);
    ExpectNear(c->position(), {1, -1, 0});
}

TEST_F(Transforms, SetParentKeepsWorldOrLocal) {
    Transform* a = Make("A");
    a->SetPosition({5, 5, 0});
    a->SetLocalScale({2, 2, 2});
    Transform* c = Make("C");
    c->SetPosition({6, 5, 1});
    // World placement is kept by default, so local values are recomputed: an offset of (1, 0, 1)
    // under a scale of 2 becomes (0.5, 0, 0.5), and the local scale becomes 0.5.
    c->SetParent(a);
    ExpectNear(c->position(), {6, 5, 1});
    ExpectNear(c->localPosition(), {0.5f, 0, 0.5f});
    ExpectNear(c->lossyScale(), {1, 1, 1});
    // With false the local values are kept instead, and without a parent they become the world
    // values.
    c->SetParent(nullptr, false);
    ExpectNear(c->position(), {0.5f, 0, 0.5f});
    ExpectNear(c->localScale(), {0.5f, 0.5f, 0.5f});
}

TEST_F(Transforms, ParentCannotBeItsOwnDescendant) {
    Transform* a = Make("A");
    Transform* b = Make("B", a);
    // This would close a loop in the hierarchy. The call is refused with a log line, and both
    // links stay as they were.
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    a->SetParent(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(rt.LogContains("inside it"));
}

TEST_F(Transforms, SiblingOrderAndLookUps) {
    Transform* root = Make("Root");
    Transform* a = Make("a", root);
    Transform* b = Make("b", root);
    Transform* c = Make("c", root);
    Make("deep", b);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    // The order goes from a, b, c to c, a, b here, then to c, b, a, and back to c, a, b once b is
    // moved to the end.
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(root->GetChild(2), a);
    b->SetSiblingIndex(99);  // clamped
    EXPECT_EQ(b->GetSiblingIndex(), 2);
    // An index outside the range gives null at either end.
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(root->GetChild(-1), nullptr);
    EXPECT_EQ(root->Find("b/deep")->name(), "deep");
    EXPECT_EQ(root->Find("b/none"), nullptr);
    EXPECT_EQ(root->Find("deep"), nullptr) << "Find takes direct children, then paths";

    // Roots have a sibling order too.
    Transform* r2 = Make("Root2");
    EXPECT_EQ(r2->GetSiblingIndex(), 1);
    r2->SetAsFirstSibling();
    EXPECT_EQ(r2->GetSiblingIndex(), 0);
    EXPECT_EQ(root->GetSiblingIndex(), 1);
}

TEST_F(Transforms, DeactivationFollowsReparenting) {
    GameObject* hidden = GameObject::Create("Hidden");
    hidden->SetActive(false);
    GameObject* c = GameObject::Create("C");
    EXPECT_TRUE(c->activeInHierarchy());
    c->transform()->SetParent(hidden->transform());
    // Only the state in the hierarchy depends on ancestors. The object's own flag stays true,
    // which is why it is active again once taken out.
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FALSE(c->activeInHierarchy());
    c->transform()->SetParent(nullptr);
    EXPECT_TRUE(c->activeInHierarchy());
}

TEST_F(Transforms, WorldVersionChangesWithAncestors) {
    Transform* p = Make("P");
    Transform* c = Make("C", p);
    const uint64_t v0 = c->worldVersion();
    // Reading does not advance the version; a caller can keep the number and compare it later to
    // learn whether the placement changed.
    EXPECT_EQ(c->worldVersion(), v0);
    p->SetLocalPosition({1, 0, 0});
    const uint64_t v1 = c->worldVersion();
    EXPECT_NE(v1, v0);
    EXPECT_EQ(c->worldVersion(), v1);
}

// A transform built afresh with the same local values and parent chain.
Transform* Rebuilt(const Transform& t) {
    // Recurses up to the root first, so each copy is created under an already finished copy of its
    // parent.
    Transform* parent = t.parent() ? Rebuilt(*t.parent()) : nullptr;
    Transform* r = GameObject::Create("Rebuilt", parent)->transform();
    // Only local values are copied; the world placement has to be computed from them and cannot
    // come from the original's cache.
    r->SetLocalPosition(t.localPosition());
    r->SetLocalRotation(t.localRotation());
    r->SetLocalScale(t.localScale());
    return r;
}

void ExpectSameWorld(const Transform& t) {
    const Transform& fresh = *Rebuilt(t);
    // Matrix entries must be equal exactly, not just close, so updating a cache in place may not
    // drift from a full computation. Points and directions get the usual tolerance.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_EQ(t.worldMatrix()[i][j], fresh.worldMatrix()[i][j]) << i << "," << j;
    EXPECT_EQ(t.position(), fresh.position());
    EXPECT_EQ(t.lossyScale(), fresh.lossyScale());
    ExpectNear(t.TransformPoint({1, 2, 3}), fresh.TransformPoint({1, 2, 3}));
    ExpectNear(t.InverseTransformPoint({1, 2, 3}), fresh.InverseTransformPoint({1, 2, 3}));
    ExpectNear(t.up(), fresh.up());
}

// World placements are cached and a move may bring the cache up to date in
// place: across a table of changes, each cached placement must match one
// built from scratch, and each change of it must show in its version.
TEST_F(Transforms, CachedWorldPlacementsMatchOnesBuiltAfresh) {
    Transform* r = Make("R");
    Transform* c = Make("C");
    Transform* p = Make("P");
    // An offset parent makes it visible when the root is placed under it later.
    p->SetLocalPosition({-3, 4, 1});
    struct Step {
        const char* name;
        bool readBefore;  // leaves the caches clean before the change
        std::function<void()> change;
    };
    // The steps share r, c and p and run in order, each starting from what the one before left
    // behind. Moving or removing one changes what the later ones test.
    const Step steps[] = {
        {"move a root", true, [&] { r->SetLocalPosition({1, 2, 3}); }},
        {"move it again", true, [&] { r->SetLocalPosition({-1, 0.5f, 2}); }},
        {"move it twice unread", false, [&] { r->SetLocalPosition({4, 4, 0}); }},
        {"turn it, then move it", true, [&] {
             // The turn makes the cached placement stale before the move comes, so the move may
             // not simply patch the old one.
             r->SetLocalEulerAngles({0, 0, 30});
             r->SetLocalPosition({2, 1, 0});
         }},
        {"move a turned root", true, [&] { r->SetLocalPosition({2, -1, 0}); }},
        {"scale it, then move it", true, [&] {
             // The negative y scale also brings mirroring into the cached matrix.
             r->SetLocalScale({2, -1, 1});
             r->SetLocalPosition({0, 3, 0});
         }},
        {"give it a child", true, [&] { c->SetParent(r, false); }},
        {"move a root with a child", true, [&] { r->SetLocalPosition({5, 0, 1}); }},
        {"move the child", true, [&] { c->SetLocalPosition({1, 1, 0}); }},
        {"take the child away, then move", true, [&] {
             // After this r has no child and no parent again, so a move concerns it alone.
             c->SetParent(nullptr, false);
             r->SetLocalPosition({6, 0, 1});
         }},
        {"move the former child, now a root", true, [&] { c->SetLocalPosition({-2, 0, 0}); }},
        {"put the root under another", true, [&] { r->SetParent(p, false); }},
        {"move it under its parent", true, [&] { r->SetLocalPosition({1, 0, 0}); }},
        {"move its parent", true, [&] { p->SetLocalPosition({0, 0, 0}); }},
        {"a root again, then move", true, [&] {
             r->SetParent(nullptr, false);
             r->SetLocalPosition({7, 7, 0});
         }},
        {"set its world position", true, [&] { r->SetPosition({-7, 1, 2}); }},
        {"translate it", true, [&] { r->Translate({1, 0, 0}); }},
        {"move it after an unread turn", false, [&] {
             r->SetLocalEulerAngles({0, 0, 90});
             r->SetLocalPosition({3, 0, 0});
         }},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        uint64_t versions[3] = {};
        float before[3][3][4];
        Transform* all[3] = {r, c, p};
        if (step.readBefore)
            for (int k = 0; k < 3; ++k) {
                versions[k] = all[k]->worldVersion();
                // Copies the three rows of four floats, because the pointer leads to the live
                // matrix that the change is about to alter.
                std::memcpy(before[k], all[k]->worldMatrix(), sizeof before[k]);
            }
        const uint64_t changes = Transform::worldChangeCount();
        step.change();
        bool moved = false;
        // All three are checked after each step, so a change that wrongly reaches, or fails to
        // reach, a relative shows up as well.
        for (int k = 0; k < 3; ++k) {
            ExpectSameWorld(*all[k]);
            // Without a snapshot there is nothing to compare versions against.
            if (!step.readBefore) continue;
            const bool changed = std::memcmp(before[k], all[k]->worldMatrix(), sizeof before[k]) != 0;
            moved |= changed;
            // The rule goes one way: different bytes need a new version, but a new version with
            // equal bytes is accepted. A byte comparison also counts 0 turning into -0 as a
            // change.
            if (changed) EXPECT_NE(all[k]->worldVersion(), versions[k]) << k;
        }
        if (moved) EXPECT_GT(Transform::worldChangeCount(), changes);
    }
}

TEST(QuaternionMaths, EulerRoundTripsAndComposes) {
    const Vector3 angles[] = {{10, 20, 30}, {0, 90, 0}, {45, 0, 0}, {300, 200, 10}};
    for (const Vector3& e : angles) {
        const Quaternion q = Quaternion::Euler(e);
        // Compares rotations, not angles, because different Euler triples can describe the same
        // rotation.
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(q == back) << e.x << "," << e.y << "," << e.z;
    }
    const Quaternion z90 = Quaternion::Euler(0, 0, 90);
    ExpectNear(z90 * Vector3(1, 0, 0), {0, 1, 0});
    ExpectNear((z90 * z90) * Vector3(1, 0, 0), {-1, 0, 0});
    ExpectNear(Quaternion::Inverse(z90) * Vector3(0, 1, 0), {1, 0, 0});
    // Opposite vectors have no unique turning axis, since their cross product is zero. Any half
    // turn that carries one to the other is accepted.
    ExpectNear(Quaternion::FromToRotation({1, 0, 0}, {-1, 0, 0}) * Vector3(1, 0, 0), {-1, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), z90), 90, 1e-3f);
    EXPECT_NEAR(Quaternion::Slerp(Quaternion::identity(), z90, 0.5f).eulerAngles().z, 45, 1e-3f);
    // Unity's order: z first, then x, then y.
    const Quaternion zx = Quaternion::Euler(90, 0, 90);
    // Turning about z takes x to y, and turning about x then takes y to z. The other order would
    // end at (0, 1, 0).
    ExpectNear(zx * Vector3(1, 0, 0), {0, 0, 1});
    // Adding 360 to so small a negative number rounds to exactly 360 in a float, which lies
    // outside the range, so 0 is expected.
    EXPECT_FLOAT_EQ(eng::NormalizeAngle360(-1e-7f), 0.0f);
}

}  // namespace
