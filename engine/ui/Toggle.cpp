/*
 * Keeps a toggle's state, its graphic and its group in step. State changes go through
 * Toggle::SetIsOn; a toggle that goes on calls the group's NotifyOn, which calls SetIsOn(false) on
 * the others. The group lifts its own allowSwitchOff for that time, so the rule against switching
 * off does not block it.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace eng {

void Toggle::SetIsOn(bool on, bool notify) {
    if (isOn_ == on) {
        ShowGraphic();
        return;
    }
    // Applies only while this toggle is active and enabled; an inactive one can be turned off even
    // if that leaves the group with none on.
    if (!on && group_ && !group_->allowSwitchOff && isActiveAndEnabled()) {
        // The one that is on stays on unless another takes over.
        bool otherOn = false;
        for (Toggle* t : group_->ActiveToggles())
            if (t != this) otherOn = true;
        if (!otherOn) return;
    }
    isOn_ = on;
    ShowGraphic();
    // isOn_ is already set here, and the others go off first, so their onValueChanged(false) comes
    // before this toggle's onValueChanged(true).
    if (on && group_) group_->NotifyOn(*this, notify);
    if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (group_.get() == group) return;
    if (ToggleGroup* old = group_.get()) old->Unregister(*this);
    group_ = group;
    if (group) {
        group->Register(*this);
        // A toggle that joins while on wins over the one already on in the group.
        if (isOn_) group->NotifyOn(*this, true);
    }
}

void Toggle::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    ShowGraphic();
}

void Toggle::OnDestroy() {
    if (ToggleGroup* g = group_.get()) g->Unregister(*this);
}

void Toggle::RemapRefs(const RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(graphic);
    remap.Remap(group_);
}

void Toggle::ShowGraphic() {
    if (Graphic* g = graphic.get()) {
        Color t = g->tint();
        // Hiding works through the tint's alpha alone; the graphic stays enabled and its own
        // colour is untouched.
        t.a = isOn_ ? 1.0f : 0.0f;
        g->SetTint(t);
    }
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& r : toggles_)
        if (Toggle* t = r.get(); t && t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool keep = allowSwitchOff;
    // Without this the last toggle still on would refuse to go off in SetIsOn.
    allowSwitchOff = true;
    // Loops over a copy, since a handler run by SetIsOn may register or unregister toggles and
    // change toggles_.
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get()) t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle& t) {
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(&t)) == toggles_.end()) toggles_.emplace_back(&t);
}

void ToggleGroup::Unregister(Toggle& t) {
    // Also sweeps out references that have become empty.
    std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.get() == &t; });
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
    bool keep = allowSwitchOff;
    allowSwitchOff = true;
    for (const auto& r : std::vector<Ref<Toggle>>(toggles_))
        if (Toggle* t = r.get(); t && t != &on && t->isOn()) t->SetIsOn(false, notify);
    allowSwitchOff = keep;
}

}  // namespace eng
