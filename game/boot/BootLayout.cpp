/*
 * Assembles the shared UI pieces out of game objects and components and hands back bare pointers,
 * which the callers store in the popups' fields. The small builders nest: GameButton draws its
 * caption through Label, and BuildPlayPopup puts a title and a button on the card that PopupFrame
 * returns. PopupFrame also ties the popup to its animator, so a popup built through it can be
 * hidden by trigger. Children are drawn in the order they are made, so backdrops come before what
 * lies on them.
 */
#include "game/boot/BootLayout.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Placeholder.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/UIButton.h"
#include "game/core/UITextLocalize.h"
#include "game/ui/PopupCycle.h"
#include "game/ui/UIControl.h"

namespace boot {

using eng::Color;
using eng::Image;
using eng::RectTransform;
using eng::Text;
using eng::Vector2;

eng::AudioSource* Channel(const char* name, eng::GameObject* parent) {
    auto* source = kit::Make(name, parent).Add<eng::AudioSource>();
    source->playOnAwake = false;
    return source;
}

eng::SpritePtr Disc(Color color, float size) {
    return eng::Placeholder::MakeSprite("", {size, size}, eng::PlaceholderShape::Circle, color);
}

eng::SpritePtr Rounded(Color color, Vector2 size) {
    return eng::Placeholder::MakeSprite("", size, eng::PlaceholderShape::RoundedRectangle, color);
}

Text* Label(RectTransform* parent, std::string name, std::string english, const kit::Place& place, int size,
            Color color) {
    Text* text = kit::MakeText(parent, std::move(name), std::move(english), place, size, color);
    text->gameObject()->AddComponent<UITextLocalize>();
    return text;
}

Text* Value(RectTransform* parent, std::string name, const kit::Place& place, int size, Color color) {
    return kit::MakeText(parent, std::move(name), "", place, size, color);
}

UIButton* GameButton(RectTransform* parent, std::string name, const kit::Place& place, Color color,
                     const std::string& caption, int captionSize) {
    Image* image = kit::MakeImage(parent, std::move(name), place, color);
    // An empty caption makes no child at all, which leaves the button free for the caller's own
    // content, such as an icon with a price.
    if (!caption.empty()) Label(kit::RectOf(image), "Caption", caption, kit::kStretch, captionSize, Color::white());
    return image->gameObject()->AddComponent<UIButton>();
}

RectTransform* Badge(RectTransform* parent, std::string name, const std::string& text, const kit::Place& place,
                     Color color, int size, bool localised) {
    Image* badge = kit::MakeImage(parent, std::move(name), place, color);
    // Sprites are sized in hundredths of the rectangle's units: a 54-unit badge gets a 0.54 disc.
    // Only the width is read, so the place should be square.
    badge->sprite = Disc(color, place.size.x / 100);
    // A badge overlaps its button's corner; a tap there has to go through to the button.
    badge->raycastTarget = false;
    if (localised) Label(kit::RectOf(badge), "Text", text, kit::kStretch, size, Color::white());
    else kit::MakeText(kit::RectOf(badge), "Text", text, kit::kStretch, size, Color::white());
    return kit::RectOf(badge);
}

eng::Animator* PulseAnimator(eng::Component* button) {
    auto* anim = button->gameObject()->AddComponent<eng::Animator>();
    anim->AddState("idle", 1.0f, true);
    eng::Transform* t = button->transform();
    // The punch starts with the clip and lasts the same 0.4. The lambda holds a bare transform
    // pointer, which belongs to the very object that carries the animator.
    anim->AddState("action", 0.4f).AddEvent(0, [t] { eng::Tween::PunchScale(*t, {0.2f, 0.2f, 0}, 0.4f, 6); }).Then("idle");
    anim->AddAnyStateTransition("action").Trigger(UIControl::kPulseTrigger);
    return anim;
}

eng::Canvas* KeptCanvas(const char* name, int order) {
    eng::Canvas* canvas = kit::MakeCanvas(name, {.sortingOrder = order, .scaleWithScreen = true});
    eng::DontDestroyOnLoad(canvas->gameObject());
    return canvas;
}

eng::Animator* PopupAnimator(eng::GameObject* popup) {
    auto* anim = popup->AddComponent<eng::Animator>();
    anim->AddState(PopupCycle::kIdle, 1.0f, true);
    // The event sits at the clip's very end, so the popup closes after the 0.25 has played. The
    // method is named by a string, which the compiler does not check if OnBackPressed is renamed.
    anim->AddState("hide", kHideClip).AddEvent(kHideClip, "OnBackPressed");
    anim->AddAnyStateTransition("hide").Trigger(PopupCycle::kHideTrigger);
    return anim;
}

RectTransform* PopupFrame(PopupCycle* popup, Vector2 card) {
    using namespace kit;
    auto* rect = popup->gameObject()->AddComponent<RectTransform>();
    // Anchors on opposite corners with a zero size delta make the rectangle follow its parent's
    // size.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    popup->anim = PopupAnimator(popup->gameObject());
    MakeImage(rect, "Dim", kStretch, kDim);
    return RectOf(MakeImage(rect, "Card", {.pos = {0, 0}, .size = card}, kPaper));
}

void BuildPlayPopup(PlayPopup* popup, const std::string& title) {
    using namespace kit;
    // Places count from the card's centre, y upwards. The edges here are at 180 and -180; the
    // title takes 65 to 135, the button -132 to -48.
    RectTransform* card = PopupFrame(popup, {440, 360});
    Label(card, "Title", title, {.pos = {0, 100}, .size = {400, 70}}, 44);
    popup->btnClose = GameButton(card, "btnClose", {.pos = {0, -90}, .size = {240, 84}}, kOrange, "Close", 34);
}

}  // namespace boot
