#include "game/levels/special/SPCLV4/Beef_Knife.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/toolkit/TouchList.h"

namespace {

void Line(const eng::MaterialPtr& m, float value) {
    if (m) m->SetFloat("Process", value);
}

float X(const eng::Ref<eng::GameObject>& o) { return o ? o->transform()->position().x : 0; }

void Show(const eng::Ref<eng::GameObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

// Slice i shows once the pass is past (i + 1) x step, and hides before.
void Slices(const Beef_Knife::ObjectList& slices, float t, float step) {
    for (size_t i = 0; i < slices.size(); ++i) Show(slices[i], t >= static_cast<float>(i + 1) * step);
}

}  // namespace

void Beef_Knife::Start() { On(); }

void Beef_Knife::On() { StartCoroutine(Cut()); }

void Beef_Knife::DoneEvent() {
    TouchList::SetActive(itemHides, false);
    TouchList::SetActive(itemShows, true);
    for (auto& list : EventDones) list.Invoke();
}

eng::Routine Beef_Knife::Cut() {
    Show(Beef_1, true);
    Show(Beef_0, false);
    Line(mar, 0);
    for (const auto* m : {&mar_0, &mar_1, &mar_2}) Line(*m, X(point_2));
    constexpr int kPasses = 3;
    int pass = 0;
    float t = 0;
    while (pass < kPasses) {
        const eng::Ref<eng::GameObject>& knife = pass == 0 ? Knife : Knife_0;
        if (t <= 1) {
            const auto& from = pass == 0 ? point_0 : point_2;
            const auto& to = pass == 0 ? point_1 : point_3;
            if (knife && from && to) {
                const eng::Vector3 a = from->transform()->position(), b = to->transform()->position();
                knife->transform()->SetPosition(a + (b - a) * std::clamp(t, 0.0f, 1.0f));
            }
            t += time > 0 ? eng::Time::deltaTime() / time : 2;
            if (pass == 0) {
                Slices(beefs_0, t, 0.2f);
                Line(mar, t);
            } else if (pass == 1) {
                Slices(beefs_1, t, 0.15f);
                Line(mar_0, X(Knife_0));
            } else {
                Line(mar_1, X(Knife_0));
                Line(mar_2, X(Knife_0));
            }
            co_await eng::NextFrame{};
            continue;
        }
        // The pass's closing; the next pass starts in the same frame.
        if (pass == 0) {
            TouchList::SetActive(beefs_0, true);
            Show(Knife, false);
            Show(Knife_0, true);
        } else if (pass == 1) {
            TouchList::SetActive(beefs_1, true);
        } else {
            Show(Knife_0, false);
            DoneEvent();
        }
        ++pass;
        t = 0;
    }
}
