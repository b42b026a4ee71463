#pragma once
// The boot scene's pools of reusable objects, one MyPool per template.
// Spawn hands out a copy; deactivating the copy gives it back.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "game/core/MyPool.h"
#include "game/core/Singleton.h"

class PoolingManager : public Singleton<PoolingManager> {
public:
    // Keyed by the template's identity.
    std::unordered_map<uint64_t, std::shared_ptr<MyPool>> dicPools;

    // The pool of `obj` is made on first use; none for a null template.
    eng::GameObject* Spawn(eng::GameObject* obj);
};
