#pragma once
// A decoded picture: 8-bit RGBA rows from the top, no padding. The content
// store hands these out for sprite paths; the renderer wraps them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace eng {

struct ImageData {
    std::string name;  // the last part of the path it was loaded from
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    Color32 At(int x, int y) const {
        const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
        return {p[0], p[1], p[2], p[3]};
    }
};

}  // namespace eng
