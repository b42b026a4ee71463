#pragma once
// The pointer side of a scratch card: the mouse (slot 0) and up to nine
// fingers (slot id + 1), each tracked as the stroke it is drawing, in image
// pixels.
#include <array>
#include <functional>

#include "engine/math/Vector.h"

namespace RubsheetAsset {
class Rubsheet;
}

namespace RubsheetAsset::Core {

class RubsheetInput {
public:
    static constexpr int MaxTouchCount = 10;

    using ScratchHandler = std::function<eng::Vector2(eng::Vector2)>;  // screen to image position
    using ScratchStartHandler = std::function<void()>;
    using ScratchLineHandler = std::function<void(eng::Vector2, eng::Vector2)>;
    using ScratchHoleHandler = std::function<void(eng::Vector2)>;

    explicit RubsheetInput(Rubsheet* card);

    ScratchHandler OnScratch;
    ScratchStartHandler OnScratchStart;
    ScratchLineHandler OnScratchLine;
    ScratchHoleHandler OnScratchHole;

    // Samples the pointer while the card's InputEnabled is set; while it is
    // not, every slot is at rest, as if the pointer had been lifted.
    void Update();
    // Draws the pending stroke of every scratching slot.
    void Scratch();
    bool IsScratching() const;

    Rubsheet* rubsheet;
    std::array<eng::Vector2, MaxTouchCount> eraseStartPositions{};
    std::array<eng::Vector2, MaxTouchCount> eraseEndPositions{};
    eng::Vector2 erasePosition{0, 0};
    std::array<bool, MaxTouchCount> isScratching{};
    std::array<bool, MaxTouchCount> isStartPosition{};
    bool isWebgl = false;

private:
    void ResetSlot(int slot);
    void TryScratch(int slot, eng::Vector2 screenPosition);
    // A stroke too short to hold a stamp keeps its start, so a slow drag
    // adds up frame after frame instead of being lost: dropping each short
    // movement would let a finger slower than one stamp a frame never rub.
    std::array<bool, MaxTouchCount> keepStart_{};
};

}  // namespace RubsheetAsset::Core
