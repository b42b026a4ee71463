/*
 * Plays picture sequences as coroutines and fades as tweens on sprite materials. A sequence
 * changes what is shown, waits and repeats, then makes its closing changes, such as switching
 * object lists and running done events. ShowOnly serves the sequences that keep a single item
 * visible. FadeIn and FadeOutAndHide return at once and leave the rest to tween callbacks, which
 * hold a Ref and test it before touching the sprite.
 */
#include "game/levels/step_drag/common/FrameSequences.h"

#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/TouchList.h"

namespace {

void ShowOnly(const ObjectList& items, size_t k) {
    for (size_t i = 0; i < items.size(); ++i)
        if (items[i]) items[i]->SetActive(i == k);
}

void RunLists(std::vector<eng::EventList>& lists) {
    for (auto& list : lists) list.Invoke();
}

eng::Color WithAlpha(eng::SpriteRenderer& s, float a) {
    eng::Color c = s.material()->color();
    c.a = a;
    return c;
}

// Off at once; after `delay` from nothing, on, and in over `time`.
void FadeIn(eng::SpriteRenderer* sprite, float delay, float time) {
    if (!sprite) return;
    sprite->SetEnabled(false);
    eng::Tween::DelayedCall(delay, [s = eng::Ref<eng::SpriteRenderer>(sprite), time] {
        if (!s) return;
        // Alpha goes to zero while the renderer is still off, so the sprite does not flash at its
        // old alpha when enabled.
        s->material()->SetColor(WithAlpha(*s, 0));
        s->SetEnabled(true);
        eng::Tween::FadeTo(*s->material(), 1, time);
    }, false);
}

// Out over `time` after `delay`, then hidden.
void FadeOutAndHide(eng::SpriteRenderer* sprite, float delay, float time) {
    if (!sprite) return;
    eng::Tween::FadeTo(*sprite->material(), 0, time).SetDelay(delay).OnComplete([s = eng::Ref<eng::SpriteRenderer>(sprite)] {
        if (s) s->gameObject()->SetActive(false);
    });
}

}  // namespace

// ---- FrameByFrameActice_Vek ----

void FrameByFrameActice_Vek::Start() {
    if (isStart) OnActive();
}

void FrameByFrameActice_Vek::OnActive() { StartCoroutine(Run()); }

eng::Routine FrameByFrameActice_Vek::Run() {
    // The run works on a copy, so changes to items during a wait do not disturb its indexes.
    const ObjectList list = items;
    for (size_t k = 0; k < list.size(); ++k) {
        if (isStep)
            for (size_t i = 0; i < list.size(); ++i) {
                // Later items are switched off too: with three items and k at 1, the first two are
                // on and the third is off.
                if (list[i]) list[i]->SetActive(i <= k);
            }
        else
            ShowOnly(list, k);
        co_await eng::WaitForSeconds(timeDelay);
    }
    RunLists(EventDones);
}

// ---- the two frame completions ----

void FrameCompletion::Complete() {
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
    RunLists(EventDones);
    if (soundDone)
        if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(soundDone);
}

void Active_Frame_Sp2::OnAction() { StartCoroutine(Run()); }

eng::Routine Active_Frame_Sp2::Run() {
    co_await eng::WaitForSeconds(timeDelay);
    // The wait precedes the picture: with timeDelay 1, time 0.2 and three items, they show at 1.2,
    // 1.4 and 1.6 s, and Complete runs at 2.1 s.
    for (size_t k = 0; k < items.size(); ++k) {
        co_await eng::WaitForSeconds(time);
        ShowOnly(items, k);
    }
    co_await eng::WaitForSeconds(kAfter);
    Complete();
}

void ActiveFrame_Sp5::OnAction() { StartCoroutine(Run()); }

eng::Routine ActiveFrame_Sp5::Run() {
    co_await eng::WaitForSeconds(timeDelay);
    if (ItemRotate) eng::Tween::LocalRotateTo(*ItemRotate->transform(), targetRotion, time).SetEase(eng::Ease::Linear);
    // The last item appears as the turn ends: time 2 with four items gives one every 0.5 s. An
    // empty list gets 0 to avoid dividing by zero.
    const float interval = items.empty() ? 0 : time / static_cast<float>(items.size());
    for (size_t k = 0; k < items.size(); ++k) {
        co_await eng::WaitForSeconds(interval);
        if (items[k]) items[k]->SetActive(true);
    }
    co_await eng::WaitForSeconds(kAfter);
    Complete();
}

// ---- Frame_LvlSp5 ----

void Frame_LvlSp5::Start() { StartCoroutine(Run()); }

eng::Routine Frame_LvlSp5::Run() {
    for (const auto& picture : sprs) {
        if (sprender) sprender->SetSprite(picture);
        co_await eng::WaitForSeconds(time);
    }
    // This adds to the wait in the loop: three pictures at time 0.1 change at 0, 0.1 and 0.2 s,
    // and the lists run at 0.4 s.
    co_await eng::WaitForSeconds(time);
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
    RunLists(EventDones);
}

// ---- Egg_spc_4 ----

void Egg_spc_4::Start() { StartCoroutine(Run()); }

eng::Routine Egg_spc_4::Run() {
    for (size_t k = 0; k < items.size(); ++k) {
        ShowOnly(items, k);
        co_await eng::WaitForSeconds(kFrame);
    }
    co_await eng::WaitForSeconds(kFrame);
    for (const auto& sprite : sprs)
        if (sprite) eng::Tween::FadeTo(*sprite->material(), 0, kFade);
    // The egg appears as the fade starts; nothing here waits for kFade to pass.
    if (egg) egg->SetActive(true);
}

// ---- Cheese_LvlSp4 ----

void Cheese_LvlSp4::Start() { StartCoroutine(Run()); }

eng::Routine Cheese_LvlSp4::Run() {
    for (const auto& sprite : sprs) {
        if (sprite) {
            sprite->gameObject()->SetActive(true);
            eng::Tween::FadeTo(*sprite->material(), 1, time);
        }
        // Waiting as long as the fade makes the sprites follow one another; a missing sprite still
        // uses up its turn.
        co_await eng::WaitForSeconds(time);
    }
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
    RunLists(EventDones);
}

// ---- Active_Object_Sp2 ----

void Active_Object_Sp2::OnActive() {
    // Past the last item no item matches, so all are hidden.
    ShowOnly(items, static_cast<size_t>(index));
    ++index;
}

// ---- Opacity_Item ----

void Opacity_Item::Start() {
    if (!isStart) return;
    OnOpacity();
    OffOpacity();
}

void Opacity_Item::OnOpacity() {
    for (const auto& sprite : On) FadeIn(sprite.get(), time_Delay, time);
}

void Opacity_Item::OffOpacity() {
    // Unlike FadeOutAndHide, this leaves the object active at zero alpha.
    for (const auto& sprite : Off)
        if (sprite) eng::Tween::FadeTo(*sprite->material(), 0, time).SetDelay(time_Delay);
}

void Opacity_Item::OnDestroy() {
    // The fades target the materials, so they are ended through those rather than through this
    // component.
    for (const auto* list : {&On, &Off})
        for (const auto& sprite : *list)
            if (sprite && sprite->material()) eng::Tween::KillTarget(sprite->material().get());
}

void Opacity_Item::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnOpacity", &Opacity_Item::OnOpacity);
    m.Add("OffOpacity", &Opacity_Item::OffOpacity);
}

// ---- the level fades ----

void Opacity_On_LvlSp4::On() { FadeIn(GetComponent<eng::SpriteRenderer>(), timeDelay, time); }
void Opacity_Off_LvlSp4::On() { FadeOutAndHide(GetComponent<eng::SpriteRenderer>(), timeDelay, time); }
void Opacity_On_LvlSp5::On() { FadeIn(GetComponent<eng::SpriteRenderer>(), 0, time); }
void Opacity_Off_LvlSp5::On() { FadeOutAndHide(GetComponent<eng::SpriteRenderer>(), 0, time); }
