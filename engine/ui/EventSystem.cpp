/*
 * Turns the frame's touch and mouse input into events on the objects under each pointer. Process
 * places the canvases, then feeds each finger or the mouse through ProcessPointer, which raycasts,
 * presses or releases, updates hover and drags, in that order. What a pointer did earlier is kept
 * in its PointerState inside one shared State, so the passes must run in frame order. Delivery
 * goes through ExecuteMatched, which is built to survive handlers that destroy, disable or add
 * things while it runs.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/input/InputFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/detail/CanvasWalk.h"
#include "engine/ui/detail/Scratch.h"

namespace eng {
namespace {

constexpr int kMouseId = -1;
// In unscaled seconds from one press to the next, so game time scale does not affect it.
constexpr float kDoubleClickTime = 0.3f;

// Lives across frames: hover, last press and click time in data are what the next pass compares
// against.
struct PointerState {
    PointerEventData data;
    bool pressed = false;  // a press of this pointer is in progress
};

struct State {
    bool enabled = true;
    int dragThreshold = 10;
    // A map keeps references to an entry valid while other ids are added or erased.
    std::map<int, PointerState> pointers;
    Ref<GameObject> selected;
    bool mouseSeen = false;  // the mouse has moved or pressed: it hovers from then on
    bool hooked = false;
    EventSystem::WorldRaycaster world;
};

// Built on first use, so it can be called during static initialisation elsewhere.
State& S() {
    static State s;
    return s;
}

// The point must lie inside the graphic and inside every mask over it; an empty mask list clips
// nothing. The walk up the canvas groups comes last, for graphics that passed the other tests.
bool Hits(const Graphic& g, const detail::MaskList& masks, Vector2 screen) {
    if (!g.raycastTarget) return false;
    if (!g.ContainsScreenPoint(screen)) return false;
    for (const RectTransform* m : masks)
        if (!RectTransformUtility::RectangleContainsScreenPoint(*m, screen)) return false;
    return CanvasGroup::BlocksRaycastsAt(*g.gameObject());
}

// Input is on by default: only a raycaster that is present and disabled takes the canvas out of
// the hit tests.
bool RaycastTargetOn(const Canvas& canvas) {
    auto* raycaster = canvas.GetComponent<GraphicRaycaster>();
    return !raycaster || raycaster->enabled();
}

RaycastResult HitOn(const Canvas& canvas, Graphic& g, Vector2 screen) {
    RaycastResult r;
    r.gameObject = g.gameObject();
    r.screenPosition = screen;
    r.worldPosition = canvas.ScreenToWorld(screen);
    r.camera = canvas.eventCamera();
    r.sortingOrder = canvas.sortingOrder;
    return r;
}

struct GraphicBuffer {
    std::vector<Graphic*> graphics;
};
detail::ScratchPool<GraphicBuffer>& GraphicBuffers() {
    static detail::ScratchPool<GraphicBuffer> pool;
    return pool;
}

// Every hit of one canvas, topmost first.
void RaycastCanvas(const Canvas& canvas, Vector2 screen, std::vector<RaycastResult>& out) {
    if (!RaycastTargetOn(canvas)) return;
    detail::ScratchPool<GraphicBuffer>::Lease hits(GraphicBuffers());
    // A leased buffer may still hold an earlier user's entries.
    hits->graphics.clear();
    detail::WalkCanvas(canvas, [&](Graphic& g, const detail::MaskList& masks) {
        if (Hits(g, masks, screen)) hits->graphics.push_back(&g);
    });
    // The walk goes from bottom to top, so reading the hits backwards puts the topmost first.
    for (auto it = hits->graphics.rbegin(); it != hits->graphics.rend(); ++it) out.push_back(HitOn(canvas, **it, screen));
}

std::vector<RaycastResult> RaycastAllNow(Vector2 screen) {
    std::vector<RaycastResult> out;
    detail::ScratchPool<detail::CanvasBuffer>::Lease canvases(detail::CanvasBuffers());
    canvases->canvases = detail::SortedCanvases();
    for (auto it = canvases->canvases.rbegin(); it != canvases->canvases.rend(); ++it) RaycastCanvas(**it, screen, out);
    return out;
}

// The topmost hit only: the last hit of the walk of the topmost canvas hit.
RaycastResult RaycastTop(Vector2 screen) {
    detail::ScratchPool<detail::CanvasBuffer>::Lease canvases(detail::CanvasBuffers());
    canvases->canvases = detail::SortedCanvases();
    for (auto it = canvases->canvases.rbegin(); it != canvases->canvases.rend(); ++it) {
        const Canvas& canvas = **it;
        if (!RaycastTargetOn(canvas)) continue;
        Graphic* top = nullptr;
        detail::WalkCanvas(canvas, [&](Graphic& g, const detail::MaskList& masks) {
            // Later graphics lie above earlier ones, so overwriting leaves the topmost hit without
            // building a list.
            if (Hits(g, masks, screen)) top = &g;
        });
        // Without a hit here, the search goes on to the next canvas below.
        if (top) return HitOn(canvas, *top, screen);
    }
    return {};
}

// The object and its parents, nearest first.
void Chain(GameObject* object, std::vector<GameObject*>& chain) {
    chain.clear();
    // A null object gives an empty chain, so leaving everything counts as exiting the whole old
    // chain.
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) chain.push_back(t->gameObject());
}

struct EnterExitBuffers {
    std::vector<GameObject*> oldChain, newChain;
    std::vector<Ref<GameObject>> exits, enters;
};
detail::ScratchPool<EnterExitBuffers>& EnterExitPool() {
    static detail::ScratchPool<EnterExitBuffers> pool;
    return pool;
}

// Compares the two parent chains and notifies only the objects that are in one of them. Going from
// Root/Panel/A to Root/Panel/B sends Exit to A and Enter to B, while Panel and Root hear nothing.
// Both lists run from the child up to its parents.
void HandleEnterExit(PointerEventData& e, GameObject* newEnter) {
    GameObject* old = e.pointerEnter.get();
    if (old == newEnter) return;
    detail::ScratchPool<EnterExitBuffers>::Lease buffers(EnterExitPool());
    auto& oldChain = buffers->oldChain;
    auto& newChain = buffers->newChain;
    auto& exits = buffers->exits;
    auto& enters = buffers->enters;
    Chain(old, oldChain);
    Chain(newEnter, newChain);
    exits.clear();
    enters.clear();
    // Objects under both stay hovered; only the part below the common
    // parent changes.
    auto inNew = [&](GameObject* o) { return std::find(newChain.begin(), newChain.end(), o) != newChain.end(); };
    auto inOld = [&](GameObject* o) { return std::find(oldChain.begin(), oldChain.end(), o) != oldChain.end(); };
    for (GameObject* o : oldChain)
        if (!inNew(o)) exits.emplace_back(o);
    for (GameObject* o : newChain)
        if (!inOld(o)) enters.emplace_back(o);
    // Stored before delivery, so handlers already see the new object. From here on only the Refs
    // are used: a handler may destroy an object further down the lists, whose get() is then null
    // and is skipped by ExecuteMatched.
    e.pointerEnter = newEnter;
    for (auto& o : exits) ExecuteEvents::Execute<IPointerExitHandler>(o.get(), e, &IPointerExitHandler::OnPointerExit);
    for (auto& o : enters)
        ExecuteEvents::Execute<IPointerEnterHandler>(o.get(), e, &IPointerEnterHandler::OnPointerEnter);
    // Not kept alive past the delivery.
    exits.clear();
    enters.clear();
}

// Starts a press: resets the press data, updates focus, delivers PointerDown, counts clicks and
// fixes the drag receiver. The receivers found here are stored in e, and Drag and Release work
// from those.
void Press(PointerEventData& e, GameObject* current, bool isTouch) {
    e.eligibleForClick = true;
    e.delta = {};
    e.dragging = false;
    e.useDragThreshold = true;
    e.pressPosition = e.position;
    e.pointerPressRaycast = e.pointerCurrentRaycast;

    // A press elsewhere takes the keyboard focus away.
    GameObject* selectable = ExecuteEvents::GetEventHandler<ISelectHandler>(current);
    // Pressing inside the selected object keeps the focus, as the nearest select receiver is then
    // that same object. Nothing is selected here; a press can only clear the selection.
    if (selectable != EventSystem::currentSelectedGameObject()) EventSystem::SetSelectedGameObject(nullptr);

    // A finger has no hover before it lands, so Enter has to be sent here to come before
    // PointerDown.
    if (isTouch) HandleEnterExit(e, current);

    GameObject* pressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(current, e,
                                                                               &IPointerDownHandler::OnPointerDown);
    // Lets an object that takes only clicks count as pressed, which Release needs in order to send
    // it the Click.
    if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);

    float now = Time::unscaledTime();
    // lastPress comes from this pointer's previous Release. Presses on one object at 1.0 s and 1.2
    // s give a count of 2; another at 1.6 s is 0.4 s later and starts again at 1. PointerDown has
    // already been delivered, so only later events see the new count.
    if (pressed && pressed == e.lastPress.get() && now - e.clickTime < kDoubleClickTime)
        ++e.clickCount;
    else
        e.clickCount = 1;
    e.clickTime = now;

    e.pointerPress = pressed;
    e.rawPointerPress = current;
    e.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(current);
    // Gives the receiver a chance to clear useDragThreshold, set to true above, so that the drag
    // starts with the first movement.
    if (GameObject* drag = e.pointerDrag.get())
        ExecuteEvents::Execute<IInitializePotentialDragHandler>(drag, e,
                                                               &IInitializePotentialDragHandler::OnInitializePotentialDrag);
}

// Ends a press. A cancelled one still gets PointerUp and EndDrag, so receivers can leave their
// pressed or dragging state. The fields are cleared only after the events that read them.
void Release(PointerEventData& e, GameObject* current, bool cancelled) {
    ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), e, &IPointerUpHandler::OnPointerUp);
    if (!cancelled) {
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(current);
        GameObject* pressed = e.pointerPress.get();
        // The nearest click receiver under the pointer must be the very object that took the
        // press. Drag clears eligibleForClick, so a press that became a drag ends without a click.
        if (pressed && pressed == clickHandler && e.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, e, &IPointerClickHandler::OnPointerClick);
        if (e.pointerDrag && e.dragging)
            ExecuteEvents::ExecuteHierarchy<IDropHandler>(current, e, &IDropHandler::OnDrop);
    }
    e.eligibleForClick = false;
    // This is null when a drag took the press away from another object, so the next press then
    // counts as a first click.
    e.lastPress = e.pointerPress;
    e.pointerPress = nullptr;
    e.rawPointerPress = nullptr;
    // Comes after Drop, and dragging stays true until the handler has returned.
    if (e.pointerDrag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(e.pointerDrag.get(), e, &IEndDragHandler::OnEndDrag);
    e.dragging = false;
    e.pointerDrag = nullptr;
}

void Drag(PointerEventData& e) {
    if (!e.IsPointerMoving() || !e.pointerDrag) return;
    if (!e.dragging) {
        float t = float(S().dragThreshold);
        // Squared lengths avoid a square root. With a threshold of 10, a move of (6, 8) gives 100
        // >= 100 and starts the drag; a threshold of 0 starts it on the first movement.
        if (!e.useDragThreshold || (e.pressPosition - e.position).sqrMagnitude() >= t * t) {
            // A drag is not a tap: the press no longer ends in a click.
            e.eligibleForClick = false;
            ExecuteEvents::Execute<IBeginDragHandler>(e.pointerDrag.get(), e, &IBeginDragHandler::OnBeginDrag);
            e.dragging = true;
        }
    }
    if (!e.dragging) return;
    // For a button inside a scrolling list, the list takes the drag and the button gets its
    // PointerUp now. Clearing pointerPress keeps Release from sending a second one.
    if (e.pointerPress && e.pointerPress != e.pointerDrag) {
        ExecuteEvents::Execute<IPointerUpHandler>(e.pointerPress.get(), e, &IPointerUpHandler::OnPointerUp);
        e.pointerPress = nullptr;
        e.rawPointerPress = nullptr;
    }
    // Tested again because the BeginDrag or PointerUp handlers above may have destroyed the drag
    // receiver.
    if (e.pointerDrag) ExecuteEvents::Execute<IDragHandler>(e.pointerDrag.get(), e, &IDragHandler::OnDrag);
}

// One pointer's frame.
void ProcessPointer(PointerState& p, Vector2 position, Vector2 delta, bool down, bool up, bool cancelled, bool isTouch) {
    PointerEventData& e = p.data;
    e.Reset();
    e.position = position;
    // The travel that led to the press point is not part of the press.
    e.delta = down ? Vector2{} : delta;
    e.pointerCurrentRaycast = EventSystem::Raycast(position);
    if (!e.pointerCurrentRaycast.isValid() && S().world) e.pointerCurrentRaycast = S().world(position);
    GameObject* current = e.pointerCurrentRaycast.gameObject.get();

    if (down) {
        Press(e, current, isTouch);
        p.pressed = true;
    }
    if (up || cancelled) {
        // An end without a press in progress delivers no release events, but hover is still
        // updated below.
        if (p.pressed) Release(e, current, cancelled);
        p.pressed = false;
        // A lifted finger is over nothing, so its whole chain gets Exit; the mouse goes on
        // hovering.
        HandleEnterExit(e, isTouch ? nullptr : current);
        return;
    }
    // Hover comes before Drag, so Exit and Enter reach their objects ahead of the same frame's
    // drag events.
    HandleEnterExit(e, current);
    if (p.pressed) Drag(e);
}

void ProcessTouches() {
    auto& pointers = S().pointers;
    std::vector<int> seen;
    for (int i = 0, n = Input::TouchCount(); i < n; ++i) {
        Touch t = Input::GetTouch(i);
        // Recorded even for fingers that are skipped below; the clean-up loop compares the tracked
        // pointers with this list.
        seen.push_back(t.fingerId);
        bool down = t.phase == TouchPhase::Began;
        bool up = t.phase == TouchPhase::Ended;
        bool cancelled = t.phase == TouchPhase::Canceled;
        auto it = pointers.find(t.fingerId);
        if (it == pointers.end()) {
            if (!down) continue;  // a finger that went down before the route saw it
            it = pointers.emplace(t.fingerId, PointerState{}).first;
            it->second.data.pointerId = t.fingerId;
        }
        ProcessPointer(it->second, t.position, t.deltaPosition, down, up, cancelled, true);
        // A later touch with the same id starts with fresh data.
        if (up || cancelled) pointers.erase(t.fingerId);
    }
    // Pointers whose finger vanished without an end (input reset): their
    // press is cancelled.
    for (auto it = pointers.begin(); it != pointers.end();) {
        // The mouse is never in the seen list, so it has to be left out or it would be cancelled
        // here.
        if (it->first != kMouseId && std::find(seen.begin(), seen.end(), it->first) == seen.end()) {
            PointerEventData& e = it->second.data;
            if (it->second.pressed) Release(e, nullptr, true);
            HandleEnterExit(e, nullptr);
            // erase returns the next entry, which keeps the loop valid after a removal.
            it = pointers.erase(it);
        } else {
            ++it;
        }
    }
}

void ProcessMouse() {
    // The pointer position is the last touch's after a touch: the mouse is
    // only followed while it owns the pointer, and once it has been used.
    if (Input::PrimaryPointerId() != kMouseId) return;
    // Until its first use the mouse gets no pointer entry, so a resting cursor does not highlight
    // whatever lies under it.
    if (!S().mouseSeen && !Input::PrimaryDown() && Input::PointerDelta().sqrMagnitude() == 0 &&
        Input::MouseScrollDelta().sqrMagnitude() == 0)
        return;
    S().mouseSeen = true;
    auto& pointers = S().pointers;
    auto it = pointers.find(kMouseId);
    if (it == pointers.end()) {
        it = pointers.emplace(kMouseId, PointerState{}).first;
        it->second.data.pointerId = kMouseId;
    }
    PointerState& p = it->second;
    bool down = Input::PrimaryDown();
    // A release counts only for a press tracked here. After fingers have cancelled a mouse press,
    // letting go of the button sends nothing.
    bool up = Input::PrimaryUp() && p.pressed;
    Vector3 pos = Input::PointerScreenPos();
    ProcessPointer(p, {pos.x, pos.y}, Input::PointerDelta(), down, up, false, false);
    Vector2 wheel = Input::MouseScrollDelta();
    // Runs after ProcessPointer, so the wheel goes to the object found in this pass. scrollDelta
    // is filled only for the delivery, and other events do not carry it.
    if (wheel.sqrMagnitude() > 0) {
        p.data.scrollDelta = wheel;
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(p.data.pointerCurrentRaycast.gameObject.get(), p.data,
                                                        &IScrollHandler::OnScroll);
        p.data.scrollDelta = {};
    }
}

}  // namespace

void EventSystem::SetWorldRaycaster(WorldRaycaster raycaster) { S().world = std::move(raycaster); }

bool EventSystem::enabled() { return S().enabled; }
void EventSystem::SetEnabled(bool on) { S().enabled = on; }
int EventSystem::pixelDragThreshold() { return S().dragThreshold; }
// Negative values become 0, since the threshold is squared when compared and -10 would act like
// 10.
void EventSystem::SetPixelDragThreshold(int pixels) { S().dragThreshold = std::max(0, pixels); }

RaycastResult EventSystem::Raycast(Vector2 screen) { return RaycastTop(screen); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screen) { return RaycastAllNow(screen); }

// Casts anew against the canvases alone, so hits of the world raycaster do not count.
bool EventSystem::IsPointerOverUI(Vector2 screen) { return Raycast(screen).isValid(); }

// Reads the results stored by the last pass without casting again. A finger's entry is gone once
// it has lifted.
bool EventSystem::IsPointerOverGameObject(int pointerId) {
    for (auto& [id, p] : S().pointers)
        if ((pointerId == kAnyPointer || id == pointerId) && p.data.pointerCurrentRaycast.isValid()) return true;
    return false;
}

GameObject* EventSystem::currentSelectedGameObject() { return S().selected.get(); }

void EventSystem::SetSelectedGameObject(GameObject* object) {
    GameObject* old = S().selected.get();
    if (old == object) return;
    // Stored before the events, so a Deselect handler that asks for the selection gets the new
    // object.
    S().selected = object;
    if (old)
        ExecuteEvents::ExecuteMatched(old, &ExecuteEvents::As<IDeselectHandler>,
                                      [](void* h) { static_cast<IDeselectHandler*>(h)->OnDeselect(); });
    // The Deselect handler may have selected something else or destroyed the object. Select is
    // then not sent, as the selection no longer matches.
    if (object && S().selected.get() == object)
        ExecuteEvents::ExecuteMatched(object, &ExecuteEvents::As<ISelectHandler>,
                                      [](void* h) { static_cast<ISelectHandler*>(h)->OnSelect(); });
}

// The pointer refers to the live entry: it is valid until the finger lifts or the state is reset,
// so callers should not keep it across frames.
const PointerEventData* EventSystem::PointerData(int pointerId) {
    auto it = S().pointers.find(pointerId);
    return it == S().pointers.end() ? nullptr : &it->second.data;
}

void EventSystem::Process() {
    if (!S().enabled) return;
    // The raycasts test rectangles, which must fit the current screen and scale first.
    Canvas::RefreshAll();
    if (Input::TouchCount() > 0) {
        // The mouse's press, if any, ends when fingers take over.
        if (auto it = S().pointers.find(kMouseId); it != S().pointers.end()) {
            if (it->second.pressed) Release(it->second.data, nullptr, true);
            HandleEnterExit(it->second.data, nullptr);
            S().pointers.erase(it);
        }
        ProcessTouches();
    } else {
        ProcessTouches();  // ends touch pointers that vanished
        ProcessMouse();
    }
}

void EventSystem::EnsureHooked() {
    // Canvases may call this repeatedly; a second registration would run the pass twice a frame.
    if (S().hooked) return;
    S().hooked = true;
    // The input state must be applied (and the collider route run) first.
    detail::EnsureInputHooked();
    FrameHooks::Add(FramePhase::Input, [](float) { EventSystem::Process(); });
    FrameHooks::Add(FramePhase::Reset, [](float) {
        State& s = S();
        // Pointers and selection are dropped without Exit, PointerUp or Deselect events. The
        // hooked flag and the world raycaster stay, since the frame hooks remain registered.
        s.pointers.clear();
        s.selected = nullptr;
        s.mouseSeen = false;
        s.enabled = true;
        s.dragThreshold = 10;
    });
}

namespace ExecuteEvents {

namespace {
struct ReceiverBuffer {
    std::vector<Ref<Component>> receivers;
};
detail::ScratchPool<ReceiverBuffer>& ReceiverBuffers() {
    static detail::ScratchPool<ReceiverBuffer> pool;
    return pool;
}
}  // namespace

// Calls every enabled receiver on one object and tells whether there was at least one. An empty
// call only asks, which is how CanHandle and FindHandler use it.
bool ExecuteMatched(GameObject* object, Match match, const std::function<void(void*)>& call) {
    if (!object || !object->activeInHierarchy()) return false;
    if (!call) {
        // Only asking: nothing runs between finding a receiver and checking it.
        for (Component* c : object->components())
            if (match(c) && c->isActiveAndEnabled()) return true;
        return false;
    }
    // Shows in the loop below whether a handler has destroyed the object, which the raw pointer
    // cannot tell.
    Ref<GameObject> keep(object);
    // The receivers as they are now: a handler may add or remove components.
    detail::ScratchPool<ReceiverBuffer>::Lease buffer(ReceiverBuffers());
    auto& receivers = buffer->receivers;
    receivers.clear();
    for (Component* c : object->components())
        if (match(c)) receivers.emplace_back(c);
    bool any = false;
    for (auto& r : receivers) {
        Component* c = r.get();
        // Checked right before each call: an earlier receiver may have destroyed or disabled this
        // one, or destroyed the whole object.
        if (!c || !keep || !c->isActiveAndEnabled()) continue;
        any = true;
        // The handler interface may sit at another address than the Component, so the pointer
        // passed on must be the one match returns; the callers cast it straight back to the
        // interface.
        call(match(c));
    }
    receivers.clear();
    return any;
}

GameObject* FindHandler(GameObject* object, Match match) {
    // An object that is inactive, or whose receivers are all disabled, is passed over and the
    // search goes on to its parent.
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent())
        if (ExecuteMatched(t->gameObject(), match, {})) return t->gameObject();
    return nullptr;
}

}  // namespace ExecuteEvents
}  // namespace eng
