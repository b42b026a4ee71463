#pragma once
// Plays named animations of a character on track 0 of its world skeleton,
// or of its UI skeleton when one is set. It remembers what counts as
// playing, so a repeated request does not restart it, and calls back once
// a non-repeating animation has had time to finish:
//
//   float d = anim->Play("Jump", false, 1, [this] { Land(); });
//
// A looping animation stays current (a second Play of it is ignored) until
// another name is played; a non-looping one can be played again once its
// callback has run, or at once when it had none. An animation event "Hit"
// calls the callback given to SetEventHitCapu; every other event is ignored.
#include <functional>
#include <string>
#include <string_view>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

class SpineAnim : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> bone;   // world skeleton; a child's when neither is set
    eng::Ref<eng::SkeletonGraphic> boneUI;   // used instead of `bone` when set
    std::string currentAnimation;            // empty: none
    std::string NameAnimation;               // the last name asked for
    bool IsSetEvent = false;
    eng::RoutineHandle waitEndAnimation;
    std::function<void()> eventCapu;

    // Returns the animation's duration / speed, or 0 when nothing started
    // (world skeleton inactive, already current, or no skeleton at all).
    float Play(const std::string& Name, bool loop, float speed, std::function<void()> action = nullptr);
    void PlayEditor(const std::string& Name);
    // World skeleton only: sets `name` on `track` unless it is current.
    void SetAnim(int track, const std::string& name, bool loop);
    // The world skeleton's skin from its next build on.
    void SetSkin(const std::string& skin);
    // The UI skeleton's skin now, with the bones back in their setup pose.
    void SetSkinUI(const std::string& skin);
    // The world skeleton follows the game's time scale.
    void SetSpeed();
    void SetEventHitCapu(std::function<void()> callback) { eventCapu = std::move(callback); }
    eng::SkeletonAnimation* GetBone() const { return bone.get(); }
    eng::SkeletonGraphic* GetBoneUI() const { return boneUI.get(); }

    void OnEnable() override;
    void RemapRefs(const eng::RefRemap& remap) override;

private:
    eng::SkeletonAnimation* Target() const;
    eng::Routine WaitEnd(float seconds, std::function<void()> action, bool loop);
    // A completion wait that was stopped (its object was switched off) never
    // cleared the animation it was timing; it must not block a replay.
    void ForgetCutWait();
    void OnSkeletonEvent(const eng::SkeletonEvent& e);
    bool waitClears_ = false;  // the pending wait clears currentAnimation when it ends
};
