/*
 * Compile-time colours as red, green, blue and alpha; colClear is white at zero alpha, not black.
 */
#pragma once
// Colours the interface shares.
#include "engine/math/Color.h"

struct ColorsGame {
    static constexpr eng::Color colClear{1, 1, 1, 0};
    static constexpr eng::Color colBlurWhite05{1, 1, 1, 0.5f};
    static constexpr eng::Color colBlur05{0, 0, 0, 0.5f};
    static constexpr eng::Color colGey{0.62f, 0.62f, 0.62f, 1};
};
