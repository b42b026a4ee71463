/*
 * Runs a cut-scene as consecutive passes and supplies the helpers its callbacks use. Passes owns
 * the share t, while the frame callback, usually through Move, makes it grow; a callback that
 * returned t unchanged would never end its pass.
 */
#include "game/levels/special/SPCLV4/KnifePass.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/TouchList.h"

namespace knife_pass {

// The callables are taken by value, so the coroutine keeps them across frames; what they capture
// must outlive the run.
eng::Routine Passes(int passes, std::function<float(int, float)> frame, std::function<void(int)> closing) {
    int pass = 0;
    float t = 0;
    while (pass < passes) {
        // With time 0.6 and frames of 0.25 s, t goes 0, 0.42, 0.83, 1.25: three frames of work,
        // then the closing.
        if (t <= 1) {
            t = frame(pass, t);
            co_await eng::NextFrame{};
            continue;
        }
        closing(pass);
        ++pass;
        t = 0;
    }
}

float Move(const eng::Ref<eng::GameObject>& knife, const eng::Ref<eng::GameObject>& from,
           const eng::Ref<eng::GameObject>& to, float t, float time) {
    if (knife && from && to) {
        const eng::Vector3 a = from->transform()->position(), b = to->transform()->position();
        knife->transform()->SetPosition(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
    }
    // A pass without length ends in its first frame.
    return t + (time > 0 ? eng::Time::deltaTime() / time : 2);
}

void Line(const eng::MaterialPtr& material, float value) {
    if (material) material->SetFloat("Process", value);
}

float WorldX(const eng::Ref<eng::GameObject>& object) { return object ? object->transform()->position().x : 0; }

void Slices(const ObjectList& slices, float t, float step) {
    // A null entry still counts in i, so later slices keep their times.
    for (size_t i = 0; i < slices.size(); ++i)
        if (slices[i]) slices[i]->SetActive(t >= static_cast<float>(i + 1) * step);
}

void End(const ObjectList& hides, const ObjectList& shows, std::vector<eng::EventList>& lists) {
    TouchList::SetActive(hides, false);
    TouchList::SetActive(shows, true);
    for (auto& list : lists) list.Invoke();
}

}  // namespace knife_pass
