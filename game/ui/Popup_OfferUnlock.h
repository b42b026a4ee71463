#pragma once
// The unlock offers of the home screen's locked cells: a rewarded ad opens
// the level and starts it once the offer has closed.
//   Popup_OfferUnlock       a numbered level; the ad also marks it as opened
//                           by an ad ("LevelJump", "LevelJumpTrack") and
//                           opens it unless it was won
//   Popup_OfferUnlockDecor  a decor level; the ad lets it be played once and
//                           writes nothing, so the cell stays locked until
//                           the level is won
// An ad that is not watched to the end changes nothing and the offer stays.
// The numbered offer also leads on to the day pass (Popup_UnlockAllLevelOnDay).
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "game/ui/PopupCycle.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

namespace PopupRows {
extern const PopupAnalytics OfferUnlock;
}

// What the two offers share: the picture and number, the cycle and the
// rewarded start.
class OfferUnlockBase : public PopupCycle {
public:
    eng::Ref<UIButton> btnPlay, btnClose;
    UIButton* BackButton() const override;  // the close button
    eng::Ref<eng::Image> img;
    eng::Ref<eng::Text> txtLevel;
    int IndexLevel = 0;

    void Start() override;
    // The watch-and-play button.
    void OnPlay();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    OfferUnlockBase() : PopupCycle(&PopupRows::OfferUnlock) {}
    OfferUnlockBase(const OfferUnlockBase&) = default;

    void Fill(const eng::SpritePtr& spr, int Index);
    // The reward's own writes, before the offer closes.
    virtual void OnReward() {}
    // The level start once the offer has closed.
    virtual void StartLevel() = 0;
};

class Popup_OfferUnlock : public OfferUnlockBase {
public:
    Popup_OfferUnlock() = default;
    Popup_OfferUnlock(const Popup_OfferUnlock&) = default;

    eng::Ref<UIButton> btnPlay1, btnUnlock;
    eng::Ref<eng::Text> txtDescription;
    eng::Ref<eng::RectTransform> rectFollow0, rectFollow1;  // the two layouts

    static constexpr const char* kDescriptionKey = "Unlock by passing level";

    void CallStart(const eng::SpritePtr& spr, int Index);
    void Start() override;
    // The way on to the day pass, which opens over this offer.
    void OnUnlock();

    void RemapRefs(const eng::RefRemap& remap) override;

protected:
    void OnReward() override;
    void StartLevel() override;
};

class Popup_OfferUnlockDecor : public OfferUnlockBase {
public:
    Popup_OfferUnlockDecor() = default;
    Popup_OfferUnlockDecor(const Popup_OfferUnlockDecor&) = default;

    void CallStart(const eng::SpritePtr& spr, int Index);

protected:
    void StartLevel() override;
};
