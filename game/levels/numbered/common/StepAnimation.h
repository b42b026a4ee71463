#pragma once
// A step's animation as numbered scenes wire it: its object waits hidden;
// once shown it plays for `length` seconds, then shows and hides what the
// step leaves behind, calls the scene's end-of-animation operation (when
// given) and hides itself. Shown again later, it plays again.
#include <functional>
#include <initializer_list>

namespace eng {
class Animator;
class GameObject;
}  // namespace eng

namespace StepAnimation {

using Objects = std::initializer_list<eng::GameObject*>;

eng::Animator* Make(eng::GameObject* object, float length, Objects shows, Objects hides = {},
                    std::function<void()> atEnd = nullptr);

}  // namespace StepAnimation
