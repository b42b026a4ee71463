#pragma once
// The win popup: the level's stars over its thumbnail, the sticker reward
// with a fly-in of three icons, a one-time multiplier wheel (2 to 5 times
// the reward for a rewarded ad), the win streak, and the roads on: next
// level, home or restart, each after an interstitial request. On the scene
// "Level8", until the player has rated, the road taken waits for the rate
// popup to close.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "game/core/UIButton.h"
#include "game/ui/PopupCycle.h"
#include "game/ui/StickerFlight.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng

class Popup_Win : public PopupCycle {
public:
    Popup_Win() : PopupCycle(&PopupRows::Win) {}
    Popup_Win(const Popup_Win&) = default;

    // ---- scene data ----
    eng::Ref<UIButton> btnHome, btnRestart, btnNextLevel, btnGacha;
    eng::Ref<eng::Image> img;                  // the level thumbnail
    std::vector<eng::Ref<eng::Image>> imgStar;  // in order
    std::vector<eng::SpritePtr> sprOnOff;       // [0] a won star, [1] a missing one
    eng::Ref<eng::Text> txt;
    eng::Ref<eng::Text> txtSticker;  // the balance shown
    eng::Ref<eng::RectTransform> rectSticker1, rectSticker2, rectSticker3;
    eng::Ref<eng::RectTransform> rectStickerTarget;
    eng::AnimationCurve curveScale = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve curveMoveX = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve curveMoveY = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve curveMoveXFlip = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::Ref<eng::RectTransform> rectGacha;      // the wheel panel
    eng::Ref<eng::RectTransform> rectMoveGacha;  // its needle
    eng::Ref<eng::Text> txtGacha;                // what the wheel would grant now
    std::vector<eng::Ref<eng::Image>> imgBtnGacha;
    eng::MaterialPtr matGray;  // a used wheel button
    eng::Ref<eng::Image> imgWinStreak;
    std::vector<eng::SpritePtr> sprWinStreaks;

    // ---- state ----
    bool LevelNew = false;  // the won level was completed for the first time
    int countSticker = 0;   // the base reward of this opening
    int _countSticker = 0;  // the last grant: the base reward, then the wheel's
    bool wheelUsed() const;

    static constexpr float kNeedleFrom = -275, kNeedleTo = 275, kNeedleY = 60;
    static constexpr float kFlyDelay = StickerFlight::kDelay, kFlyTime = StickerFlight::kTime,
                           kFlyStagger = StickerFlight::kStagger;

    // The wheel's multiplier for a needle at anchored x.
    static int GachaMultiplier(float x);
    // The amount the wheel's text shows.
    int ShownGachaAmount() const;

    void CallStart(bool LevelNew, int countSticker);
    void ShowAnimSticker();

    void Start() override;
    void OnBackPressed() override;

    void OnGacha();
    void OnHome();
    void OnRestart();
    void OnNextLevel();


    void RemapRefs(const eng::RefRemap& remap) override;

    // The needle's anchored x now.
    float NeedleX() const;

private:
    // What the next-level button leads to, by the won level's kind and
    // number (the close action of OnNextLevel).
    void NextLevelChoice();
    void ShowStickers(int value);
    void StopNeedle();

    eng::TweenHandle needle_;
};
