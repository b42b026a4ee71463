/*
 * Builds bones from shared skeleton data and turns their local poses into skeleton-space matrices.
 * Construction and SetToSetupPose copy the setup pose and then run UpdateWorldTransform; after
 * other changes to a bone's pose or the skeleton's scale, world values stay stale until that
 * method runs again. Bones keep pointers into the data, which the skeleton's shared pointer keeps
 * alive.
 */
#include "engine/animation/Skeleton.h"

#include <cmath>

#include "engine/core/Log.h"

namespace eng {

void Bone::SetToSetupPose() {
    x = data_->x;
    y = data_->y;
    rotation = data_->rotation;
    scaleX = data_->scaleX;
    scaleY = data_->scaleY;
}

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Null data becomes an empty skeleton, so the other methods can use data_ without a check.
    if (!data_) data_ = std::make_shared<SkeletonData>();
    bones_.reserve(data_->bones.size());  // parents point into this vector: it must not move
    for (const BoneData& b : data_->bones)
        bones_.emplace_back(b, b.parent >= 0 ? &bones_[static_cast<std::size_t>(b.parent)] : nullptr);
    if (const Skin* def = data_->FindSkin("default")) skin_ = *def;
    UpdateWorldTransform();
}

bool Skeleton::SetSkin(std::string_view skinName) {
    const Skin* s = data_->FindSkin(skinName);
    if (!s) {
        Log::Warning("Skeleton " + data_->name + ": no skin named " + std::string(skinName));
        return false;
    }
    skin_ = *s;
    return true;
}

void Skeleton::SetSkin(const Skin& skin) { skin_ = skin; }

Bone* Skeleton::FindBone(std::string_view boneName) {
    for (auto& b : bones_)
        if (b.name() == boneName) return &b;
    return nullptr;
}

const Bone* Skeleton::FindBone(std::string_view boneName) const {
    return const_cast<Skeleton*>(this)->FindBone(boneName);
}

// Leaves the world values as they were; SetToSetupPose also refreshes them.
void Skeleton::SetBonesToSetupPose() {
    for (auto& b : bones_) b.SetToSetupPose();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::UpdateWorldTransform() {
    constexpr float kDeg = 3.14159265358979f / 180;
    // Parents come before children, so one pass in order suffices.
    for (auto& b : bones_) {
        const float cr = std::cos(b.rotation * kDeg), sr = std::sin(b.rotation * kDeg);
        // Local matrix: rotation then scale.
        const float la = cr * b.scaleX, lb = -sr * b.scaleY, lc = sr * b.scaleX, ld = cr * b.scaleY;
        // Parent matrix times local matrix. A parent at (10, 0) turned 90 degrees has a matrix of
        // about (0, -1; 1, 0), so its child at x = 5 lands at (10, 5). Angles are simply added;
        // scale does not enter worldRotation_.
        if (const Bone* p = b.parent_) {
            b.worldX_ = p->a_ * b.x + p->b_ * b.y + p->worldX_;
            b.worldY_ = p->c_ * b.x + p->d_ * b.y + p->worldY_;
            b.a_ = p->a_ * la + p->b_ * lc;
            b.b_ = p->a_ * lb + p->b_ * ld;
            b.c_ = p->c_ * la + p->d_ * lc;
            b.d_ = p->c_ * lb + p->d_ * ld;
            b.worldRotation_ = p->worldRotation_ + b.rotation;
        } else {
            // Skeleton scale is applied to root bones alone: children inherit it through the
            // parent matrix, and applying it there too would scale them twice.
            b.worldX_ = b.x * scaleX;
            b.worldY_ = b.y * scaleY;
            b.a_ = la * scaleX;
            b.b_ = lb * scaleX;
            b.c_ = lc * scaleY;
            b.d_ = ld * scaleY;
            b.worldRotation_ = b.rotation;
        }
    }
}

}  // namespace eng
