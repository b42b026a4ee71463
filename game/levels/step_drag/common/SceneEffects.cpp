/*
 * Runs small scene effects as timed coroutines, tween chains and per-frame followers. Each
 * component works from its own scene fields and begins in Start or OnEnable. What they share is a
 * pair of helpers, EffectFx for one-shot sounds and FollowBones for placing objects, and the sound
 * manager's loop channel. Optional references are tested before use, so an unset one skips its
 * part of the effect.
 */
#include "game/levels/step_drag/common/SceneEffects.h"

#include "engine/animation/SkeletonAnimation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/core/GameConfig.h"
#include "game/core/SoundManager.h"
#include "game/toolkit/StepManager.h"
#include "game/toolkit/TouchList.h"

namespace {

void EffectFx(const eng::AudioClipPtr& clip) {
    // An unset clip or an absent SoundManager simply means no sound; callers need no test of their
    // own.
    if (!clip) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(clip);
}

}  // namespace

// ---- AnimLiqid_Vek ----

void AnimLiqid_Vek::OnEnable() { StartCoroutine(Play()); }

eng::Routine AnimLiqid_Vek::Play() {
    static const std::vector<eng::SpritePtr> kNone;
    // An index outside the list falls back to the static empty set, so no frame is shown but the
    // waits and switches below still run. Both choices outlive the coroutine's pauses, which
    // matters because `frames` is a reference; the sprite list must not be changed during play.
    const auto& frames = index >= 0 && static_cast<size_t>(index) < typeLiqid_Vek.size() ? typeLiqid_Vek[index].sprs : kNone;
    for (const auto& frame : frames) {
        if (spr) spr->SetSprite(frame);
        co_await eng::WaitForSeconds(kFrame);
    }
    // Holds the last frame for a second interval: four frames take 0.6 s, and the switches come at
    // 0.75 s.
    co_await eng::WaitForSeconds(kFrame);
    TouchList::SetActive(ObjHideDones, false);
    TouchList::SetActive(ObjShowDones, true);
    if (index == kLongSet) {
        if (spr) spr->SetSprite(nullptr);
        co_await eng::WaitForSeconds(kLongWait);
        TouchList::SetActive(ObjHideDones1, false);
        TouchList::SetActive(ObjShowDones1, true);
    }
    // Comes last, after the long set's extra wait, since it turns off the object this routine
    // belongs to.
    gameObject()->SetActive(false);
}

// ---- Audio_Vek ----

void Audio_Vek::Start() {
    if (!audioSource) return;
    // The setting is read once, here; nothing in this component looks at it again.
    if (GameConfig::Data.VolumeSound) {
        audioSource->mute = false;
        audioSource->loop = isLoop;
        audioSource->clip = soundClip;
        audioSource->Play();
    } else {
        audioSource->mute = true;
        audioSource->loop = false;
    }
}

// ---- BoneUpdater ----

void BoneUpdater::Start() { bones_ = skeletonAnimation && skeletonAnimation->valid(); }

void FollowBones(eng::SkeletonAnimation* skeleton, const std::vector<eng::Ref<eng::GameObject>>& objects) {
    if (!skeleton || !skeleton->valid()) return;
    const auto& bones = skeleton->skeleton().bones();
    eng::Transform* frame = skeleton->transform();
    // Stops at the shorter of the two lists and skips empty entries. Bone coordinates are relative
    // to the skeleton, so its transform turns them into world positions.
    for (size_t i = 0; i < bones.size() && i < objects.size(); ++i)
        if (objects[i]) objects[i]->transform()->SetPosition(frame->TransformPoint({bones[i].worldX(), bones[i].worldY(), 0}));
}

void BoneUpdater::LateUpdate() {
    if (bones_) FollowBones(skeletonAnimation.get(), boneObjects);
}

// ---- Fur_line_Vek ----

void Fur_line_Vek::Start() {
    if (Fur_line) point_line = Fur_line->transform()->position();
}

void Fur_line_Vek::Update() {
    if (!Fur_line || !target) return;
    const eng::Vector3 t = target->transform()->position();
    if (!isOn) {
        // Height and step are tested only until the line comes on; afterwards it follows even if
        // the target sinks or the step changes. With pointOn 3, a target at 2.9 waits and one at 3
        // switches it on.
        if (t.y < pointOn || index != StepManager::index) return;
        Fur_line->SetActive(true);
        isOn = true;
    }
    point_line.x = t.x;
    point_line.z = t.z - 0.1f;
    Fur_line->transform()->SetPosition(point_line);
}

// ---- ItemActive_Vek ----

void ItemActive_Vek::Start() { StartCoroutine(Later()); }

eng::Routine ItemActive_Vek::Later() {
    co_await eng::WaitForSeconds(time);
    TouchList::SetActive(ObjOnTouchs, true);
    TouchList::SetActive(ObjOffTouchs, false);
}

// ---- animScale ----

void animScale::OnEnable() {
    if (!Target) return;
    eng::Transform& t = *Target->transform();
    // Ends a squash still running from an earlier enable, so that two tweens don't pull at the
    // same scale.
    eng::Tween::KillTarget(&t);
    // The way back goes to a y scale of exactly 1, whatever the target had before. The reference
    // is tested again because the target may be gone by then.
    eng::Tween::ScaleY(t, kSquash, kHalf).OnComplete([target = Target] {
        if (target) eng::Tween::ScaleY(*target->transform(), 1, kHalf);
    });
}

// ---- Opacity_Sprite_On_Off ----

void Opacity_Sprite_On_Off::Start() {
    auto* sprite = GetComponent<eng::SpriteRenderer>();
    if (!sprite) return;
    const eng::Ref<eng::SpriteRenderer> s(sprite);
    const float delay = timeDelay, length = timeAnim;
    if (isOn) {
        // Hidden until the zero-length fade has made it transparent, so the sprite doesn't flash
        // at full opacity. With timeDelay 1 and timeAnim 0.35 it is fully visible after about 1.35
        // s. The callbacks hold copies and a checked reference rather than this component.
        sprite->SetEnabled(false);
        eng::Tween::FadeTo(*sprite->material(), 0, 0).OnComplete([s, delay, length] {
            if (!s) return;
            s->SetEnabled(true);
            eng::Tween::FadeTo(*s->material(), 1, length).SetDelay(delay);
        });
        return;
    }
    // Starts from full opacity whatever the material had, then waits, fades and switches the whole
    // object off.
    eng::Tween::FadeTo(*sprite->material(), 1, 0).OnComplete([s, delay, length] {
        if (!s) return;
        eng::Tween::FadeTo(*s->material(), 0, length).SetDelay(delay).OnComplete([s] {
            if (s) s->gameObject()->SetActive(false);
        });
    });
}

// ---- Sound_Vek ----

void Sound_Vek::Start() {
    started_ = true;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->OnLoopAudio(soundClip, isLoop);
}

void Sound_Vek::OnDisable() {
    // A component disabled before its Start has played nothing, so it must not silence a loop that
    // something else put on the channel.
    if (!started_) return;
    if (SoundManager* sound = SoundManager::Instance.get()) sound->OnLoopAudio(nullptr, false);
}

// ---- wait_Vek ----

void wait_Vek::Start() { StartCoroutine(Run()); }

eng::Routine wait_Vek::Run() {
    // The same delay is used twice, counted one after the other: with timeDelay 1.5 the first part
    // comes at 1.5 s and the second at 3 s.
    co_await eng::WaitForSeconds(timeDelay);
    TouchList::SetActive(startObjHideDones, false);
    TouchList::SetActive(startObjShowDones, true);
    EffectFx(waterhot);
    co_await eng::WaitForSeconds(timeDelay);
    if (anim && anim->valid()) anim->state().SetAnimation(0, nameAnim, true);
    if (Oblight) Oblight->SetActive(true);
}

void wait_Vek::OnSoundStone() { EffectFx(soundStone); }

void wait_Vek::OnShow() {
    if (fire) fire->SetActive(true);
    TouchList::SetActive(ObjHideDones, false);
    TouchList::SetActive(ObjShowDones, true);
    EffectFx(soundFire);
}

void wait_Vek::RegisterMethods(eng::MethodTable& m) {
    // The strings are the names the methods are registered under; keep them when renaming a
    // method, or scene wiring that uses them no longer matches.
    m.Add("OnSoundStone", &wait_Vek::OnSoundStone);
    m.Add("OnShow", &wait_Vek::OnShow);
}
