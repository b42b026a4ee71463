/*
 * Drives the swipes, fades and delayed collider switch of the pipe scenes. A swipe that gets near
 * its lower end clears `Alive` before it invokes its event lists; the group check reads those
 * flags, so a check called from the last swipe's own list already finds it finished. Fade-ins run
 * as two chained tweens on the sprite's material: a zero-length one sets the starting alpha, and
 * its completion starts the visible one.
 */
#include "game/levels/step_drag/Level26/Lv120Effects.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "game/core/LevelControl.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/TouchList.h"

// ---- Swipe_Pipe_Lv120 ----

void Swipe_Pipe_Lv120::Start() {
    Alive = true;
    cam = LevelControl::Instance ? LevelControl::Instance->cam.get() : nullptr;
    _pointStart = transform()->position();
}

void Swipe_Pipe_Lv120::OnMouseDrag() {
    if (!Alive || !cam || !pointFirst || !pointLast) return;
    eng::Vector3 p = transform()->position();
    // `p` is still the place before this event's move and `_pointStart` the place of the last
    // sound, so only movement already made counts.
    if ((p - _pointStart).magnitude() > kSoundStep) {
        _pointStart = p;
        if (_clipDrag)
            if (SoundManager* sound = SoundManager::Instance.get()) sound->OnLoopAudio(_clipDrag, false);
    }
    const float low = pointLast->transform()->position().y, high = pointFirst->transform()->position().y;
    // std::clamp needs its bounds in order; min and max keep the call valid whichever end lies
    // higher.
    const float y = std::clamp(cam->ScreenToWorldPoint(eng::Input::PointerScreenPos()).y, std::min(low, high), std::max(low, high));
    if (y < p.y) {
        p.y = y;
        transform()->SetPosition(p);
    }
    // With the lower end at y = -2, the pipe fires once it is below -1.25.
    if (transform()->position().y - low >= kEnd) return;
    Alive = false;
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

// ---- CheckDoneStepSwipe ----

void CheckDoneStepSwipe::Done() {
    // Empty references are skipped, so an empty list goes straight on to the events.
    for (const auto& swipe : swipes)
        if (swipe && swipe->Alive) return;
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    TouchList::SetActive(ObjHides, false);
}

void CheckDoneStepSwipe::RegisterMethods(eng::MethodTable& m) { m.Add("Done", &CheckDoneStepSwipe::Done); }

// ---- Opacity_Lvl120 ----

void Opacity_Lvl120::Opacity() {
    if (isOn) OnOpacity();
    else OffOpacity();
}

void Opacity_Lvl120::OnOpacity() {
    for (const auto& sprite : On) {
        if (!sprite) continue;
        // Stays hidden until the alpha is 0, so the sprite does not flash at its old alpha. The
        // callback uses copies of the times, not this component.
        sprite->SetEnabled(false);
        eng::Tween::FadeTo(*sprite->material(), 0, 0).OnComplete([sprite, time = time, delay = time_Delay] {
            if (!sprite) return;
            sprite->SetEnabled(true);
            eng::Tween::FadeTo(*sprite->material(), 1, time).SetDelay(delay);
        });
    }
}

void Opacity_Lvl120::OffOpacity() {
    for (const auto& sprite : Off)
        if (sprite) eng::Tween::FadeTo(*sprite->material(), 0, time).SetDelay(time_Delay);
}

void Opacity_Lvl120::OnDestroy() {
    // The fades target materials, so they are killed by material, in both lists.
    for (const auto* list : {&On, &Off})
        for (const auto& sprite : *list)
            if (sprite && sprite->material()) eng::Tween::KillTarget(sprite->material().get());
}

void Opacity_Lvl120::RegisterMethods(eng::MethodTable& m) {
    m.Add("Opacity", &Opacity_Lvl120::Opacity);
    m.Add("OnOpacity", &Opacity_Lvl120::OnOpacity);
    m.Add("OffOpacity", &Opacity_Lvl120::OffOpacity);
}

// ---- Opacity_StepByStep_Lv120 ----

void Opacity_StepByStep_Lv120::OnOpacity() {
    // The count advances even without a sprite. With `stepPlus` 0.25, the third call has n = 2 and
    // fades from 0.5 to 0.75.
    const int n = step++;
    if (!sprMain) return;
    // Each call raises the alpha by one step: the end is taken from the
    // call's own count, not from the counter, which has moved on by the
    // time the first fade ends.
    const float from = stepPlus * static_cast<float>(n), to = stepPlus * static_cast<float>(n + 1);
    eng::Tween::FadeTo(*sprMain->material(), from, 0).OnComplete([sprite = sprMain, to, time = time] {
        if (!sprite) return;
        sprite->SetEnabled(true);
        eng::Tween::FadeTo(*sprite->material(), to, time);
    });
}

void Opacity_StepByStep_Lv120::RegisterMethods(eng::MethodTable& m) {
    m.Add("OnOpacity", &Opacity_StepByStep_Lv120::OnOpacity);
}

// ---- Active_Col_Lv120 ----

void Active_Col_Lv120::Start() { StartCoroutine(Switch()); }

eng::Routine Active_Col_Lv120::Switch() {
    if (Main) Main->SetActive(true);
    co_await eng::WaitForSeconds(kWait);
    // A collider without an entry in `_isAc` is switched off: with three colliders and two flags,
    // the third goes off.
    for (size_t i = 0; i < cols.size(); ++i)
        if (cols[i]) cols[i]->SetEnabled(i < _isAc.size() && _isAc[i]);
}
