#include "game/boot/BootScene.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Placeholder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/LocalizeManager.h"
#include "game/core/SoundManager.h"
#include "game/core/UIButton.h"
#include "game/core/UITextLocalize.h"
#include "game/kit/LevelKit.h"
#include "game/levels/SceneRegistry.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_SkipLevel.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"
#include "game/ui/UIMainMenu.h"

namespace {

using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::Vector2;

// Canvas orders, bottom to top.
constexpr int kHudOrder = 5;
constexpr int kPopupOrder = 20;
constexpr int kWipeOrder = 50;
constexpr int kSplashOrder = 60;

constexpr float kHideClip = 0.25f;  // the popups' hide animation

const Color kInk(0.16f, 0.13f, 0.2f);
const Color kPaper(0.99f, 0.96f, 0.89f);
const Color kDim(0, 0, 0, 0.6f);
const Color kOrange = Color::FromBytes(255, 150, 50);
const Color kBlue = Color::FromBytes(70, 140, 230);
const Color kGreen = Color::FromBytes(70, 185, 95);
const Color kYellow = Color::FromBytes(255, 205, 60);
const Color kRed = Color::FromBytes(230, 70, 70);
const Color kPink = Color::FromBytes(240, 110, 170);
const Color kGrey(0.62f, 0.62f, 0.62f);

eng::AudioSource* Channel(const char* name, eng::GameObject* parent) {
    auto* source = kit::Make(name, parent).Add<eng::AudioSource>();
    source->playOnAwake = false;
    return source;
}

eng::SpritePtr Disc(Color color, float size = 0.9f) {
    return eng::Placeholder::MakeSprite("", {size, size}, eng::PlaceholderShape::Circle, color);
}

// A text shown in the player's language (its English text is the key).
Text* Label(RectTransform* parent, std::string name, std::string english, const kit::Place& place, int size,
            Color color = kInk) {
    Text* text = kit::MakeText(parent, std::move(name), std::move(english), place, size, color);
    text->gameObject()->AddComponent<UITextLocalize>();
    return text;
}
// A number or other text that the code writes.
Text* Value(RectTransform* parent, std::string name, const kit::Place& place, int size, Color color = kInk) {
    return kit::MakeText(parent, std::move(name), "", place, size, color);
}

// The game's button: an image that takes the pointer, with a caption.
UIButton* GameButton(RectTransform* parent, std::string name, const kit::Place& place, Color color,
                     const std::string& caption = "", int captionSize = 32) {
    Image* image = kit::MakeImage(parent, std::move(name), place, color);
    if (!caption.empty()) Label(kit::RectOf(image), "Caption", caption, kit::kStretch, captionSize, Color::white());
    return image->gameObject()->AddComponent<UIButton>();
}

// A button animator whose "action" clip (trigger "Action") punches it.
eng::Animator* PulseAnimator(eng::Component* button) {
    auto* anim = button->gameObject()->AddComponent<eng::Animator>();
    anim->AddState("idle", 1.0f, true);
    eng::Transform* t = button->transform();
    anim->AddState("action", 0.4f).AddEvent(0, [t] { eng::Tween::PunchScale(*t, {0.2f, 0.2f, 0}, 0.4f, 6); }).Then("idle");
    anim->AddAnyStateTransition("action").Trigger(UIControl::kPulseTrigger);
    return anim;
}

// A screen-sized canvas of the boot, kept across loads.
eng::Canvas* KeptCanvas(const char* name, int order) {
    eng::Canvas* canvas = kit::MakeCanvas(name, {.sortingOrder = order, .scaleWithScreen = true});
    eng::DontDestroyOnLoad(canvas->gameObject());
    return canvas;
}

// ---- HUD ----

void BuildHud() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("UIControl", kHudOrder);
    RectTransform* root = Root(canvas);
    auto* hud = canvas->gameObject()->AddComponent<UIControl>();

    Image* bar = MakeImage(root, "TopBar", {.pos = {0, 0}, .size = {0, 110}, .anchor = {0, 1}, .anchorMax = Vector2{1, 1},
                                            .pivot = {0.5f, 1}},
                           Color(0, 0, 0, 0.25f));
    RectTransform* top = RectOf(bar);
    hud->btnHome = GameButton(top, "btnHome", {.pos = {60, -55}, .size = {84, 84}, .anchor = {0, 1}}, kOrange, "");
    MakeText(RectOf(hud->btnHome.get()), "Icon", "II", kStretch, 40, Color::white());
    Image* clock = MakeImage(top, "Timer", {.pos = {0, -55}, .size = {210, 76}, .anchor = {0.5f, 1}}, Color(1, 1, 1, 0.9f));
    clock->raycastTarget = false;
    hud->txtTimePlay = Value(RectOf(clock), "txtTimePlay", kStretch, 46);
    hud->btnNextLevel =
        GameButton(top, "btnNextLevel", {.pos = {-70, -55}, .size = {120, 84}, .anchor = {1, 1}}, kBlue, "Skip", 30);

    RectTransform* lives = Panel(top, "rectLive", {.pos = {0, -135}, .size = {300, 44}, .anchor = {0.5f, 1}});
    hud->rectLive = lives;
    for (int i = 0; i < 5; ++i) {
        Image* heart = MakeImage(lives, "Live" + std::to_string(i + 1), {.pos = {-120.0f + 60 * i, 0}, .size = {40, 40}},
                                 kRed);
        heart->sprite = Disc(kRed, 0.4f);
        hud->imgLives.emplace_back(heart);
    }

    hud->btnHint = GameButton(root, "btnHint", {.pos = {95, 90}, .size = {150, 104}, .anchor = {0, 0}}, kYellow,
                              "Hint", 34);
    hud->animHint = PulseAnimator(hud->btnHint.get());
    Image* badge = MakeImage(RectOf(hud->btnHint.get()), "imgAdsHint", {.pos = {60, 44}, .size = {58, 34}}, kRed);
    badge->raycastTarget = false;
    MakeText(RectOf(badge), "Text", "AD", kStretch, 22, Color::white());
    hud->imgAdsHint = badge;

    hud->btnAddTime = GameButton(root, "btnAddTime", {.pos = {-95, 90}, .size = {150, 104}, .anchor = {1, 0}}, kGreen,
                                 "Add time", 30);
    hud->animAddTime = PulseAnimator(hud->btnAddTime.get());
    Image* adBadge = MakeImage(RectOf(hud->btnAddTime.get()), "AdBadge", {.pos = {60, 44}, .size = {58, 34}}, kRed);
    adBadge->raycastTarget = false;
    MakeText(RectOf(adBadge), "Text", "AD", kStretch, 22, Color::white());

    hud->txtDebug = Value(root, "txtDebug", {.pos = {0, 24}, .size = {200, 30}, .anchor = {0.5f, 0}}, 16, kGrey);
}

// ---- popups ----

// The animator of a popup: resting in "idle"; the trigger "OnHide" plays
// "hide", whose end calls OnBackPressed.
eng::Animator* PopupAnimator(eng::GameObject* popup) {
    auto* anim = popup->AddComponent<eng::Animator>();
    anim->AddState(PopupCycle::kIdle, 1.0f, true);
    anim->AddState("hide", kHideClip).AddEvent(kHideClip, "OnBackPressed");
    anim->AddAnyStateTransition("hide").Trigger(PopupCycle::kHideTrigger);
    return anim;
}

// The template's rectangle, filling the popup canvas, with the dimmed
// backdrop and a centred card of that size. Returns the card.
RectTransform* PopupFrame(PopupCycle* popup, Vector2 card) {
    using namespace kit;
    auto* rect = popup->gameObject()->AddComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    popup->anim = PopupAnimator(popup->gameObject());
    MakeImage(rect, "Dim", kStretch, kDim);
    return RectOf(MakeImage(rect, "Card", {.pos = {0, 0}, .size = card}, kPaper));
}

void BuildWin(Popup_Win* win) {
    using namespace kit;
    RectTransform* card = PopupFrame(win, {500, 860});
    Label(card, "Title", "Level complete!", {.pos = {0, 380}, .size = {460, 70}}, 44);

    Image* stickerIcon = MakeImage(card, "rectStickerTarget", {.pos = {-50, 315}, .size = {48, 48}}, kPink);
    stickerIcon->sprite = Disc(kPink, 0.48f);
    win->rectStickerTarget = RectOf(stickerIcon);
    win->txtSticker = Value(card, "txtSticker", {.pos = {30, 315}, .size = {120, 50}}, 36);

    win->img = MakeImage(card, "img", {.pos = {0, 135}, .size = {280, 270}}, Color(0.85f, 0.85f, 0.85f));
    win->sprOnOff = {Disc(kYellow), Disc(kGrey)};
    const Vector2 stars[3] = {{-105, -20}, {0, -5}, {105, -20}};
    for (int i = 0; i < 3; ++i) {
        Image* star = MakeImage(card, "Star" + std::to_string(i + 1), {.pos = stars[i], .size = {90, 90}});
        star->sprite = win->sprOnOff[0];
        win->imgStar.emplace_back(star);
    }
    win->sprWinStreaks = {Disc(kOrange, 0.8f), Disc(kRed, 0.8f), Disc(kPink, 0.8f)};
    Image* streak = MakeImage(card, "imgWinStreak", {.pos = {200, 300}, .size = {70, 70}});
    streak->sprite = win->sprWinStreaks[0];
    Label(RectOf(streak), "Text", "Win streak", {.pos = {0, -48}, .size = {120, 24}}, 18);
    win->imgWinStreak = streak;

    // The wheel: the needle sweeps the multiplier strip; the button below
    // grants what it points at for a rewarded ad.
    RectTransform* gacha = Panel(card, "rectGacha", {.pos = {0, -150}, .size = {540, 200}});
    win->rectGacha = gacha;
    struct Segment {
        float from, to;
        const char* text;
        Color color;
    };
    const Segment segments[] = {{-275, -200, "x2", kBlue},  {-200, -135, "x3", kGreen}, {-135, -55, "x4", kOrange},
                                {-55, 55, "x5", kRed},      {55, 135, "x4", kOrange},   {135, 200, "x3", kGreen},
                                {200, 275, "x2", kBlue}};
    for (const Segment& s : segments) {
        Image* part = MakeImage(gacha, std::string("Segment") + s.text,
                                {.pos = {(s.from + s.to) / 2, Popup_Win::kNeedleY}, .size = {s.to - s.from, 52}}, s.color);
        MakeText(RectOf(part), "Text", s.text, kStretch, 26, Color::white());
    }
    Image* needle = MakeImage(gacha, "rectMoveGacha",
                              {.pos = {Popup_Win::kNeedleFrom, Popup_Win::kNeedleY}, .size = {12, 76}}, kInk);
    needle->raycastTarget = false;
    win->rectMoveGacha = RectOf(needle);
    win->btnGacha = GameButton(gacha, "btnGacha", {.pos = {0, -25}, .size = {320, 86}}, kGreen);
    RectTransform* gachaButton = RectOf(win->btnGacha.get());
    win->imgBtnGacha.emplace_back(gachaButton->gameObject()->GetComponent<Image>());
    Label(gachaButton, "Caption", "Watch ad", {.pos = {0, 18}, .size = {300, 36}}, 26, Color::white());
    win->txtGacha = Value(gachaButton, "txtGacha", {.pos = {0, -18}, .size = {300, 40}}, 34, Color::white());

    win->btnNextLevel = GameButton(card, "btnNextLevel", {.pos = {0, -300}, .size = {320, 90}}, kOrange, "Next", 40);
    win->btnHome = GameButton(card, "btnHome", {.pos = {-120, -385}, .size = {200, 70}}, kBlue, "Home", 30);
    win->btnRestart = GameButton(card, "btnRestart", {.pos = {120, -385}, .size = {200, 70}}, kBlue, "Replay", 30);

    // The flying stickers, drawn above the rest of the card.
    eng::Ref<RectTransform>* icons[3] = {&win->rectSticker1, &win->rectSticker2, &win->rectSticker3};
    for (int i = 0; i < 3; ++i) {
        Image* icon = MakeImage(card, "rectSticker" + std::to_string(i + 1), {.size = {48, 48}}, kPink);
        icon->sprite = Disc(kPink, 0.48f);
        icon->raycastTarget = false;
        icon->transform()->SetLocalScale({0, 0, 1});
        *icons[i] = RectOf(icon);
    }
}

void BuildWinStreak(Popup_WinStreak* streak) {
    using namespace kit;
    RectTransform* card = PopupFrame(streak, {470, 520});
    Label(card, "Title", "Win streak", {.pos = {0, 200}, .size = {420, 70}}, 44);
    Image* barBack = MakeImage(card, "Bar", {.pos = {0, 70}, .size = {380, 34}}, Color(0.85f, 0.82f, 0.75f));
    Image* fill = MakeImage(RectOf(barBack), "imgProgressValue", kStretch, kOrange);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    streak->imgProgressValue = fill;

    streak->sprIconOnOff = {Disc(kGreen, 0.6f), Disc(kGrey, 0.6f)};
    // The stages sit at a third, two thirds and the end of the bar.
    const float stageX[3] = {-190 + 380 * 0.33f, -190 + 380 * 0.66f, 190};
    eng::Ref<Text>* slots[3] = {&streak->txtSlot1, &streak->txtSlot2, &streak->txtSlot3};
    for (int i = 0; i < 3; ++i) {
        Image* icon = MakeImage(card, "imgIcon" + std::to_string(i + 1), {.pos = {stageX[i], 70}, .size = {60, 60}});
        icon->sprite = streak->sprIconOnOff[0];
        *slots[i] = Value(card, "txtSlot" + std::to_string(i + 1), {.pos = {stageX[i], 10}, .size = {110, 44}}, 32);
        if (i == 1) streak->imgIcon2 = icon;
        if (i == 2) streak->imgIcon3 = icon;
    }
    for (int stage = 2; stage <= 3; ++stage) {
        const float x = stageX[stage - 1];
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

// The popups played over a level whose own screens are still to come: a
// title and a close button.
void BuildPlayPopup(PlayPopup* popup, const std::string& title) {
    using namespace kit;
    RectTransform* card = PopupFrame(popup, {440, 360});
    Label(card, "Title", title, {.pos = {0, 100}, .size = {400, 70}}, 44);
    popup->btnClose = GameButton(card, "btnClose", {.pos = {0, -90}, .size = {240, 84}}, kOrange, "Close", 34);
}

// ---- transition and splash ----

void BuildTransition() {
    using namespace kit;
    eng::Canvas* canvas = KeptCanvas("Popup_LoadScene", kWipeOrder);
    auto* load = canvas->gameObject()->AddComponent<Popup_LoadScene>();
    load->mat = eng::Material::Create("Effects/Wipe");
    load->cols = {kOrange, kBlue, kGreen, kPink};
    Image* wipe = MakeImage(Root(canvas), "Wipe", kStretch);
    wipe->material = load->mat;
}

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
    fill->SetFillAmount(0);
    splash->imgProcess = fill;
}

void BuildBoot(eng::Scene&) {
    using namespace kit;
    Make("GameControl").Keep().Add<GameControl>();
    auto* levels = Make("LevelManager").Keep().Add<LevelManager>();
    // The level road covers the levels that have a scene.
    levels->CountMaxLevel = Popup_LoadScene::HighestRegisteredNumber("Level");
    levels->CountMaxLevelSPC = Popup_LoadScene::HighestRegisteredNumber("SPCLV");
    levels->CountMaxLevelDecor = Popup_LoadScene::HighestRegisteredNumber("Decor");
    // Its first frame starts the SDK, and the SDK's call back boots the game.
    Make("GameManager").Keep().Add<GameManager>()->bootOnStart = true;
    Make("LocalizeManager").Keep().Add<LocalizeManager>();
    auto soundObject = Make("SoundManager").Keep();
    auto* sound = soundObject.Add<SoundManager>();
    sound->sourceSound = Channel("Fx", soundObject);
    sound->sourceSoundLoop = Channel("Loop", soundObject);
    sound->soundClickButton = Channel("Click", soundObject);
    sound->sourceMusic = Channel("Music", soundObject);
    sound->UseClipTable();
    BuildHud();
    Make("UIMainMenu").Keep().Add<UIMainMenu>();
    BuildTransition();
    BuildSplash();

    DialogManager* popups = PopupRegistry();
    eng::Canvas* popupCanvas = KeptCanvas("PopupCanvas", kPopupOrder);
    popups->canvas = popupCanvas;
    popups->dialogParent = Root(popupCanvas)->transform();
    BuildWin(PopupTemplate<Popup_Win>(popups, "Popup_Win"));
    PopupTemplate<Popup_OutOfTime>(popups, "Popup_OutOfTime");
    PopupTemplate<Popup_AdBreak>(popups, "Popup_AdBreak");
    BuildWinStreak(PopupTemplate<Popup_WinStreak>(popups, "Popup_WinStreak"));
    BuildPlayPopup(PopupTemplate<Popup_Pause>(popups, "Popup_Pause"), "Pause");
    BuildPlayPopup(PopupTemplate<Popup_Hint>(popups, "Popup_Hint"), "Hint");
    BuildPlayPopup(PopupTemplate<Popup_SkipLevel>(popups, "Popup_SkipLevel"), "Skip level");
}

}  // namespace

void RegisterBootScene() { SceneRegistry::Register(kBootSceneName, SceneKind::Boot, BuildBoot); }
