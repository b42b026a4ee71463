/*
 * Runs a grooming level by press, drag and release handlers on touch sprites, while a controller
 * moves the scene between its phases. A finished tool switches its own touch off, and that state
 * is what other tools test as their requirement. Scratch tools read how much of their card is
 * erased from a meter; the remaining tools work through lists of objects, by distance or by time.
 * Gel, massage and shower form a loop that runs twice before the dryer will work. Phase changes
 * and the final check reach the controller through its shared instance. Tweens outlive the call
 * that starts them, so their callbacks hold weak references and test them again.
 */
#include "Level7_Zebra.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/render/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "game/core/ColorsGame.h"
#include "game/core/EmojiControl.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/DragFollow.h"
#include "game/toolkit/HeldScratchTool.h"
#include "game/toolkit/LevelScript.h"

namespace zebra {

namespace {
// Like the helpers below, does nothing when its manager is absent, so handlers call it without a
// check.
void Pick() {
    if (SoundManager::Instance) SoundManager::Instance->PickObject();
}
void Put() {
    if (SoundManager::Instance) SoundManager::Instance->PutObject();
}
void Fx(const eng::AudioClipPtr& clip) {
    if (clip && SoundManager::Instance) SoundManager::Instance->PlayFx(clip);
}
void Love() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnLove();
}
void Angry() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
}
void Show(const eng::Ref<eng::GameObject>& go, bool on) { TouchList::SetActive(go, on); }
// A box test in world space, z ignored and the edges included. With reach 0.5 x 0.5, points at (1,
// 1) and (1.4, 0.6) match; (1.6, 1) does not, though its y is equal.
bool Within(const eng::Transform& a, const eng::Transform& b, eng::Vector2 reach) {
    const eng::Vector3 p = a.position(), q = b.position();
    return std::fabs(p.x - q.x) <= reach.x && std::fabs(p.y - q.y) <= reach.y;
}
// Null when no controller is in the scene; callers test it before use.
Level7_AllPhase* Phases() { return Level7_AllPhase::Instance.get(); }
}  // namespace

// ---- the controller ----

void Level7_AllPhase::OnIntro() {
    // The whole intro hangs on the rope's tween, so without a rope nothing below runs. Each step
    // starts from the completion of the one before: rope 1 s, walk 2 s, eating, then 1 s of
    // idling.
    if (!trfRope) return;
    eng::Ref<Level7_AllPhase> self(this);
    eng::Tween::LocalMoveY(*trfRope, 7.83f, 1).OnComplete([self] {
        if (!self || !self->anim) return;
        self->anim->Play("Zebra_Walk", true, 1);
        eng::Tween::LocalMoveX(*self->anim->transform(), 0, 2).SetEase(eng::Ease::Linear).OnComplete([self] {
            if (!self) return;
            if (self->trfLeaf) self->trfLeaf->gameObject()->SetActive(false);
            if (self->trfRope) eng::Tween::LocalMoveY(*self->trfRope, 30, 1);
            Fx(self->clipEat);
            // Kept as a named callback because it is reached two ways: when the eating animation
            // ends, or directly when Play returns 0 or less and no ending can be waited for.
            auto idle = [self] {
                if (!self || !self->anim) return;
                self->anim->Play("Zebra_Idle", true, 1);
                eng::Tween::DelayedCall(1, [self] {
                    if (!self) return;
                    if (self->trfPlank) eng::Tween::LocalMoveY(*self->trfPlank, -1.07f, 1);
                    // The still figure is put in place in the same callback that hides the
                    // animated zebra, so the two swap in one step. Outro() swaps them back.
                    if (self->trfZebra) self->trfZebra->SetLocalPosition({-0.33f, 4.75f, 0});
                    if (self->anim) self->anim->gameObject()->SetActive(false);
                }).SetLink(*self);
            };
            if (self->anim->Play("Zebra_Eat", false, 1, idle) <= 0) idle();
        });
    });
}

// Called by the comb on its last tangle. The second's wait leaves the comb time to glide home
// before the phase-1 objects are switched off.
void Level7_AllPhase::ShowPhase2() {
    eng::Tween::DelayedCall(1, [self = eng::Ref<Level7_AllPhase>(this)] {
        if (!self) return;
        for (const auto& t : self->trfPhase1)
            if (t) t->gameObject()->SetActive(false);
        if (self->trfPhase2) eng::Tween::MoveX(*self->trfPhase2, 0, 1);
    }).SetLink(*this);
}

void Level7_AllPhase::ShowPhase3() {
    // The hint moves on at once, ahead of the delayed scene change. Phase 2 stays visible until
    // the plank is down, about 2 s after the call, and then phase 3 slides in.
    if (LevelControl::Instance) LevelControl::Instance->UpdatePhase();
    eng::Tween::DelayedCall(1, [self = eng::Ref<Level7_AllPhase>(this)] {
        if (!self || !self->trfPlank) return;
        eng::Tween::LocalMoveY(*self->trfPlank, -4.49f, 1).OnComplete([self] {
            if (!self) return;
            if (self->trfPhase2) self->trfPhase2->gameObject()->SetActive(false);
            if (self->trfPhase3) eng::Tween::MoveX(*self->trfPhase3, 0, 1);
        });
    }).SetLink(*this);
}

// Takes each finished item's touch off the list. A touch that isn't listed, or was already
// removed, returns early, so a repeated report can't start the outro a second time.
void Level7_AllPhase::CheckEnd(TouchSpriteRenderer* touch) {
    auto it = std::find_if(touchEnds.begin(), touchEnds.end(), [touch](const auto& r) { return r.get() == touch; });
    if (it == touchEnds.end()) return;
    touchEnds.erase(it);
    if (touchEnds.empty()) Outro();
}

void Level7_AllPhase::Outro() {
    if (trfZebra) trfZebra->gameObject()->SetActive(false);
    if (anim) anim->gameObject()->SetActive(true);
    Fx(clipAction);
    Fx(clipBling);
    // This second animation runs beside the main one and does not hold back the win; it plays its
    // action once, then loops its idle.
    if (animRB) {
        animRB->gameObject()->SetActive(true);
        eng::Ref<SpineAnim> rb(animRB.get());
        animRB->Play("Action", false, 1, [rb] {
            if (rb) rb->Play("Idle", true, 1);
        });
    }
    eng::Ref<Level7_AllPhase> self(this);
    // Reports the task after switching to the looping idle, so the figure keeps moving once the
    // level is won.
    auto done = [self] {
        if (!self) return;
        if (self->anim) self->anim->Play("Unicorn_Idle", true, 1);
        self->Done();
    };
    // An action that cannot play (no skeleton, or one not in the scene)
    // must not hold the win back for ever.
    if (!anim || anim->Play("Unicorn_Action", false, 1, done) <= 0) done();
}

// ---- the tool rules ----

void Level7_Tool::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!render) render = GetComponent<eng::SpriteRenderer>();
    // Home is wherever the tool stands when Start runs, in its parent's space. It is stored before
    // the touch check, so GoHome() has a valid target even without a touch.
    posBegin = transform()->localPosition();
    if (!touch) return;
    // The handlers are virtual, so subscribing the base methods still runs each tool's own
    // overrides. Derived Start methods must call this one or they get no input.
    touch->eventOnMouseDown.Subscribe(*this, &Level7_Tool::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level7_Tool::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level7_Tool::OnUp);
}

void Level7_Tool::OnDestroy() {
    // The meter may be destroyed first, so the reference is tested along with the token.
    if (token_ && listened_) listened_->OnProgress.Unsubscribe(token_);
}

// `progress` is the erased share of the card: painting tools finish when it falls to 0.05, erasing
// ones when it climbs to 0.9 or 0.95. It starts at 1, which for a painting tool means nothing
// painted yet.
void Level7_Tool::Listen(Meter* meter) {
    progress = 1;
    if (!meter) return;
    listened_ = meter;
    token_ = meter->OnProgress.Subscribe(*this, [this](float v) { progress = v; });
}

void Level7_Tool::OnDrag() { DragFollow::TowardPointer(*transform()); }

// With `orderOnArrival` the sprite keeps its held order during the glide and drops to 0 at the
// end. Otherwise the order is untouched here and the caller resets it.
void Level7_Tool::GoHome(bool orderOnArrival) {
    auto move = eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime).SetLink(*this);
    if (!orderOnArrival) return;
    move.OnComplete([r = eng::Ref<eng::SpriteRenderer>(render.get())] {
        if (r) r->SetSortingOrder(0);
    });
}

void Level7_Tool::Held(bool held) {
    if (render) render->SetSortingOrder(held ? kHeldOrder : 0);
    LevelScript::PlayLoop(source.get(), held);
}

// ---- straws, scissors, comb ----

void Level7_Straw::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level7_Straw::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level7_Straw::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level7_Straw::OnUp);
}
void Level7_Straw::OnDown() { Pick(); }
void Level7_Straw::OnDrag() { DragFollow::TowardPointer(*transform()); }
void Level7_Straw::OnUp() {
    Put();
    // The touch goes off before the flight, so the straw can't be caught again on its way out. Any
    // release counts: there is no target and no way home.
    if (touch) touch->ActiveFalse();
    eng::Tween::MoveX(*transform(), 14.5f, 0.5f).OnComplete([go = eng::Ref<eng::GameObject>(gameObject())] {
        if (go) go->SetActive(false);
    });
}

void Level7_Scissors::OnDown() {
    Pick();
    Show(trfOn, true);
    Show(trfOff, false);
}

// The tool follows the pointer before the requirement is tested, so it can be moved even while it
// may not cut.
void Level7_Scissors::OnDrag() {
    Level7_Tool::OnDrag();
    if (!CheckRequirment() || !trfCenter) return;
    for (auto it = trfHairs.begin(); it != trfHairs.end(); ++it) {
        eng::Transform* hair = it->get();
        if (!hair || !Within(*trfCenter, *hair, {kReach, kReach})) continue;
        // Erasing invalidates the iterator, which is why the loop returns below; one drag event
        // cuts at most one hair. `hair` was copied out beforehand and stays usable for the fall
        // and fade.
        trfHairs.erase(it);
        eng::Tween::LocalMoveY(*hair, hair->localPosition().y - 2, 0.5f);
        if (auto* sprite = hair->GetComponent<eng::SpriteRenderer>())
            eng::Tween::ColorTo(*sprite, ColorsGame::colClear, 0.5f);
        Fx(clip);
        return;
    }
}

void Level7_Scissors::OnUp() {
    Show(trfOn, false);
    Show(trfOff, true);
    // Going home and swapping the pictures come before the requirement test, so a refused release
    // is tidied up too. With hairs left, the release ends quietly, without either face.
    GoHome();
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (!trfHairs.empty()) return;
    if (touch) touch->ActiveFalse();
    Love();
}

void Level7_Luoc::OnDown() {
    Pick();
    if (render) render->SetSortingOrder(kHeldOrder);
}

void Level7_Luoc::OnDrag() {
    Level7_Tool::OnDrag();
    if (!CheckRequirment()) return;
    for (auto it = trfHair.begin(); it != trfHair.end(); ++it) {
        eng::Transform* tangle = it->get();
        // Measured from the comb's own position rather than a separate centre point, with a reach
        // wider in x (0.75) than in y (0.5).
        if (!tangle || !Within(*transform(), *tangle, kReach)) continue;
        tangle->gameObject()->SetActive(false);
        trfHair.erase(it);
        Put();
        return;
    }
}

void Level7_Luoc::OnUp() {
    // The comb stays on top until it is home, unlike the gel and the brushes, which drop their
    // order at release.
    GoHome(true);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (!trfHair.empty()) return;
    if (touch) touch->ActiveFalse();
    if (Level7_AllPhase* phases = Phases()) phases->ShowPhase2();
    Love();
}

// Hides the tangles but leaves them listed, so this does not count as combing them out.
void Level7_Luoc::OffAllGel() {
    for (const auto& t : trfHair)
        if (t) t->gameObject()->SetActive(false);
}

// ---- the brushes ----

void Level7_Brush::Start() {
    Level7_Tool::Start();
    // Scratching stays off until a permitted press. The card is armed a second later, in the
    // direction the brush works: Restore to paint, Erase to wipe.
    if (rubsheet) rubsheet->IsAction = false;
    Listen(eraseProgress.get());
    eng::Tween::DelayedCall(1, [self = eng::Ref<Level7_Brush>(this)] {
        if (!self) return;
        ScratchSteps::Arm(self->rubsheet.get(), self->eraseProgress.get(),
                          self->paints_ ? Rubsheet::ScratchMode::Restore : Rubsheet::ScratchMode::Erase,
                          self->paints_);
    }).SetLink(*this);
}

void Level7_Brush::OnDown() {
    Pick();
    Held(true);
    // The brush is drawn on top and sounds its loop even when refused; the card alone stays
    // inactive, so moving over it leaves no mark.
    if (CheckRequirment() && rubsheet) rubsheet->IsAction = true;
}

void Level7_Brush::OnUp() {
    GoHome();
    Held(false);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (rubsheet) rubsheet->IsAction = false;
    // The two directions end at opposite sides of the same scale. At progress 0.04 painting is
    // done; at 0.2 it isn't. Erasing is done at 0.92 but not at 0.85.
    const bool done = paints_ ? progress <= 0.05f : progress >= 0.9f;
    if (!done) return;
    Love();
    // Completes the small remainder the player left, up to 5 % for painting and 10 % for erasing.
    // The meter is measured afterwards so that it sees the completed card.
    if (rubsheet) {
        if (paints_)
            rubsheet->ClearInstantly();
        else
            rubsheet->FillInstantly();
    }
    ScratchSteps::Measure(eraseProgress.get());
    if (touch) touch->ActiveFalse();
    if (!paints_)
        if (Level7_AllPhase* phases = Phases()) phases->ShowPhase3();
}

// ---- the items ----

void Level7_DragDrop::Start() {
    if (!touch) touch = GetComponent<TouchSpriteRenderer>();
    posBegin = transform()->localPosition();
    if (!touch) return;
    touch->eventOnMouseDown.Subscribe(*this, &Level7_DragDrop::OnDown);
    touch->eventOnMouseDrag.Subscribe(*this, &Level7_DragDrop::OnDrag);
    touch->eventOnMouseUp.Subscribe(*this, &Level7_DragDrop::OnUp);
}
void Level7_DragDrop::OnDown() { Pick(); }
void Level7_DragDrop::OnDrag() { DragFollow::TowardPointer(*transform()); }
void Level7_DragDrop::OnUp() {
    Put();
    if (!trfDrop || !Within(*transform(), *trfDrop, sizeDrop)) {
        eng::Tween::LocalMoveTo(*transform(), posBegin, LevelScript::kStepTime);
        return;
    }
    // Hidden before reporting, and CheckEnd() may start the outro right here; the picture below is
    // still switched on afterwards in the same call.
    gameObject()->SetActive(false);
    if (Level7_AllPhase* phases = Phases()) phases->CheckEnd(touch.get());
    if (trfActives.size() < 2) {
        if (!trfActives.empty()) Show(trfActives[0], true);
        return;
    }
    // Whether the first picture is already on tells which item came first. With two items sharing
    // the list, the first one placed finds it off and shows entry 0; the second finds it on and
    // shows entry 1.
    const bool first = trfActives[0] && trfActives[0]->activeSelf();
    Show(trfActives[first ? 1 : 0], true);
}

// ---- gel, massage, shower ----

void Level7_Gel::Start() {
    Level7_Tool::Start();
    for (const auto& blob : trfGel) Show(blob, false);
}

void Level7_Gel::OnDown() {
    Pick();
    if (render) render->SetSortingOrder(kHeldOrder);
}

void Level7_Gel::OnDrag() {
    Level7_Tool::OnDrag();
    if (!CheckRequirment() || !trfCenter) return;
    // The first blob within reach ends the search even if it is already showing, so one drag event
    // adds at most one blob. The sound plays just when a blob appears, not while the tool rests
    // over it.
    for (const auto& blob : trfGel) {
        if (!blob || !Within(*trfCenter, *blob->transform(), {kReach, kReach})) continue;
        if (!blob->activeSelf()) {
            blob->SetActive(true);
            Put();
        }
        return;
    }
}

void Level7_Gel::OnUp() {
    GoHome();
    if (render) render->SetSortingOrder(0);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    // Counts what is visible instead of keeping a tally, so OffAllGel() alone resets the tool for
    // its second round. Four visible blobs are enough, however many are listed.
    const auto shown = std::count_if(trfGel.begin(), trfGel.end(), [](const auto& b) { return b && b->activeSelf(); });
    if (shown < kBlobs) return;
    if (touchMassage) touchMassage->ActiveTrue();
    if (touch) touch->ActiveFalse();
    Love();
}

void Level7_Gel::OffAllGel() {
    for (const auto& blob : trfGel) Show(blob, false);
}

void Level7_Massage::Start() {
    Level7_Tool::Start();
    if (rubsheet) rubsheet->IsAction = false;
    Listen(eraseProgress.get());
    eng::Tween::DelayedCall(1, [self = eng::Ref<Level7_Massage>(this)] {
        if (!self || !self->rubsheet) return;
        // The scratch point is set before arming, so the first stroke already lands at the foam
        // tip.
        self->rubsheet->offset = kFoamTip;
        ScratchSteps::Arm(self->rubsheet.get(), self->eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
    }).SetLink(*this);
}

void Level7_Massage::OnDown() {
    Pick();
    Show(trfOn, true);
    Show(trfOff, false);
    LevelScript::PlayLoop(source.get(), true);
    if (CheckRequirment() && rubsheet) rubsheet->IsAction = true;
}

void Level7_Massage::OnUp() {
    GoHome();
    Show(trfOn, false);
    Show(trfOff, true);
    LevelScript::PlayLoop(source.get(), false);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (rubsheet) rubsheet->IsAction = false;
    // The foam is complete at 95 % painted. Short of that the release is silent, and the painted
    // part stays for the next hold.
    if (progress > 0.05f) return;
    Love();
    if (touchActive) touchActive->ActiveTrue();
    // The blobs have become foam. Hiding them also brings the gel's count back to zero for the
    // next round.
    if (gel) gel->OffAllGel();
    if (rubsheet) {
        // Prepares the card for rinsing: the scratch point moves to the shower's tip and the mode
        // turns to Erase. The shower does the reverse after its first rinse, so the two tools
        // depend on handing over the same card.
        rubsheet->offset = kRinseTip;
        ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Erase, false);
    }
    if (touch) touch->ActiveFalse();
    // Each completed massage removes one layer of dirt, front first; once the list is empty,
    // further rounds leave the dirt alone.
    if (!trfDirty.empty()) {
        Show(trfDirty.front(), false);
        trfDirty.erase(trfDirty.begin());
    }
}

// Unlike the massage, does not arm the card: the massage does that when its foam is complete.
void Level7_Shower::Start() {
    Level7_Tool::Start();
    if (rubsheet) rubsheet->IsAction = false;
    Listen(eraseProgress.get());
}

void Level7_Shower::OnDown() {
    Pick();
    Show(trfwater, true);
    Held(true);
    if (CheckRequirment() && rubsheet) rubsheet->IsAction = true;
}

void Level7_Shower::OnUp() {
    GoHome();
    Show(trfwater, false);
    Held(false);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (rubsheet) rubsheet->IsAction = false;
    if (progress < 0.95f) return;
    Love();
    if (touch) touch->ActiveFalse();
    // `IsReset` counts the rinses: 0 before the first, 1 after it, 2 after the second. The first
    // rinse reopens the gel and arms the card for painting foam again; the second shows the final
    // water and hides the card's layer.
    if (IsReset == 0) {
        IsReset = 1;
        if (gel) gel->ActiveTrue();
        if (rubsheet) {
            rubsheet->offset = Level7_Massage::kFoamTip;
            ScratchSteps::Arm(rubsheet.get(), eraseProgress.get(), Rubsheet::ScratchMode::Restore, true);
        }
        return;
    }
    IsReset = 2;
    Show(trfwater2, true);
    ScratchSteps::HideLayer(rubsheet.get());
}

// ---- the dryer ----

void Level7_HairDryer::Start() {
    Level7_Tool::Start();
    currentCol = {1, 1, 1, 1};
    for (const auto& fur : trfHairDry) Show(fur, false);
    CountDry = static_cast<int>(trfHairDry.size());
    // Spreads the drying time evenly over the fur pieces: 3 s over 6 pieces shows one every 0.5 s.
    // With no pieces the whole time is one interval, which avoids dividing by zero.
    timeShow = CountDry > 0 ? timeDry / static_cast<float>(CountDry) : timeDry;
}

bool Level7_HairDryer::CheckRequirment() const {
    // The shower's touch is off after the first rinse as well, so that alone would let the dryer
    // start too early; `IsReset == 2` marks the second rinse.
    return shower && TouchList::IsOff(shower->touch) && shower->IsReset == 2;
}

void Level7_HairDryer::OnDown() {
    Held(true);
    Pick();
    Show(trfWild, true);
}

void Level7_HairDryer::OnDrag() {
    Level7_Tool::OnDrag();
    if (!CheckRequirment() || !trfCenter || !trfHead || !Within(*trfCenter, *trfHead, kHead)) return;
    const float dt = eng::Time::deltaTime();
    // Time runs down just on drag events with the nozzle over the head. It is kept between holds,
    // so two holds of 1.5 s dry as much as one of 3 s.
    timeDry -= dt;
    timeShow -= dt;
    if (timeShow <= 0) {
        // The pace is a fixed 3 s over the pieces, whatever timeDry was.
        timeShow = CountDry > 0 ? kFullDry / static_cast<float>(CountDry) : kFullDry;
        if (!trfHairDry.empty()) {
            Show(trfHairDry.front(), true);
            trfHairDry.erase(trfHairDry.begin());
        }
    }
    // The wet look fades with the time left: 1.5 s of 3 gives alpha 0.5. The clamp matters because
    // `timeDry` can drop below zero while the player keeps holding.
    if (renderWater) renderWater->SetColor(currentCol.WithAlpha(std::max(0.0f, timeDry / kFullDry)));
}

void Level7_HairDryer::OnUp() {
    Held(false);
    GoHome();
    Show(trfWild, false);
    if (!CheckRequirment()) {
        Angry();
        return;
    }
    if (timeDry > 0) return;
    // Each interval restarts from its full length and drops any overshoot, so the last pieces can
    // lag behind the total time. Those still waiting are shown here together.
    for (const auto& fur : trfHairDry) Show(fur, true);
    trfHairDry.clear();
    if (touch) touch->ActiveFalse();
    Love();
}

}  // namespace zebra
