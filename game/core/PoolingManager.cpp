/*
 * Maps each template to its own pool and forwards the request there.
 */
#include "game/core/PoolingManager.h"

#include "engine/core/GameObject.h"

eng::GameObject* PoolingManager::Spawn(eng::GameObject* obj) {
    if (!obj) return nullptr;
    const eng::ObjectId id = obj->id();
    // Slot and generation fill separate halves, so different ids never share a key.
    const uint64_t key = (uint64_t(id.slot) << 32) | id.generation;
    auto& pool = dicPools[key];
    if (!pool) pool = std::make_shared<MyPool>(obj);
    return pool->Get();
}
