/*
 * Fits the game's picture into the window and maps window points back onto it. Fit makes the
 * rectangle that ToScreen and Contains then read.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace eng {

Letterbox Letterbox::Fit(int windowWidth, int windowHeight, int screenWidth, int screenHeight) {
    Letterbox box;
    if (windowWidth <= 0 || windowHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) return box;
    // The smaller ratio lets both sides fit: a 1920 x 1080 screen in an 800 x 600 window scales by
    // 0.4167 to 800 x 450, at y = 75.
    const double scale = std::min(static_cast<double>(windowWidth) / screenWidth,
                                  static_cast<double>(windowHeight) / screenHeight);
    // A very thin picture could round to 0; at least 1 keeps ToScreen's divisions valid.
    box.width = std::clamp(static_cast<int>(std::lround(screenWidth * scale)), 1, windowWidth);
    box.height = std::clamp(static_cast<int>(std::lround(screenHeight * scale)), 1, windowHeight);
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

Vector2 Letterbox::ToScreen(Vector2 window, int screenWidth, int screenHeight) const {
    if (width <= 0 || height <= 0) return {0, 0};
    const float sx = (window.x - static_cast<float>(x)) * static_cast<float>(screenWidth) / static_cast<float>(width);
    const float fromTop = (window.y - static_cast<float>(y)) * static_cast<float>(screenHeight) / static_cast<float>(height);
    // Window y grows downwards and screen y upwards, so the height is flipped.
    return {sx, static_cast<float>(screenHeight) - fromTop};
}

bool Letterbox::Contains(Vector2 window) const {
    return window.x >= x && window.x < x + width && window.y >= y && window.y < y + height;
}

Vector2 ClampToScreen(Vector2 screen, int screenWidth, int screenHeight) {
    return {std::clamp(screen.x, 0.0f, static_cast<float>(screenWidth)),
            std::clamp(screen.y, 0.0f, static_cast<float>(screenHeight))};
}

}  // namespace eng
