#pragma once
// Engine-internal state shared by the object model, the scheduler, the
// routines, the scenes and the frame loop. Not for use outside engine/core.
#include <bit>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

struct SceneAccess {
    static Scene* New(std::string name) { return new Scene(std::move(name)); }
    static std::vector<GameObject*>& Roots(Scene& s) { return s.roots_; }
    static void SetBuilding(Scene& s, bool b) { s.building_ = b; }
    static void SetLoaded(Scene& s, bool b) { s.loaded_ = b; }
};

namespace detail {

// Comparison slack for due times: frame times are floats summed in double,
// so 50 steps of 0.02f fall a hair short of 1.0.
inline constexpr double kTimeEpsilon = 1e-5;

struct InvokeEntry {
    Component* owner = nullptr;
    uint64_t id = 0;
    double due = 0;
    double period = -1;  // < 0: once
    std::string name;    // empty for a callable
    std::function<void()> fn;  // kept until compaction: it may be running
    int lastFrame = -1;        // frame of its last call
    uint32_t slot = 0;         // its place in InvokeQueue::entries
    bool dead = false;
};

// A pending call's place in the due order: earliest due first, creation
// order (id) among equals. The id and the slot share one word, so a node is
// 16 bytes and the four children of a node of the heap fill a cache line.
struct InvokeDue {
    static constexpr int kSlotBits = 24;  // up to 16.7 million pending calls
    static constexpr uint64_t kSlotMask = (uint64_t(1) << kSlotBits) - 1;
    double due = 0;
    uint64_t key = 0;  // id << kSlotBits | slot: orders as the id does (ids are unique)

    InvokeDue() = default;
    InvokeDue(double d, uint64_t id, uint32_t slot) : due(d), key(id << kSlotBits | slot) {}
    uint64_t id() const { return key >> kSlotBits; }
    uint32_t slot() const { return static_cast<uint32_t>(key & kSlotMask); }
    // Due times are never negative, so their bits order as they do; integer
    // compares let the heap pick a child without a branch.
    bool Before(const InvokeDue& o) const {
        const uint64_t a = std::bit_cast<uint64_t>(due), b = std::bit_cast<uint64_t>(o.due);
        return (a < b) | ((a == b) & (key < o.key));
    }
};

// Delayed and repeating calls: entries in stable slots (a call may be
// running while others are scheduled), and a min-heap by due time so a frame
// looks only at the calls that are due. A cancelled entry stays in the heap
// until it surfaces (it is recognised by its id) and keeps its callable
// until the pass that may be running it ends. The heap is four-way: half the
// levels of a binary one, and a node's children are read together.
struct InvokeQueue {
    std::deque<InvokeEntry> entries;  // by slot; dead entries are free or waiting for release
    std::vector<uint32_t> freeSlots;
    std::vector<uint32_t> released;   // killed during a pass: freed when it ends
    std::vector<InvokeDue> heap;      // four-way min-heap: the children of i are 4i+1 .. 4i+4
    std::vector<InvokeDue> waiting;   // scheduled or deferred during a pass: join after it
    uint32_t live = 0;

    void clear() {
        entries.clear();
        freeSlots.clear();
        released.clear();
        heap.clear();
        waiting.clear();
        live = 0;
    }
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
};

enum class WaitKind : uint8_t { Run, NextFrame, Seconds, Realtime, EndOfFrame, Predicate, Operation, Routine };

struct RoutineTask {
    uint32_t slot = 0;
    uint32_t generation = 1;
    bool inUse = false;
    Component* owner = nullptr;
    std::string name;                    // set when started by name
    Routine::Handle top;                 // owned frame of the started routine
    std::coroutine_handle<> leaf;        // innermost running frame: resumed next
    WaitKind wait = WaitKind::Run;
    int waitFrame = 0;
    bool waitBeganAtEnd = false;         // began during the end-of-frame pass
    bool predicateUntil = true;
    double until = 0;
    std::function<bool()> pred;
    AsyncOperationPtr op;
    RoutineHandle other;
    bool running = false;                // a step is on the stack
    bool finished = false;
    bool stopRequested = false;
    uint32_t orderIndex = 0;
};

struct PendingLoad {
    std::string name;
    AsyncOperationPtr op;  // null for LoadScene
    bool progressed = false;
};

struct World {
    Clock& clock = gClock;  // the one clock, kept apart so Time's readers are inline

    std::vector<std::unique_ptr<Scene>> scenes;  // loaded scenes
    Scene* active = nullptr;
    Scene* kept = nullptr;       // DontDestroyOnLoad
    Scene* buildTarget = nullptr;

    // Per-frame lists: fixed, update, late. Removed entries are nulled and
    // compacted after the list's pass.
    std::vector<Component*> lists[3];
    size_t holes[3] = {0, 0, 0};
    std::vector<ObjectId> startQueue;
    std::vector<ObjectId> destroyQueue;
    struct DelayedDestroy {
        ObjectId id;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys;

    InvokeQueue invokes;
    uint64_t nextInvokeId = 1;
    bool invokePassRunning = false;

    std::vector<std::unique_ptr<RoutineTask>> tasks;  // [0] unused
    std::vector<uint32_t> freeTasks;
    std::vector<uint32_t> taskOrder;  // start order; 0 = removed
    size_t taskHoles = 0;
    bool routinePassRunning = false;
    bool inEndOfFramePass = false;

    std::vector<PendingLoad> pendingLoads;
    bool inFrame = false;
    bool quitNotified = false;
};

World& W();
// Clears everything (used by the runtime on construction and teardown).
void ResetWorld();

// Scene with at least an empty active scene.
Scene& ActiveScene();
Scene& KeptScene();
void RemoveScene(Scene* s);

// Life cycle.
bool HooksDeferred(const GameObject& go);
void ActivateComponent(Component* c);
void EnableNow(Component* c);
void DisableNow(Component* c);
void StopOwned(Component* c);
void RefreshActive(GameObject* go, bool parentActive);
void AwakenTree(GameObject* go);
void DestroyObjectNow(GameObject* go);
void DestroyComponentNow(Component* c);
void DestroyScene(Scene& s);
void RunDestructionPass();
void CompactList(int which);
void RunStartPass();

// Scheduler.
void RunInvokes();
void CancelInvokesOf(Component* c);
void RunRoutines(bool endOfFrame);
void StopRoutinesOf(Component* c);
void ClearRoutines();

// Scenes.
void ProcessSceneLoads();
Scene& BuildSceneNow(std::string_view name, const SceneBuilder& builder);
bool LoadRegisteredNow(std::string_view name);
void ClearSceneManagerState();

struct ComponentAccess {
    static bool& awake(Component& c) { return c.awake_; }
    static bool& enableCalled(Component& c) { return c.enableCalled_; }
    static bool& started(Component& c) { return c.started_; }
    static bool& startQueued(Component& c) { return c.startQueued_; }
    static uint8_t hooks(const Component& c) { return c.hooks_; }
    static int32_t& listIndex(Component& c, int k) { return c.listIndex_[k]; }
    static uint32_t& routineCount(Component& c) { return c.routineCount_; }
    static uint32_t& invokeCount(Component& c) { return c.invokeCount_; }
    static void SetGameObject(Component& c, GameObject* go) {
        c.gameObject_ = go;
        c.transform_ = go ? go->transform() : nullptr;
    }
    static auto clone(const Component& c) { return c.clone_; }
    static void SetClone(Component& c, Component* (*f)(const Component&), uint8_t hooks) {
        c.clone_ = f;
        c.hooks_ = hooks;
    }

    static std::vector<Component*>& components(GameObject& go) { return go.components_; }
    static bool& activeSelf(GameObject& go) { return go.activeSelf_; }
    static bool& activeInHierarchy(GameObject& go) { return go.activeInHierarchy_; }
    static Scene*& scene(GameObject& go) { return go.scene_; }
    static Transform*& transform(GameObject& go) { return go.transform_; }
    static bool& teardown(GameObject& go) { return go.teardown_; }
    static GameObject* NewObject(std::string name) { return new GameObject(std::move(name)); }
    static void DeleteObject(GameObject* go) { delete go; }
    static std::vector<Transform*>& ChildrenOf(Transform& t) { return t.children_; }
    static Transform*& ParentOf(Transform& t) { return t.parent_; }
    static void CopyLocal(Transform& dst, const Transform& src) {
        dst.localPosition_ = src.localPosition_;
        dst.localRotation_ = src.localRotation_;
        dst.localScale_ = src.localScale_;
        dst.localEulerHint_ = src.localEulerHint_;
        dst.eulerHintValid_ = src.eulerHintValid_;
        dst.MarkLocalDirty();
        dst.MarkDirty();
    }
    static void MarkDirty(Transform& t) { t.MarkDirty(); }
};

}  // namespace detail

struct ObjectAccess {
    static void SetDestroying(Object& o) { detail::gObjectSlots[o.id_.slot].destroying = true; }
};
}  // namespace eng
