#pragma once
// What the out-of-time and skip popups share: a sticker price read from
// remote configuration at each opening, the balance text that follows every
// change of the balance (stickers granted in the sticker popup opened from
// here show at once), and the road to the sticker popup when the balance is
// short.
#include <string>

#include "engine/core/Ref.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Text;
}
class UIButton;

class StickerOffer : public PopupCycle {
public:
    eng::Ref<eng::Text> txtSticker;     // the balance
    eng::Ref<eng::Text> txtStickerBuy;  // the price
    eng::Ref<UIButton> btnAds, btnBuy, btnClose;
    UIButton* BackButton() const override;  // the close button
    int remote = kDefaultPrice;  // the sticker price, read at every opening

    static constexpr int kDefaultPrice = 200;

    void Start() override;
    void OnChangeSticker();

    // Bound to the ads, stickers and close buttons on the first frame.
    virtual void OnSkipLevel() = 0;
    virtual void OnBuyLevel() = 0;
    virtual void OnCloseButton() = 0;

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    using PopupCycle::PopupCycle;
    StickerOffer(const StickerOffer&) = default;

    // Reads the price from `key` and shows it with the balance.
    void ShowPrice(const char* key);
    // Pays the price when the balance covers it (the balance text follows);
    // otherwise opens the sticker popup for this place and posts its click.
    bool Pay(ScreenTracking screen, const char* placement);
};
