// Object pools: the boot scene's per-template pools that take their copies
// back on deactivation, the static pool with explicit despawn, and effects
// that retire themselves into it.
#include <string>

#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/core/DestroyFx.h"
#include "game/core/PoolingManager.h"
#include "game/core/SimplePool.h"
#include "support/TestRuntime.h"

namespace {

// Builds a boot scene with a PoolingManager and one template, and registers a second scene to
// switch to. The template has to outlive that switch: two tests load PoolLevel and then spawn from
// mask_ again.
class PoolingTest : public eng::test::RuntimeTest {
protected:
    void SetUp() override {
        // The registration is static and would outlast the test, so TearDown removes it.
        eng::SceneManager::Register("PoolLevel", [](eng::Scene&) { eng::GameObject::Create("Level"); });
        rt.BuildScene("Boot", [this](eng::Scene&) {
            auto* boot = eng::GameObject::Create("Pools");
            manager_ = boot->AddComponent<PoolingManager>();
            auto* templates = eng::GameObject::Create("Templates", boot->transform());
            // With its parent switched off, the template stays inactive in the scene even when a
            // test turns on its own flag to get active copies.
            templates->SetActive(false);
            mask_ = eng::GameObject::Create("Mask", templates->transform());
            mask_->SetActive(false);
        });
    }
    void TearDown() override { eng::SceneManager::Unregister("PoolLevel"); }

    PoolingManager* manager_ = nullptr;
    eng::GameObject* mask_ = nullptr;  // a template kept with the boot objects
};

// ---- PoolingManager and MyPool ----

TEST_F(PoolingTest, SpawnsCopiesUntilOneIsDeactivatedThenReusesIt) {
    mask_->SetActive(true);  // copies are as active as their template
    eng::GameObject* a = manager_->Spawn(mask_);
    eng::GameObject* b = manager_->Spawn(mask_);
    eng::GameObject* c = manager_->Spawn(mask_);
    ASSERT_TRUE(a && b && c);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, mask_);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_NE(a->GetComponent<ReturnToMyPool>(), nullptr);

    b->SetActive(false);  // released
    EXPECT_EQ(manager_->Spawn(mask_), b);
    EXPECT_TRUE(b->activeSelf());
    // Four spawns from one template share a single pool.
    EXPECT_EQ(manager_->dicPools.size(), 1u);
}

// A copy can be switched off repeatedly without being handed out in between. Were it stacked each
// time, two later spawns would return the same object.
TEST_F(PoolingTest, CopyReturnedTwiceWithoutAGetIsKeptOnce) {
    mask_->SetActive(true);
    eng::GameObject* a = manager_->Spawn(mask_);
    a->SetActive(false);
    a->SetActive(true);  // switched on by hand, not handed out
    a->SetActive(false);
    // Only mask_ has been spawned from, so the first entry is its pool.
    MyPool& pool = *manager_->dicPools.begin()->second;
    EXPECT_EQ(pool.stack.size(), 1u);
    // The duplicate check must also hold for a direct call, not only for one caused by
    // deactivation.
    pool.AddToPool(a);
    EXPECT_EQ(pool.stack.size(), 1u);

    eng::GameObject* first = manager_->Spawn(mask_);
    eng::GameObject* second = manager_->Spawn(mask_);
    EXPECT_EQ(first, a);
    EXPECT_NE(second, a) << "one copy handed to two owners";
}

TEST_F(PoolingTest, CopiesDestroyedWithTheirSceneAreSkipped) {
    mask_->SetActive(true);
    eng::GameObject* a = manager_->Spawn(mask_);
    // The raw pointer dangles once the scene is gone; the Ref turns false and can still be tested.
    eng::Ref<eng::GameObject> aRef(a);
    a->SetActive(false);
    ASSERT_TRUE(rt.LoadScene("PoolLevel"));  // the copy belonged to the boot scene's active scene
    EXPECT_FALSE(aRef);
    // The released copy died while it waited. The pool has to pass over it and make a new one,
    // which lands in the scene that is active now.
    eng::GameObject* fresh = manager_->Spawn(mask_);
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->activeSelf());
    EXPECT_EQ(fresh->scene()->name(), "PoolLevel");
}

// Destruction must not count as a release, or the stack would hold an object that is about to
// vanish.
TEST_F(PoolingTest, CopyBeingDestroyedIsNotTakenBack) {
    mask_->SetActive(true);
    eng::GameObject* a = manager_->Spawn(mask_);
    eng::Destroy(a);
    // Destroy is deferred, so a frame has to pass before the stack is checked.
    rt.StepFrame();
    EXPECT_TRUE(manager_->dicPools.begin()->second->stack.empty());
    EXPECT_EQ(manager_->Spawn(nullptr), nullptr);
}

// The template is needed only to make new copies. The first Get hands out the copy that is
// waiting; the second finds the stack empty, logs the missing template and gives null.
TEST_F(PoolingTest, TemplateGoneGivesNoneWhenACopyIsNeeded) {
    eng::GameObject* loose = eng::GameObject::Create("Loose");
    manager_->Spawn(loose)->SetActive(false);
    MyPool& pool = *manager_->dicPools.begin()->second;
    eng::DestroyImmediate(loose);
    EXPECT_NE(pool.Get(), nullptr);  // the waiting copy still serves
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_TRUE(rt.LogContains("the template of this pool is gone"));
}

// ---- SimplePool ----

TEST_F(PoolingTest, SimplePoolNamesCopiesWithARunningNumberAndReusesDespawnedOnes) {
    eng::GameObject* one = SimplePool::Spawn(mask_, {1, 2, 0}, eng::Quaternion::identity());
    eng::GameObject* two = SimplePool::Spawn(mask_, {0, 0, 0}, eng::Quaternion::identity());
    ASSERT_TRUE(one && two);
    EXPECT_EQ(one->name, "Mask (1)");
    EXPECT_EQ(two->name, "Mask (2)");
    EXPECT_TRUE(one->activeSelf());  // activated although the template is not
    EXPECT_EQ(one->transform()->position(), eng::Vector3(1, 2, 0));

    SimplePool::Despawn(one);
    EXPECT_FALSE(one->activeSelf());
    // A reused copy takes the position and rotation of the new call; nothing of its first use may
    // remain.
    eng::GameObject* again = SimplePool::Spawn(mask_, {5, 0, 0}, eng::Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(again, one);
    EXPECT_EQ(again->transform()->position(), eng::Vector3(5, 0, 0));
    EXPECT_NEAR(again->transform()->eulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(SimplePool::Spawn(mask_, {}, eng::Quaternion::identity())->name, "Mask (3)");
    EXPECT_EQ(SimplePool::Spawn(nullptr, {}, eng::Quaternion::identity()), nullptr);
}

TEST_F(PoolingTest, SimplePoolDespawningTwiceKeepsTheCopyOnceEitherWay) {
    // Both values are tried because the second Despawn must be ignored with and without resetting
    // the parent. In the second round another copy is waiting as well, so first equals a only if
    // the copy returned last is handed out first.
    for (bool resetParent : {true, false}) {
        eng::GameObject* a = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
        SimplePool::Despawn(a, resetParent);
        SimplePool::Despawn(a, resetParent);
        eng::GameObject* first = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
        eng::GameObject* second = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
        EXPECT_EQ(first, a);
        EXPECT_NE(second, a) << "resetParent " << resetParent << ": one copy handed to two owners";
        // Returns both copies, so the next round starts with no copy still in use.
        SimplePool::Despawn(first);
        SimplePool::Despawn(second);
    }
}

// Copy 1 dies with its scene while it waits. The next spawn skips it and, as the count goes on,
// makes "Mask (2)".
TEST_F(PoolingTest, SimplePoolSkipsCopiesDestroyedWhileWaiting) {
    eng::GameObject* a = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    SimplePool::Despawn(a);
    ASSERT_TRUE(rt.LoadScene("PoolLevel"));
    eng::GameObject* fresh = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->name, "Mask (2)");
}

// Preloaded copies take numbers as well: the first two spawns use them up, and the third has to
// make number 3.
TEST_F(PoolingTest, SimplePoolPreloadLeavesCopiesWaiting) {
    SimplePool::Preload(mask_, 2);
    SimplePool::Pool* pool = SimplePool::Find(mask_);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->inactive.size(), 2u);
    SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    EXPECT_EQ(SimplePool::Spawn(mask_, {}, eng::Quaternion::identity())->name, "Mask (3)");
}

// The position passed in is a world position. Under a holder at x = 10 the copy's local x has to
// become -9 for it to stand at x = 1.
TEST_F(PoolingTest, SimplePoolSpawnUnderAParentKeepsTheWorldPosition) {
    auto* holder = eng::GameObject::Create("Holder");
    holder->transform()->SetPosition({10, 0, 0});
    eng::GameObject* a = SimplePool::Spawn(mask_, {1, 1, 0}, eng::Quaternion::identity(), holder->transform());
    EXPECT_EQ(a->transform()->parent(), holder->transform());
    EXPECT_EQ(a->transform()->position(), eng::Vector3(1, 1, 0));
}

// The delay runs on game time. 0.4 s at full speed plus 0.1 s at half speed makes 0.45 s, short of
// 0.5; another 0.2 s at half speed brings it to 0.55 s.
TEST_F(PoolingTest, SimplePoolDelayedDespawnWaitsScaledTime) {
    eng::GameObject* a = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    SimplePool::Despawn(a, true, 0.5f);
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(a->activeSelf());
    rt.SetTimeScale(0.5f);
    rt.StepSeconds(0.1f);
    EXPECT_TRUE(a->activeSelf());  // only 0.45 s of game time so far
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(SimplePool::Spawn(mask_, {}, eng::Quaternion::identity()), a);
}

// Switching the object off cancels the pending despawn, and switching it on again does not restart
// it. Unlike with PoolingManager, deactivation alone is no release here, so the pool stays empty.
TEST_F(PoolingTest, SimplePoolDelayedDespawnEndsWhenTheObjectIsDeactivatedFirst) {
    eng::GameObject* a = SimplePool::Spawn(mask_, {}, eng::Quaternion::identity());
    SimplePool::Despawn(a, true, 0.5f);
    a->SetActive(false);
    a->SetActive(true);
    rt.StepSeconds(1.0f);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_TRUE(SimplePool::Find(mask_)->inactive.empty());
}

// The error is logged at the call, but the object lives until the delay is over: it is still there
// after 0.3 s and gone after 0.6 s.
TEST_F(PoolingTest, SimplePoolDestroysObjectsNoPoolMadeAfterTheDelay) {
    auto* effect = eng::GameObject::Create("Sparkle");
    eng::Ref<eng::GameObject> ref(effect);
    SimplePool::Despawn(effect, true, 0.5f);
    EXPECT_TRUE(rt.LogContains("Object 'Sparkle' wasn't spawned from a pool. Destroying it instead."));
    EXPECT_GT(rt.ErrorCount(), 0u);
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(ref);
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(ref);
}

}  // namespace

namespace {

// Needs no shared setup: each test builds the scene with the effect it wants.
class DestroyFxTest : public eng::test::RuntimeTest {};

TEST_F(DestroyFxTest, PooledEffectPlaysAndGoesBackToItsPoolAfterItsTimer) {
    eng::GameObject* effectTemplate = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        effectTemplate = eng::GameObject::Create("Splash");
        auto* particles = effectTemplate->AddComponent<eng::ParticleSystem>();
        // With this off, a playing system can only be the work of CallStart.
        particles->playOnAwake = false;
        effectTemplate->AddComponent<DestroyFx>()->timer = 0.5f;
        effectTemplate->SetActive(false);
    });
    eng::GameObject* effect = SimplePool::Spawn(effectTemplate, {}, eng::Quaternion::identity());
    // Starts the particles and the 0.5 s timer together. The copy is still active at 0.4 s and
    // back in its pool by 0.6 s.
    effect->GetComponent<DestroyFx>()->CallStart();
    EXPECT_TRUE(effect->GetComponent<eng::ParticleSystem>()->isPlaying());
    rt.StepSeconds(0.4f);
    EXPECT_TRUE(effect->activeSelf());
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_EQ(SimplePool::Spawn(effectTemplate, {}, eng::Quaternion::identity()), effect);
    // No error shows that the effect was returned as a pooled copy, since the fallback that
    // destroys the object logs one.
    EXPECT_EQ(rt.ErrorCount(), 0u);
}

TEST_F(DestroyFxTest, EffectPlacedInTheSceneLogsTheErrorAndIsDestroyedAfterItsTimer) {
    DestroyFx* fx = nullptr;
    rt.BuildScene([&](eng::Scene&) {
        fx = eng::GameObject::Create("Smoke")->AddComponent<DestroyFx>();
        fx->timer = 1.0f;
    });
    // Holds the object through a Ref because fx itself dangles once the timer has destroyed it.
    eng::Ref<eng::GameObject> effect(fx->gameObject());
    // Called by name, so the test also fails if DestroyFx no longer answers to "CallStart".
    EXPECT_TRUE(fx->CallMethod("CallStart"));  // as a scene binds it
    rt.StepSeconds(0.9f);
    EXPECT_TRUE(effect);
    rt.StepSeconds(0.2f);
    EXPECT_FALSE(effect);
    EXPECT_TRUE(rt.LogContains("Object 'Smoke' wasn't spawned from a pool. Destroying it instead."));
}

}  // namespace
