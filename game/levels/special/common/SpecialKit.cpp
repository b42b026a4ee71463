/*
 * Turns short descriptions into objects and looks for scene builders. Caption and Outline only fix
 * sizes, alpha and draw order; captions at -9 lie under outlines at the default -5. Character
 * works in order: skeleton data from the clips, the component that plays it, the placeholder that
 * pictures it, then the SpineAnim it returns.
 */
#include "game/levels/special/common/SpecialKit.h"

#include <memory>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/kit/SceneKit.h"
#include "game/core/SpineAnim.h"

namespace special {

void Caption(eng::Transform* parent, const std::string& name, const std::string& text, float y) {
    eng::kit::Make(name, parent).At(0, y).Look({.size = {6.4f, 1.6f}, .color = eng::Color(1, 1, 1, 0.6f),
                                                .label = text, .order = -9});
}

eng::kit::Look Outline(eng::Vector2 size, eng::PlaceholderShape shape, eng::Color color, int order) {
    // The given alpha is replaced, not scaled: a colour at 0.5 and one at 1 both come out at 0.3.
    return {.size = size, .shape = shape, .color = eng::Color(color.r, color.g, color.b, 0.3f), .label = "",
            .order = order};
}

SpineAnim* Character(eng::Transform* parent, const CharacterLook& look) {
    auto data = std::make_shared<eng::SkeletonData>();
    data->name = look.name;
    for (const Clip& c : look.clips) {
        eng::SkeletonClip& clip = data->AddAnimation(c.name, c.seconds);
        for (const auto& [event, time] : c.events) clip.AddEvent(event, time);
    }
    auto object = eng::kit::Make(look.name, parent).At(look.at);
    auto* skeleton = object.Add<eng::SkeletonAnimation>(data);
    // With an empty idle, no first clip is chosen here.
    if (!look.idle.empty()) {
        skeleton->animationName = look.idle;
        skeleton->loop = true;
    }
    auto* picture = object.Add<eng::SkeletonPlaceholder>();
    picture->size = look.size;
    picture->color = look.color;
    picture->shape = look.shape;
    picture->label = look.caption;
    auto* anim = object.Add<SpineAnim>();
    anim->bone = skeleton;
    if (look.hidden) object.Hidden();
    return anim;
}

}  // namespace special
