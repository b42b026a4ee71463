#pragma once
// The level cells of the home screen. Each shows a level's number, its
// thumbnail, whether it is open, its best stars and, for the newest level, a
// marker; a tap starts the level through the scene transition, plays a
// rewarded ad that unlocks it, or opens an unlock offer.
//   TaskLevel       a numbered level in a pooled list row (rebound as the
//                   list scrolls)
//   TaskLevelSPC    a special level in a pooled list row; open once the
//                   star total reaches its threshold or it was won
//   TaskLevelOrder  a fixed cell of the category view, numbered, special or
//                   decor by two flags of the scene
// A cell keeps no state beyond its index and the visibility of its parts:
// every binding recomputes them from the saved progress. "Open" is the
// visibility of rectUnlock (rectLock is its opposite), and a locked cell
// chooses between the rewarded ad and the offer by the visibility of
// rectIconAds.
//
// Lists indexed by a level (thumbnails, special star thresholds) may be
// shorter than the level counts: an index past a list's end shows no
// picture, and a special level without a threshold opens only by its win or
// the day pass.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace eng {
class Image;
class RectTransform;
class Text;
}  // namespace eng
class UIButton;

// The parts every kind of cell has, and the rules they share.
class LevelCell : public eng::Component {
public:
    eng::Ref<eng::RectTransform> rectLock, rectUnlock, rectStar, rectNonStar;
    eng::Ref<UIButton> btnOnClick;
    eng::Ref<eng::Image> imgThumb;
    eng::Ref<eng::Text> txtLevel;
    std::vector<eng::Ref<eng::RectTransform>> rectStars;  // in order

    // Wires btnOnClick to OnClick.
    void Start() override;
    virtual void OnClick() = 0;

    bool IsOpen() const;

    // The day pass of today is active (more than two day-pass ads watched).
    static bool DayPass();
    // Numbered level i is open: by the day pass or by its saved state.
    static bool NumberedOpen(int i);
    // Special level i is open: by the day pass, its first win, or a star
    // total at or above its threshold (a level without one needs its win).
    static bool SpecialOpen(int i);
    // The stars special level i needs; none (-1) when the list has no entry.
    static int SpecialThreshold(int i);
    // Entry `index` of the list, none when it lies outside.
    static eng::SpritePtr Entry(const std::vector<eng::SpritePtr>& list, int index);

protected:
    LevelCell() = default;
    LevelCell(const LevelCell&) = default;

    // Open or locked: the lock and unlock parts.
    void ShowOpen(bool open);
    // The star row with `stars` lit, or (shown = false) the empty marker.
    void ShowStars(bool shown, int stars);
    void ShowNumber(int number);
    // The ad icon in place of the lock when the remote setting asks for it.
    static void ApplyAdIcon(eng::RectTransform* iconLock, eng::RectTransform* iconAds);
    // The interstitial that may go with a level start from home.
    static void LevelStartInterstitial();
    static void PostSelect();
    // The tap of a numbered cell: the offer, the rewarded unlock, or the
    // level's start (with the level-start interstitial when asked).
    void TapNumbered(int i, const eng::RectTransform* iconAds, bool interstitial);
};

class TaskLevel : public LevelCell {
public:
    int IndexLevel = 0;
    eng::Ref<eng::RectTransform> rectIconLock, rectIconAds, rectNoti, rectTransform;

    // Binds the cell to numbered level index i (0-based); below 0 hides it.
    void CallStart(int i);
    void OnClick() override;
    eng::RectTransform* GetRect() const { return rectTransform.get(); }

    // The rewarded unlock's keys: both jump marks, and open unless won.
    static void WriteRewardedUnlock(int i);
    // A start from a cell of a level unlocked by an ad posts its spend.
    static void PostJumpSpend(int i);
};

class TaskLevelSPC : public LevelCell {
public:
    int IndexLevel = 0;
    eng::Ref<eng::RectTransform> rectNoti, rectTransform;
    eng::Ref<eng::Text> txtStar;  // the stars needed

    void CallStart(int i);
    void OnClick() override;
    eng::RectTransform* GetRect() const { return rectTransform.get(); }
};

class TaskLevelOrder : public LevelCell {
public:
    int IndexLevel = 0;  // set by the scene
    bool IsSPC = false;
    bool IsDecor = false;
    eng::Ref<eng::RectTransform> rectIconLock, rectIconAds;

    // Refreshes the cell; Index is its 0-based place in its tab's list.
    void CallStart(int Index);
    void OnClick() override;
};
