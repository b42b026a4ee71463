/*
 * Turns touches into moves for the pieces of three phases. Each piece subscribes its down, drag
 * and up handlers in Start, and the release decides whether it is placed. A placed piece reports
 * its touch to the current SPCLV3_AllPhase, if there is one. Phase-2 items share one rope, whose
 * list of points shrinks with every item hung.
 */
#include "game/levels/special/SPCLV3/SPCLV3_Pieces.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/Module.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/special/SPCLV3/SPCLV3_AllPhase.h"
#include "game/toolkit/LevelScript.h"

namespace {

template <class T>
void Subscribe(T& tool, TouchSpriteRenderer* touch, void (T::*down)(), void (T::*drag)(), void (T::*up)()) {
    // Without a touch sprite nothing is subscribed, and the piece cannot be dragged.
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(tool, down);
    touch->eventOnMouseDrag.Subscribe(tool, drag);
    touch->eventOnMouseUp.Subscribe(tool, up);
}

// Compares local x and y only, so z never spoils a hit. The reach makes a box, not a circle: with
// target (2, 3) and reach 1, a piece at (2.9, 3.9) is within.
bool Within(const eng::Transform& t, eng::Vector3 target, float reach) {
    const eng::Vector3 p = t.localPosition();
    return LevelScript::ToleranceHit({p.x, p.y}, {target.x, target.y}, {reach, reach});
}

}  // namespace

// ---- phase 1 ----

void SPCLV3_DragDropPhase1::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // Home is wherever the piece stands when Start runs, in local space like posEnd, so it must be
    // in its place by then.
    posBegin = transform()->localPosition();
    Subscribe(*this, touch.get(), &SPCLV3_DragDropPhase1::OnDown, &SPCLV3_DragDropPhase1::OnDrag,
              &SPCLV3_DragDropPhase1::OnUp);
}

void SPCLV3_DragDropPhase1::OnDown() {
    LevelScript::Pick(*transform(), render.get(), {.order = kLayerHeld, .lift = false});
}

void SPCLV3_DragDropPhase1::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLV3_DragDropPhase1::OnUp() {
    LevelScript::PutSound();
    eng::Tween::ScaleTo(*transform(), 1.0f, LevelScript::kStepTime);
    if (LevelScript::MayAct(touchRequirments) && Within(*transform(), posEnd, kReach)) {
        LevelScript::Hit(*transform(), touch.get(), posEnd, LevelScript::Space::Local, render.get(), LayerFailed,
                         nullptr);
        if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get()) level->EndPhase1(touch.get());
        return;
    }
    eng::Ref<SPCLV3_DragDropPhase1> self(this);
    // The piece keeps its held order on the way home, so it passes above lower-ordered sprites,
    // and drops to LayerFailed on arrival.
    eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).OnComplete([self] {
        if (self && self->render) self->render->SetSortingOrder(self->LayerFailed);
    });
}

// ---- phase 2 ----

bool SPCLV3_RopePhase2::CheckPos(eng::Vector3 pos) {
    // Only the front point is tested, so items hang in list order wherever they are released. An
    // empty list or a null front refuses the item.
    if (trfRopes.empty() || !trfRopes.front()) return false;
    const eng::Vector3 r = trfRopes.front()->position();
    if (!LevelScript::ToleranceHit({pos.x, pos.y}, {r.x, r.y}, kReach)) return false;
    trfRopes.front()->gameObject()->SetActive(true);
    // Must come before the erase, after which the front is already the next point. OnUp reads it
    // to dress the right one.
    lastHung = trfRopes.front();
    trfRopes.erase(trfRopes.begin());
    return true;
}

void SPCLV3_DragDropPhase2::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    // An animator assigned beforehand is kept; the lookup only fills an empty reference.
    if (!anim) anim = GetComponent<eng::Animator>();
    Subscribe(*this, touch.get(), &SPCLV3_DragDropPhase2::OnDown, &SPCLV3_DragDropPhase2::OnDrag,
              &SPCLV3_DragDropPhase2::OnUp);
}

// The animator's enabled state doubles as the handed-out flag that all three touch handlers check.
// An item without an animator therefore takes no touch.
bool SPCLV3_DragDropPhase2::HandedOut() const { return anim && anim->enabled(); }

void SPCLV3_DragDropPhase2::OnShow() {
    eng::Ref<SPCLV3_DragDropPhase2> self(this);
    // Two moves in a row: first to kShowAt, then to a random resting spot. The animator is enabled
    // between them, so the item can already be picked up during the second move.
    eng::Tween::LocalMoveTo(*transform(), kShowAt, LevelScript::kStepTime).OnComplete([self] {
        if (!self) return;
        if (self->anim) self->anim->SetEnabled(true);
        const float x = Module::EasyRandom(-0.5f, 3.79f), y = Module::EasyRandom(5.12f, 7.07f);
        eng::Tween::LocalMoveTo(*self->transform(), {x, y, 0}, LevelScript::kStepTime);
    });
}

void SPCLV3_DragDropPhase2::OnDown() {
    if (!HandedOut()) return;
    LevelScript::Pick(*transform(), render.get(), {.order = SPCLV3_DragDropPhase1::kLayerHeld, .lift = false});
}

void SPCLV3_DragDropPhase2::OnDrag() {
    if (HandedOut()) LevelScript::FollowAim(*transform(), {0, kAim});
}

void SPCLV3_DragDropPhase2::OnUp() {
    if (!HandedOut()) return;
    LevelScript::PutSound();
    // CheckPos changes the rope when it succeeds, using up the point, so it may be called only
    // once per release. On a miss the item stays active and can be tried again.
    if (!ropes || !ropes->CheckPos(transform()->position())) return;
    // What hangs there looks like, and is named as, the craft hung.
    if (ropes->lastHung && render)
        if (auto* hung = ropes->lastHung->GetComponent<eng::SpriteRenderer>()) hung->SetSprite(render->sprite());
    gameObject()->SetActive(false);
    if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get()) level->EndPhase2(touch.get());
}

// ---- phase 3 ----

void SPCLV3_DragDropPhase3::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    posBegin = transform()->localPosition();
    Subscribe(*this, touch.get(), &SPCLV3_DragDropPhase3::OnDown, &SPCLV3_DragDropPhase3::OnDrag,
              &SPCLV3_DragDropPhase3::OnUp);
}

void SPCLV3_DragDropPhase3::Layer(int order) {
    for (const auto& r : renders)
        if (r) r->SetSortingOrder(order);
}

void SPCLV3_DragDropPhase3::OnDown() {
    LevelScript::PickSound();
    Layer(LayerTouch);
}

void SPCLV3_DragDropPhase3::OnDrag() { LevelScript::Follow(*transform()); }

void SPCLV3_DragDropPhase3::OnUp() {
    LevelScript::PutSound();
    // Requirements come before distance: a piece with one still open goes home even when released
    // right on posEnd.
    if (!LevelScript::MayAct(touchRequirments)) {
        eng::Ref<SPCLV3_DragDropPhase3> self(this);
        eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).OnComplete([self] {
            if (self) self->Layer(self->LayerFailed);
        });
        return;
    }
    // No layer is set on this path, so a missed piece stays drawn at LayerTouch.
    if (!Within(*transform(), posEnd, SPCLV3_DragDropPhase1::kReach)) return;
    // The layer is set here for every sprite in renders, because Hit is given no renderer to
    // reorder.
    Layer(LayerDone);
    LevelScript::Hit(*transform(), touch.get(), posEnd, LevelScript::Space::Local, nullptr, std::nullopt, nullptr);
    if (SPCLV3_AllPhase* level = SPCLV3_AllPhase::Instance.get()) level->EndPhase3(touch.get());
}
