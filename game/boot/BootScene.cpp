/*
 * Builds in code the objects the game starts with: the managers, the level HUD, the home screen,
 * the wipe transition, the splash and the popup templates. RegisterBootScene hands BuildBoot to
 * the scene registry, and BuildBoot creates the managers first, then the screens, then the popups.
 * Each Build function creates its widgets and stores references to them in the fields of a
 * controller component such as UIControl, UIMainMenu or Popup_Win, which is how those classes
 * reach what was built. The functions share no state beyond these components, but order inside
 * them matters: a parent comes before its children, and later siblings are drawn over earlier
 * ones.
 */
#include "game/boot/BootScene.h"
#include "game/boot/BootLayout.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Placeholder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/core/UIScrollRect.h"
#include "game/core/UITextLocalize.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/core/ScreenBands.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/Popup_OfferUnlockSPC.h"
#include "game/ui/Popup_Spin.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/Popup_UnlockAllLevelOnDay.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/UIMainMenu.h"

namespace {

using namespace boot;
using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::Vector2;

// ---- HUD ----

void BuildHud() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("UIControl", kHudOrder);
    RectTransform* root = Root(canvas);
    auto* hud = canvas->gameObject()->AddComponent<UIControl>();

    // The anchors run along the parent's top edge, so the x size is added to the parent's width
    // and 0 means full width. With the pivot at the top, the bar hangs down by kTopBar.
    Image* bar = MakeImage(root, "TopBar", {.pos = {0, 0}, .size = {0, ScreenBands::kTopBar}, .anchor = {0, 1}, .anchorMax = Vector2{1, 1},
                                            .pivot = {0.5f, 1}},
                           Color(0, 0, 0, 0.25f));
    RectTransform* top = RectOf(bar);
    // The button has an empty caption because its pause mark is a separate text child, stretched
    // over the whole button.
    hud->btnHome = GameButton(top, "btnHome", {.pos = {60, -55}, .size = {84, 84}, .anchor = {0, 1}}, kOrange, "");
    MakeText(RectOf(hud->btnHome.get()), "Icon", "II", kStretch, 40, Color::white());
    Image* clock = MakeImage(top, "Timer", {.pos = {0, -55}, .size = {210, 76}, .anchor = {0.5f, 1}}, Color(1, 1, 1, 0.9f));
    // The clock is display only, so it is kept out of touch handling.
    clock->raycastTarget = false;
    hud->txtTimePlay = Value(RectOf(clock), "txtTimePlay", kStretch, 46);
    hud->btnNextLevel =
        GameButton(top, "btnNextLevel", {.pos = {-70, -55}, .size = {120, 84}, .anchor = {1, 1}}, kBlue, "Skip", 30);

    RectTransform* lives = Panel(top, "rectLive", {.pos = {0, -135}, .size = {300, 44}, .anchor = {0.5f, 1}});
    hud->rectLive = lives;
    // Five hearts 60 apart, centred on the panel: x is -120, -60, 0, 60 and 120. At 40 wide they
    // reach 140 on either side, inside the panel's 150, so a sixth heart needs a new start or
    // pitch.
    for (int i = 0; i < 5; ++i) {
        Image* heart = MakeImage(lives, "Live" + std::to_string(i + 1), {.pos = {-120.0f + 60 * i, 0}, .size = {40, 40}},
                                 kRed);
        // The disc's size is the rect's size divided by 100, here 40 units to 0.4. The same ratio
        // holds for the other sized discs, so a resized icon needs its sprite size changed with
        // it.
        heart->sprite = Disc(kRed, 0.4f);
        hud->imgLives.emplace_back(heart);
    }

    // The bottom corner buttons rest on the banner's band, so a banner
    // never covers them.
    using namespace ScreenBands;
    const Vector2 corner{kCornerButtonWidth, kCornerButtonHeight};
    const Vector2 badgeAt{kBadgeInsetX, kBadgeInsetY};
    const Vector2 badgeSize{kBadgeWidth, kBadgeHeight};
    // Anchored to the bottom left corner with a positive inset; the add-time button mirrors it
    // from the bottom right corner with the same inset negated, so both stay at the edges on any
    // width.
    hud->btnHint = GameButton(root, "btnHint", {.pos = {kCornerButtonInset, kCornerButtonY}, .size = corner, .anchor = {0, 0}},
                              kYellow, "Hint", 26);
    hud->animHint = PulseAnimator(hud->btnHint.get());
    Image* badge = MakeImage(RectOf(hud->btnHint.get()), "imgAdsHint", {.pos = badgeAt, .size = badgeSize}, kRed);
    badge->raycastTarget = false;
    MakeText(RectOf(badge), "Text", "AD", kStretch, 22, Color::white());
    // The hint's badge goes into a field so that the HUD can reach it. The badge on the add-time
    // button stays a local and is simply part of that button.
    hud->imgAdsHint = badge;

    hud->btnAddTime = GameButton(root, "btnAddTime",
                                 {.pos = {-kCornerButtonInset, kCornerButtonY}, .size = corner, .anchor = {1, 0}}, kGreen,
                                 "Add time", 22);
    hud->animAddTime = PulseAnimator(hud->btnAddTime.get());
    Image* adBadge = MakeImage(RectOf(hud->btnAddTime.get()), "AdBadge", {.pos = badgeAt, .size = badgeSize}, kRed);
    adBadge->raycastTarget = false;
    MakeText(RectOf(adBadge), "Text", "AD", kStretch, 22, Color::white());

    // A diagnostic line for the developer: it takes its text but is never
    // drawn, so no stray number shows on the player's screen.
    hud->txtDebug = Value(root, "txtDebug", {.pos = {0, 24}, .size = {200, 30}, .anchor = {0.5f, 0}}, 22, kGrey);
    hud->txtDebug->gameObject()->SetActive(false);
}

// ---- popups ----
void BuildWin(Popup_Win* win) {
    using namespace kit;
    // Children are placed from the card's middle, so y runs from -368 to 368. The title's top edge
    // is at 358 and the bottom buttons end at -360, which leaves almost no room for another row.
    RectTransform* card = PopupFrame(win, {500, 736});
    // Between the banner's band and the HUD's top bar, with a banner shown
    // or not.
    card->SetAnchoredPosition({0, -6});
    Label(card, "Title", "Level complete!", {.pos = {0, 330}, .size = {460, 56}}, 40);

    Image* stickerIcon = MakeImage(card, "rectStickerTarget", {.pos = {-50, 272}, .size = {44, 44}}, kPink);
    stickerIcon->sprite = Disc(kPink, 0.44f);
    // The icon's own rect is the target handed to the popup, so moving the icon moves the target
    // with it.
    win->rectStickerTarget = RectOf(stickerIcon);
    win->txtSticker = Value(card, "txtSticker", {.pos = {30, 272}, .size = {120, 46}}, 34);

    win->img = MakeImage(card, "img", {.pos = {0, 130}, .size = {220, 180}}, Color(0.85f, 0.85f, 0.85f));
    win->img->preserveAspect = true;
    // Index 0 is the lit look and index 1 the grey one. The list has to be filled before the loop
    // below, which gives each star the lit sprite to start with.
    win->sprOnOff = {Disc(kYellow), Disc(kGrey)};
    // The middle star sits 8 units higher than its neighbours, which gives the row a slight arch.
    const Vector2 stars[3] = {{-95, -14}, {0, -6}, {95, -14}};
    for (int i = 0; i < 3; ++i) {
        Image* star = MakeImage(card, "Star" + std::to_string(i + 1), {.pos = stars[i], .size = {76, 76}});
        star->sprite = win->sprOnOff[0];
        win->imgStar.emplace_back(star);
    }
    // The three looks differ only in colour. The icon starts with the first, so the list must be
    // filled before the sprite is assigned.
    win->sprWinStreaks = {Disc(kOrange, 0.6f), Disc(kRed, 0.6f), Disc(kPink, 0.6f)};
    Image* streak = MakeImage(card, "imgWinStreak", {.pos = {180, 262}, .size = {60, 60}});
    streak->sprite = win->sprWinStreaks[0];
    Label(RectOf(streak), "Text", "Win streak", {.pos = {0, -44}, .size = {136, 28}}, 22);
    win->imgWinStreak = streak;

    // The wheel: the needle sweeps the multiplier strip; the button below
    // grants what it points at for a rewarded ad.
    RectTransform* gacha = Panel(card, "rectGacha", {.pos = {0, -140}, .size = {540, 200}});
    win->rectGacha = gacha;
    // The strip keeps the needle's own units (x from -275 to 275) and is
    // drawn smaller, so that it stays inside the card's sides.
    constexpr float kStripScale = 0.84f;
    RectTransform* strip = Panel(gacha, "Strip", {.size = {550, 200}});
    // 550 units at 0.84 come to 462, which leaves 19 on each side of the 500-wide card. Segments
    // and needle are both children of the strip, so they shrink together and their x values stay
    // comparable.
    strip->transform()->SetLocalScale({kStripScale, kStripScale, 1});
    struct Segment {
        float from, to;
        const char* text;
        Color color;
    };
    // The ranges join without gaps from -275 to 275 and mirror each other round the x5 in the
    // middle. They only draw the strip: nothing here passes them to Popup_Win, so whatever turns a
    // needle position into a multiplier there has to agree with these edges.
    const Segment segments[] = {{-275, -200, "x2", kBlue},  {-200, -135, "x3", kGreen}, {-135, -55, "x4", kOrange},
                                {-55, 55, "x5", kRed},      {55, 135, "x4", kOrange},   {135, 200, "x3", kGreen},
                                {200, 275, "x2", kBlue}};
    for (const Segment& s : segments) {
        // Each part is centred between its edges: the left x3 runs from -200 to -135, so it sits
        // at -167.5 and is 65 wide. The names repeat, as x2, x3 and x4 occur twice, so a segment
        // can't be told from its twin by name.
        Image* part = MakeImage(strip, std::string("Segment") + s.text,
                                {.pos = {(s.from + s.to) / 2, Popup_Win::kNeedleY}, .size = {s.to - s.from, 52}}, s.color);
        MakeText(RectOf(part), "Text", s.text, kStretch, 30, Color::white());
    }
    // Made after the segments so that it is drawn over them. It starts at the popup's own
    // kNeedleFrom, in the strip's unscaled units.
    Image* needle = MakeImage(strip, "rectMoveGacha",
                              {.pos = {Popup_Win::kNeedleFrom, Popup_Win::kNeedleY}, .size = {12, 76}}, kInk);
    needle->raycastTarget = false;
    win->rectMoveGacha = RectOf(needle);
    // No caption is passed, because the button carries two texts of its own, placed 17 above and
    // 17 below its middle: a fixed caption and the amount that the popup fills in.
    win->btnGacha = GameButton(gacha, "btnGacha", {.pos = {0, -30}, .size = {320, 80}}, kGreen);
    RectTransform* gachaButton = RectOf(win->btnGacha.get());
    win->imgBtnGacha.emplace_back(gachaButton->gameObject()->GetComponent<Image>());
    Label(gachaButton, "Caption", "Watch ad", {.pos = {0, 17}, .size = {300, 34}}, 26, Color::white());
    win->txtGacha = Value(gachaButton, "txtGacha", {.pos = {0, -17}, .size = {300, 40}}, 32, Color::white());

    // The rows are packed closely: the gacha button ends at -140 - 30 - 40 = -210, this one spans
    // -214 to -290, and the row below starts at -296. Making one taller means moving the others.
    win->btnNextLevel = GameButton(card, "btnNextLevel", {.pos = {0, -252}, .size = {300, 76}}, kOrange, "Next", 40);
    win->btnHome = GameButton(card, "btnHome", {.pos = {-110, -328}, .size = {190, 64}}, kBlue, "Home", 30);
    win->btnRestart = GameButton(card, "btnRestart", {.pos = {110, -328}, .size = {190, 64}}, kBlue, "Replay", 30);

    // The flying stickers, drawn above the rest of the card.
    eng::Ref<RectTransform>* icons[3] = {&win->rectSticker1, &win->rectSticker2, &win->rectSticker3};
    // The array holds pointers to the three separate fields, so one loop can create the icons and
    // fill each field in turn.
    for (int i = 0; i < 3; ++i) {
        Image* icon = MakeImage(card, "rectSticker" + std::to_string(i + 1), {.size = {48, 48}}, kPink);
        icon->sprite = Disc(kPink, 0.48f);
        // The icons lie over the card, so they must not take touches meant for the buttons
        // beneath.
        icon->raycastTarget = false;
        // Zero scale hides the icon while its object stays active; it appears once something
        // scales it up.
        icon->transform()->SetLocalScale({0, 0, 1});
        *icons[i] = RectOf(icon);
    }
}

// Lays out a progress bar with three stages on it. Each stage has an icon and a reward text;
// stages 2 and 3 also get a done mark and a number, and only their icons are kept in fields, so
// the popup has nothing to switch on the first stage except its text.
void BuildWinStreak(Popup_WinStreak* streak) {
    using namespace kit;
    RectTransform* card = PopupFrame(streak, {470, 520});
    Label(card, "Title", "Win streak", {.pos = {0, 200}, .size = {420, 70}}, 44);
    Image* barBack = MakeImage(card, "Bar", {.pos = {0, 70}, .size = {380, 34}}, Color(0.85f, 0.82f, 0.75f));
    Image* fill = MakeImage(RectOf(barBack), "imgProgressValue", kStretch, kOrange);
    // Progress is shown by the fill amount, which cuts the image from the side, so the rect keeps
    // the full width of the bar behind it.
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    streak->imgProgressValue = fill;

    // Index 0 is the green look, index 1 the grey one; the icons below start with the green.
    streak->sprIconOnOff = {Disc(kGreen, 0.6f), Disc(kGrey, 0.6f)};
    // The stages sit at a third, two thirds and the end of the bar.
    const float stageX[3] = {-190 + 380 * 0.33f, -190 + 380 * 0.66f, 190};
    eng::Ref<Text>* slots[3] = {&streak->txtSlot1, &streak->txtSlot2, &streak->txtSlot3};
    // The bar runs from -190 to 190, so the stages land at -190 + 125.4 = -64.6, at -190 + 250.8 =
    // 60.8 and at 190. If the bar's width changes, the 380 and 190 in stageX have to follow.
    for (int i = 0; i < 3; ++i) {
        Image* icon = MakeImage(card, "imgIcon" + std::to_string(i + 1), {.pos = {stageX[i], 70}, .size = {60, 60}});
        icon->sprite = streak->sprIconOnOff[0];
        *slots[i] = Value(card, "txtSlot" + std::to_string(i + 1), {.pos = {stageX[i], 10}, .size = {110, 44}}, 32);
        if (i == 1) streak->imgIcon2 = icon;
        if (i == 2) streak->imgIcon3 = icon;
    }
    // Stages count from 1 here while stageX counts from 0, hence the index stage - 1: stage 2 is
    // placed at stageX[1] = 60.8.
    for (int stage = 2; stage <= 3; ++stage) {
        const float x = stageX[stage - 1];
        // A 30-wide white dot at the same point as the 60-wide stage icon. The icons come from the
        // loop above, so the dot is drawn on top of its icon.
        Image* done = MakeImage(card, "rectDoneProgress" + std::to_string(stage), {.pos = {x, 70}, .size = {30, 30}},
                                Color::white());
        done->sprite = Disc(Color::white(), 0.3f);
        Text* info = MakeText(card, "rectInfoProgress" + std::to_string(stage), std::to_string(stage),
                              {.pos = {x, -30}, .size = {80, 30}}, 22, kGrey);
        if (stage == 2) {
            streak->rectDoneProgress2 = RectOf(done);
            streak->rectInfoProgress2 = RectOf(info);
        } else {
            streak->rectDoneProgress3 = RectOf(done);
            streak->rectInfoProgress3 = RectOf(info);
        }
    }
    streak->btnClaim = GameButton(card, "btnClaim", {.pos = {0, -170}, .size = {260, 86}}, kGreen, "Claim", 38);
}

// ---- home screen ----
// Laid out on a 1080 x 1920 reference, the size its list rows are made for.

// The parts every level cell has, on a card of `card` size: the thumbnail,
// the number badge, the star row and its empty twin, the lock overlay.
template <class Cell>
Cell* CellCard(RectTransform* parent, const std::string& name, const kit::Place& place, Vector2 thumb) {
    using namespace kit;
    // Cell must offer the fields filled below, among them btnOnClick, imgThumb, txtLevel,
    // rectStars, rectLock and rectUnlock; a type without one of them fails to compile. The lock
    // icons and the notice badge are left to the callers, because they differ between the kinds of
    // cell.
    Image* card = MakeImage(parent, name, place, Color::white());
    card->sprite = Rounded(kCard, place.size / 100);
    RectTransform* rect = RectOf(card);
    auto* cell = rect->gameObject()->AddComponent<Cell>();
    // The button shares its object with the card image, so the whole card can be pressed and not
    // just the play mark.
    cell->btnOnClick = rect->gameObject()->AddComponent<UIButton>();

    // Offsets count from the card's middle, so this is its upper edge. A 380-high card with a
    // 240-high thumbnail has its edge at 190 and the picture at 190 - 20 - 120 = 50, which spans
    // 170 down to -70.
    const float top = place.size.y / 2;
    Image* picture = MakeImage(rect, "imgThumb", {.pos = {0, top - 20 - thumb.y / 2}, .size = thumb},
                               Color(0.9f, 0.9f, 0.92f));
    picture->raycastTarget = false;
    cell->imgThumb = picture;

    // The badge overlaps the picture's upper left corner and is made after it so that it stays in
    // front. On a 470 by 380 card its middle is at x -235 + 60 = -175, y 190 - 55 = 135.
    Image* number = MakeImage(rect, "Number", {.pos = {-place.size.x / 2 + 60, top - 55}, .size = {96, 96}}, kOrange);
    number->sprite = Disc(kOrange, 0.96f);
    number->raycastTarget = false;
    cell->txtLevel = Value(RectOf(number), "txtLevel", kStretch, 46, Color::white());

    const float starsY = -place.size.y / 2 + 50;
    // Both rows fill the same place, and the empty one is made second. If both are shown it covers
    // the lit stars, so the cell has to hide it for them to be seen.
    cell->rectStar = Panel(rect, "rectStar", {.pos = {0, starsY}, .size = {260, 70}});
    cell->rectNonStar = Panel(rect, "rectNonStar", {.pos = {0, starsY}, .size = {260, 70}});
    for (int k = 0; k < 3; ++k) {
        const Vector2 at{-85.0f + 85 * k, 0};
        Image* lit = MakeImage(cell->rectStar.get(), "Star" + std::to_string(k + 1), {.pos = at, .size = {66, 66}});
        lit->sprite = Disc(kYellow, 0.66f);
        lit->raycastTarget = false;
        // Only the lit stars are collected, so the cell can switch them one by one; the empty
        // twins are shown or hidden together through rectNonStar.
        cell->rectStars.emplace_back(RectOf(lit));
        Image* empty = MakeImage(cell->rectNonStar.get(), "Empty" + std::to_string(k + 1), {.pos = at, .size = {66, 66}});
        empty->sprite = Disc(Color(0.82f, 0.8f, 0.78f), 0.66f);
        empty->raycastTarget = false;
    }

    // Open: a play mark on the picture. Locked: the picture shaded, with the
    // lock (or the ad icon) on it.
    const kit::Place onPicture{.pos = {0, top - 20 - thumb.y / 2}, .size = thumb};
    cell->rectUnlock = Panel(rect, "rectUnlock", onPicture);
    // The mark's middle is 75 in from the picture's right side and 65 up from its bottom. With a
    // 430 by 240 thumbnail that is (140, -55), which leaves 10 units at the right and sits flush
    // with the bottom.
    Badge(cell->rectUnlock.get(), "Play", "Play", {.pos = {thumb.x / 2 - 75, -thumb.y / 2 + 65}, .size = {130, 130}},
          kGreen, kHomeReadable, true);
    Image* shade = MakeImage(rect, "rectLock", onPicture, kShade);
    // The overlay takes no touches, so a press on a locked picture still goes to the card's
    // button.
    shade->raycastTarget = false;
    cell->rectLock = RectOf(shade);
    return cell;
}

// Makes one of the two ordinary cells of a list row. At 470 wide and placed at -245 and 245, the
// pair covers -480 to -10 and 10 to 480, the same 960 units as the special cell.
TaskLevel* NumberedCell(RectTransform* parent, const std::string& name, Vector2 pos) {
    using namespace kit;
    auto* cell = CellCard<TaskLevel>(parent, name, {.pos = pos, .size = {470, 380}}, {430, 240});
    cell->rectTransform = RectOf(cell);
    RectTransform* lock = cell->rectLock.get();
    // Both marks are children of the lock overlay, so hiding the overlay hides them too. They
    // share the same spot, and the ad mark starts hidden so that they don't overlap.
    cell->rectIconLock = Badge(lock, "rectIconLock", "Locked", {.pos = {0, 0}, .size = {180, 180}}, kGrey, kHomeReadable, true);
    cell->rectIconAds = Badge(lock, "rectIconAds", "AD", {.pos = {0, 0}, .size = {150, 150}}, kRed, 48);
    cell->rectIconAds->gameObject()->SetActive(false);
    // Attached to the cell rather than to the lock overlay, so the badge doesn't depend on whether
    // the level is locked.
    cell->rectNoti = Badge(RectOf(cell), "rectNoti", "NEW", {.pos = {170, 145}, .size = {124, 124}}, kRed, kHomeReadable);
    return cell;
}

// Makes the wide cell that takes up a whole list row. Where a numbered cell has lock and ad marks,
// this one shows a star count on its lock overlay.
TaskLevelSPC* SpecialCell(RectTransform* parent) {
    using namespace kit;
    auto* cell = CellCard<TaskLevelSPC>(parent, "rectSPC", {.pos = {0, 0}, .size = {960, 380}}, {920, 240});
    cell->rectTransform = RectOf(cell);
    Label(RectOf(cell), "Title", "Special", {.pos = {330, -140}, .size = {240, 56}}, kHomeReadable, kPink);
    // The stars a locked special level needs.
    RectTransform* need = Panel(cell->rectLock.get(), "Needed", {.pos = {0, 0}, .size = {300, 130}});
    Image* star = MakeImage(need, "Star", {.pos = {-70, 0}, .size = {110, 110}});
    star->sprite = Disc(kYellow, 1.1f);
    star->raycastTarget = false;
    cell->txtStar = Value(need, "txtStar", {.pos = {60, 0}, .size = {160, 110}}, 64, Color::white());
    cell->rectNoti = Badge(RectOf(cell), "rectNoti", "NEW", {.pos = {415, 145}, .size = {124, 124}}, kRed, kHomeReadable);
    // The badge starts hidden, so the cell's logic has to switch it on.
    cell->rectNoti->gameObject()->SetActive(false);
    return cell;
}

// The fixed cells of a category page, three a row, for the levels of the
// list that have a scene: eight fit between the tabs and the bottom bar.
constexpr Vector2 kCategoryCell{340, 340};
// The pitch leaves gaps of 15 across and 30 down between the 340-wide cells. Three columns at
// -355, 0 and 355 reach 525 on either side, inside the 1080-wide page.
constexpr Vector2 kCategoryPitch{355, 370};
constexpr float kCategoryTopRow = 385;
// Creates a cell for each listed number whose scene exists and appends it to the vector without
// clearing it first. The prefix chooses which scenes are looked up, while the two flags are only
// copied to the cell, so prefix and flags must describe the same kind of level.
void CategoryPage(RectTransform* page, std::vector<eng::Ref<TaskLevelOrder>>& cells, const char* prefix,
                  const std::vector<int>& numbers, bool special, bool decor) {
    using namespace kit;
    int placed = 0;
    for (int number : numbers) {
        // A skipped number doesn't raise the placed count, so later cells move up and the grid has
        // no holes.
        if (!Popup_LoadScene::HasScene(prefix, number)) continue;
        // The divisions are done on integers before the cast, which gives whole columns and rows.
        // The fifth cell has placed = 4: column 4 % 3 - 1 = 0 and row 4 / 3 = 1, so it goes to x
        // 0, y 385 - 370 = 15.
        const Vector2 pos{kCategoryPitch.x * static_cast<float>(placed % 3 - 1),
                          kCategoryTopRow - kCategoryPitch.y * static_cast<float>(placed / 3)};
        auto* cell = CellCard<TaskLevelOrder>(page, std::string("Cell") + std::to_string(number),
                                              {.pos = pos, .size = kCategoryCell}, {300, 190});
        // The lists hold scene numbers counted from 1, while the cell's index counts from 0:
        // number 11 becomes index 10.
        cell->IndexLevel = number - 1;
        cell->IsSPC = special;
        cell->IsDecor = decor;
        RectTransform* lock = cell->rectLock.get();
        cell->rectIconLock = Badge(lock, "rectIconLock", "Locked", {.size = {180, 180}}, kGrey, kHomeReadable, true);
        cell->rectIconAds = Badge(lock, "rectIconAds", "AD", {.size = {150, 150}}, kRed, 48);
        cell->rectIconAds->gameObject()->SetActive(false);
        cells.emplace_back(cell);
        ++placed;
    }
    // Reached for an empty list and also when none of its numbers has a scene, so the page is not
    // left blank.
    if (placed == 0) Label(page, "Soon", "Coming soon", {.pos = {0, 300}, .size = {800, 90}}, 54, kGrey);
}

// Creates one category tab, returns its button and passes its image back through the reference, so
// the home screen can change the tab's look separately from its click handling.
UIButton* TabButton(RectTransform* parent, const std::string& name, const std::string& caption, float x,
                    eng::Ref<Image>& image) {
    UIButton* button = GameButton(parent, name, {.pos = {x, 0}, .size = {330, 110}}, kOrange, caption, 44);
    Image* look = button->gameObject()->GetComponent<Image>();
    // The sprite is white, so the image's own colour shows unaltered and recolouring the image is
    // enough to change the tab. Its size is the 330 by 110 button divided by 100.
    look->sprite = Rounded(Color::white(), {3.3f, 1.1f});
    image = look;
    return button;
}

// Builds the home canvas with two views below one top bar: the scrolling level list, shown at
// first, and the category pages, hidden at first. The top bar and the settings button are children
// of the root and not of a view, so they stay when the views are switched.
void BuildHome() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("UIMainMenu", kHomeOrder);
    // The sizes below are written for 1080 by 1920, so the reference is changed before anything is
    // laid out, and the canvas is refreshed straight after.
    if (auto* scaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>()) scaler->referenceResolution = {1080, 1920};
    canvas->Refresh();
    RectTransform* root = Root(canvas);
    auto* home = canvas->gameObject()->AddComponent<UIMainMenu>();
    MakeImage(root, "Background", kStretch, kSky);

    constexpr float kTop = 250;  // the top bar's height
    // The bottom bar rests on the banner's band (twice the level canvas's
    // units here) and holds the settings, the music-mix shortcut and the
    // jump to the newest level; the list and the pages end above it, so
    // nothing of them slides under the banner or under those buttons.
    constexpr float kBottom = 2 * ScreenBands::kBannerBand + kHomeBottomBar;

    // The list view.
    RectTransform* center = Panel(root, "rectCenter", kStretch);
    home->rectCenter = center;
    // With the anchors at the parent's corners, the size is a difference from the parent: the
    // height loses both bars and the centre moves by half their difference. If kBottom were 300,
    // the height would shrink by 550 and the centre rise by 25, which puts the top edge 250 down
    // and the bottom edge 300 up.
    Image* view = MakeImage(center, "uiScroll",
                            {.pos = {0, (kBottom - kTop) / 2}, .size = {0, -kTop - kBottom}, .anchor = {0, 0},
                             .anchorMax = Vector2{1, 1}},
                            Color(1, 1, 1, 0));
    // Clips the rows to the view, so that they don't show over the bars while scrolling.
    view->gameObject()->AddComponent<eng::RectMask2D>();
    auto* scroll = view->gameObject()->AddComponent<UIScrollRect>();
    scroll->horizontal = false;
    scroll->scrollSensitivity = 60;
    home->uiScroll = scroll;
    // Anchored and pivoted at the top, so a change of height extends the content downwards and
    // leaves the first row where it is. The width follows the view.
    RectTransform* content = Panel(RectOf(view), "rectContent",
                                   {.pos = {0, 0}, .size = {0, 1000}, .anchor = {0, 1}, .anchorMax = Vector2{1, 1},
                                    .pivot = {0.5f, 1}});
    scroll->content = content;
    scroll->viewport = RectOf(view);
    home->rectContent = content;
    // The number of rows is fixed by the pool, whatever the number of levels. Row i sits i pitches
    // below the first, and since y grows upwards the pitch is subtracted.
    for (int i = 0; i < UIMainMenu::kPoolRows; ++i) {
        RectTransform* rowRect = Panel(content, "Row" + std::to_string(i),
                                       {.pos = {0, UIMainMenu::kFirstRowY - UIMainMenu::kPitch * static_cast<float>(i)},
                                        .size = {1000, 380}, .anchor = {0.5f, 1}});
        auto* row = rowRect->gameObject()->AddComponent<TaskMainMenu>();
        row->rect = rowRect;
        // The special cell lies over the same area as the two numbered cells, so a row can show
        // either it or the pair, but not both at once.
        row->rectSPC = SpecialCell(rowRect);
        row->rectLV1 = NumberedCell(rowRect, "rectLV1", {-245, 0});
        row->rectLV2 = NumberedCell(rowRect, "rectLV2", {245, 0});
        home->taskMainMenus.emplace_back(row);
    }
    UIButton* moveTop = GameButton(center, "rectMoveTop",
                                   {.pos = {-150, kHomeBottomBarY}, .size = {240, 130}, .anchor = {1, 0}}, kBlue,
                                   "Newest level", kHomeReadable);
    moveTop->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {2.4f, 1.2f});
    // The handler keeps a plain pointer to home. That holds because home sits on the canvas object
    // above this button, so the two go away together; the other handlers here rely on the same
    // thing.
    moveTop->SetUpEvent([home] { home->OnMoveTop(); });
    home->rectMoveTop = RectOf(moveTop);
    // The button starts invisible through its zero scale and not by being inactive, so it has to
    // be scaled up to appear.
    home->rectMoveTop->transform()->SetLocalScale({0, 0, 1});

    // The category view.
    RectTransform* classify = Panel(root, "rectClassify",
                                    {.pos = {0, -kTop / 2}, .size = {0, -kTop}, .anchor = {0, 0},
                                     .anchorMax = Vector2{1, 1}});
    home->rectClassify = classify;
    // The tabs' middle is 90 below the view's top and they are 110 high, so they end at 145, the
    // value kTabs uses below. Moving or resizing them means changing kTabs as well.
    RectTransform* tabs = Panel(classify, "Tabs", {.pos = {0, -90}, .size = {1040, 110}, .anchor = {0.5f, 1}});
    home->btnKitchen = TabButton(tabs, "btnKitchen", "Kitchen", -350, home->imgKitchen);
    home->btnOrganize = TabButton(tabs, "btnOrganize", "Organize", 0, home->imgOrganize);
    home->btnDecorLife = TabButton(tabs, "btnDecorLife", "Decor life", 350, home->imgDecorLife);
    // The pages fill the view from below the tabs down to the bottom bar.
    constexpr float kView = 1920 - kTop, kTabs = 145;
    // The page is centred between the tabs and the bottom bar. If kBottom were 300, the page would
    // be 1670 - 145 - 300 = 1225 high and centred at 77.5, running from 690 to -535 in a view of
    // 835 each way. The size is fixed, so these edges are exact at the 1920 reference height.
    const Place pagePlace{.pos = {0, (kBottom - kTabs) / 2}, .size = {1080, kView - kTabs - kBottom}};
    // The three pages occupy the same place and all are left active here, so the home screen has
    // to show one and hide the others.
    home->rectKitchen = Panel(classify, "rectKitchen", pagePlace);
    home->rectOrganize = Panel(classify, "rectOrganize", pagePlace);
    home->rectDecorLife = Panel(classify, "rectDecorLife", pagePlace);
    CategoryPage(home->rectKitchen.get(), home->taskLevelOrderKitchen, "Level", {11, 15, 21, 35, 165, 168, 194, 196},
                 false, false);
    // The cells follow the order of the list, not the size of the numbers, so 88 and 148 come last
    // on this page.
    CategoryPage(home->rectOrganize.get(), home->taskLevelOrderOrganize, "Level", {3, 108, 131, 138, 191, 192, 88, 148},
                 false, false);
    // Decor scenes are numbered from 1, and those of the eight that don't exist are skipped by
    // CategoryPage.
    std::vector<int> decor;
    for (int n = 1; n <= 8; ++n) decor.push_back(n);
    CategoryPage(home->rectDecorLife.get(), home->taskLevelOrderDecorLife, "Decor", decor, false, true);
    // Hidden once its pages are built, which matches the top bar below, where the button to the
    // categories shows and the one back to the list doesn't.
    classify->gameObject()->SetActive(false);

    // The top bar: the balances, the spin and the view switch.
    Image* bar = MakeImage(root, "UITopHome", {.pos = {0, 0}, .size = {0, kTop}, .anchor = {0, 1},
                                               .anchorMax = Vector2{1, 1}, .pivot = {0.5f, 1}},
                           kOrange);
    RectTransform* top = RectOf(bar);
    Image* starPill = MakeImage(top, "Stars", {.pos = {190, -80}, .size = {300, 100}, .anchor = {0, 1}}, Color::white());
    starPill->sprite = Rounded(Color::white(), {3, 1});
    Image* starIcon = MakeImage(RectOf(starPill), "Icon", {.pos = {-100, 0}, .size = {80, 80}});
    starIcon->sprite = Disc(kYellow, 0.8f);
    home->txtStar = Value(RectOf(starPill), "txtStar", {.pos = {40, 0}, .size = {200, 90}}, 54);
    Image* stickerPill = MakeImage(top, "Stickers", {.pos = {190, -190}, .size = {300, 90}, .anchor = {0, 1}},
                                   Color::white());
    stickerPill->sprite = Rounded(Color::white(), {3, 0.9f});
    Image* stickerIcon = MakeImage(RectOf(stickerPill), "Icon", {.pos = {-100, 0}, .size = {70, 70}});
    stickerIcon->sprite = Disc(kPink, 0.7f);
    home->txtSticker = Value(RectOf(stickerPill), "txtSticker", {.pos = {40, 0}, .size = {200, 80}}, 46);
    // The pill reaches 150 from its middle, so this button sits centred on its right end, half
    // over the edge.
    UIButton* moreStickers = GameButton(RectOf(stickerPill), "btnSticker", {.pos = {150, 0}, .size = {70, 70}}, kGreen, "");
    moreStickers->gameObject()->GetComponent<Image>()->sprite = Disc(kGreen, 0.7f);
    MakeText(RectOf(moreStickers), "Icon", "+", kStretch, 50, Color::white());
    moreStickers->SetUpEvent([home] { home->OnSticker(); });

    UIButton* spin = GameButton(top, "btnSpin", {.pos = {-390, -125}, .size = {190, 170}, .anchor = {1, 1}}, kPink,
                                "Spin", 44);
    spin->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {1.9f, 1.7f});
    spin->SetUpEvent([home] { home->OnSpine(); });
    home->rectNoticeSpine = Badge(RectOf(spin), "rectNoticeSpine", "!", {.pos = {80, 70}, .size = {56, 56}}, kRed, kHomeReadable);

    UIButton* themes = GameButton(top, "btnClassify", {.pos = {-150, -125}, .size = {230, 170}, .anchor = {1, 1}},
                                  kBlue, "Themes", 44);
    themes->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {2.3f, 1.7f});
    home->btnClassify = themes;
    home->rectNoticeMode = Badge(RectOf(themes), "rectNoticeMode", "!", {.pos = {100, 70}, .size = {56, 56}}, kRed, kHomeReadable);
    // Same place and size as the themes button: the two are halves of one switch, and only the one
    // leading to the other view should be active.
    UIButton* list = GameButton(top, "btnHome", {.pos = {-150, -125}, .size = {230, 170}, .anchor = {1, 1}}, kGreen,
                                "Levels", 44);
    list->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {2.3f, 1.7f});
    home->btnHome = list;
    list->gameObject()->SetActive(false);

    // The day pass, between the balances and the middle of the bar; the
    // settings at the left of the bottom bar.
    UIButton* unlock = GameButton(top, "btnUnlock", {.pos = {480, -125}, .size = {190, 170}, .anchor = {0, 1}}, kGreen,
                                  "Unlock all", kHomeReadable);
    unlock->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {1.9f, 1.7f});
    unlock->SetUpEvent([home] { home->OnUnlock(); });
    home->rectNoticeUnlock = Badge(RectOf(unlock), "rectNoticeUnlock", "!", {.pos = {70, 70}, .size = {56, 56}}, kRed, kHomeReadable);
    UIButton* settings = GameButton(root, "btnSetting", {.pos = {150, kHomeBottomBarY}, .size = {240, 130}, .anchor = {0, 0}},
                                    kBlue, "Settings", kHomeReadable);
    settings->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {2.4f, 1.3f});
    settings->SetUpEvent([home] { home->OnSetting(); });
}

// ---- home popups (popup canvas, 540 x 960) ----

void BuildOfferUnlock(OfferUnlockBase* offer, Popup_OfferUnlock* numbered) {
    using namespace kit;
    // Serves two popups. The shared parts go through offer; numbered is either null or the same
    // popup seen as its own type, and only then are the description, the second choice and the
    // unlock button built.
    RectTransform* card = PopupFrame(offer, {470, 680});
    Label(card, "Title", "Locked", {.pos = {0, 270}, .size = {420, 60}}, 40);
    RectTransform* heading = Panel(card, "Heading", {.pos = {0, 215}, .size = {300, 50}});
    Label(heading, "Level", "Level", {.pos = {-40, 0}, .size = {160, 50}}, 34, kGrey);
    offer->txtLevel = Value(heading, "txtLevel", {.pos = {70, 0}, .size = {100, 50}}, 40, kOrange);
    offer->img = MakeImage(card, "img", {.pos = {0, 60}, .size = {380, 230}}, Color(0.88f, 0.88f, 0.9f));
    // The ad offer is grouped in one panel so that it can be exchanged as a whole for rectFollow1,
    // which takes the same place.
    RectTransform* follow0 = Panel(card, "rectFollow0", {.pos = {0, -150}, .size = {420, 220}});
    offer->btnPlay = GameButton(follow0, "btnPlay", {.pos = {0, -10}, .size = {320, 90}}, kGreen, "Watch ad", 34);
    Badge(RectOf(offer->btnPlay.get()), "AD", "AD", {.pos = {150, 40}, .size = {50, 50}}, kRed, 22);
    if (numbered) {
        numbered->txtDescription = Value(follow0, "txtDescription", {.pos = {0, 80}, .size = {420, 50}}, 26, kInk);
        numbered->rectFollow0 = follow0;
        RectTransform* follow1 = Panel(card, "rectFollow1", {.pos = {0, -150}, .size = {420, 220}});
        numbered->btnPlay1 = GameButton(follow1, "btnPlay1", {.pos = {0, 30}, .size = {360, 120}}, kGreen, "Play", 46);
        Badge(RectOf(numbered->btnPlay1.get()), "AD", "AD", {.pos = {170, 55}, .size = {56, 56}}, kRed, 24);
        numbered->rectFollow1 = follow1;
        // Both choices overlap, so the popup opens with the first and has to swap them itself.
        follow1->gameObject()->SetActive(false);
    }
    // Made on the card and not inside a choice panel, so it stays whichever choice is shown. Its
    // top edge at -238 + 28 = -210 lies 5 units below the watch button, which ends at -150 - 10 -
    // 45 = -205.
    if (numbered)
        numbered->btnUnlock =
            GameButton(card, "btnUnlock", {.pos = {0, -238}, .size = {320, 56}}, kBlue, "Unlock all levels", 26);
    offer->btnClose = GameButton(card, "btnClose", {.pos = {0, -300}, .size = {220, 56}}, kGrey, "No, thanks", 26);
}

// Builds the card for a locked special level. It has no ad button, unlike the card from
// BuildOfferUnlock: it shows the number of stars needed, and the one thing to press is Close.
void BuildOfferUnlockSPC(Popup_OfferUnlockSPC* offer) {
    using namespace kit;
    RectTransform* card = PopupFrame(offer, {470, 600});
    Label(card, "Title", "Special", {.pos = {0, 250}, .size = {420, 60}}, 40, kPink);
    RectTransform* heading = Panel(card, "Heading", {.pos = {0, 195}, .size = {300, 50}});
    Label(heading, "Level", "Level", {.pos = {-40, 0}, .size = {160, 50}}, 34, kGrey);
    offer->txtLevel = Value(heading, "txtLevel", {.pos = {70, 0}, .size = {100, 50}}, 40, kOrange);
    offer->img = MakeImage(card, "img", {.pos = {0, 50}, .size = {420, 210}}, Color(0.88f, 0.88f, 0.9f));
    Label(card, "Needed", "Stars needed", {.pos = {0, -100}, .size = {420, 44}}, 28, kGrey);
    RectTransform* need = Panel(card, "Stars", {.pos = {0, -160}, .size = {260, 80}});
    Image* star = MakeImage(need, "Star", {.pos = {-55, 0}, .size = {70, 70}});
    star->sprite = Disc(kYellow, 0.7f);
    offer->txtStar = Value(need, "txtStar", {.pos = {40, 0}, .size = {120, 70}}, 46);
    offer->btnClose = GameButton(card, "btnClose", {.pos = {0, -250}, .size = {220, 66}}, kGrey, "Close", 28);
}

// Builds the day pass card: a fixed text, a running count and two buttons side by side. Each
// button is stored twice, as a button for its clicks and as a rect for its placement.
void BuildUnlockAllLevelOnDay(Popup_UnlockAllLevelOnDay* pass) {
    using namespace kit;
    RectTransform* card = PopupFrame(pass, {520, 640});
    Label(card, "Title", "Unlock all levels", {.pos = {0, 260}, .size = {480, 64}}, 42);
    Image* lock = MakeImage(card, "Icon", {.pos = {0, 120}, .size = {150, 150}}, kGreen);
    lock->sprite = Disc(kGreen, 1.5f);
    // The 3 is part of the fixed text, while the running count is shown in txtCount. A change to
    // the number of ads has to be made in this sentence too.
    Label(card, "Description", "Watch 3 ads to open every level today", {.pos = {0, -20}, .size = {460, 80}}, 30);
    pass->txtCount = Value(card, "txtCount", {.pos = {0, -110}, .size = {200, 60}}, 44, kOrange);
    pass->btnAds = GameButton(card, "rectAds", {.pos = {173, -265}, .size = {170, 80}}, kGreen, "Watch ad", 28);
    Badge(RectOf(pass->btnAds.get()), "AD", "AD", {.pos = {75, 36}, .size = {44, 44}}, kRed, 22);
    pass->rectAds = RectOf(pass->btnAds.get());
    // The position comes from a constant of the popup class, so the builder and the popup share
    // one definition of the place beside the ad button.
    pass->btnSkip = GameButton(card, "rectSkip", {.pos = Popup_UnlockAllLevelOnDay::kSkipBeside, .size = {170, 80}},
                               kGrey, "Close", 28);
    pass->rectSkip = RectOf(pass->btnSkip.get());
}

// Builds the daily wheel. It makes its own full-screen rect, dim layer and card instead of calling
// PopupFrame, and fills the angles list that tells the popup how far to turn the wheel for each
// sector.
void BuildSpin(Popup_Spin* spin) {
    using namespace kit;
    auto* rect = spin->gameObject()->AddComponent<RectTransform>();
    // Anchors at opposite corners with no extra size make the popup cover its whole parent, so the
    // dim layer stretched over it does too.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    MakeImage(rect, "Dim", kStretch, kDim);
    // Drawn a little smaller and higher, clear of the banner along the bottom.
    RectTransform* card = RectOf(MakeImage(rect, "Card", {.pos = {0, 30}, .size = {500, 820}}, kPaper));
    // At 0.92 the 820-high card is drawn about 754 high. Centred at 30, it ends near -347, which
    // leaves some 133 units free below it on a 960-high canvas.
    card->transform()->SetLocalScale({0.92f, 0.92f, 1});
    Label(card, "Title", "Daily spin", {.pos = {0, 360}, .size = {440, 64}}, 44);

    Image* balanceIcon = MakeImage(card, "rectStickerTarget", {.pos = {-50, 300}, .size = {44, 44}}, kPink);
    balanceIcon->sprite = Disc(kPink, 0.44f);
    spin->rectStickerTarget = RectOf(balanceIcon);
    spin->txtSticker = Value(card, "txtSticker", {.pos = {30, 300}, .size = {120, 48}}, 34);
    spin->btnSticker = GameButton(card, "btnSticker", {.pos = {120, 300}, .size = {52, 52}}, kGreen, "");
    spin->btnSticker->gameObject()->GetComponent<Image>()->sprite = Disc(kGreen, 0.52f);
    MakeText(RectOf(spin->btnSticker.get()), "Icon", "+", kStretch, 40, Color::white());

    // Sector k sits 45 k degrees round from the top; the wheel angle that
    // brings it under the pointer turns it back by as much.
    Image* wheel = MakeImage(card, "rectWheel", {.pos = {0, 60}, .size = {380, 380}}, kOrange);
    wheel->sprite = Disc(kOrange, 3.8f);
    wheel->raycastTarget = false;
    spin->rectWheel = RectOf(wheel);
    const Color sectorColors[4] = {kBlue, kGreen, kPink, kRed};
    for (int k = 0; k < 8; ++k) {
        // Degrees to radians for the sine and cosine below. Positive angles turn anticlockwise,
        // hence the minus on the sine: sector 2 is at 90 degrees and lands at (-130, 0), left of
        // the middle.
        const float a = 45.0f * static_cast<float>(k) * 3.14159265f / 180;
        const Vector2 at{-std::sin(a) * 130, std::cos(a) * 130};
        // At radius 130 the middles of neighbours are about 99.5 apart, so discs of 96 just fail
        // to touch, and they reach 178 of the wheel's 190. The four colours repeat, so opposite
        // sectors match.
        Image* sector = MakeImage(RectOf(wheel), "Sector" + std::to_string(k), {.pos = at, .size = {96, 96}},
                                  sectorColors[k % 4]);
        sector->sprite = Disc(sectorColors[k % 4], 0.96f);
        sector->raycastTarget = false;
        // Turns the sector along with its place on the wheel, so its number stands upright when it
        // has been brought to the top.
        sector->transform()->SetLocalEulerAngles({0, 0, 45.0f * static_cast<float>(k)});
        // The number comes from the popup's own RewardOf, so the wheel shows what that function
        // gives for the same index. Sectors 3 and 7 use the smaller type.
        MakeText(RectOf(sector), "Text", std::to_string(Popup_Spin::RewardOf(k)), kStretch, k % 4 == 3 ? 26 : 34,
                 Color::white());
        // Entry k belongs to sector k, so the loop order matters. Sector 1 gives 360 - 45 = 315
        // and sector 7 gives 45; the remainder turns the 360 of sector 0 into 0.
        spin->angles.push_back((360 - 45 * k) % 360);
    }
    // A child of the card and not of the wheel, so it stays still while the wheel turns. Its tip
    // at 262 - 28 = 234 reaches 16 units over the wheel's upper edge at 250.
    Image* pointer = MakeImage(card, "Pointer", {.pos = {0, 262}, .size = {36, 56}}, kInk);
    pointer->raycastTarget = false;

    spin->btnSpin = GameButton(card, "btnSpin", {.pos = {0, -215}, .size = {300, 96}}, kGreen, "Spin", 40);
    spin->imgBtn = spin->btnSpin->gameObject()->GetComponent<Image>();
    Image* ad = MakeImage(RectOf(spin->btnSpin.get()), "imgAds", {.pos = {135, 42}, .size = {56, 56}}, kRed);
    ad->sprite = Disc(kRed, 0.56f);
    ad->raycastTarget = false;
    MakeText(RectOf(ad), "Text", "AD", kStretch, 26, Color::white());
    spin->imgAds = ad;
    RectTransform* today = Panel(card, "Today", {.pos = {0, -290}, .size = {400, 44}});
    Label(today, "Caption", "Free spins today", {.pos = {-50, 0}, .size = {300, 44}}, 26, kGrey);
    spin->txtProcess = Value(today, "txtProcess", {.pos = {140, 0}, .size = {100, 44}}, 30);
    spin->btnClose = GameButton(card, "btnClose", {.pos = {0, -365}, .size = {220, 66}}, kGrey, "Close", 30);

    // Made last so that the flying stickers pass in front of the wheel and the buttons; like those
    // of the win popup, they start at zero scale.
    eng::Ref<RectTransform>* icons[3] = {&spin->rectSticker1, &spin->rectSticker2, &spin->rectSticker3};
    for (int i = 0; i < 3; ++i) {
        Image* icon = MakeImage(card, "rectSticker" + std::to_string(i + 1), {.size = {48, 48}}, kPink);
        icon->sprite = Disc(kPink, 0.48f);
        icon->raycastTarget = false;
        icon->transform()->SetLocalScale({0, 0, 1});
        *icons[i] = RectOf(icon);
    }
}

// ---- transition and splash ----

void BuildTransition() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("Popup_LoadScene", kWipeOrder);
    auto* load = canvas->gameObject()->AddComponent<Popup_LoadScene>();
    load->mat = eng::Material::Create("Effects/Wipe");
    load->cols = {kOrange, kBlue, kGreen, kPink};
    Image* wipe = MakeImage(Root(canvas), "Wipe", kStretch);
    // The image is given the popup's own material rather than a second one made from the same
    // path. The material therefore has to be created before this line.
    wipe->material = load->mat;
}

// Builds the loading screen on its own canvas: a background, a logo and a bar whose filled image
// is handed to Popup_Splash, which moves the progress.
void BuildSplash() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("Popup_Splash", kSplashOrder);
    RectTransform* root = Root(canvas);
    auto* splash = canvas->gameObject()->AddComponent<Popup_Splash>();
    MakeImage(root, "Background", kStretch, kYellow);
    Image* logo = MakeImage(root, "Logo", {.pos = {0, 120}, .size = {260, 260}}, kOrange);
    logo->sprite = Disc(kOrange, 2.6f);
    MakeText(RectOf(logo), "Title", "Veltra", kStretch, 56, Color::white());
    Label(root, "Loading", "Loading", {.pos = {0, -250}, .size = {400, 50}}, 34);
    Image* back = MakeImage(root, "Bar", {.pos = {0, -310}, .size = {400, 30}}, Color(1, 1, 1, 0.7f));
    Image* fill = MakeImage(RectOf(back), "imgProcess", kStretch, kOrange);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    // Starts the bar empty, so it doesn't show as full before the first progress is set.
    fill->SetFillAmount(0);
    splash->imgProcess = fill;
}

// Runs when the boot scene is built and creates everything in a fixed order: the managers with
// their counts, the screens, and last the popups, which need the registry and its canvas. The
// scene argument is not used.
void BuildBoot(eng::Scene&) {
    using namespace kit;
    Make("GameControl").Keep().Add<GameControl>();
    // A full-screen ad holds the level in play while it covers the screen.
    LevelHold::FollowFullScreenAds();
    auto* levels = Make("LevelManager").Keep().Add<LevelManager>();
    // The level road covers the levels that have a scene.
    levels->CountMaxLevel = Popup_LoadScene::HighestRegisteredNumber("Level");
    // These counts are read from the registered scenes once, here, so the level scenes have to be
    // registered before the boot scene is built. The special count also sets how many star
    // thresholds the loop below adds.
    levels->CountMaxLevelSPC = Popup_LoadScene::HighestRegisteredNumber("SPCLV");
    levels->CountMaxLevelDecor = Popup_LoadScene::HighestRegisteredNumber("Decor");
    // Special level k opens at 15 k stars: the first at once, each later one
    // after about half the stars of the ten levels before it.
    for (int k = 0; k < levels->CountMaxLevelSPC; ++k) levels->numberStarLevelSPCs.push_back(15 * k);
    // Its first frame starts the SDK, and the SDK's call back boots the game.
    Make("GameManager").Keep().Add<GameManager>()->bootOnStart = true;
    Make("LocalizeManager").Keep().Add<LocalizeManager>();
    auto soundObject = Make("SoundManager").Keep();
    auto* sound = soundObject.Add<SoundManager>();
    // Four separate sources on one object, so a click, an effect, a looping sound and the music
    // can each play without cutting another off.
    sound->sourceSound = Channel("Fx", soundObject);
    sound->sourceSoundLoop = Channel("Loop", soundObject);
    sound->soundClickButton = Channel("Click", soundObject);
    sound->sourceMusic = Channel("Music", soundObject);
    sound->UseClipTable();
    // Each screen gets a canvas with its own order constant, and that decides which lies in front,
    // so these four calls could change places without changing what is seen on top.
    BuildHud();
    BuildHome();
    BuildTransition();
    BuildSplash();

    DialogManager* popups = PopupRegistry();
    eng::Canvas* popupCanvas = KeptCanvas("PopupCanvas", kPopupOrder);
    // The registry gets its canvas and the parent for its dialogs before the templates are made.
    popups->canvas = popupCanvas;
    popups->dialogParent = Root(popupCanvas)->transform();
    // PopupTemplate takes the registry and a name and returns the popup's component, still without
    // its widgets; the Build function then adds them and fills its fields. The other templates
    // below follow the same two steps.
    BuildWin(PopupTemplate<Popup_Win>(popups, "Popup_Win"));
    BuildWinStreak(PopupTemplate<Popup_WinStreak>(popups, "Popup_WinStreak"));
    BuildLevelPopups(popups);
    BuildMenuPopups(popups);
    BuildMusicMix(popups);
    auto* offer = PopupTemplate<Popup_OfferUnlock>(popups, "Popup_OfferUnlock");
    // The same popup is passed twice, once as the shared base and once as its own type, which
    // switches on the extra parts. The decor popup below passes null and gets the shared parts
    // only.
    BuildOfferUnlock(offer, offer);
    BuildOfferUnlock(PopupTemplate<Popup_OfferUnlockDecor>(popups, "Popup_OfferUnlockDecor"), nullptr);
    BuildSpin(PopupTemplate<Popup_Spin>(popups, "Popup_Spin"));
    BuildOfferUnlockSPC(PopupTemplate<Popup_OfferUnlockSPC>(popups, "Popup_OfferUnlockSPC"));
    BuildUnlockAllLevelOnDay(PopupTemplate<Popup_UnlockAllLevelOnDay>(popups, "Popup_UnlockAllLevelOnDay"));
}

}  // namespace

// Stores the builder under the boot scene's name without running it, so this must be called before
// that scene is asked for.
void RegisterBootScene() { SceneRegistry::Register(kBootSceneName, SceneKind::Boot, BuildBoot); }
