#pragma once
// The phone's little screen: the digits dialled right so far, then a
// place-holder dash for each key still to come ("5 2 - -"). It only reads
// the controller, every frame.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

class Level139_Screen : public eng::Component {
public:
    eng::Ref<eng::Text> txt;
    std::vector<std::string> keyNames;  // what each key index shows ("0".."9", "*", "#")

    void LateUpdate() override;
};
