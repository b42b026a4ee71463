#pragma once
// The offer of a locked special level: its picture and number and the
// stars it needs. Special levels open with stars alone, so it offers no ad
// and only closes.
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
class Text;
}  // namespace eng
class UIButton;

namespace PopupRows {
extern const PopupAnalytics OfferUnlockSPC;
}

class Popup_OfferUnlockSPC : public PopupCycle {
public:
    Popup_OfferUnlockSPC() : PopupCycle(&PopupRows::OfferUnlockSPC) {}
    Popup_OfferUnlockSPC(const Popup_OfferUnlockSPC&) = default;

    eng::Ref<eng::Image> img;
    eng::Ref<eng::Text> txtLevel, txtStar;
    eng::Ref<UIButton> btnClose;
    UIButton* BackButton() const override;  // the close button

    void Start() override;
    // Special level Index (0-based) with spr as its picture.
    void CallStart(const eng::SpritePtr& spr, int Index);

    void RemapRefs(const eng::RefRemap& remap) override;
};
