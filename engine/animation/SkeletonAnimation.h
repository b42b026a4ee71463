#pragma once
// A skeleton placed on an object: its data, skin and animation state, and
// the state advanced by scaled time (times its own timeScale) each Update
// while the component is active and enabled. It draws nothing itself;
// renderers read `skeleton()` and `ui`.
//
//   auto* anim = go->AddComponent<SkeletonAnimation>(SkeletonData::LoadFile(path));
//   anim->initialSkinName = "hero-base";
//   anim->animationName = "Idle";
//   anim->loop = true;
//   ...
//   auto entry = anim->state().SetAnimation(0, "Action", false);
//   entry->OnComplete += [](TrackEntry& e) { ... };
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Component.h"
#include "engine/math/Vector.h"

namespace eng {

class SkeletonAnimation : public Component {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data = nullptr);
    // A copy has the same data and settings and a fresh skeleton and state.
    SkeletonAnimation(const SkeletonAnimation& other);

    // Editor values, read when the skeleton is built (Awake or Initialize).
    std::shared_ptr<const SkeletonData> skeletonData;
    std::string initialSkinName;
    std::string animationName;  // played on track 0 when built, if set
    bool loop = false;
    // Multiplies the frame time for this skeleton.
    float timeScale = 1;
    // Drawn in the UI rather than in the world.
    bool ui = false;

    Skeleton& skeleton() { return *skeleton_; }
    AnimationState& state() { return *state_; }
    // (Re)builds the skeleton and state from the editor values. Awake and
    // Start do it when those values changed since the last build (so a
    // builder may set them after adding the component); call it to rebuild
    // at any other time.
    void Initialize();
    bool valid() const { return skeleton_ != nullptr; }

    // A bone's position in world space (through this object's transform);
    // the object's position when there is no such bone.
    Vector3 BoneWorldPosition(std::string_view bone) const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void InitializeIfChanged();
    struct Built {
        const SkeletonData* data = nullptr;
        std::string skin, animation;
        bool loop = false;
        bool operator==(const Built&) const = default;
    };
    Built Current() const { return {skeletonData.get(), initialSkinName, animationName, loop}; }
    Built built_;
    std::unique_ptr<Skeleton> skeleton_;
    std::unique_ptr<AnimationState> state_;
};

// The UI form: the same skeleton, drawn on a canvas.
class SkeletonGraphic final : public SkeletonAnimation {
public:
    explicit SkeletonGraphic(std::shared_ptr<const SkeletonData> data = nullptr) : SkeletonAnimation(std::move(data)) {
        ui = true;
    }
    SkeletonGraphic(const SkeletonGraphic&) = default;
};

}  // namespace eng
