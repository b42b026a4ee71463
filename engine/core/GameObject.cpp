/*
 * Builds, searches, copies and queues the end of the object trees that scenes own. A new or copied
 * tree is first assembled without running hooks, then linked under a parent or into a scene's root
 * list, and only then has its active state refreshed, which is where its hooks start. The searches
 * share one depth-first walk that passes over objects in teardown and stops as soon as a visitor
 * returns false. Deferred destruction only records object ids in the shared world state, while the
 * immediate forms act inside the call.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/World.h"

namespace eng {

using CA = detail::ComponentAccess;
using detail::W;

namespace {

Scene& CreationScene() {
    auto& w = W();
    return w.buildTarget ? *w.buildTarget : detail::ActiveScene();
}

// Links a new root-less object under parent (or as a root of scene).
void Link(GameObject* go, Transform* parent, Scene& scene) {
    // A rejected parent also loses its say over the scene: the object then becomes a root of the
    // scene passed in, not of the parent's.
    if (parent && CA::teardown(*parent->gameObject())) {
        Log::Error("'" + go->name + "' cannot go under '" + parent->name() +
                   "', which is being destroyed; it becomes a root object");
        parent = nullptr;
    }
    if (parent) {
        CA::ParentOf(*go->transform()) = parent;
        CA::ChildrenOf(*parent).push_back(go->transform());
        // The parent's scene wins over the scene argument. Only this one object is updated, so a
        // caller linking a whole tree must set the scene of the descendants itself.
        CA::scene(*go) = parent->gameObject()->scene();
    } else {
        CA::scene(*go) = &scene;
        SceneAccess::Roots(scene).push_back(go);
    }
}

// Changes only the scene pointers, not the root lists; the caller moves the root's entry.
void SetSceneOfTree(GameObject* go, Scene* s) {
    CA::scene(*go) = s;
    for (Transform* c : go->transform()->children()) SetSceneOfTree(c->gameObject(), s);
}

// A root has no parent that could hold it inactive, so it counts as having an active one.
bool ParentActive(const GameObject* go) {
    Transform* p = go->transform()->parent();
    return p ? p->gameObject()->activeInHierarchy() : true;
}

// Depth-first over the active (or all) objects below and including go.
template <class F>
bool Walk(GameObject* go, bool includeInactive, F&& visit) {
    // True means carry on and false ends the entire walk. A skipped subtree therefore returns
    // true, so that its siblings are still visited.
    if (CA::teardown(*go)) return true;
    // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
    // pruned here.
    if (!includeInactive && !go->activeInHierarchy()) return true;
    if (!visit(go)) return false;
    Transform* t = go->transform();
    // The size and the child are read afresh at each step, so a visitor that appends children
    // leaves no stale iterator behind.
    for (size_t i = 0; i < t->children().size(); ++i)
        if (!Walk(t->children()[i]->gameObject(), includeInactive, visit)) return false;
    return true;
}

template <class F>
void WalkLoaded(bool includeInactive, F&& visit) {
    // A visitor's stop ends the search across all scenes, not just the current one.
    for (Scene* s : SceneManager::LoadedScenes()) {
        const auto& roots = s->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (!Walk(roots[i], includeInactive, visit)) return;
    }
}

}  // namespace

// The Transform must be the first entry: CopyTree starts at index 1 on the strength of it. The
// scene stays unset until the object is linked.
GameObject::GameObject(std::string n) : name(std::move(n)) {
    transform_ = new Transform();
    CA::SetGameObject(*transform_, this);
    CA::SetClone(*transform_, &detail::CloneAs<Transform>, 0);
    components_.push_back(transform_);
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    GameObject* go = CA::NewObject(std::move(name));
    Link(go, parent, CreationScene());
    // Comes after Link because the result depends on the parent: under an inactive parent the new
    // object keeps activeSelf true but is not active in the hierarchy.
    detail::RefreshActive(go, ParentActive(go));
    return go;
}

// The given scene is used even while another one is being built; CreationScene is not consulted.
GameObject* GameObject::Create(Scene& scene, std::string name) {
    GameObject* go = CA::NewObject(std::move(name));
    Link(go, nullptr, scene);
    detail::RefreshActive(go, true);
    return go;
}

void GameObject::Attach(Component* c, Component* (*clone)(const Component&), uint8_t hooks,
                        const MethodTable* methods) {
    c->methods_ = methods;
    // The owner, clone function and list entry are set before activation, so Awake can already
    // reach its object and the sibling components.
    CA::SetGameObject(*c, this);
    CA::SetClone(*c, clone, hooks);
    components_.push_back(c);
    // On an inactive object nothing runs yet; the hooks wait until the object becomes active.
    if (activeInHierarchy_ && !detail::HooksDeferred(*this)) detail::ActivateComponent(c);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // During teardown only the flag is recorded, so no enable or disable hooks are started from
    // here.
    if (teardown_) return;
    detail::RefreshActive(this, ParentActive(this));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    // One slash anywhere selects path lookup. "/Canvas/Popup/Close" loses its leading slash, then
    // splits into root "Canvas" and rest "Popup/Close"; "/Canvas" leaves an empty rest and means
    // the root itself.
    if (nameOrPath.find('/') != std::string_view::npos) {
        if (nameOrPath.front() == '/') nameOrPath.remove_prefix(1);
        const size_t slash = nameOrPath.find('/');
        const std::string_view rootName = nameOrPath.substr(0, slash);
        const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
        for (Scene* s : SceneManager::LoadedScenes())
            for (GameObject* r : s->GetRootGameObjects()) {
                if (r->name != rootName || CA::teardown(*r)) continue;
                GameObject* found = r;
                if (!rest.empty()) {
                    Transform* t = r->transform()->Find(rest);
                    found = t ? t->gameObject() : nullptr;
                }
                // A missing or inactive target does not end the search: another root of the same
                // name may still hold an active one.
                if (found && found->activeInHierarchy()) return found;
            }
        return nullptr;
    }
    GameObject* found = nullptr;
    WalkLoaded(false, [&](GameObject* go) {
        if (go->name != nameOrPath) return true;
        found = go;
        return false;
    });
    return found;
}

GameObject* GameObject::FindWithTag(std::string_view t) {
    GameObject* found = nullptr;
    WalkLoaded(false, [&](GameObject* go) {
        if (go->tag != t) return true;
        found = go;
        return false;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view t) {
    std::vector<GameObject*> found;
    WalkLoaded(false, [&](GameObject* go) {
        if (go->tag == t) found.push_back(go);
        // Returning true after a match keeps the walk going, so the result lists matches in walk
        // order.
        return true;
    });
    return found;
}

Component* GameObject::FindInChildren(bool includeInactive, bool (*match)(const Component*)) const {
    Component* found = nullptr;
    // The cast is needed because Walk takes a mutable object; this visitor changes nothing. If the
    // starting object is inactive and includeInactive is false, the result is null without looking
    // at its children.
    Walk(const_cast<GameObject*>(this), includeInactive, [&](GameObject* go) {
        for (Component* c : go->components_)
            if (match(c)) {
                found = c;
                return false;
            }
        return true;
    });
    return found;
}

void GameObject::CollectInChildren(bool includeInactive, bool (*match)(const Component*),
                                   std::vector<Component*>& out) const {
    Walk(const_cast<GameObject*>(this), includeInactive, [&](GameObject* go) {
        // Matches are appended; what out already holds is kept.
        for (Component* c : go->components_)
            if (match(c)) out.push_back(c);
        return true;
    });
}

Component* GameObject::FindInParent(bool includeInactive, bool (*match)(const Component*)) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // Skips this level but keeps climbing, unlike the downward walk, which prunes. From an
        // inactive child under an active parent, the parent's components are still found.
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (Component* c : go->components_)
            if (match(c)) return c;
    }
    return nullptr;
}

void GameObject::CollectInParent(bool includeInactive, bool (*match)(const Component*),
                                 std::vector<Component*>& out) const {
    for (Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy()) continue;
        for (Component* c : go->components_)
            if (match(c)) out.push_back(c);
    }
}

bool GameObject::SendMessage(std::string_view method, const std::string& arg) {
    bool received = false;
    // Does not stop at the first receiver. The index loop stays valid if a called method adds
    // components, and those are then offered the message too.
    for (size_t i = 0; i < components_.size(); ++i)
        if (components_[i]->CallMethodWithText(method, arg)) received = true;
    if (!received) Log::Error("SendMessage " + std::string(method) + " has no receiver on '" + name + "'");
    return received;
}

bool SendMessageTo(std::string_view objectName, std::string_view method, const std::string& arg) {
    // Because this goes through Find, paths work and inactive objects are not reached.
    GameObject* go = GameObject::Find(objectName);
    if (!go) {
        Log::Error("SendMessage " + std::string(method) + ": no object named '" + std::string(objectName) + "'");
        return false;
    }
    return go->SendMessage(method, arg);
}

void PostMessageTo(std::string objectName, std::string method, std::string arg) {
    // The closure owns its strings, so the caller's may vanish before delivery. The name is looked
    // up only when the closure runs, so the calling thread touches no objects.
    MainThread::Post([o = std::move(objectName), m = std::move(method), a = std::move(arg)] { SendMessageTo(o, m, a); });
}

// ---- destruction ----

void Destroy(GameObject* object, float delay) {
    if (!object || CA::teardown(*object)) return;
    auto& w = W();
    if (delay > 0) {
        // Stores the id and an absolute time: at time 10 a delay of 2.5 gives 12.5. The object is
        // not marked as destroying, so a later call with a shorter delay is still accepted.
        w.delayedDestroys.push_back({object->id(), w.clock.time + delay});
        return;
    }
    // The mark lets an object enter the queue only once, however often Destroy is called in the
    // frame.
    if (object->IsDestroying()) return;
    ObjectAccess::SetDestroying(*object);
    w.destroyQueue.push_back(object->id());
}

void Destroy(Component* component, float delay) {
    if (!component) return;
    // A runtime check, since a Transform can arrive here as a plain Component pointer.
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A Transform cannot be destroyed on its own: destroy its object ('" + component->name() +
                   "') instead");
        return;
    }
    auto& w = W();
    if (delay > 0) {
        // Components and objects share the same two lists, told apart only by id.
        w.delayedDestroys.push_back({component->id(), w.clock.time + delay});
        return;
    }
    if (component->IsDestroying()) return;
    ObjectAccess::SetDestroying(*component);
    w.destroyQueue.push_back(component->id());
}

void DestroyImmediate(GameObject* object) {
    // Only teardown is checked, so an object already waiting in the destroy queue still goes at
    // once. The check also stops a hook from restarting a destruction under way.
    if (object && !CA::teardown(*object)) detail::DestroyObjectNow(object);
}

void DestroyImmediate(Component* component) {
    if (!component) return;
    if (dynamic_cast<Transform*>(component)) {
        Log::Error("A Transform cannot be destroyed on its own: destroy its object ('" + component->name() +
                   "') instead");
        return;
    }
    // If the object is already in teardown, its components are left to that teardown.
    if (!CA::teardown(*component->gameObject())) detail::DestroyComponentNow(component);
}

// ---- copying ----

namespace {

// Copies one object, then recurses into its children, noting each original's id with its copy in
// map. The result has no scene and has run no hooks; InstantiateImpl finishes it.
GameObject* CopyTree(const GameObject& src, RefRemap& map, std::vector<Component*>& copied) {
    GameObject* dst = CA::NewObject(src.name);
    dst->tag = src.tag;
    dst->layer = src.layer;
    // Written directly instead of through SetActive, which would refresh the active state of a
    // half-built tree.
    CA::activeSelf(*dst) = src.activeSelf();
    CA::CopyLocal(*dst->transform(), *src.transform());
    map.Add(src.id(), dst);
    map.Add(src.transform()->id(), dst->transform());
    const auto& comps = src.components();
    // Index 0 is the Transform, which the new object already has; its local values were copied
    // above.
    for (size_t i = 1; i < comps.size(); ++i) {
        const Component* c = comps[i];
        auto clone = CA::clone(*c);
        if (!clone) {
            Log::Error("Component " + detail::TypeName(typeid(*c)) + " of '" + src.name +
                       "' cannot be copied (no copy constructor); the copy goes without it");
            // A component left out also gets no map entry, so there is no copy to point references
            // at.
            continue;
        }
        Component* cc = clone(*c);
        CA::SetGameObject(*cc, dst);
        CA::SetClone(*cc, clone, CA::hooks(*c));
        // Bypasses Attach so that no component wakes before the whole tree is copied and its
        // references remapped.
        CA::components(*dst).push_back(cc);
        map.Add(c->id(), cc);
        copied.push_back(cc);
    }
    for (Transform* child : src.transform()->children()) {
        GameObject* cdst = CopyTree(*child->gameObject(), map, copied);
        CA::ParentOf(*cdst->transform()) = dst->transform();
        CA::ChildrenOf(*dst->transform()).push_back(cdst->transform());
    }
    return dst;
}

GameObject* InstantiateImpl(const GameObject& original, Transform* parent, const Vector3* position,
                            const Quaternion* rotation, RefRemap& map) {
    // Placement of a root copy without explicit values: where the original is.
    const Vector3 worldPos = original.transform()->position();
    const Quaternion worldRot = original.transform()->rotation();
    const Vector3 worldEuler = original.transform()->eulerAngles();
    const Vector3 worldScale = original.transform()->lossyScale();

    std::vector<Component*> copied;
    std::vector<EventList*> lists;
    // Event lists copied during CopyTree are gathered in lists. The previous collector is kept and
    // put back afterwards, so copies can nest.
    std::vector<EventList*>* outer = detail::BeginEventListCopy(&lists);
    GameObject* root = CopyTree(original, map, copied);
    detail::EndEventListCopy(outer);
    root->name += "(Clone)";
    // Remapping waits for the complete map, since a component may refer to an object copied later
    // in the tree.
    for (EventList* list : lists) list->RemapAfterCopy(map);
    for (Component* c : copied) c->RemapRefs(map);

    // The copy joins the hierarchy only now, so an original can be instantiated under itself
    // without the copy being copied in turn.
    Link(root, parent, CreationScene());
    // Link set the scene of the root alone; the descendants still need theirs.
    SetSceneOfTree(root, root->scene());
    Transform* t = root->transform();
    // Position and rotation are given together or not at all, so testing one covers both.
    if (position) {
        t->SetPosition(*position);
        t->SetRotation(*rotation);
    } else if (!t->parent()) {
        // Without a parent, world values become local ones: an original of scale 2 under a parent
        // of scale 3 yields a root copy of scale 6. A copy under a parent skips this and keeps its
        // copied local values.
        t->SetPosition(worldPos);
        if (worldEuler.x == 0 && worldEuler.y == 0)
            t->SetEulerAngles(worldEuler);
        else
            t->SetRotation(worldRot);
        t->SetLocalScale(worldScale);
    }
    // Last, so that Awake and OnEnable see final placement and remapped references.
    detail::RefreshActive(root, ParentActive(root));
    return root;
}

}  // namespace

GameObject* Instantiate(const GameObject& original, Transform* parent) {
    RefRemap map;
    return InstantiateImpl(original, parent, nullptr, nullptr, map);
}

GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    RefRemap map;
    return InstantiateImpl(original, parent, &position, &rotation, map);
}

namespace detail {

Component* InstantiateComponent(const Component& original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    RefRemap map;
    InstantiateImpl(*original.gameObject(), parent, position, rotation, map);
    // The map is keyed by the original's id, which leads straight to the matching copy. Hooks of
    // an active copy have already run by now.
    return static_cast<Component*>(map.Find(original.id()));
}

void ForEachLoadedComponent(bool includeInactive, bool (*visit)(Component*, void*), void* ctx) {
    WalkLoaded(includeInactive, [&](GameObject* go) {
        // Indexed because the visitor is arbitrary code that may add components while it runs.
        for (size_t i = 0; i < go->components().size(); ++i)
            if (!visit(go->components()[i], ctx)) return false;
        return true;
    });
}

}  // namespace detail

// ---- kept objects ----

void DontDestroyOnLoad(GameObject* object) {
    if (!object || CA::teardown(*object)) return;
    if (object->transform()->parent()) {
        Log::Warning("DontDestroyOnLoad only works for root objects; '" + object->name + "' is not one");
        return;
    }
    Scene& kept = detail::KeptScene();
    // Already kept: returning here avoids a second entry in the root list.
    if (object->scene() == &kept) return;
    if (Scene* s = object->scene()) {
        auto& roots = SceneAccess::Roots(*s);
        // Relies on every parentless object being listed in its scene's roots; erasing at end()
        // would be undefined.
        roots.erase(std::find(roots.begin(), roots.end(), object));
    }
    SceneAccess::Roots(kept).push_back(object);
    // Descendants must report the kept scene too, as children created under them later take their
    // scene from the parent.
    SetSceneOfTree(object, &kept);
}

void DontDestroyOnLoad(Component* component) {
    if (component) DontDestroyOnLoad(component->gameObject());
}

}  // namespace eng
