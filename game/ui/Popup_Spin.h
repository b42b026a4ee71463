#pragma once
// The daily wheel of the home screen: twice per UTC day a rewarded ad spins
// a wheel of eight sectors paying 10, 20, 50 or 1000 stickers. The wheel is
// set to 0, makes six full turns backwards and stops at the drawn sector's
// angle after 3 s of real time; then the grant is paid and three sticker
// icons fly to the balance while the balance text counts up in thirds.
//
// A spin cannot start while one is turning, while the ad of an earlier tap
// has not answered, or once two spins were paid today; close requests are
// ignored while the wheel turns.
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Ref.h"
#include "game/core/Dialog.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

class Popup_Spin : public Dialog {
public:
    Popup_Spin() = default;
    Popup_Spin(const Popup_Spin&) = default;

    // ---- scene data ----
    eng::Ref<UIButton> btnSpin, btnClose, btnSticker;
    UIButton* BackButton() const override;  // the close button
    eng::Ref<eng::Text> txtProcess, txtSticker;
    eng::Ref<eng::RectTransform> rectWheel;
    std::vector<int> angles;  // the wheel angle (degrees) that brings sector k under the pointer
    eng::Ref<eng::Image> imgBtn, imgAds;
    eng::Ref<eng::RectTransform> rectSticker1, rectSticker2, rectSticker3, rectStickerTarget;
    eng::AnimationCurve curveScale = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve curveMoveX = eng::AnimationCurve::Linear(0, 0, 1, 1);
    eng::AnimationCurve curveMoveY = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    eng::AnimationCurve curveMoveXFlip = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // ---- state ----
    std::string TimeSpent;  // UTC time of the opening; empty before one
    bool IsSpin = false;    // from the start of a turn until its grant is paid

    static constexpr int kSpinsPerDay = 2;
    static constexpr float kTurnTime = 3;  // seconds of real time
    static constexpr float kFullTurns = 6 * 360;

    // The sector of a draw r in [0, 100]; each upper bound belongs to its own sector.
    static int SectorOf(float r);
    // The stickers sector k pays; 0 for any other k.
    static int RewardOf(int sector);
    // The progress text for a count of paid spins ("2/2" at most).
    static std::string ProgressText(int count);

    void Start() override;

    void CallStart();
    void OnSpin();
    // A close request: closes unless the wheel turns.
    void OnHide();
    void OnBackPressed();
    // The balance text follows the stored balance.
    void OnChangeSticker();
    // Opens the sticker popup.
    void OnSticker();

    void ActionSpin();
    int SetRandom();
    void GetItemSpin(int type);
    void ShowAnimSticker(int countSticker);

    // A rewarded ad asked for by a tap has not answered yet.
    bool AdPending() const { return adPending_; }

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    void ShowProgress();
    bool adPending_ = false;
};
