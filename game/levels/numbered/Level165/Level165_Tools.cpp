/*
 * Drives the drag tools of this level by hit-testing each one when it is let go, or on every drag
 * for the chopsticks, against fixed rectangles or a target's place. The base class records the
 * resting place and subscribes the three handlers at Start, and the subclasses supply what picking
 * up and releasing mean. A successful drop switches the tool's own touch off, and that
 * switched-off touch is also the "done" mark that later tools and the cooking button look at. Most
 * successes then report to the phase singleton, while the pot and sauce tools fire EventDone
 * instead. A miss tweens the tool back to its recorded place.
 */
#include "Level165_Tools.h"

#include <cmath>

#include "Level165_AllPhase.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/toolkit/LevelScript.h"

namespace {
constexpr float kToolStep = LevelScript::kStepTime;
// Can return null, so callers test the pointer before reporting progress to it.
Level165_AllPhase* Phases() { return Level165_AllPhase::Instance.get(); }
// A null target is skipped, so a scene may leave optional pictures such as the shadow unset.
void SetToolShown(const eng::Ref<eng::Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}
}  // namespace

// ---- common ----

bool Level165_Tool::InPot(eng::Vector2 p) { return std::fabs(p.x) <= 2 && std::fabs(p.y - 3.73f) <= 1.85f; }

// The resting place is read here in local space, so the tool must already stand at home when Start
// runs. Without a touch component nothing is subscribed and the tool cannot be moved.
void Level165_Tool::Start() {
    touch = GetComponent<TouchSpriteRenderer>();
    render = GetComponent<eng::SpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level165_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level165_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level165_Tool::OnUp);
}

void Level165_Tool::OnDrag() { LevelScript::Follow(*transform()); }

eng::Vector2 Level165_Tool::World() const {
    const eng::Vector3 p = transform()->position();
    return {p.x, p.y};
}

// A tool's touch is switched off when its drop succeeds, so a requirement that is still enabled
// has not been done yet. A null requirement means there is nothing to wait for.
bool Level165_Tool::Refused(const eng::Ref<TouchSpriteRenderer>& requirement) {
    return requirement && requirement->enabled();
}

void Level165_Tool::SetOrder(int order) const {
    if (render) render->SetSortingOrder(order);
}

// The order drops to 0 at once, while the move home is still running.
void Level165_Tool::SnapBack() {
    eng::Tween::LocalMoveTo(*transform(), posBegin, kToolStep);
    SetOrder(0);
}

// ---- into the pot, into the sauce bowl ----

void Level165_DragDropPhase1::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
}

// The requirement is tested before the zone, so an early tool gets the angry face wherever it is
// released. InZone and OnMiss are virtual, which lets the sauce tool reuse this sequence with its
// own rectangle and shadow.
void Level165_DragDropPhase1::OnUp() {
    LevelScript::PutSound();
    if (Refused(touchRequirment)) {
        LevelScript::Angry();
        OnMiss();
        return;
    }
    if (!InZone(World())) {
        OnMiss();
        return;
    }
    // It stays where it was let go; its step's animation moves what the
    // scene names.
    LevelScript::Love();
    // Touch goes off before the listeners run, so anything they start already sees this step as
    // done.
    if (touch) touch->ActiveFalse();
    EventDone.Invoke();
    SetOrder(kPlaced);
}

bool Level165_DragDropPhase2::InSauce(eng::Vector2 p) {
    // Accepts x from 0.07 to 4.27 and y from 4.12 to 7.30, edges included.
    return std::fabs(p.x - 2.17f) <= 2.1f && std::fabs(p.y - 5.71f) <= 1.59f;
}

void Level165_DragDropPhase2::OnDown() {
    Level165_DragDropPhase1::OnDown();
    SetToolShown(trfShadow, false);
}

// Reached for a refusal as well as a miss. After a successful drop it is not called, so the shadow
// stays hidden.
void Level165_DragDropPhase2::OnMiss() {
    SnapBack();
    SetToolShown(trfShadow, true);
}

// ---- the chopsticks ----

bool Level165_ChopstickPhase1::InBowl(eng::Vector2 p) {
    // Accepts x from 0.33 to 5.83 and y from -3.57 to -0.57.
    return std::fabs(p.x - 3.08f) <= 2.75f && std::fabs(p.y + 2.07f) <= 1.5f;
}

void Level165_ChopstickPhase1::OnDown() {
    LevelScript::PickSound();
    eng::Tween::LocalRotateTo(*transform(), {0, 0, kTilt}, kToolStep);
}

// Runs as a small state machine, one transition per drag event: drop the carried rice cake, else
// pick up the next one, else handle the noodles. Picking up is tested with the tip, dropping with
// the chopsticks' own position.
void Level165_ChopstickPhase1::OnDrag() {
    LevelScript::Follow(*transform());
    if (!trfCenter) return;
    const eng::Vector3 c3 = trfCenter->position();
    const eng::Vector2 tip{c3.x, c3.y};
    if (trfCurrentTok) {
        if (!InBowl(World())) return;
        // Index was saved at pick-up and must not change until the drop. Erasing the same position
        // from both lists keeps them parallel: taking index 1 from three cakes leaves the first
        // and third, and erasing index 1 here leaves their two bowl pictures.
        if (Index >= 0 && Index < static_cast<int>(trfTokInBowl.size())) {
            SetToolShown(trfTokInBowl[static_cast<size_t>(Index)], true);
            trfTokInBowl.erase(trfTokInBowl.begin() + Index);
        }
        SetToolShown(trfCurrentTok, false);
        trfCurrentTok = nullptr;
        return;
    }
    if (!trfTok.empty()) {
        // The earliest rice cake of the list within reach of the tip.
        const auto it = LevelScript::FirstWithin(trfTok, tip, {.half = {kReach, kReach}}, [](const auto& t) {
            // An empty entry is placed far out of reach, so the search does not return it and the
            // dereferences below hold.
            const eng::Vector3 p = t ? t->position() : eng::Vector3{1e9f, 1e9f, 0};
            return eng::Vector2{p.x, p.y};
        });
        if (it == trfTok.end()) return;
        trfCurrentTok = *it;
        // Computed before the erase, which invalidates the iterator.
        Index = static_cast<int>(it - trfTok.begin());
        trfTok.erase(it);
        // The world position is kept on reparenting, so the cake slides to the tip instead of
        // jumping there.
        trfCurrentTok->SetParent(trfCenter.get(), true);
        eng::Tween::LocalMoveTo(*trfCurrentTok, {0, 0, 0}, kToolStep);
        eng::Tween::LocalRotateTo(*trfCurrentTok, {0, 0, 0}, kToolStep);
        LevelScript::PutSound();
        return;
    }
    if (!trfNoodle) return;
    // The visibility of the held noodles doubles as the carrying flag, so no separate state is
    // kept.
    const bool carrying = trfNoodle->gameObject()->activeSelf();
    if (!carrying && InPot(tip)) {
        SetToolShown(trfNoodle, true);
        SetToolShown(trfNoodleInPot, false);
        LevelScript::PutSound();
    } else if (carrying && InBowl(World())) {
        SetToolShown(trfNoodle, false);
        // A null reference is the finished mark that OnUp tests, so it is cleared only after the
        // held noodles have been hidden.
        trfNoodle = nullptr;
        SetToolShown(trfNoodleInBowl, true);
    }
}

// Letting go with noodles or cakes still to move only sends the chopsticks home; the held noodles
// keep their shown state, so the next drag carries on from there.
void Level165_ChopstickPhase1::OnUp() {
    if (!trfNoodle) {
        if (touch) touch->ActiveFalse();
        eng::Tween::MoveX(*transform(), Level165_AllPhase::kOut, 1);
        if (Level165_AllPhase* phases = Phases()) phases->EndPhase1();
        return;
    }
    // A rice cake on the tip rides home with it.
    eng::Tween::LocalMoveTo(*transform(), posBegin, kToolStep);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, kToolStep);
}

// ---- dimsum into the bowl ----

bool Level165_DimsumPhase2::InBowl(eng::Vector2 p) { return std::fabs(p.x) <= 2.75f && std::fabs(p.y + 2.07f) <= 1.5f; }

void Level165_DimsumPhase2::OnDown() { LevelScript::PickSound(); }

// The zone is tested in world space, but the way back uses the local home recorded by Start. On
// success the bowl's picture takes the place of the dragged piece, which is hidden before the
// phase is told.
void Level165_DimsumPhase2::OnUp() {
    LevelScript::PutSound();
    if (!InBowl(World())) {
        eng::Tween::LocalMoveTo(*transform(), posBegin, kToolStep);
        return;
    }
    SetToolShown(trfDimsumInBowl, true);
    gameObject()->SetActive(false);
    if (touch) touch->ActiveFalse();
    if (Level165_AllPhase* phases = Phases()) phases->EndPhase2(touch.get());
}

// ---- plating ----

void Level165_DragDropPhase3::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
    eng::Tween::LocalRotateTo(*transform(), {0, 0, 0}, kToolStep);
}

void Level165_DragDropPhase3::OnUp() {
    LevelScript::PutSound();
    const eng::Vector3 p = transform()->localPosition();
    // The size is used as a half extent: with 0.5 and a check point at x = 1, any x from 0.5 to
    // 1.5 passes. The check point and the final place are separate fields, so a piece may settle
    // away from the centre of its box.
    if (std::fabs(p.x - posCheck.x) <= size.x && std::fabs(p.y - posCheck.y) <= size.y) {
        eng::Tween::LocalMoveTo(*transform(), posEnd, kToolStep);
        if (touch) touch->ActiveFalse();
        // Below the resting order 0, so a settled piece is drawn under pieces still waiting.
        SetOrder(-1);
        if (Level165_AllPhase* phases = Phases()) phases->EndTouchPhase3(touch.get());
        return;
    }
    SnapBack();
    // Picking up turned the piece upright, so a miss has to restore its resting angle too.
    eng::Tween::LocalRotateTo(*transform(), {0, 0, beginRorate}, kToolStep);
}

void Level165_DragDropPhase3_2::OnDown() {
    LevelScript::PickSound();
    SetOrder(kHeld);
}

// The target may be hidden while its position is read; it is shown only after a hit, in place of
// the dragged piece. A missing target counts as a miss.
void Level165_DragDropPhase3_2::OnUp() {
    LevelScript::PutSound();
    if (Refused(touchRequirment)) {
        LevelScript::Angry();
        SnapBack();
        return;
    }
    if (!trfEnd) return SnapBack();
    const eng::Vector3 end = trfEnd->position();
    if (!LevelScript::HalfBoxHit(World(), {end.x, end.y}, touch.get())) return SnapBack();
    gameObject()->SetActive(false);
    SetToolShown(trfEnd, true);
    if (touch) touch->ActiveFalse();
    if (Level165_AllPhase* phases = Phases()) phases->CheckEnd(touch.get());
}

// ---- the cooking button ----

void Level165_CookButton::Start() {
    // A touch assigned by the scene is kept; the lookup only fills an empty field.
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (touch) touch->eventOnMouseDown.Subscribe(*this, &Level165_CookButton::OnDown);
}

void Level165_CookButton::OnDown() {
    if (!LevelScript::MayAct(touchRequirments)) {
        LevelScript::Angry();
        return;
    }
    // Switched off before the cooking starts, so a second press cannot start it again.
    if (touch) touch->ActiveFalse();
    if (Level165_AllPhase* phases = Phases()) phases->ActionButtonPhase1();
}
