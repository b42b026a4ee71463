/*
 * Builds one skin out of named parts and puts it on a skeleton, either a world one or a UI one.
 * Both components work in two steps that share characterSkin: UpdateCharacterSkin composes it from
 * the part names, then UpdateCombinedSkin wears it. Calling the second alone wears whatever was
 * composed last.
 */
#include "game/core/MixAndMatchSkin.h"

namespace {
// The world skeleton takes precedence when both are set. It is initialized on demand, so a skin
// can be set before the skeleton has started; one that is still not valid gives null.
eng::SkeletonAnimation* Pick(eng::SkeletonAnimation* world, eng::SkeletonGraphic* ui) {
    eng::SkeletonAnimation* s = world ? world : ui;
    if (s && !s->valid()) s->Initialize();
    return s && s->valid() ? s : nullptr;
}
}  // namespace

eng::Skin ComposeSkin(eng::SkeletonAnimation* world, eng::SkeletonGraphic* ui, const std::vector<std::string>& parts) {
    eng::Skin base("hero-base");
    eng::SkeletonAnimation* s = Pick(world, ui);
    if (!s) return base;
    // Parts are merged in list order, and names the skeleton does not have are skipped.
    for (const std::string& part : parts)
        if (const eng::Skin* skin = s->skeleton().data().FindSkin(part)) base.Merge(*skin);
    return base;
}

namespace {
void WearCombined(eng::SkeletonAnimation* world, eng::SkeletonGraphic* ui, const eng::Skin& base) {
    eng::SkeletonAnimation* s = Pick(world, ui);
    if (!s) return;
    eng::Skin combined("hero-combined");
    combined.Merge(base);
    s->skeleton().SetSkin(combined);
    // Comes after SetSkin so the slots take their attachments from the new skin.
    s->skeleton().SetToSetupPose();
}
}  // namespace

// Replaces only the first name: a list of "a", "b" called with "c" becomes "c", "b". The overload
// below replaces the whole list.
void MixAndMatchSkin::CallStart(const std::string& _ID) {
    if (!mesh) mesh = GetComponent<eng::MeshRenderer>();
    if (ID.empty())
        ID.push_back(_ID);
    else
        ID.front() = _ID;
    UpdateCharacterSkin();
    UpdateCombinedSkin();
}

void MixAndMatchSkin::CallStart(const std::vector<std::string>& _ID) {
    if (!mesh) mesh = GetComponent<eng::MeshRenderer>();
    ID = _ID;
    UpdateCharacterSkin();
    UpdateCombinedSkin();
}

void MixAndMatchSkin::UpdateCharacterSkin() { characterSkin = ComposeSkin(skeletonAnimation.get(), skeletonGraphic.get(), ID); }
void MixAndMatchSkin::UpdateCombinedSkin() { WearCombined(skeletonAnimation.get(), skeletonGraphic.get(), characterSkin); }

void MixAndMatchSkin::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(skeletonAnimation);
    remap.Remap(skeletonGraphic);
    remap.Remap(mesh);
}

void SetSkinSpine::Start() {
    for (eng::SkeletonAnimation* s : GetComponents<eng::SkeletonAnimation>())
        if (!s->ui && !skeletonAnimation) skeletonAnimation = s;
    if (!skeletonGraphic) skeletonGraphic = GetComponent<eng::SkeletonGraphic>();
    if (!mesh) mesh = GetComponent<eng::MeshRenderer>();
}

void SetSkinSpine::UpdateCharacterSkin() { characterSkin = ComposeSkin(skeletonAnimation.get(), skeletonGraphic.get(), skins); }
void SetSkinSpine::UpdateCombinedSkin() { WearCombined(skeletonAnimation.get(), skeletonGraphic.get(), characterSkin); }

void SetSkinSpine::RegisterMethods(eng::MethodTable& m) {
    m.Add("UpdateCharacterSkin", &SetSkinSpine::UpdateCharacterSkin);
    m.Add("UpdateCombinedSkin", &SetSkinSpine::UpdateCombinedSkin);
}

void SetSkinSpine::RemapRefs(const eng::RefRemap& remap) {
    remap.Remap(skeletonAnimation);
    remap.Remap(skeletonGraphic);
    remap.Remap(mesh);
}
