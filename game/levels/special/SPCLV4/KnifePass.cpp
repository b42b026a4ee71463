#include "game/levels/special/SPCLV4/KnifePass.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace knife_pass {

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
    for (size_t i = 0; i < slices.size(); ++i)
        if (slices[i]) slices[i]->SetActive(t >= static_cast<float>(i + 1) * step);
}

}  // namespace knife_pass
