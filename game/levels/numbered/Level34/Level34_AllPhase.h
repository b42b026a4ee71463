#pragma once
// The paint table's controller. Phase 1's parts report as they finish; with
// the last, the paint table slides in. The bowl mixes what the pots pour:
// two primaries make a secondary, a secondary and the missing primary make
// black, anything else leaves the bowl as it is. A brush dip empties it.
#include <array>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/SceneInstance.h"
#include "game/toolkit/TouchList.h"

enum class Level34ColorType { None = 0, Red, Yellow, Blue, Orange, Green, Purple, Black };

// The object of colour `c` among one per colour, given from red to black;
// none for None.
inline eng::Transform* Level34_OfColor(Level34ColorType c, std::array<const eng::Ref<eng::Transform>*, 7> byColor) {
    const int i = static_cast<int>(c) - 1;
    return i >= 0 && i < 7 ? byColor[static_cast<size_t>(i)]->get() : nullptr;
}

class Level34_AllPhase : public SceneInstance<Level34_AllPhase> {
public:
    Level34ColorType CurrentColor = Level34ColorType::None;
    bool CheckDoneBlack = false, CheckDoneOrange = false;
    eng::Ref<eng::Transform> colorRed, colorYellow, colorBlue, colorOrange, colorGreen, colorPurple, colorBlack;
    TouchList::Touches touchPhase1;
    eng::Ref<eng::Transform> trfLine, trfPhase1, trfPhase2;

    static constexpr float kFade = 0.5f;
    static constexpr float kSlide = 1;

    void AddColor(Level34ColorType Color);
    void OnClearColor();
    // Whether the bowl holds a colour a region still needs.
    bool CheckColor() const;
    void EndPhase1(TouchSpriteRenderer* touch);

    // What a primary poured into the bowl's colour makes (the bowl's colour
    // when nothing mixes).
    static Level34ColorType Mix(Level34ColorType bowl, Level34ColorType poured);

private:
    eng::Transform* Shown(Level34ColorType c) const {
        return Level34_OfColor(c, {&colorRed, &colorYellow, &colorBlue, &colorOrange, &colorGreen, &colorPurple,
                                   &colorBlack});
    }
};
