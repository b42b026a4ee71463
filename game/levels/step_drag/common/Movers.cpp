/*
 * Runs delayed tweens on the object's transform and chains their ends to sounds, object switches
 * and event lists. The timed movers start a tween and a separate sound coroutine with the same
 * delay, and the tween's callback calls the shared completion. Callbacks hold a reference to their
 * component and test it first, because the object may be gone when they run. The companion keeps
 * its own callback, and the collider switch acts immediately.
 */
#include "game/levels/step_drag/common/Movers.h"

#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemDrag_Vek.h"
#include "game/toolkit/TouchList.h"

namespace {

void Fx(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
}

}  // namespace

// ---- TimedMover ----

void TimedMover::StartSound() {
    if (soundStart) StartCoroutine(SoundLater());
}

eng::Routine TimedMover::SoundLater() {
    co_await eng::WaitForSeconds(timeDelay);
    Fx(soundStart);
}

// The lists run last, so their handlers find the objects already switched. An object in both
// ObjActives and ObjHides ends up hidden.
void TimedMover::Complete() {
    Fx(soundDone);
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
    for (auto& list : EventDones) list.Invoke();
}

// ---- Item_Move_2 ----

void Item_Move_2::Start() {
    if (isStart) OnMove();
}

// Also what ends OnMoveLoop, whose tween has no end of its own.
void Item_Move_2::OnDisable() { eng::Tween::KillTarget(transform()); }

void Item_Move_2::OnMove() {
    eng::Tween::LocalMoveTo(*transform(), point, time).SetDelay(timeDelay).OnComplete([self = eng::Ref<Item_Move_2>(this)] {
        if (self) self->Complete();
    });
    StartSound();
}

void Item_Move_2::OnMoveLoop() {
    StartSound();
    // A loop count of -1 repeats without end, and Yoyo runs each second pass backwards. It never
    // completes, hence no callback.
    eng::Tween::LocalMoveTo(*transform(), point, time).SetDelay(timeDelay).SetEase(eng::Ease::InOutQuad).SetLoops(-1, eng::LoopType::Yoyo);
}

void Item_Move_2::OnMoveLoopCount() {
    StartCoroutine(Counted());
    StartSound();
}

eng::Routine Item_Move_2::Counted() {
    // Taken when the routine begins, so the way back leads to wherever the object stood at the
    // call.
    const eng::Vector3 start = transform()->localPosition();
    // With loopCount 2 and the default times it moves to point, back to start, then makes the
    // closing move to start: three legs of 0.7 s, with completion after about 2.1 s. With 3, the
    // first leg stays in place.
    while (loopCount >= 1) {
        eng::Tween::LocalMoveTo(*transform(), loopCount % 2 ? start : point, time).SetDelay(timeDelay).SetEase(eng::Ease::Linear);
        // The field itself is used up, so a later call makes just the closing move unless
        // loopCount is set again.
        --loopCount;
        // Waits out delay and movement together, so the next tween does not overlap this one.
        co_await eng::WaitForSeconds(time + timeDelay);
    }
    eng::Tween::LocalMoveTo(*transform(), start, time).SetDelay(timeDelay).SetEase(eng::Ease::Linear).OnComplete(
        [self = eng::Ref<Item_Move_2>(this)] {
            if (self) self->Complete();
        });
}

void Item_Move_2::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnMove", &Item_Move_2::OnMove);
    m.Add("OnMoveLoop", &Item_Move_2::OnMoveLoop);
    m.Add("OnMoveLoopCount", &Item_Move_2::OnMoveLoopCount);
}

// ---- Item_Scale_2 ----

void Item_Scale_2::OnScale() {
    eng::Tween::ScaleTo(*transform(), scale, time).SetDelay(timeDelay).OnComplete([self = eng::Ref<Item_Scale_2>(this)] {
        if (self) self->Complete();
    });
    StartSound();
}

void Item_Scale_2::RegisterMethods(eng::MethodTable& m) { m.Add("OnScale", &Item_Scale_2::OnScale); }

// ---- Item_Mopve_Lv132 ----

void Item_Mopve_Lv132::OnDisable() { eng::Tween::KillTarget(transform()); }

void Item_Mopve_Lv132::OnMove() {
    // Computed at the call, before the delay: from y 4 the target is -26, even if something else
    // shifts the object while it waits.
    const float y = transform()->position().y - kDrop;
    eng::Tween::MoveY(*transform(), y, time).SetDelay(timeDelay).OnComplete([self = eng::Ref<Item_Mopve_Lv132>(this)] {
        if (!self) return;
        self->Complete();
        if (LevelManager* manager = LevelManager::Instance.get()) manager->UpdateMoveCount();
    });
    StartSound();
}

void Item_Mopve_Lv132::RegisterMethods(eng::MethodTable& m) { m.Add("OnMove", &Item_Mopve_Lv132::OnMove); }

// ---- Mve_Companion_Item ----

void Mve_Companion_Item::OnAction() {
    if (!item) return;
    item->SetActive(true);
    // Read before itemMain is moved away, so a marker parented under it still gives its original
    // place.
    const eng::Vector3 to = item->transform()->position();
    const eng::Vector3 turn = item->transform()->eulerAngles();
    eng::Vector3 home{0, 0, 0};
    if (itemMain) {
        home = itemMain->transform()->position();
        itemMain->transform()->SetPosition(kAway);
    }
    eng::Tween::MoveTo(*transform(), to, time).SetDelay(timeDelay);
    // Both tweens share time and delay, so the callback on the turn serves for the movement as
    // well.
    eng::Tween::RotateTo(*transform(), turn, time).SetDelay(timeDelay).OnComplete(
        [self = eng::Ref<Mve_Companion_Item>(this), home] {
            if (!self) return;
            // The main object is back in place before the lists run, so their handlers can rely on
            // its position.
            if (self->itemMain) self->itemMain->transform()->SetPosition(home);
            for (auto& list : self->EventDones) list.Invoke();
        });
}

void Mve_Companion_Item::RegisterMethods(eng::MethodTable& m) { m.Add("OnAction", &Mve_Companion_Item::OnAction); }

// ---- On_Off_Colider_Vek ----

void On_Off_Colider_Vek::Switch(bool on) {
    for (const auto& item : itemDrag_Veks) {
        if (!item) continue;
        // Looked up and kept on first need, so the switch also works on an item whose col has not
        // been filled yet.
        if (!item->col) item->col = item->GetComponent<eng::Collider2D>();
        if (item->col) item->col->SetEnabled(on);
    }
}

void On_Off_Colider_Vek::On() { Switch(true); }
void On_Off_Colider_Vek::Off() { Switch(false); }

void On_Off_Colider_Vek::RegisterMethods(eng::MethodTable& m) {
    m.Add("On", &On_Off_Colider_Vek::On);
    m.Add("Off", &On_Off_Colider_Vek::Off);
}
