#pragma once
// On an interface text: shows the translation of its English text (plus a
// fixed suffix) in the current language's font, and follows changes of the
// language while enabled.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class UITextLocalize : public eng::Component {
public:
    eng::Ref<eng::Text> txt;  // its own text when not set
    std::string Key;          // the English text; the text's own when empty
    std::string Bonus;        // appended after the translation
    eng::Ref<eng::Outline> outline;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Shows the current translation; nothing while there is no language
    // service.
    void EventChange();

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void Leave();
    eng::EventToken token_ = 0;
};
