/*
 * Hands out copies of template objects and takes them back for reuse instead of destroying them. A
 * spawn finds or creates the template's pool in the map, takes the newest waiting copy or
 * instantiates one, and ties a new copy to its pool through a PoolMember. A despawn follows that
 * link back, so the caller need not name the template. The map owns the pools and copies hold them
 * weakly: once it is cleared, a copy still in use is destroyed on despawn rather than pooled.
 */
#include "game/core/SimplePool.h"

#include <algorithm>
#include <string>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace {

// The slot fills the upper 32 bits and the generation goes below it: slot 3 with generation 2
// gives 0x0000000300000002.
uint64_t KeyOf(const eng::GameObject* obj) {
    const eng::ObjectId id = obj->id();
    return (uint64_t(id.slot) << 32) | id.generation;
}

// The arguments are held by value because the routine outlives the call that starts it. Pool and
// object are both checked after the wait, since either may have gone meanwhile.
eng::Routine DespawnAfter(std::weak_ptr<SimplePool::Pool> pool, eng::Ref<eng::GameObject> obj, float delay) {
    co_await eng::WaitForSeconds(delay);
    if (auto p = pool.lock(); p && obj) p->Despawn(obj.get());
}

}  // namespace

std::unordered_map<uint64_t, std::shared_ptr<SimplePool::Pool>>& SimplePool::pools() {
    // Built on first use, so the reset hook is added once, together with the map.
    static auto* map = [] {
        // The templates of one runtime die with it; so do their pools.
        eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { SimplePool::Clear(); });
        return new std::unordered_map<uint64_t, std::shared_ptr<Pool>>();
    }();
    return *map;
}

SimplePool::Pool::Pool(eng::GameObject* prefab_, int initialQty) : prefab(prefab_) {
    // A negative quantity cast to size_t would ask for an enormous reserve, hence the clamp to 0.
    inactive.reserve(static_cast<size_t>(std::max(initialQty, 0)));
}

eng::GameObject* SimplePool::Pool::Spawn(const eng::Vector3& position, const eng::Quaternion& rotation) {
    eng::GameObject* obj = nullptr;
    while (!obj && !inactive.empty()) {
        eng::Ref<eng::GameObject> top = inactive.back();
        inactive.pop_back();
        if (top.IsAlive()) obj = top.get();  // else destroyed while it waited: try the next
    }
    if (!obj) {
        if (!prefab) {
            eng::Log::Warning("SimplePool: the template of this pool is gone; nothing to copy");
            return nullptr;
        }
        obj = eng::Instantiate(*prefab, position, rotation);
        obj->name = prefab->name + " (" + std::to_string(nextId++) + ")";
        // weak_from_this needs a pool owned by a shared_ptr, which Init provides through
        // make_shared.
        obj->AddComponent<PoolMember>()->myPool = weak_from_this();
    }
    // A reused copy still has the pose it was despawned with, so it is moved before it is switched
    // on.
    obj->transform()->SetPositionAndRotation(position, rotation);
    obj->SetActive(true);
    return obj;
}

void SimplePool::Pool::Despawn(eng::GameObject* obj) {
    if (!obj) return;
    obj->SetActive(false);
    const eng::Ref<eng::GameObject> ref(obj);
    // A copy listed twice would be handed to two callers at once.
    if (std::find(inactive.begin(), inactive.end(), ref) == inactive.end()) inactive.push_back(ref);
}

void SimplePool::Pool::DespawnWithDelay(eng::Component& host, eng::GameObject* obj, float delay) {
    host.StartCoroutine(DespawnAfter(weak_from_this(), eng::Ref<eng::GameObject>(obj), delay));
}

void SimplePool::Init(eng::GameObject* prefab, int qty) {
    if (!prefab) return;
    // The first call for a template decides; later ones leave the pool and its reserve as they
    // are.
    auto& slot = pools()[KeyOf(prefab)];
    if (!slot) slot = std::make_shared<Pool>(prefab, qty);
}

eng::GameObject* SimplePool::Spawn(eng::GameObject* prefab, const eng::Vector3& position,
                                   const eng::Quaternion& rotation) {
    if (!prefab) return nullptr;
    Init(prefab, DEFAULT_POOL_SIZE);
    return pools()[KeyOf(prefab)]->Spawn(position, rotation);
}

eng::GameObject* SimplePool::Spawn(eng::GameObject* prefab, const eng::Vector3& position,
                                   const eng::Quaternion& rotation, eng::Transform* parent) {
    eng::GameObject* obj = Spawn(prefab, position, rotation);
    if (obj) obj->transform()->SetParent(parent);
    return obj;
}

void SimplePool::Preload(eng::GameObject* prefab, int qty) {
    if (!prefab) return;
    Init(prefab, qty);
    std::vector<eng::GameObject*> made;
    made.reserve(static_cast<size_t>(std::max(qty, 0)));
    // The copies are held until all are out, because one despawned inside the loop would be handed
    // straight back by the next Spawn. Waiting copies are used first: with 2 waiting and a qty of
    // 5, three are made and five wait afterwards.
    for (int i = 0; i < qty; ++i)
        if (eng::GameObject* obj = Spawn(prefab, eng::Vector3{}, eng::Quaternion::identity())) made.push_back(obj);
    for (eng::GameObject* obj : made) Despawn(obj);
}

void SimplePool::Despawn(eng::GameObject* obj, bool resetParent, float delayTime) {
    if (!obj) return;
    auto* member = obj->GetComponent<PoolMember>();
    auto pool = member ? member->myPool.lock() : nullptr;
    if (!pool) {
        eng::Log::Error("Object '" + obj->name + "' wasn't spawned from a pool. Destroying it instead.");
        eng::Destroy(obj, delayTime);
        return;
    }
    if (resetParent && !obj->activeSelf()) return;  // already despawned
    if (delayTime == 0)
        pool->Despawn(obj);
    else
        pool->DespawnWithDelay(*member, obj, delayTime);
}

// Looks up without creating a pool. The map keeps ownership, so the pointer must not be used after
// Clear.
SimplePool::Pool* SimplePool::Find(const eng::GameObject* prefab) {
    if (!prefab) return nullptr;
    auto it = pools().find(KeyOf(prefab));
    return it == pools().end() ? nullptr : it->second.get();
}

void SimplePool::Clear() { pools().clear(); }
