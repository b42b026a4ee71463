/*
 * One animator state carries the whole hand-over in an event at its very end.
 */
#include "StepAnimation.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace StepAnimation {

eng::Animator* Make(eng::GameObject* object, float length, Objects shows, Objects hides,
                    std::function<void()> atEnd) {
    object->SetActive(false);
    // The initializer lists die with the call, so the event needs its own copies.
    std::vector<eng::Ref<eng::GameObject>> on(shows.begin(), shows.end()), off(hides.begin(), hides.end());
    eng::Ref<eng::GameObject> self(object);
    auto* animator = object->AddComponent<eng::Animator>();
    animator->AddState("Play", length).AddEvent(length, [on, off, self, atEnd] {
        for (const auto& o : on)
            if (o) o->SetActive(true);
        for (const auto& o : off)
            if (o) o->SetActive(false);
        if (atEnd) atEnd();
        // Hiding comes last, once the next objects are shown and atEnd has run.
        if (self) self->SetActive(false);
    });
    return animator;
}

}  // namespace StepAnimation
