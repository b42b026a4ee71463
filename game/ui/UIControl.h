#pragma once
// The in-level HUD, an object of the boot scene shown while a level is
// played: the countdown, the pause and skip buttons, the hint button (its
// ad badge means the next hint needs a rewarded ad), the add-time button
// (a rewarded ad buys seconds) and the row of lives. It keeps no time of
// its own: the level's controller drives the countdown and calls it.
// Effects tied to play (clip effects, pick and put sounds) sound only while
// its object is active.
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "game/core/SceneInstance.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class UIButton;

class UIControl : public SceneInstance<UIControl> {
public:
    // ---- scene data ----
    eng::Ref<UIButton> btnHome;       // pause
    eng::Ref<UIButton> btnNextLevel;  // skip
    eng::Ref<eng::Text> txtTimePlay;  // "mm:ss"
    eng::Ref<UIButton> btnHint;
    eng::Ref<UIButton> btnAddTime;
    eng::Ref<eng::Image> imgAdsHint;  // enabled: the next hint needs an ad
    std::vector<eng::Ref<eng::Image>> imgLives;
    eng::Ref<eng::RectTransform> rectLive;
    eng::Ref<eng::Text> txtDebug;
    eng::Ref<eng::Animator> animHint;
    eng::Ref<eng::Animator> animAddTime;
    std::string TimeSpent;  // UTC time of the last CallStart; empty before

    static constexpr float kPulseAddTimeAt = 15;
    static constexpr int kAddTimeDefault = 30;
    static constexpr const char* kPulseTrigger = "Action";

    // The HUD exists and its object is active.
    static bool IsShowing();

    void Start() override;

    // Shows the HUD; the first hint of the level needs an ad again.
    void CallStart();
    // Hides the HUD and posts the time it was shown.
    void OnHide();

    // ---- driven by the level controller ----
    // At 15 s or less pulses the add-time button; shows the whole seconds.
    void SetTime(float time);
    float shownTime = 0;  // the time last given to SetTime
    void TriggerAddTime();
    int addTimePulses = 0;  // pulses of the add-time button so far
    void TriggerHint();
    void ShowAdsHint();
    void SetFullLive();
    // Hides icon Live - 1 (1 to the number of icons; otherwise nothing).
    void SetLive(int Live);
    // The lives row is never shown: hidden whatever the argument.
    void ActiveLives(bool IsActive);
    // The ads facade's diagnostic line.
    void SetTextaa(const std::string& value);
    std::string debugText;
    // The win-streak bonus: pulses the add-time button and adds the seconds.
    void OnShowClaimTime(float timeReward);

    // ---- buttons ----
    void OnHome();
    void OnNextLevel();
    void OnHint();
    void OnAddTime();

    void RemapRefs(const eng::RefRemap& remap) override;
};
