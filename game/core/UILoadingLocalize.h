#pragma once
// The loading caption: a moment after it first runs it shows the word for
// "Loading" in the current language, plus a fixed suffix, in that
// language's font.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/core/LocalizeType.h"

class UILoadingLocalize : public eng::Component {
public:
    std::string Bonus;
    eng::Ref<eng::Text> txt;

    static const char* LoadingWord(LocalizeType type);

    void Start() override;
    void RemapRefs(const eng::RefRemap& remap) override { remap.Remap(txt); }

private:
    eng::Routine ShowCaption();
};
