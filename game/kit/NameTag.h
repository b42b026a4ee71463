#pragma once
// A name plate that rides with an object whose own drawing cannot carry its
// caption: what lies on it (its contents, the pieces stacked in it) would
// cover the words, or it is too small for them. The plate is a child of the
// object, so it moves, hides and shows with it, and it has no collider: the
// object's own box still takes the press or the drop.
//
//   NameTag(bowl, "Petal bowl", {0, 0.95f}, 4);
#include <string>

#include "engine/core/GameObject.h"
#include "game/kit/LevelKit.h"

namespace kit {

inline ObjectBuilder NameTag(eng::GameObject* object, const std::string& caption, eng::Vector2 at, int order,
                             eng::Vector2 size = {1.6f, 0.5f}) {
    ObjectBuilder tag = Make(object->name + "Name", object);
    tag.At(at).Look({.size = size, .color = eng::Color(1, 1, 1, 0.75f), .label = caption, .order = order});
    return tag;
}

}  // namespace kit
