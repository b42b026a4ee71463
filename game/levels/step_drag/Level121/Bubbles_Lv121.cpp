/*
 * Runs a popping game driven by animation completions. When one of the creature's clips ends,
 * AnimSpine_Lv121 picks the next and, if its clock has run out, asks the manager for a burst. The
 * manager's coroutine takes pooled bubbles in turn and sets them drifting; a tap on one goes back
 * to the manager, which counts it and shows a pop effect. The static isPlay gates the taps, while
 * the clock, the burst and the bubbles each check LevelScript::Paused() themselves.
 */
#include "game/levels/step_drag/Level121/Bubbles_Lv121.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/ItemStep.h"
#include "game/toolkit/LevelScript.h"

namespace {

void Fx(const eng::AudioClipPtr& clip) {
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
}

}  // namespace

// ---- Bubble_Manager_Lv121 ----

void Bubble_Manager_Lv121::ShowCount(int shown) {
    if (txt) txt->SetText(std::to_string(shown) + "/" + std::to_string(total));
}

void Bubble_Manager_Lv121::Start() { ShowCount(count); }

void Bubble_Manager_Lv121::GetCount() {
    ++count;
    ShowCount(count);
    // Clearing isPlay makes OnMouseDown refuse further taps, so count stays at total. The flag is
    // static and outlives this manager; InitAwake sets it again for the next one.
    if (count != total) return;
    isPlay = false;
    if (itemStep) itemStep->Done();
    ShowCount(total);
}

void Bubble_Manager_Lv121::GetPock(eng::Vector3 position) {
    if (pocks.empty()) return;
    eng::GameObject* pock = pocks[static_cast<size_t>(_indexPox)].get();
    // The turn moves on before the null test, so a slot whose object is gone costs one effect and
    // does not block the rest.
    _indexPox = (_indexPox + 1) % static_cast<int>(pocks.size());
    if (!pock) return;
    pock->transform()->SetPosition({position.x, position.y, kPockZ});
    pock->SetActive(true);
    eng::Tween::DelayedCall(kPockTime, [p = eng::Ref<eng::GameObject>(pock)] {
        if (p) p->SetActive(false);
    });
}

void Bubble_Manager_Lv121::ActionBubble(eng::Vector3 position) { StartCoroutine(Burst(position)); }

int Bubble_Manager_Lv121::BurstSize(int n) {
    int emitted = 0;
    // For n = 9, emitted climbs until 5 < 4 fails, giving 5; for n = 8 it stops at 4 < 4, giving
    // 4.
    do ++emitted;
    while (emitted < n - emitted);
    return emitted;
}

eng::Routine Bubble_Manager_Lv121::Burst(eng::Vector3 position) {
    const int n = Module::EasyRandom(kBurstMin, kBurstMax + 1);
    const int size = BurstSize(n);
    for (int i = 0; i < size; ++i) {
        // Held play holds the burst between its bubbles.
        while (LevelScript::Paused()) co_await eng::NextFrame{};
        if (!bubble_Lvls.empty()) {
            Bubble_Lvl* b = bubble_Lvls[static_cast<size_t>(_index)].get();
            _index = (_index + 1) % static_cast<int>(bubble_Lvls.size());
            if (b) {
                b->isActive = true;
                b->transform()->SetPosition(position);
                b->gameObject()->SetActive(true);
                b->AddForce();
            }
        }
        co_await eng::WaitForSeconds(kEmitGap);
    }
    Fx(startAudio);
}

// ---- Bubble_Lvl ----

void Bubble_Lvl::AddForce() {
    // A bubble reused just as play resumes may still be marked as held; left so, its next Update
    // would overwrite the new speed with the old drift_.
    held_ = false;  // a fresh drift; a hold from here on keeps this one
    if (rig) rig->SetVelocity({Module::EasyRandom(kSlowest, kFastest), 0});
}

void Bubble_Lvl::Update() {
    // A bubble in flight hangs where it is while play is held, and drifts on
    // at its own speed afterwards.
    if (!rig) return;
    const bool held = LevelScript::Paused();
    // Acts only on a change: saving on every held frame would replace drift_ with the zero set on
    // the first.
    if (held == held_) return;
    held_ = held;
    if (held) {
        drift_ = rig->velocity();
        rig->SetVelocity({0, 0});
    } else {
        rig->SetVelocity(drift_);
    }
}

void Bubble_Lvl::OnMouseDown() {
    Bubble_Manager_Lv121* manager = Bubble_Manager_Lv121::Instance.get();
    if (!isActive || !Bubble_Manager_Lv121::isPlay || !manager) return;
    isActive = false;
    manager->GetCount();
    manager->GetPock(transform()->position());
    Fx(touch);
    gameObject()->SetActive(false);
}

void Bubble_Lvl::OnTriggerEnter2D(eng::Collider2D&) { gameObject()->SetActive(false); }

// ---- AnimSpine_Lv121 ----

void AnimSpine_Lv121::Start() {
    if (anim && anim->valid())
        token_ = anim->state().OnComplete.Subscribe(*this, [this](eng::TrackEntry&) { Completed(); });
    StartCoroutine(LateAction());
}

eng::Routine AnimSpine_Lv121::LateAction() {
    co_await eng::WaitForSeconds(kFirstAction);
    // Blows no bubbles; Completed picks what follows when it ends.
    if (anim && anim->valid()) anim->state().SetAnimation(0, animAction, false);
}

void AnimSpine_Lv121::LateUpdate() {
    if (!LevelScript::Paused()) time -= eng::Time::deltaTime();
}

// The clips are started without looping, so each completion has to start another or the chain
// ends.
void AnimSpine_Lv121::Completed() {
    if (!anim || !anim->valid()) return;
    // While play is held the creature idles and blows nothing.
    if (time > 0 || LevelScript::Paused()) {
        anim->state().SetAnimation(0, animIdle, false);
        return;
    }
    anim->state().SetAnimation(0, animAction, false);
    if (bubble && point) bubble->ActionBubble(point->transform()->position());
    // With Level121's 0.6 s blow and 1 s idle, the clock reads about 1.4, 0.4 and -0.6 at the next
    // three completions, so bursts come about 2.6 s apart.
    time = kRest;
}

void AnimSpine_Lv121::OnDestroy() {
    if (token_ && anim && anim->valid()) anim->state().OnComplete.Unsubscribe(token_);
    token_ = 0;
}
