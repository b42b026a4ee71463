/*
 * Keeps a line of text, its focus state and the two components that show it. Typed or assigned
 * text enters through Filter, and each change ends in Show, which refreshes the text component and
 * the placeholder. Focus begins in ActivateInputField or OnSelect and ends in
 * DeactivateInputField, the one place that raises onEndEdit.
 */
#include "engine/ui/InputField.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace eng {

// A refused character is skipped and the rest still tried; only the limit stops the loop. For
// DecimalNumber, "1.5.2" after an empty text gives "1.52", since the second point is refused.
std::string InputField::Filter(std::string_view current, std::string_view typed) const {
    std::string out;
    std::string now(current);
    for (char ch : typed) {
        if (characterLimit > 0 && int(now.size() + out.size()) >= characterLimit) break;
        // The character tests below need an unsigned value: a negative char passed to isalnum or
        // isdigit is undefined.
        unsigned char c = static_cast<unsigned char>(ch);
        bool ok = true;
        std::string sofar = now + out;
        switch (contentType) {
        case ContentType::Standard:
            ok = c >= 32 && c != 127;
            break;
        case ContentType::Alphanumeric:
            ok = std::isalnum(c) != 0;
            break;
        case ContentType::IntegerNumber:
            ok = std::isdigit(c) || (c == '-' && sofar.empty());
            break;
        case ContentType::DecimalNumber:
            ok = std::isdigit(c) || (c == '-' && sofar.empty()) || (c == '.' && sofar.find('.') == std::string::npos);
            break;
        }
        if (ok) out.push_back(ch);
    }
    return out;
}

void InputField::SetTextWithoutNotify(std::string_view value) {
    // Filtered against an empty text because the value replaces the old one, so the limit applies
    // to the value alone.
    text_ = Filter("", value);
    Show();
}

void InputField::SetText(std::string_view value) {
    std::string before = text_;
    SetTextWithoutNotify(value);
    // Compared after filtering, so a value that filters down to the current text raises nothing.
    if (text_ != before) onValueChanged.Invoke(text_);
}

void InputField::AppendText(std::string_view typed) {
    if (!focused_ || readOnly) return;
    std::string add = Filter(text_, typed);
    if (add.empty()) return;
    text_ += add;
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::Backspace() {
    if (!focused_ || readOnly || text_.empty()) return;
    text_.pop_back();
    Show();
    onValueChanged.Invoke(text_);
}

void InputField::ActivateInputField() {
    if (!IsInteractable()) return;
    EventSystem::SetSelectedGameObject(gameObject());
    // Set here too, so focus does not depend on the selection call raising OnSelect.
    focused_ = true;
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the selection changes: if that calls OnDeselect, the nested call returns at
    // the check above and onEndEdit is raised once.
    focused_ = false;
    if (EventSystem::currentSelectedGameObject() == gameObject()) EventSystem::SetSelectedGameObject(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData& e) {
    Selectable::OnPointerDown(e);
    if (e.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnSelect() {
    if (IsInteractable()) focused_ = true;
}

void InputField::OnDeselect() { DeactivateInputField(); }

void InputField::Update() {
    if (!focused_) return;
    // Return wins over other keys of the same frame, which are dropped.
    if (Input::GetKeyDown(KeyCode::Return)) {
        DeactivateInputField();
        return;
    }
    if (Input::GetKeyDown(KeyCode::Backspace)) Backspace();
    std::string typed;
    // Keys of one frame are gathered in key order, not press order, and always in lower case. They
    // go to AppendText together, so onValueChanged is raised at most once for them.
    for (int k = int(KeyCode::A); k <= int(KeyCode::Z); ++k)
        if (Input::GetKeyDown(KeyCode(k))) typed.push_back(char('a' + (k - int(KeyCode::A))));
    for (int k = int(KeyCode::Alpha0); k <= int(KeyCode::Alpha9); ++k)
        if (Input::GetKeyDown(KeyCode(k))) typed.push_back(char('0' + (k - int(KeyCode::Alpha0))));
    if (Input::GetKeyDown(KeyCode::Space)) typed.push_back(' ');
    if (!typed.empty()) AppendText(typed);
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    Show();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field ends its edit, so onEndEdit is raised here as well.
    DeactivateInputField();
}

void InputField::Show() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::RemapRefs(const RefRemap& remap) {
    Selectable::RemapRefs(remap);
    remap.Remap(textComponent);
    remap.Remap(placeholder);
}

}  // namespace eng
