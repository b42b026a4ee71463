#pragma once
// Dresses a character from named skin parts: the parts the skeleton's data
// defines are merged, in list order, into "hero-base", which a new skin
// "hero-combined" takes on and the skeleton wears, bones back in their
// setup pose. MixAndMatchSkin is driven by the levels; SetSkinSpine does
// the same with a list set up in the scene.
#include <string>
#include <vector>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/MeshRenderer.h"

enum class SkinSpineType { Hero };

// Composes `parts` onto the world skeleton when set, else onto the UI one;
// returns the "hero-base" skin (empty when there is no built skeleton).
eng::Skin ComposeSkin(eng::SkeletonAnimation* world, eng::SkeletonGraphic* ui, const std::vector<std::string>& parts);

class MixAndMatchSkin : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    eng::Ref<eng::SkeletonGraphic> skeletonGraphic;
    eng::Ref<eng::MeshRenderer> mesh;
    eng::Skin characterSkin;
    std::vector<std::string> ID;
    SkinSpineType Type = SkinSpineType::Hero;

    // `_ID` becomes the first part (replacing the first, or added to an
    // empty list), then the skin is rebuilt.
    void CallStart(const std::string& _ID);
    // The parts become `_ID`, then the skin is rebuilt.
    void CallStart(const std::vector<std::string>& _ID);
    void UpdateCharacterSkin();
    void UpdateCombinedSkin();

    void RemapRefs(const eng::RefRemap& remap) override;
};

class SetSkinSpine : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    eng::Ref<eng::SkeletonGraphic> skeletonGraphic;
    eng::Ref<eng::MeshRenderer> mesh;
    eng::Skin characterSkin;
    std::vector<std::string> skins;
    std::string anim;
    SkinSpineType Type = SkinSpineType::Hero;

    void Start() override;
    void UpdateCharacterSkin();
    void UpdateCombinedSkin();

    static void RegisterMethods(eng::MethodTable& m);
    void RemapRefs(const eng::RefRemap& remap) override;
};
