#pragma once
// A pool of copies of one template. Get hands out a waiting copy (activated)
// or a new one; a copy returns by itself when it is deactivated, through its
// ReturnToMyPool component. A copy is kept at most once however often it is
// returned, so it is never handed to two owners, and copies destroyed while
// they wait (with their scene, say) are skipped.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

class ReturnToMyPool;

class MyPool : public std::enable_shared_from_this<MyPool> {
public:
    explicit MyPool(eng::GameObject* template_) : baseObj(template_) {}

    std::vector<eng::Ref<eng::GameObject>> stack;  // waiting copies, top last
    eng::Ref<eng::GameObject> baseObj;             // copied when the stack is empty
    eng::Ref<eng::GameObject> tmp;                 // handed out last
    eng::Ref<ReturnToMyPool> returnPool;           // added to the last new copy

    // None (with a console line) when a new copy is needed and the template
    // is gone.
    eng::GameObject* Get();
    void AddToPool(eng::GameObject* obj);
};

// On every copy a MyPool makes: deactivating the copy returns it.
class ReturnToMyPool : public eng::Component {
public:
    std::weak_ptr<MyPool> pool;

    void OnDisable() override;
};
