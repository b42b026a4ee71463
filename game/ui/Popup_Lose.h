#pragma once
// The lose popup, after declining the out-of-time offers: home, restart, or
// one more revive of 60 s. The very first lose of the installation revives
// for free ("FREE", with a shine sweeping the button); every later one
// needs a rewarded ad ("+60s" with an ad badge). Opening it ends the win
// streak, whatever the player does next.
#include "engine/core/Ref.h"
#include "engine/render/Material.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

class Popup_Lose : public PopupCycle {
public:
    Popup_Lose() : PopupCycle(&PopupRows::Lose) {}
    Popup_Lose(const Popup_Lose&) = default;

    eng::Ref<UIButton> btnHome, btnRestart, btnRevive;
    eng::Ref<eng::Image> img;  // the level thumbnail
    eng::Ref<eng::Text> txtRevive;
    eng::Ref<eng::RectTransform> rectAds;  // shown: the revive needs an ad
    eng::MaterialPtr mat;                  // the revive button's shine ("_ShineLocation")
    eng::Ref<eng::RectTransform> rectWinStreak;

    static constexpr const char* kFirstLoseKey = "TheFirstLose";
    static constexpr const char* kShine = "_ShineLocation";
    static constexpr int kReviveSeconds = 60;
    static constexpr int kLoseSound = 1;
    static constexpr float kShineFirst = 1, kShineEvery = 2.5f, kShineSweep = 0.75f;

    void Start() override;
    void CallStart();
    void CallShine();

    void OnHide() override;
    void OnBackPressed() override;

    void OnHome();
    void OnRestart();
    void OnRevive();

    void RemapRefs(const eng::RefRemap& remap) override;

private:
    // Home and restart: the road runs after the hide, with an interstitial
    // asked for as the popup hides.
    void LeaveLevel(std::function<void()> road, const char* placement, const char* shortcut);
    bool AdsShown() const;
    eng::InvokeHandle shine_;
};
