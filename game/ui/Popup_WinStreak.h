#pragma once
// The win-streak bonus, opened when a level is set up while a streak runs:
// a bar with three stages and their bonus seconds (remote
// "winstreak_time_stages", "10,15,20" by default); claiming it adds the
// stage's seconds to the countdown. It shows the popup ad but posts no
// analytics.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class UIButton;

class Popup_WinStreak : public PopupCycle {
public:
    Popup_WinStreak() : PopupCycle(nullptr) {}
    Popup_WinStreak(const Popup_WinStreak&) = default;

    eng::Ref<eng::Image> imgProgressValue;
    eng::Ref<eng::RectTransform> rectDoneProgress2, rectDoneProgress3;
    eng::Ref<eng::RectTransform> rectInfoProgress2, rectInfoProgress3;
    std::vector<eng::SpritePtr> sprIconOnOff;  // [0] on, [1] off
    eng::Ref<eng::Image> imgIcon2, imgIcon3;
    eng::Ref<eng::Text> txtSlot1, txtSlot2, txtSlot3;
    eng::Ref<UIButton> btnClaim;  // bound to OnHide
    int stage1 = 10, stage2 = 15, stage3 = 20;

    // The first three comma-separated parts of `text` as the three stages,
    // each on its own: a missing or malformed part leaves its stage, and so
    // does a negative one (no bonus takes time away). False when a part
    // given was malformed or negative.
    static bool ParseStages(const std::string& text, int& stage1, int& stage2, int& stage3);

    void CallStart();
    void Start() override;
    // The claim button: the hide animation, whatever the animator shows.
    void OnHide() override;
    // Closes and adds the stage's bonus to the countdown.
    void OnBackPressed() override;
    // The bonus for the current streak.
    int Bonus() const;

    void RemapRefs(const eng::RefRemap& remap) override;
};
