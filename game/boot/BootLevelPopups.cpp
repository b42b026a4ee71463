// The popups of a level in play and its end: out of time, lose, skip, the
// ad break and the sticker popup (opened from here and from home).
#include "engine/render/Material.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/BootLayout.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Lose.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_ShopSticker.h"
#include "game/ui/Popup_SkipLevel.h"

namespace boot {
namespace {

using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::Vector2;

// A sticker icon.
Image* StickerIcon(RectTransform* parent, const char* name, const kit::Place& place) {
    // The disc's size follows the place's width, so a 44-unit icon gets a 0.44 sprite; give it a
    // square place.
    Image* icon = kit::MakeImage(parent, name, place, kPink);
    icon->sprite = Disc(kPink, place.size.x / 100);
    // These icons also lie on buttons, where they must let the tap through to the button below.
    icon->raycastTarget = false;
    return icon;
}

// The balance row at the top of a card: an icon and the number.
Text* BalanceRow(RectTransform* card, float y) {
    RectTransform* row = kit::Panel(card, "Balance", {.pos = {0, y}, .size = {220, 52}});
    StickerIcon(row, "Icon", {.pos = {-50, 0}, .size = {44, 44}});
    // The number starts as an empty text; the popup fills it in through the pointer returned here.
    return Value(row, "txtSticker", {.pos = {30, 0}, .size = {120, 48}}, 34);
}

// The ad badge on a button's corner.
RectTransform* AdBadge(UIButton* button, Vector2 at) {
    // The position counts from the button's centre, and the text is not localised, since Badge
    // leaves that off unless asked.
    return Badge(kit::RectOf(button), "imgAds", "AD", {.pos = at, .size = {54, 54}}, kRed, 22);
}

// The two offers of the out-of-time and skip popups: a rewarded ad and the
// sticker price; then the way out.
void StickerOffers(StickerOffer* popup, RectTransform* card, const std::string& adCaption,
                   const std::string& closeCaption) {
    using namespace kit;
    // The heights below suit the 620-unit card that both callers make. The title at 260 ends at
    // 228, and this row, 52 high, begins at 211, so a shorter card or a taller title needs these
    // numbers moved too.
    popup->txtSticker = BalanceRow(card, 185);
    popup->btnAds = GameButton(card, "btnAds", {.pos = {0, 60}, .size = {360, 100}}, kGreen, adCaption, 36);
    // The 360 x 100 button has its corner at {180, 50}. A disc of radius 27 centred at {165, 42}
    // therefore reaches 12 units past the right edge and 19 past the top.
    AdBadge(popup->btnAds.get(), {165, 42});
    // No caption is passed, which leaves the face free for the icon on the left and the price on
    // the right.
    popup->btnBuy = GameButton(card, "btnBuy", {.pos = {0, -70}, .size = {360, 100}}, kBlue);
    RectTransform* buy = RectOf(popup->btnBuy.get());
    StickerIcon(buy, "Icon", {.pos = {-50, 0}, .size = {56, 56}});
    popup->txtStickerBuy = Value(buy, "txtStickerBuy", {.pos = {35, 0}, .size = {160, 70}}, 44, Color::white());
    popup->btnClose = GameButton(card, "btnClose", {.pos = {0, -200}, .size = {240, 72}}, kGrey, closeCaption, 30);
}

// The title is this popup's own; StickerOffers fills in the balance, both offers and the close
// button through the StickerOffer base, so a change there also alters the skip popup.
void BuildOutOfTime(Popup_OutOfTime* popup) {
    RectTransform* card = PopupFrame(popup, {460, 620});
    Label(card, "Title", "Time's up!", {.pos = {0, 260}, .size = {420, 64}}, 46);
    StickerOffers(popup, card, "Revive", "No, thanks");
}

void BuildLose(Popup_Lose* popup) {
    using namespace kit;
    // The canvas is 960 high, from -480 to 480. With the shift of -5 below, this card covers -345
    // to 335, so there is little room to make it taller.
    RectTransform* card = PopupFrame(popup, {480, 680});
    // Between the banner's band and the HUD's top bar.
    card->SetAnchoredPosition({0, -5});
    Label(card, "Title", "You lose", {.pos = {0, 295}, .size = {420, 60}}, 46);
    popup->img = MakeImage(card, "img", {.pos = {0, 145}, .size = {340, 220}}, Color(0.88f, 0.88f, 0.9f));
    // The box is 340 x 220 whatever the picture's own proportions; this fits the picture inside it
    // instead of stretching it.
    popup->img->preserveAspect = true;
    Image* streak = MakeImage(card, "rectWinStreak", {.pos = {0, -15}, .size = {380, 46}}, kRed);
    // The sprite has the rectangle's proportions, 380 x 46 in hundredths, so the rounded corners
    // are not pulled out of shape.
    streak->sprite = Rounded(kRed, {3.8f, 0.46f});
    streak->raycastTarget = false;
    Label(RectOf(streak), "Text", "Win streak lost", kStretch, 28, Color::white());
    // The text is a child of the ribbon, so hiding or moving this one rectangle takes both along.
    popup->rectWinStreak = RectOf(streak);

    // The caption is left out because the popup writes this button's text itself, through
    // txtRevive below.
    popup->btnRevive = GameButton(card, "btnRevive", {.pos = {0, -115}, .size = {340, 96}}, kGreen);
    Image* revive = popup->btnRevive->gameObject()->GetComponent<Image>();
    // The popup and the button's image are given the same material, so a kShine value set through
    // popup->mat shows on the button. It starts at 0, before the image takes the material.
    popup->mat = eng::Material::Create("UI/Default");
    popup->mat->SetFloat(Popup_Lose::kShine, 0);
    revive->material = popup->mat;
    popup->txtRevive = Value(RectOf(revive), "txtRevive", kStretch, 46, Color::white());
    // Kept apart from the button so that the popup can reach the badge alone.
    popup->rectAds = AdBadge(popup->btnRevive.get(), {155, 40});

    // The two buttons share a row: this one spans -190 to -10 and the next 10 to 190, which leaves
    // a gap of 20 between them.
    popup->btnHome = GameButton(card, "btnHome", {.pos = {-100, -255}, .size = {180, 80}}, kBlue, "Home", 32);
    popup->btnRestart = GameButton(card, "btnRestart", {.pos = {100, -255}, .size = {180, 80}}, kOrange, "Retry", 32);
}

void BuildSkipLevel(Popup_SkipLevel* popup) {
    RectTransform* card = PopupFrame(popup, {460, 620});
    Label(card, "Title", "Skip level", {.pos = {0, 260}, .size = {420, 64}}, 46);
    StickerOffers(popup, card, "Skip", "Close");
}

void BuildAdBreak(Popup_AdBreak* popup) {
    using namespace kit;
    // The frame is laid out by hand because PopupFrame would add the hide animator. This popup
    // gets a CanvasGroup instead, on the root, so that its alpha covers the backdrop and the card
    // together.
    auto* rect = popup->gameObject()->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    popup->canvasGroup = popup->gameObject()->AddComponent<eng::CanvasGroup>();
    MakeImage(rect, "Dim", kStretch, kDim);
    RectTransform* card = RectOf(MakeImage(rect, "Card", {.pos = {0, 0}, .size = {460, 560}}, kPaper));
    Label(card, "Title", "Ad break", {.pos = {0, 230}, .size = {420, 64}}, 46);
    popup->txtSticker = BalanceRow(card, 165);

    // This panel and rectMoreReward below take up the same part of the card: -170 to 90 here, -220
    // to 100 there. Both are left active, so the popup must hide one of them through these two
    // fields for the other to read clearly.
    RectTransform* notice = Panel(card, "rectAdBreak", {.pos = {0, -40}, .size = {420, 260}});
    Image* clock = MakeImage(notice, "Icon", {.pos = {0, 40}, .size = {120, 120}}, kOrange);
    clock->sprite = Disc(kOrange, 1.2f);
    clock->raycastTarget = false;
    Label(notice, "Text", "An ad is coming up", {.pos = {0, -70}, .size = {420, 50}}, 30, kGrey);
    popup->rectAdBreak = notice;

    RectTransform* offer = Panel(card, "rectMoreReward", {.pos = {0, -60}, .size = {420, 320}});
    Label(offer, "Text", "A little gift for you", {.pos = {0, 110}, .size = {420, 50}}, 30, kGrey);
    // Both claim buttons go without a caption: each holds an icon and an amount that the popup
    // writes.
    popup->btnClaimX3 = GameButton(offer, "btnClaimX3", {.pos = {0, 10}, .size = {340, 100}}, kGreen);
    RectTransform* x3 = RectOf(popup->btnClaimX3.get());
    StickerIcon(x3, "Icon", {.pos = {-50, 0}, .size = {56, 56}});
    popup->txtClaimX3 = Value(x3, "txtClaimX3", {.pos = {35, 0}, .size = {140, 70}}, 44, Color::white());
    AdBadge(popup->btnClaimX3.get(), {155, 42});
    popup->btnClaim = GameButton(offer, "btnClaim", {.pos = {0, -110}, .size = {260, 84}}, kBlue);
    RectTransform* one = RectOf(popup->btnClaim.get());
    StickerIcon(one, "Icon", {.pos = {-45, 0}, .size = {48, 48}});
    popup->txtClaim = Value(one, "txtClaim", {.pos = {30, 0}, .size = {120, 60}}, 38, Color::white());
    popup->rectMoreReward = offer;
}

void BuildShopSticker(Popup_ShopSticker* popup) {
    using namespace kit;
    // As in the ad break, the frame is made by hand; here the popup gets neither an animator nor a
    // canvas group from the builder.
    auto* rect = popup->gameObject()->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    MakeImage(rect, "Dim", kStretch, kDim);
    RectTransform* card = RectOf(MakeImage(rect, "Card", {.pos = {0, 0}, .size = {460, 620}}, kPaper));
    Label(card, "Title", "Stickers", {.pos = {0, 255}, .size = {420, 64}}, 46);
    StickerIcon(card, "Icon", {.pos = {0, 120}, .size = {150, 150}});
    // A fixed text that no field of the popup points to, so it does not follow a change of the
    // reward elsewhere and has to be edited here.
    MakeText(card, "Amount", "40", {.pos = {0, 10}, .size = {200, 70}}, 56, kPink);
    Label(card, "Text", "One free ad a day", {.pos = {0, -45}, .size = {420, 44}}, 28, kGrey);
    popup->btnAds = GameButton(card, "btnAds", {.pos = {0, -135}, .size = {320, 96}}, kGreen, "Watch ad", 36);
    // Badge returns the rectangle, but the field wants the picture; both are components of one
    // object, so the image is found there.
    popup->imgAds = AdBadge(popup->btnAds.get(), {150, 40})->gameObject()->GetComponent<Image>();
    popup->btnClose = GameButton(card, "btnClose", {.pos = {0, -245}, .size = {220, 66}}, kGrey, "Close", 30);
}

}  // namespace

// PopupTemplate yields the popup component and the builder then fills that same object, adding its
// RectTransform first, because everything else is laid out inside it. A new popup of this group
// needs a builder above and a line here.
void BuildLevelPopups(DialogManager* popups) {
    using namespace kit;
    BuildOutOfTime(PopupTemplate<Popup_OutOfTime>(popups, "Popup_OutOfTime"));
    BuildLose(PopupTemplate<Popup_Lose>(popups, "Popup_Lose"));
    BuildSkipLevel(PopupTemplate<Popup_SkipLevel>(popups, "Popup_SkipLevel"));
    BuildAdBreak(PopupTemplate<Popup_AdBreak>(popups, "Popup_AdBreak"));
    BuildShopSticker(PopupTemplate<Popup_ShopSticker>(popups, "Popup_ShopSticker"));
}

}  // namespace boot
