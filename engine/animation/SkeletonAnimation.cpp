/*
 * Keeps a skeleton and an animation state built from the component's settings and steps both each
 * frame. They are built in the constructor, then again in Awake or Start if the data, skin,
 * animation or loop setting differs from what built_ recorded.
 */
#include "engine/animation/SkeletonAnimation.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace eng {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : skeletonData(std::move(data)) {
    // Usable before Awake (builders set skins and animations on hidden objects).
    Initialize();
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& o)
    : Component(o), skeletonData(o.skeletonData), initialSkinName(o.initialSkinName), animationName(o.animationName),
      loop(o.loop), timeScale(o.timeScale), ui(o.ui) {
    Initialize();
}

// Replaces both objects, so references taken earlier from skeleton() or state() dangle after a
// rebuild, and a skin or track set through them is lost.
void SkeletonAnimation::Initialize() {
    built_ = Current();
    skeleton_ = std::make_unique<Skeleton>(skeletonData);
    state_ = std::make_unique<AnimationState>(skeletonData);
    if (!initialSkinName.empty()) skeleton_->SetSkin(initialSkinName);
    if (!animationName.empty()) state_->SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::InitializeIfChanged() {
    if (!(Current() == built_)) Initialize();
}

void SkeletonAnimation::Awake() { InitializeIfChanged(); }
void SkeletonAnimation::Start() { InitializeIfChanged(); }

void SkeletonAnimation::Update() {
    state_->Update(Time::deltaTime() * timeScale);
    skeleton_->UpdateWorldTransform();
}

// Uses the world values of the last UpdateWorldTransform. Without a transform the skeleton-space
// position is returned as is.
Vector3 SkeletonAnimation::BoneWorldPosition(std::string_view bone) const {
    const Transform* t = transform();
    const Bone* b = skeleton_->FindBone(bone);
    const Vector3 local = b ? Vector3(b->worldX(), b->worldY(), 0) : Vector3();
    return t ? t->TransformPoint(local) : local;
}

}  // namespace eng
