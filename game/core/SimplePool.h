#pragma once
// A static pool keyed by template with explicit spawn and despawn, for the
// app's whole run. New copies are named after the template with a running
// number ("Mask (1)", "Mask (2)"). Despawning deactivates a copy and keeps it
// for the next spawn, at most once however often it is despawned; copies
// destroyed while they wait are skipped.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

class SimplePool {
public:
    static constexpr int DEFAULT_POOL_SIZE = 3;

    class Pool;

    // On every copy a pool makes.
    class PoolMember : public eng::Component {
    public:
        std::weak_ptr<Pool> myPool;
    };

    class Pool : public std::enable_shared_from_this<Pool> {
    public:
        Pool(eng::GameObject* prefab, int initialQty);

        int nextId = 1;
        std::vector<eng::Ref<eng::GameObject>> inactive;  // waiting copies, top last
        eng::Ref<eng::GameObject> prefab;

        // None (with a console line) when a new copy is needed and the
        // template is gone.
        eng::GameObject* Spawn(const eng::Vector3& position, const eng::Quaternion& rotation);
        void Despawn(eng::GameObject* obj);
        // After `delay` seconds of scaled game time, on a routine of `host`
        // (so it ends if the host's object is deactivated first).
        void DespawnWithDelay(eng::Component& host, eng::GameObject* obj, float delay);
    };

    static void Init(eng::GameObject* prefab, int qty = DEFAULT_POOL_SIZE);
    static eng::GameObject* Spawn(eng::GameObject* prefab, const eng::Vector3& position,
                                  const eng::Quaternion& rotation);
    static eng::GameObject* Spawn(eng::GameObject* prefab, const eng::Vector3& position,
                                  const eng::Quaternion& rotation, eng::Transform* parent);
    // Leaves `qty` copies waiting in the pool.
    static void Preload(eng::GameObject* prefab, int qty);
    // An object that no pool made is destroyed after delayTime, with a
    // console error. With resetParent, an object already inactive is left
    // alone. With a delay, the despawn runs on the object's own PoolMember.
    static void Despawn(eng::GameObject* obj, bool resetParent = true, float delayTime = 0);

    // The pool of a template, none before its first use.
    static Pool* Find(const eng::GameObject* prefab);
    // Forgets every pool (a runtime's teardown does this).
    static void Clear();

private:
    static std::unordered_map<uint64_t, std::shared_ptr<Pool>>& pools();
};
