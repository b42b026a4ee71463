#pragma once
// An on/off switch: a click flips isOn and raises onValueChanged(isOn).
// The `graphic` (a check mark) is shown while on and hidden while off.
// Toggles in one ToggleGroup are exclusive: turning one on turns the others
// off; without allowSwitchOff the one that is on cannot be clicked off.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes (and notify is set).
    void SetIsOn(bool on, bool notify = true);
    void SetIsOnWithoutNotify(bool on) { SetIsOn(on, false); }

    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;

    void OnEnable() override;
    void OnDestroy() override;
    void RemapRefs(const RefRemap& remap) override;

private:
    void ShowGraphic();
    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

class ToggleGroup final : public Component {
public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff(bool notify = true);

private:
    friend class Toggle;
    void Register(Toggle& t);
    void Unregister(Toggle& t);
    // t was turned on: every other toggle goes off.
    void NotifyOn(Toggle& t, bool notify);
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
