#pragma once
// The make-up box: its opening clip calls InitObject, which pops every
// object of the list out, in list order. The box is no task; the level's
// tasks are the popped objects, each put on its place.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/levels/h_series/framework/InitObject_H.h"

class MakeupBoxLevel57_H : public eng::Component {
public:
    std::vector<eng::Ref<InitObject_H>> objects;
    eng::Ref<eng::Animator> animator;

    static void RegisterMethods(eng::MethodTable& m) { m.Add("InitObject", &MakeupBoxLevel57_H::InitObject); }
    void InitObject() {
        for (const auto& object : objects)
            if (object) object->MoveObjectToPosition();
    }
};
