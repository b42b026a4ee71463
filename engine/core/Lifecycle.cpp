// Activation, enabling, first frames, per-frame lists and destruction.
#include <algorithm>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace eng::detail {

using CA = ComponentAccess;

bool HooksDeferred(const GameObject&) {
    // While a builder runs nothing wakes: the scene is awakened as a whole
    // once it is built (with the objects the builder touched elsewhere).
    const auto& w = W();
    return w.buildTarget != nullptr;
}

namespace {

void AddToList(Component* c, int k) {
    auto& w = W();
    int32_t& idx = CA::listIndex(*c, k);
    if (idx >= 0) return;
    idx = static_cast<int32_t>(w.lists[k].size());
    w.lists[k].push_back(c);
}

void RemoveFromList(Component* c, int k) {
    auto& w = W();
    int32_t& idx = CA::listIndex(*c, k);
    if (idx < 0) return;
    w.lists[k][idx] = nullptr;
    ++w.holes[k];
    idx = -1;
}

}  // namespace

void CompactList(int k) {
    auto& w = W();
    if (w.holes[k] == 0) return;
    auto& list = w.lists[k];
    size_t out = 0;
    for (Component* c : list) {
        if (!c) continue;
        CA::listIndex(*c, k) = static_cast<int32_t>(out);
        list[out++] = c;
    }
    list.resize(out);
    w.holes[k] = 0;
}

void EnableNow(Component* c) {
    CA::enableCalled(*c) = true;
    const uint8_t hooks = CA::hooks(*c);
    if (hooks & kHookFixed) AddToList(c, 0);
    if (hooks & kHookUpdate) AddToList(c, 1);
    if (hooks & kHookLate) AddToList(c, 2);
    if (!(hooks & kHookStart)) CA::started(*c) = true;  // nothing to run first
    if (!CA::started(*c) && !CA::startQueued(*c)) {
        CA::startQueued(*c) = true;
        W().startQueue.push_back(c->id());
    }
    c->OnEnable();
}

void DisableNow(Component* c) {
    CA::enableCalled(*c) = false;
    for (int k = 0; k < 3; ++k) RemoveFromList(c, k);
    c->OnDisable();
}

void StopOwned(Component* c) {
    StopRoutinesOf(c);
    CancelInvokesOf(c);
}

void ActivateComponent(Component* c) {
    GameObject* go = c->gameObject();
    if (!CA::awake(*c)) {
        CA::awake(*c) = true;
        c->Awake();
        // Awake may have hidden or destroyed its own object.
        if (!go->activeInHierarchy()) return;
    }
    if (c->enabled() && !CA::enableCalled(*c)) EnableNow(c);
}

void RefreshActive(GameObject* go, bool parentActive) {
    const bool now = parentActive && go->activeSelf() && !CA::teardown(*go);
    if (now == go->activeInHierarchy()) return;
    CA::activeInHierarchy(*go) = now;
    auto& comps = CA::components(*go);
    if (now) {
        if (!HooksDeferred(*go))
            for (size_t i = 0; i < comps.size() && go->activeInHierarchy(); ++i) ActivateComponent(comps[i]);
    } else {
        for (size_t i = 0; i < comps.size(); ++i) {
            Component* c = comps[i];
            if (CA::enableCalled(*c)) DisableNow(c);
            StopOwned(c);
        }
    }
    Transform* t = go->transform();
    for (size_t i = 0; i < t->children().size(); ++i)
        RefreshActive(t->children()[i]->gameObject(), go->activeInHierarchy());
}

void AwakenTree(GameObject* go) {
    if (!go->activeInHierarchy()) return;
    auto& comps = CA::components(*go);
    for (size_t i = 0; i < comps.size() && go->activeInHierarchy(); ++i) ActivateComponent(comps[i]);
    Transform* t = go->transform();
    for (size_t i = 0; i < t->children().size(); ++i) AwakenTree(t->children()[i]->gameObject());
}

void RunStartPass() {
    auto& w = W();
    // Starts may enable more components: they start in this same pass.
    for (size_t i = 0; i < w.startQueue.size(); ++i) {
        Object* o = Resolve(w.startQueue[i]);
        if (!o) continue;
        auto* c = static_cast<Component*>(o);
        CA::startQueued(*c) = false;
        if (CA::started(*c) || !CA::enableCalled(*c)) continue;  // queued again when enabled again
        CA::started(*c) = true;
        c->Start();
    }
    w.startQueue.clear();
}

// ---- destruction ----

namespace {

void TearDownTree(GameObject* go, std::vector<GameObject*>& order) {
    CA::teardown(*go) = true;
    ObjectAccess::SetDestroying(*go);
    order.push_back(go);
    Transform* t = go->transform();
    for (size_t i = 0; i < t->children().size(); ++i) TearDownTree(t->children()[i]->gameObject(), order);
}

void DisableForDestroy(GameObject* go) {
    const bool wasActive = go->activeInHierarchy();
    CA::activeInHierarchy(*go) = false;
    for (Component* c : CA::components(*go)) {
        ObjectAccess::SetDestroying(*c);
        if (wasActive && CA::enableCalled(*c)) DisableNow(c);
        StopOwned(c);
    }
}

void FreeComponent(Component* c) {
    // Hooks of others may have queued calls on it since it was disabled.
    if (CA::enableCalled(*c)) {
        CA::enableCalled(*c) = false;
        for (int k = 0; k < 3; ++k) RemoveFromList(c, k);
    }
    StopOwned(c);
    delete c;
}

}  // namespace

namespace {

// Disables the subtree (parent first), then runs OnDestroy (parent first).
// The objects stay in the hierarchy, inactive, until Unlink.
void TearDown(GameObject* go, std::vector<GameObject*>& dying) {
    if (CA::teardown(*go)) return;  // already on its way (a parent's destruction)
    const size_t first = dying.size();
    TearDownTree(go, dying);
    for (size_t i = first; i < dying.size(); ++i) DisableForDestroy(dying[i]);
    for (size_t i = first; i < dying.size(); ++i) {
        auto& comps = CA::components(*dying[i]);
        for (size_t k = 0; k < comps.size(); ++k)
            if (CA::awake(*comps[k])) comps[k]->OnDestroy();
    }
}

// Takes the dying objects out of their parents' child lists and their
// scenes' root lists (one pass per list), then frees them.
void UnlinkAndFree(std::vector<GameObject*>& dying) {
    std::vector<Transform*> parents;
    std::vector<Scene*> scenes;
    for (GameObject* o : dying) {
        Transform* p = o->transform()->parent();
        if (p) {
            if (!CA::teardown(*p->gameObject()) && std::find(parents.begin(), parents.end(), p) == parents.end())
                parents.push_back(p);
        } else if (Scene* s = o->scene()) {
            if (std::find(scenes.begin(), scenes.end(), s) == scenes.end()) scenes.push_back(s);
        }
    }
    auto dead = [](auto* x) {
        if constexpr (std::is_same_v<decltype(x), Transform*>)
            return CA::teardown(*x->gameObject());
        else
            return CA::teardown(*x);
    };
    for (Transform* p : parents) {
        auto& kids = CA::ChildrenOf(*p);
        kids.erase(std::remove_if(kids.begin(), kids.end(), dead), kids.end());
    }
    for (Scene* s : scenes) {
        auto& roots = SceneAccess::Roots(*s);
        roots.erase(std::remove_if(roots.begin(), roots.end(), dead), roots.end());
    }
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) {
        GameObject* o = *it;
        auto& comps = CA::components(*o);
        // Components in reverse, the Transform last.
        while (!comps.empty()) {
            Component* c = comps.back();
            comps.pop_back();
            FreeComponent(c);
        }
        CA::DeleteObject(o);
    }
    dying.clear();
}

}  // namespace

void DestroyObjectNow(GameObject* go) {
    std::vector<GameObject*> dying;
    TearDown(go, dying);
    UnlinkAndFree(dying);
}

void DestroyComponentNow(Component* c) {
    GameObject* go = c->gameObject();
    ObjectAccess::SetDestroying(*c);
    if (CA::enableCalled(*c)) DisableNow(c);
    StopOwned(c);
    if (CA::awake(*c)) c->OnDestroy();
    auto& comps = CA::components(*go);
    auto it = std::find(comps.begin(), comps.end(), c);
    if (it == comps.end()) return;  // already gone (destroyed from its own OnDestroy)
    comps.erase(it);
    FreeComponent(c);
}

void RunDestructionPass() {
    auto& w = W();
    if (!w.delayedDestroys.empty()) {
        const double now = w.clock.time + kTimeEpsilon;
        for (size_t i = 0; i < w.delayedDestroys.size();) {
            if (w.delayedDestroys[i].due <= now) {
                w.destroyQueue.push_back(w.delayedDestroys[i].id);
                w.delayedDestroys[i] = w.delayedDestroys.back();
                w.delayedDestroys.pop_back();
            } else {
                ++i;
            }
        }
    }
    if (w.destroyQueue.empty()) return;
    // OnDestroy hooks may destroy more: those go in this same pass.
    std::vector<GameObject*> dying;
    for (size_t i = 0; i < w.destroyQueue.size(); ++i) {
        Object* o = Resolve(w.destroyQueue[i]);
        if (!o) continue;
        if (auto* go = dynamic_cast<GameObject*>(o))
            TearDown(go, dying);
        else if (!CA::teardown(*static_cast<Component*>(o)->gameObject()))
            DestroyComponentNow(static_cast<Component*>(o));
    }
    w.destroyQueue.clear();
    UnlinkAndFree(dying);
}

void DestroyScene(Scene& s) {
    std::vector<GameObject*> dying;
    // Hooks may add objects to the scene while it goes: they go too.
    for (size_t i = 0; i < SceneAccess::Roots(s).size(); ++i) TearDown(SceneAccess::Roots(s)[i], dying);
    UnlinkAndFree(dying);
}

}  // namespace eng::detail
