#pragma once
// The debug level chooser: a text field and a button on a debug screen.
// ChooseLevel ends the level in play and loads the level whose 0-based index
// the field holds, as the level road does (taken modulo the level count, a
// number without a scene passed over for the next one, each with a console
// line). A field that does not hold a whole number is refused with a console
// line, and the level in play is left as it is.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace eng {
class InputField;
}

class ToolChooseLevel : public eng::Component {
public:
    eng::Ref<eng::InputField> inf;

    void ChooseLevel();

    void RemapRefs(const eng::RefRemap& remap) override;
    static void RegisterMethods(eng::MethodTable& m);
};
