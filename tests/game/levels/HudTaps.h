#pragma once
// A tap on a HUD or popup element through the pointer, for level tests
// that must reach the UI the way a player does.
#include <gtest/gtest.h>

#include "engine/kit/SceneKit.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "support/InputScript.h"

namespace levels_test {

// The screen point at the centre of a UI element.
inline eng::Vector2 UiCentre(const eng::Component* element) {
    eng::RectTransform* rect = eng::kit::RectOf(element);
    EXPECT_NE(rect, nullptr);
    if (!rect) return {0, 0};
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    return eng::RectTransformUtility::WorldToScreenPoint(*rect, centre);
}

}  // namespace levels_test
