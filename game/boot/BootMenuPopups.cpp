// The menu popups: pause, settings, hint and the rate prompt.
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/boot/BootLayout.h"
#include "game/core/DialogManager.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Popup_Setting.h"

namespace boot {

namespace {

using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Vector2;

// A panel drawn at `scale`, for content laid out in larger units than the
// popup canvas.
RectTransform* Scaled(RectTransform* parent, const char* name, float scale, Vector2 pos = {0, 0}) {
    // The size is zero because only the centre matters: children are placed from it, and their
    // offsets shrink with them. At a scale of 0.6 a child at {100, 0} lands 60 units to the right.
    RectTransform* panel = kit::Panel(parent, name, {.pos = pos, .size = {0, 0}});
    panel->transform()->SetLocalScale({scale, scale, 1});
    return panel;
}

// One switch row: the caption at the left, the track at the right with its
// knob, which the popup moves and repaints.
void SwitchRow(SoundSwitchPopup* popup, RectTransform* parent, const char* name, const char* caption, float y,
               float width, int captionSize, eng::Ref<UIButton>& button, eng::Ref<Image>& knob) {
    using namespace kit;
    // The row is split in halves around the parent's middle. With a width of 420 the caption
    // covers -210 to 0 and the track is centred at 105.
    Label(parent, std::string("Caption") + name, caption, {.pos = {-width / 4, y}, .size = {width / 2, 70}},
          captionSize);
    // The name is only the tail of the object names: "Music" gives CaptionMusic, btnMusic and
    // imgHandleMusic. The button and knob are references to the popup's own fields, filled here.
    button = GameButton(parent, std::string("btn") + name, {.pos = {width / 4, y}, .size = {220, 84}},
                        Color(0.88f, 0.86f, 0.82f));
    // The sprite is white so that the track's colour comes from the image's own tint, given just
    // above.
    button->gameObject()->GetComponent<Image>()->sprite = Rounded(Color::white(), {2.2f, 0.84f});
    Image* handle = MakeImage(RectOf(button.get()), std::string("imgHandle") + name,
                              {.pos = SoundSwitchPopup::kKnobOn, .size = {76, 76}});
    // The row is built as switched on: the first of the two sprites, with the knob at kKnobOn.
    // This reads the popup's sprites, so they have to be set by then.
    handle->sprite = popup->sprOnOffHandle[0];
    // The knob covers part of the track; a tap on it must still reach the button.
    handle->raycastTarget = false;
    knob = handle;
}

// The array decays to a pointer, so its length is not checked: the caller must give three heights,
// in the order music, sound, vibration.
void Switches(SoundSwitchPopup* popup, RectTransform* parent, const float y[3], float width, int captionSize) {
    // Set before the rows, which take the first sprite for their knobs. Index 0 is the green disc
    // for on, index 1 the grey one for off.
    popup->sprOnOffHandle = {Disc(kGreen, 0.76f), Disc(kGrey, 0.76f)};
    SwitchRow(popup, parent, "Music", "Music", y[0], width, captionSize, popup->btnMusic, popup->imgHandleMusic);
    SwitchRow(popup, parent, "Sound", "Sound", y[1], width, captionSize, popup->btnSound, popup->imgHandleSound);
    SwitchRow(popup, parent, "Vibration", "Vibration", y[2], width, captionSize, popup->btnVibration,
              popup->imgHandleVibration);
}

void BuildPause(Popup_Pause* pause) {
    using namespace kit;
    // Of the canvas's 960 units, -480 to 480, this card covers -335 to 365 once it is raised by 15
    // below.
    RectTransform* card = PopupFrame(pause, {460, 700});
    // High on the screen, clear of the bottom where the level's own controls
    // usually are, yet below the HUD's top bar.
    card->SetAnchoredPosition({0, 15});
    Label(card, "Title", "Pause", {.pos = {0, 300}, .size = {420, 70}}, 46);
    // The rows are 90 apart and a track is 84 high, so only 6 units are left between two tracks.
    const float rows[3] = {200, 110, 20};
    Switches(pause, card, rows, 420, 32);
    pause->btnNextLevel = GameButton(card, "btnNextLevel", {.pos = {0, -85}, .size = {340, 90}}, kBlue, "Skip level", 34);
    Badge(RectOf(pause->btnNextLevel.get()), "AD", "AD", {.pos = {160, 38}, .size = {54, 54}}, kRed, 22);
    pause->btnHome = GameButton(card, "btnHome", {.pos = {-95, -185}, .size = {170, 80}}, kOrange, "Home", 30);
    pause->btnRestart = GameButton(card, "btnRestart", {.pos = {95, -185}, .size = {170, 80}}, kOrange, "Replay", 30);
    pause->btnClose = GameButton(card, "btnClose", {.pos = {0, -285}, .size = {260, 84}}, kGreen, "Resume", 34);
}

// Laid out in the panel's own units (828 wide), drawn at 0.6.
void BuildSetting(Popup_Setting* setting) {
    using namespace kit;
    // PopupFrame does not fit here, since the card has to sit inside a scaled panel. The stretched
    // root, the animator and the backdrop are therefore made by hand, and the backdrop stays
    // outside the scaling so that it still fills the screen.
    auto* rect = setting->gameObject()->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    setting->anim = PopupAnimator(setting->gameObject());
    MakeImage(rect, "Dim", kStretch, kDim);
    // At 0.6 the 828 units come to about 497, inside the 540 of the popup canvas.
    RectTransform* scaled = Scaled(rect, "Scaled", 0.6f, {0, -78});
    Image* panel = MakeImage(scaled, "rectPopup", {.pos = Popup_Setting::kPanelPosition, .size = Popup_Setting::kPanelSize},
                             kPaper);
    RectTransform* card = RectOf(panel);
    setting->rectPopup = card;
    Label(card, "Title", "Settings", {.pos = {0, 350}, .size = {700, 100}}, 66);
    // The rows are 105 apart because the tracks are enlarged by 1.15 below: 84 becomes 96.6, which
    // still leaves about 8 units between them. The knobs are children and grow with their tracks.
    const float rows[3] = {235, 130, 25};
    Switches(setting, card, rows, 700, 50);
    for (UIButton* b : {setting->btnMusic.get(), setting->btnSound.get(), setting->btnVibration.get()})
        b->transform()->SetLocalScale({1.15f, 1.15f, 1});

    // Hidden by the popup when it starts.
    RectTransform* group = Panel(card, "rectBtn", {.pos = {0, -300}, .size = {700, 100}});
    GameButton(group, "btnRestore", {.pos = {0, 0}, .size = {500, 100}}, kGrey, "Restore purchases", 44);
    // Only the group is stored, not its button. It covers -350 to -250 and so overlaps both
    // btnRate, which ends at -295, and btnClose, which begins at -312; the three cannot be shown
    // together.
    setting->rectBtn = group;

    setting->btnRate = GameButton(card, "btnRate", {.pos = {0, -245}, .size = {460, 100}}, kOrange, "Rate us", 52);
    setting->btnClose = GameButton(card, "btnClose", {.pos = {0, -360}, .size = {340, 96}}, kGreen, "Close", 48);

    // The language box last, so its open list lies over the buttons below.
    Label(card, "CaptionLanguage", "Language", {.pos = {-175, -110}, .size = {350, 90}}, 50);
    // The pivot is the middle of the top edge, so the box grows downwards when the popup enlarges
    // it and its top stays at -56. The button's centre, 54 below that, comes to -110, level with
    // the caption.
    Image* box = MakeImage(card, "rectLanguage", {.pos = {175, -56}, .size = Popup_Setting::kLanguageClosed,
                                                  .pivot = {0.5f, 1}},
                           Color::white());
    RectTransform* language = RectOf(box);
    setting->rectLanguage = language;
    // Anchored to the top of the box, as is the list, so that neither shifts when the box changes
    // height.
    setting->btnLanguage = GameButton(language, "btnLanguage",
                                      {.pos = {0, -54}, .size = {380, 108}, .anchor = {0.5f, 1}}, kBlue);
    setting->txtLanguage = Value(RectOf(setting->btnLanguage.get()), "txtLanguage", kStretch, 46, Color::white());
    // Centred 224 below the box's top and 232 high, the list runs from 108 to 340 below it: it
    // begins right where the button ends, and the open box needs 340 to hold it.
    RectTransform* list = Panel(language, "rectLanguages", {.pos = {0, -224}, .size = {380, 232}, .anchor = {0.5f, 1}});
    setting->rectLanguages = list;
    // The picks lie at 77, 0 and -77, each 72 high, from top to bottom.
    for (int k = 0; k < 3; ++k) {
        UIButton* pick = GameButton(list, "btnLanguage" + std::to_string(k),
                                    {.pos = {0, 77.0f - 77 * k}, .size = {370, 72}}, Color(0.93f, 0.91f, 0.86f));
        // The button and its text are added in the same turn, so one index serves both lists.
        setting->btnLanguages.emplace_back(pick);
        setting->txtLanguages.emplace_back(Value(RectOf(pick), "txtLanguages" + std::to_string(k), kStretch, 40));
    }
    // The list starts hidden to match the closed size given to the box.
    list->gameObject()->SetActive(false);
}

// The picture is laid out at the hint records' scale (800 units wide),
// drawn at half size.
void BuildHint(Popup_Hint* hint) {
    using namespace kit;
    RectTransform* card = PopupFrame(hint, {480, 640});
    Label(card, "Title", "Hint", {.pos = {0, 275}, .size = {420, 64}}, 44);
    // At half size the 820-unit frame takes 410 of the card's 480. Raised by 20 it covers -185 to
    // 225, between the title, which ends at 243, and the button, which begins at -232.
    RectTransform* scaled = Scaled(card, "Scaled", 0.5f, {0, 20});
    // Made before the picture, which covers all but a rim of 10 units on each side, 5 as drawn.
    Image* frame = MakeImage(scaled, "imgBaseCol", {.size = {820, 820}}, kOrange);
    frame->raycastTarget = false;
    hint->imgBaseCol = frame;
    Image* picture = MakeImage(scaled, "imgBase", {.size = {800, 800}}, Color::white());
    picture->raycastTarget = false;
    hint->imgBase = picture;
    // The texts stack upwards: the first is lowest at -300, the others at -210 and -120. They are
    // children of the picture, so the half scale applies to them as well.
    for (int i = 0; i < 3; ++i)
        hint->txtHint.emplace_back(Value(RectOf(picture), "txtHint" + std::to_string(i),
                                         {.pos = {0, -300.0f + 90 * i}, .size = {700, 80}}, 36));
    hint->btnClose = GameButton(card, "btnClose", {.pos = {0, -270}, .size = {240, 76}}, kGreen, "OK", 34);
}

void BuildRate(Popup_Rate* rate) {
    using namespace kit;
    RectTransform* card = PopupFrame(rate, {470, 540});
    Label(card, "Title", "Rate us", {.pos = {0, 180}, .size = {420, 64}}, 44);
    Label(card, "Question", "Do you enjoy the game?", {.pos = {0, 110}, .size = {430, 50}}, 30, kGrey);
    rate->sprOnStar = Disc(kYellow, 0.76f);
    rate->sprOffStar = Disc(Color(0.82f, 0.8f, 0.78f), 0.76f);
    // The popup has five separate button fields; this table of their addresses lets one loop fill
    // them, with entry 0 for btnStar1.
    eng::Ref<UIButton>* buttons[5] = {&rate->btnStar1, &rate->btnStar2, &rate->btnStar3, &rate->btnStar4,
                                      &rate->btnStar5};
    for (int k = 0; k < 5; ++k) {
        // The centres run -168, -84, 0, 84, 168, with 8 units between stars. Object names count
        // from 1, while imgStars counts from 0.
        Image* star = MakeImage(card, "Star" + std::to_string(k + 1), {.pos = {-168.0f + 84 * k, 15}, .size = {76, 76}});
        star->sprite = rate->sprOnStar;  // five stars until the player taps
        // The picture and the button are components of one object, so imgStars[k] belongs to the
        // button in entry k.
        rate->imgStars.emplace_back(star);
        *buttons[k] = star->gameObject()->AddComponent<UIButton>();
    }
    rate->btnRate = GameButton(card, "btnRate", {.pos = {0, -90}, .size = {260, 86}}, kOrange, "OK", 38);
    rate->btnReview = GameButton(card, "btnReview", {.pos = {0, -170}, .size = {300, 56}}, kBlue, "Write a review", 26);
    rate->btnClose = GameButton(card, "btnClose", {.pos = {0, -235}, .size = {200, 56}}, kGrey, "Later", 26);
}

}  // namespace

// Each builder expects the popup component on an object of its own and adds the RectTransform
// there itself.
void BuildMenuPopups(DialogManager* popups) {
    BuildPause(kit::PopupTemplate<Popup_Pause>(popups, "Popup_Pause"));
    BuildSetting(kit::PopupTemplate<Popup_Setting>(popups, "Popup_Setting"));
    BuildHint(kit::PopupTemplate<Popup_Hint>(popups, "Popup_Hint"));
    BuildRate(kit::PopupTemplate<Popup_Rate>(popups, "Popup_Rate"));
}

}  // namespace boot
