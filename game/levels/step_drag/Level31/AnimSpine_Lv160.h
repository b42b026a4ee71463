#pragma once
// A figure that starts its looping animation when the scene says so
// (OnAction, wired in the scene's event lists).
#include <string>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class AnimSpine_Lv160 : public eng::Component {
public:
    eng::Ref<eng::SkeletonAnimation> skeletonAnimation;
    std::string anim;

    void OnAction();
    static void RegisterMethods(eng::MethodTable& m) { m.Add("OnAction", &AnimSpine_Lv160::OnAction); }
};
