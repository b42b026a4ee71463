/*
 * Pins down when a Ref stops giving out its object: at the end of the frame after Destroy, at once
 * after DestroyImmediate, and for good once the runtime that made the object is gone. Slots are
 * recycled, so several tests create new objects on purpose to see that an old reference does not
 * pick them up and that a new object does not inherit the old one's state.
 */
#include <gtest/gtest.h>

#include "support/TestRuntime.h"

using eng::GameObject;
using eng::Ref;

namespace {

class Mark : public eng::Component {
public:
    int value = 0;
};

class Refs : public eng::test::RuntimeTest {};

TEST_F(Refs, ReadNoneAfterTheEndOfFrameDestruction) {
    GameObject* go = GameObject::Create("Target");
    Mark* m = go->AddComponent<Mark>();
    Ref<GameObject> rg = go;
    Ref<Mark> rm = m;
    Ref<eng::Transform> rt_ = go->transform();

    eng::Destroy(go);
    // Until the frame ends the object is still there, marked as going.
    ASSERT_TRUE(rg);
    EXPECT_TRUE(rg->IsDestroying());
    // A reference still tests true while its object is marked, but IsAlive already answers false;
    // code that must skip objects on their way out needs IsAlive.
    EXPECT_FALSE(rg.IsAlive());
    EXPECT_EQ(rm.get(), m);

    rt.StepFrame();
    EXPECT_FALSE(rg);
    EXPECT_FALSE(rm);
    EXPECT_FALSE(rt_);
    EXPECT_TRUE(rg == nullptr);
    EXPECT_EQ(rm.get(), nullptr);
    EXPECT_EQ(rm.operator->(), nullptr);
}

TEST_F(Refs, StayNoneWhenTheSlotServesANewerObject) {
    GameObject* old = GameObject::Create("Old");
    Ref<GameObject> stale = old;
    // The id is copied first because the object may not be read after DestroyImmediate.
    const eng::ObjectId oldId = old->id();
    eng::DestroyImmediate(old);
    ASSERT_FALSE(stale);

    // The freed slot is taken again by the next object.
    GameObject* fresh = GameObject::Create("Fresh");
    const bool reused = fresh->id().slot == oldId.slot || fresh->transform()->id().slot == oldId.slot;
    EXPECT_TRUE(reused) << "slots are recycled";
    EXPECT_FALSE(stale);
    EXPECT_NE(stale, Ref<GameObject>(fresh));
    EXPECT_EQ(stale.get(), nullptr);
}

TEST_F(Refs, ANewObjectInTheSlotOfOneDestroyedAtFrameEndIsNotGoing) {
    GameObject* old = GameObject::Create("Old");
    // An object and its transform take a slot each, and either may be reused by either of the new
    // pair, hence the four comparisons below.
    const uint32_t slots[] = {old->id().slot, old->transform()->id().slot};
    eng::Destroy(old);
    rt.StepFrame();

    GameObject* fresh = GameObject::Create("Fresh");
    Ref<GameObject> rf = fresh;
    Ref<eng::Transform> rft = fresh->transform();
    const bool reused = fresh->id().slot == slots[0] || fresh->id().slot == slots[1] ||
                        fresh->transform()->id().slot == slots[0] || fresh->transform()->id().slot == slots[1];
    ASSERT_TRUE(reused) << "slots are recycled";
    EXPECT_FALSE(fresh->IsDestroying());
    EXPECT_FALSE(fresh->transform()->IsDestroying());
    EXPECT_TRUE(rf.IsAlive());
    EXPECT_TRUE(rft.IsAlive());
}

TEST_F(Refs, CompareAndConvert) {
    GameObject* a = GameObject::Create("A");
    Mark* m = a->AddComponent<Mark>();
    Ref<Mark> r1 = m, r2 = m;
    Ref<eng::Component> base = r1;  // to a base type
    EXPECT_EQ(r1, r2);
    EXPECT_EQ(base.get(), static_cast<eng::Component*>(m));
    EXPECT_TRUE(r1 == m);
    Ref<Mark> none;
    EXPECT_FALSE(none);
    EXPECT_TRUE(none == nullptr);
    const GameObject& constA = *a;
    Ref<GameObject> fromConst(constA);
    EXPECT_EQ(fromConst.get(), a);
    (*r1).value = 3;
    EXPECT_EQ(r1->value, 3);
}

TEST_F(Refs, StaticInstanceHandlesDoNotSurviveARuntime) {
    // Static storage lets the handle outlive the inner runtime, as a singleton's instance would.
    static Ref<Mark> instance;
    {
        eng::test::TestRuntime inner;
        instance = GameObject::Create("Single")->AddComponent<Mark>();
        ASSERT_TRUE(instance);
    }
    EXPECT_FALSE(instance) << "a new runtime never hands out an old handle's object";
    eng::test::TestRuntime next;
    // Many objects with the same component type give the old slot every chance to be taken again.
    for (int i = 0; i < 50; ++i) GameObject::Create("Filler")->AddComponent<Mark>();
    EXPECT_FALSE(instance);
}

TEST_F(Refs, DestroyedComponentLeavesItsObject) {
    GameObject* go = GameObject::Create("Host");
    Ref<Mark> m = go->AddComponent<Mark>();
    eng::Destroy(m.get());
    rt.StepFrame();
    EXPECT_FALSE(m);
    EXPECT_EQ(go->GetComponent<Mark>(), nullptr);
    // The one left is the transform.
    EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(Refs, DelayedDestroyUsesScaledTime) {
    Ref<GameObject> go = GameObject::Create("Later");
    // Scaled time reaches 0.4 of 0.5, gains nothing from the paused second, then reaches 0.6 and
    // the object goes.
    eng::Destroy(go.get(), 0.5f);
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(go);
    EXPECT_FALSE(go->IsDestroying());
    rt.SetTimeScale(0);
    rt.StepSeconds(1.0f);
    EXPECT_TRUE(go) << "paused game time holds a delayed destruction";
    rt.SetTimeScale(1);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(go);
}

TEST_F(Refs, TransformCannotBeDestroyedAlone) {
    GameObject* go = GameObject::Create("Keep");
    eng::Destroy(go->transform());
    eng::DestroyImmediate(go->transform());
    rt.StepFrame();
    EXPECT_EQ(go->components().size(), 1u);
    EXPECT_TRUE(rt.LogContains("Transform cannot be destroyed"));
}

}  // namespace
