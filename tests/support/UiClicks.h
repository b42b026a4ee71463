#pragma once
// Counts a button's clicks, for UI tests.
#include "engine/ui/Button.h"

namespace eng::test {

inline Button* CountClicks(Button* button, int& clicks) {
    button->onClick.AddListener([&clicks] { ++clicks; });
    return button;
}

}  // namespace eng::test
