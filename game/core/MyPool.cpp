/*
 * Get reuses the copy returned last and instantiates only when no live one waits; each new copy
 * carries the component that sends it back on disable.
 */
#include "game/core/MyPool.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

eng::GameObject* MyPool::Get() {
    while (!stack.empty()) {
        eng::Ref<eng::GameObject> top = stack.back();
        stack.pop_back();
        if (!top.IsAlive()) continue;  // destroyed while it waited
        top->SetActive(true);
        tmp = top;
        return top.get();
    }
    if (!baseObj) {
        eng::Log::Warning("MyPool: the template of this pool is gone; nothing to copy");
        return nullptr;
    }
    eng::GameObject* copy = eng::Instantiate(*baseObj);
    auto* back = copy->AddComponent<ReturnToMyPool>();
    // Held weakly, so copies don't keep the pool alive; the pool itself must be owned by a
    // shared_ptr for this link to work.
    back->pool = weak_from_this();
    returnPool = back;
    tmp = copy;
    return copy;
}

void MyPool::AddToPool(eng::GameObject* obj) {
    if (!obj) return;
    const eng::Ref<eng::GameObject> ref(obj);
    if (std::find(stack.begin(), stack.end(), ref) != stack.end()) return;
    stack.push_back(ref);
}

void ReturnToMyPool::OnDisable() {
    if (gameObject()->IsDestroying()) return;  // going away, not coming back
    if (auto p = pool.lock()) p->AddToPool(gameObject());
}
