/*
 * Plays a list of clips as a chain on track 0: Begin starts the clip at indexAction, and each
 * matching completion moves the index on and starts the next. The chain advances only once Listen
 * has subscribed, from Start or, with isLvSp2, from Begin. Bone_Lv133 works apart from this,
 * passing its skeleton and objects to FollowBones in LateUpdate.
 */
#include "game/levels/step_drag/Level133/AnimSpine_Lv133.h"

#include "game/core/SoundManager.h"
#include "game/levels/step_drag/common/SceneEffects.h"
#include "game/toolkit/TouchList.h"

void AnimSpine_Lv133::Start() {
    if (!isLvSp2) Listen();
}

void AnimSpine_Lv133::Listen() {
    if (token_ || !skeletonAnimation || !skeletonAnimation->valid()) return;
    token_ = skeletonAnimation->state().OnComplete.Subscribe(*this, [this](eng::TrackEntry& e) { OnAnimationComplete(e); });
}

void AnimSpine_Lv133::OnDestroy() {
    if (token_ && skeletonAnimation && skeletonAnimation->valid()) skeletonAnimation->state().OnComplete.Unsubscribe(token_);
    token_ = 0;
}

void AnimSpine_Lv133::OnAnim() { StartCoroutine(Begin()); }

eng::Routine AnimSpine_Lv133::Begin() {
    co_await eng::WaitForSeconds(timeDelay);
    // Listening twice would run the completion lists twice per sequence.
    if (isLvSp2) Listen();
    if (skeletonAnimation && skeletonAnimation->valid() && indexAction >= 0 && static_cast<size_t>(indexAction) < action.size())
        skeletonAnimation->state().SetAnimation(0, action[static_cast<size_t>(indexAction)], false);
}

void AnimSpine_Lv133::OnAnimationComplete(eng::TrackEntry& entry) {
    const int n = static_cast<int>(action.size());
    if (n == 0 || indexAction < 0 || indexAction >= n) return;
    const std::string& finished = entry.animationName();
    // With three names, indexes 0 and 1 take this branch and 2 goes on to the ending, where the
    // index stays.
    if (indexAction < n - 1) {
        if (finished != action[static_cast<size_t>(indexAction)]) return;
        // A shorter stepAnimItems costs only the hides and the sound; the chain still advances.
        if (static_cast<size_t>(indexAction) < stepAnimItems.size()) {
            const StepAnimItem& item = stepAnimItems[static_cast<size_t>(indexAction)];
            TouchList::SetActive(item.ObjHides, false);
            if (item.clip)
                if (SoundManager* sound = SoundManager::Instance.get()) sound->PlayFx(item.clip);
        }
        ++indexAction;
        skeletonAnimation->state().SetAnimation(0, action[static_cast<size_t>(indexAction)], false);
        return;
    }
    // The looping anim completes too; while its name differs from the last action, this test keeps
    // its rounds from running the lists again.
    if (finished != action.back()) return;
    skeletonAnimation->state().SetAnimation(0, anim, true);
    for (auto& list : EventDones) list.Invoke();
    TouchList::SetActive(ObjActives, true);
    // Hiding comes last, so an object in both lists ends up hidden.
    TouchList::SetActive(ObjHides, false);
}

// Decided once: a skeleton that becomes valid later is not followed.
void Bone_Lv133::Start() { bones_ = skeletonAnimation && skeletonAnimation->valid(); }

void Bone_Lv133::LateUpdate() {
    if (bones_) FollowBones(skeletonAnimation.get(), ObjBones);
}
