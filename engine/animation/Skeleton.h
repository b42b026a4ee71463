#pragma once
// A skeleton made from SkeletonData: its bones (positions in skeleton space,
// reset to the setup pose on request) and its current skin.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"

namespace eng {

class Bone {
public:
    Bone(const BoneData& data, Bone* parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

    const BoneData& data() const { return *data_; }
    const std::string& name() const { return data_->name; }
    Bone* parent() const { return parent_; }

    // Local pose, relative to the parent bone.
    float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

    // Skeleton-space position and rotation, as of the last UpdateWorldTransform.
    float worldX() const { return worldX_; }
    float worldY() const { return worldY_; }
    float worldRotation() const { return worldRotation_; }

    void SetToSetupPose();

private:
    friend class Skeleton;
    const BoneData* data_;
    Bone* parent_;
    // World transform: a 2x2 matrix and a translation.
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    float worldX_ = 0, worldY_ = 0, worldRotation_ = 0;
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // Bones point at their parents inside this skeleton: moving keeps them
    // valid, copying would not.
    Skeleton(Skeleton&&) = default;
    Skeleton& operator=(Skeleton&&) = default;
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& dataPtr() const { return data_; }

    // Sets a skin by name (false, and a console line, when there is none),
    // or a skin built at run time, for example merged from parts.
    bool SetSkin(std::string_view skinName);
    void SetSkin(const Skin& skin);
    // The current skin; an empty one before any is set.
    const Skin& skin() const { return skin_; }

    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone* FindBone(std::string_view boneName);
    const Bone* FindBone(std::string_view boneName) const;

    // Puts every bone back to its setup pose (and recomputes world positions).
    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Recomputes the bones' skeleton-space positions from their local poses.
    void UpdateWorldTransform();

    // Skeleton-wide scale (flipping uses negative values).
    float scaleX = 1, scaleY = 1;

private:
    std::shared_ptr<const SkeletonData> data_;
    std::vector<Bone> bones_;
    Skin skin_;
};

}  // namespace eng
