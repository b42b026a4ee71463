#pragma once
// The sticker popup, opened from the home screen, the daily spin and the
// out-of-time and skip popups. Once per UTC day it grants 40 stickers for a
// rewarded ad. It opens above other popups: the popup ad of the popup
// beneath goes while it is up and comes back when it closes.
#include <string>

#include "engine/core/Ref.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/Dialog.h"

namespace eng {
class Image;
}
class UIButton;

class Popup_ShopSticker : public Dialog {
public:
    eng::Ref<UIButton> btnAds;    // 40 stickers for an ad, while today's grant is there
    eng::Ref<eng::Image> imgAds;  // its ad icon
    eng::Ref<UIButton> btnClose;
    UIButton* BackButton() const override;  // the close button
    std::string TimeSpent;  // UTC time of the opening

    // The place that opened the popup.
    CorvanexVeltra::LocationTracking location = CorvanexVeltra::LocationTracking::outgame;
    CorvanexVeltra::ScreenTracking screen = CorvanexVeltra::ScreenTracking::outgame;
    std::string placement;

    static constexpr int kGrant = 40;

    void Start() override;
    void CallStart(CorvanexVeltra::LocationTracking location, CorvanexVeltra::ScreenTracking screen,
                   std::string placement);
    void OnAds();
    // The close button: the popup ad beneath comes back, then the close.
    void OnHide();
    void OnBackPressed();

    void RemapRefs(const eng::RefRemap& remap) override;
};
