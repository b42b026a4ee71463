#pragma once
// The look shared by every screen the boot scene lays out: canvas orders,
// colours, and the builders of labels, buttons, badges and popup frames.
// Each screen's layout lives in its own file and uses these, so that all
// popups and menus read alike.
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Sprite.h"
#include "game/core/ScreenBands.h"
#include "game/kit/LevelKit.h"

namespace eng {
class Animator;
class AudioSource;
class Canvas;
class Component;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng
class DialogManager;
class PlayPopup;
class PopupCycle;
class UIButton;

namespace boot {

// Canvas orders, bottom to top.
inline constexpr int kHomeOrder = 3;
inline constexpr int kHudOrder = 5;
inline constexpr int kPopupOrder = 20;
inline constexpr int kWipeOrder = 50;
inline constexpr int kSplashOrder = 60;

inline constexpr float kHideClip = 0.25f;  // the popups' hide animation

// The smallest font that reads on the popup and HUD canvases (540 x 960
// units): its letters stand 16 px tall on the 540 x 960 screen.
inline constexpr int kReadable = 22;
// The home canvas has twice those units (1080 x 1920): its smallest font,
// and its bottom bar, which rests on the banner's band and holds the
// settings, the music-mix shortcut and the jump to the newest level.
inline constexpr int kHomeReadable = 2 * kReadable;
inline constexpr float kHomeBottomBar = 180;                                        // its height
inline constexpr float kHomeBottomBarY = 2 * ScreenBands::kBannerBand + kHomeBottomBar / 2;  // its middle

inline const eng::Color kInk(0.16f, 0.13f, 0.2f);
inline const eng::Color kPaper(0.99f, 0.96f, 0.89f);
inline const eng::Color kDim(0, 0, 0, 0.6f);
inline const eng::Color kOrange = eng::Color::FromBytes(255, 150, 50);
inline const eng::Color kBlue = eng::Color::FromBytes(70, 140, 230);
inline const eng::Color kGreen = eng::Color::FromBytes(70, 185, 95);
inline const eng::Color kYellow = eng::Color::FromBytes(255, 205, 60);
inline const eng::Color kRed = eng::Color::FromBytes(230, 70, 70);
inline const eng::Color kPink = eng::Color::FromBytes(240, 110, 170);
inline const eng::Color kGrey(0.62f, 0.62f, 0.62f);
// The home screen's paper and cards.
inline const eng::Color kSky = eng::Color::FromBytes(255, 236, 214);
inline const eng::Color kCard = eng::Color::FromBytes(255, 252, 246);
inline const eng::Color kShade(0.1f, 0.08f, 0.15f, 0.55f);

// A sound channel that plays only when asked.
eng::AudioSource* Channel(const char* name, eng::GameObject* parent);
// Placeholder pictures: a disc of `size` units, a rounded rectangle.
eng::SpritePtr Disc(eng::Color color, float size = 0.9f);
eng::SpritePtr Rounded(eng::Color color, eng::Vector2 size);

// A text shown in the player's language (its English text is the key).
eng::Text* Label(eng::RectTransform* parent, std::string name, std::string english, const kit::Place& place, int size,
                 eng::Color color = kInk);
// A number or other text that the code writes.
eng::Text* Value(eng::RectTransform* parent, std::string name, const kit::Place& place, int size,
                 eng::Color color = kInk);
// The game's button: an image that takes the pointer, with a caption.
UIButton* GameButton(eng::RectTransform* parent, std::string name, const kit::Place& place, eng::Color color,
                     const std::string& caption = "", int captionSize = 32);
// A small round badge with a text (localised when asked).
eng::RectTransform* Badge(eng::RectTransform* parent, std::string name, const std::string& text,
                          const kit::Place& place, eng::Color color, int size, bool localised = false);
// A button animator whose "action" clip (trigger "Action") punches it.
eng::Animator* PulseAnimator(eng::Component* button);
// A screen-sized canvas of the boot, kept across loads.
eng::Canvas* KeptCanvas(const char* name, int order);

// The animator of a popup: resting in "idle"; the trigger "OnHide" plays
// "hide", whose end calls OnBackPressed.
eng::Animator* PopupAnimator(eng::GameObject* popup);
// The template's rectangle, filling the popup canvas, with the dimmed
// backdrop and a centred card of that size. Returns the card.
eng::RectTransform* PopupFrame(PopupCycle* popup, eng::Vector2 card);

// A popup whose own screen is still to come: a title and a close button.
void BuildPlayPopup(PlayPopup* popup, const std::string& title);

// The popups of a level in play and its end: out of time, lose, skip, ad break.
void BuildLevelPopups(DialogManager* popups);
// The menu popups: pause, settings, hint and the rate prompt.
void BuildMenuPopups(DialogManager* popups);
// The band mixer, the music-mix screen and its shortcut on the home screen.
void BuildMusicMix(DialogManager* popups);

}  // namespace boot
