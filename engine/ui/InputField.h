#pragma once
// A one-line text entry. A press on it takes the keyboard focus; a press
// elsewhere (or Return) ends the edit and raises onEndEdit(text). While
// focused it takes letters, digits, Space and Backspace from the keyboard
// each frame; scripts and the platform's text input can also call
// AppendText. The content type filters what is accepted; characterLimit
// (when above 0) caps the length. The text is shown in textComponent, and
// the placeholder graphic is shown while the text is empty.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Graphic;
class Text;

class InputField : public Selectable, public IPointerClickHandler, public ISelectHandler, public IDeselectHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };

    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;
    bool readOnly = false;
    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Filtered and capped like typed text; raises onValueChanged on a change.
    void SetText(std::string_view value);
    void SetTextWithoutNotify(std::string_view value);
    // Typed text at the end (filtered, capped); ignored unless focused.
    void AppendText(std::string_view typed);
    void Backspace();

    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override {}
    void OnSelect() override;
    void OnDeselect() override;

    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const RefRemap& remap) override;

private:
    // What of `typed` may follow the current text.
    std::string Filter(std::string_view current, std::string_view typed) const;
    void Show();
    std::string text_;
    bool focused_ = false;
};

}  // namespace eng
