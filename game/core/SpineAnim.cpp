/*
 * Starts skeleton animations and keeps the name of the current one, so that a repeated request can
 * be dropped. Play runs at most one timed wait, which calls the callback and, for a non-looping
 * animation, frees the name. waitClears_ marks that this freeing is still owed; Play and SetAnim
 * call ForgetCutWait before comparing names, so a wait that was stopped early cannot leave its
 * name blocked.
 */
#include "game/core/SpineAnim.h"

#include "engine/animation/AnimationState.h"
#include "engine/core/Time.h"

void SpineAnim::OnEnable() {
    // References already set are kept; otherwise the first child skeleton that is not a UI one is
    // taken, inactive children included.
    if (bone || boneUI) return;
    for (eng::SkeletonAnimation* s : GetComponentsInChildren<eng::SkeletonAnimation>(true))
        if (!s->ui) {
            bone = s;
            break;
        }
}

eng::SkeletonAnimation* SpineAnim::Target() const {
    if (boneUI) return boneUI.get();
    return bone.get();
}

void SpineAnim::ForgetCutWait() {
    // The flag still up with no routine running means the wait was cut before its end.
    if (waitClears_ && !waitEndAnimation.IsRunning()) {
        currentAnimation.clear();
        waitClears_ = false;
    }
}

float SpineAnim::Play(const std::string& Name, bool loop, float speed, std::function<void()> action) {
    NameAnimation = Name;
    ForgetCutWait();
    if (bone && !bone->gameObject()->activeInHierarchy()) return 0;
    if (Name == currentAnimation) return 0;
    eng::SkeletonAnimation* skeleton = Target();
    if (!skeleton) return 0;
    if (!skeleton->valid()) skeleton->Initialize();
    // Checked again because the build itself may fail.
    if (!skeleton->valid()) return 0;

    if (auto entry = skeleton->state().SetAnimation(0, Name, loop)) entry->timeScale = speed;
    currentAnimation = Name;
    // Subscribed once; a second subscription would run the hit callback twice per event.
    if (!IsSetEvent) {
        skeleton->state().OnEvent.Subscribe(
            *this, [this](eng::TrackEntry&, const eng::SkeletonEvent& e) { OnSkeletonEvent(e); });
        IsSetEvent = true;
    }

    // A 2 second animation at speed 2 gives a wait of 1 second.
    const float d = skeleton->skeleton().data().Duration(Name) / speed;
    if (action) {
        // The older wait must go first, or its callback would fire during the new animation.
        StopCoroutine(waitEndAnimation);
        waitClears_ = false;
        waitEndAnimation = StartCoroutine(WaitEnd(d, std::move(action), loop));
        waitClears_ = !loop && waitEndAnimation.IsRunning();
    } else if (!loop) {
        currentAnimation.clear();
    }
    return d;
}

eng::Routine SpineAnim::WaitEnd(float seconds, std::function<void()> action, bool loop) {
    co_await eng::WaitForSeconds(seconds);
    // Lowered before the callback, which may call Play and raise the flag for a new wait; lowering
    // it afterwards would lose that.
    waitClears_ = false;
    action();
    if (!loop) currentAnimation.clear();
}

void SpineAnim::PlayEditor(const std::string& Name) { Play(Name, true, 1, nullptr); }

void SpineAnim::SetAnim(int track, const std::string& name, bool loop) {
    ForgetCutWait();
    if (!bone || name == currentAnimation) return;
    if (!bone->valid()) bone->Initialize();
    if (!bone->valid()) return;
    // No wait is started here, so even a non-looping name stays current until something else
    // changes it.
    currentAnimation = name;
    bone->state().SetAnimation(track, name, loop);
}

void SpineAnim::SetSkin(const std::string& skin) {
    if (bone) bone->initialSkinName = skin;
}

void SpineAnim::SetSkinUI(const std::string& skin) {
    if (!boneUI || !boneUI->valid()) return;
    boneUI->skeleton().SetSkin(skin);
    // The stand-in keeps no slot state beyond the bones: the setup pose is
    // all there is to restore, and the animation state needs no re-apply.
    boneUI->skeleton().SetToSetupPose();
}

void SpineAnim::SetSpeed() {
    // The scale is copied at this moment; a later change of the game's time scale needs another
    // call.
    if (bone) bone->timeScale = eng::Time::timeScale();
}

void SpineAnim::OnSkeletonEvent(const eng::SkeletonEvent& e) {
    if (e.name == "Hit" && eventCapu) eventCapu();
}

void SpineAnim::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(bone);
    remap.Remap(boneUI);
}
