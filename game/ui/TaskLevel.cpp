/*
 * Turns saved progress into what a level cell shows, and a tap into a level start, a rewarded ad
 * or an unlock offer. CallStart reads the PlayerPrefs keys, sets the visible parts and, in the
 * pooled cells, stores the index. OnClick then goes by those visible parts instead of reading
 * progress again, so a cell must be bound before it can be tapped. The numbered, special and decor
 * kinds differ in their keys, thumbnail lists and loading calls.
 */
#include "game/ui/TaskLevel.h"

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/CameraFit.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/LevelManager.h"
#include "game/core/UIButton.h"
#include "game/core/VeltraCorvaneAdsManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/Popup_OfferUnlockSPC.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using CorvanexVeltra::LocationTracking;
using CorvanexVeltra::ScreenTracking;
using L = LocationTracking;
using S = ScreenTracking;
using eng::PlayerPrefs;

namespace {

// Looks at the object's own flag and not at its parents, so a cell's state can be read while its
// screen is hidden. A missing part counts as not shown.
bool Shown(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }

int CountMaxLevel() { return LevelManager::Instance ? LevelManager::Instance->CountMaxLevel : 0; }

// The member pointer picks the numbered, special or decor start, which all take a level index.
// Without a Popup_LoadScene instance nothing is started.
void LoadScene(void (Popup_LoadScene::*start)(int), int index) {
    if (Popup_LoadScene* load = Popup_LoadScene::Instance.get()) (load->*start)(index);
}

// One placement name fills all three placement arguments. The log is shared so that it can outlive
// the tap that made it.
std::shared_ptr<Veltra::VeltraLogVideoRewarded> RewardedLog(const char* placement) {
    return std::make_shared<Veltra::VeltraLogVideoRewarded>(
        CorVeltraTracking::LogEventVideoRewarded(L::outgame, S::outgame, placement, placement, placement));
}

void PostUnlockCurrency(const char* earnPlacement, const char* spendPlacement) {
    CorVeltraTracking::LogEventEarnVirtualCurrency("unlock_level", L::outgame, S::home, earnPlacement);
    CorVeltraTracking::LogEventSpendVirtualCurrency("unlock_level", L::outgame, S::home, spendPlacement);
}

eng::SpritePtr Picture(const eng::Image* image) { return image ? image->sprite : nullptr; }

// The band across the middle of an upright picture that has the shape of
// `slot`, so a wide slot shows the picture's middle rather than a squashed
// whole.
eng::SpritePtr MiddleBand(const eng::SpritePtr& picture, eng::Vector2 slot) {
    // Written as !(x > 0) so that NaN is turned away along with zero and negative sizes. The uncut
    // picture is returned, and the division below can't be by zero.
    if (!picture || !picture->texture() || !(slot.x > 0) || !(slot.y > 0)) return picture;
    const eng::Rect whole = picture->rect();
    // The full width is kept and the height follows the slot's shape: a 300 x 400 picture in a 600
    // x 200 slot gives 300 * 200 / 600 = 100, cut 150 above the picture's lower y.
    const float height = whole.width * slot.y / slot.x;
    // A slot that is in proportion as tall as the picture, or taller, leaves no band to cut.
    if (!(height < whole.height)) return picture;
    return eng::Sprite::Create(picture->texture(),
                               eng::Rect(whole.x, whole.y + (whole.height - height) / 2, whole.width, height));
}

// A locked special level opens with stars alone: its offer shows how many.
void OpenSpecialOffer(const eng::SpritePtr& picture, int i) {
    if (DialogManager* dm = DialogManager::Instance.get())
        if (auto* offer = dm->OpenDialog<Popup_OfferUnlockSPC>()) offer->CallStart(picture, i);
}

}  // namespace

// ---- shared ----

void LevelCell::Start() {
    if (btnOnClick) btnOnClick->SetUpEvent([this] { OnClick(); });
}

// The answer is as fresh as the last ShowOpen call. A cell without rectUnlock counts as locked.
bool LevelCell::IsOpen() const { return Shown(rectUnlock.get()); }

bool LevelCell::DayPass() { return GameConfig::Data.CountUnlockAllLevelInDay > 2; }

// Any saved state but 0 opens the level: 1 is what a rewarded unlock writes, and 2 is the won
// state that it leaves alone.
bool LevelCell::NumberedOpen(int i) { return DayPass() || PlayerPrefs::GetInt(LevelManager::KeyLevel(i), 0) != 0; }

int LevelCell::SpecialThreshold(int i) {
    // -1 stands for no threshold, so callers must test for a negative value before comparing; a
    // threshold of 0 is a real one that any total meets.
    if (!LevelManager::Instance || i < 0) return -1;
    const std::vector<int>& stars = LevelManager::Instance->numberStarLevelSPCs;
    return i < static_cast<int>(stars.size()) ? stars[static_cast<size_t>(i)] : -1;
}

bool LevelCell::SpecialOpen(int i) {
    // The day pass or a saved win settles it before any stars are counted, so a won level stays
    // open even if its threshold is raised.
    if (DayPass() || PlayerPrefs::GetInt(LevelManager::KeyFirstWinSPC(i), 0) == 1) return true;
    const int needed = SpecialThreshold(i);
    const int total = UIMainMenu::Instance ? UIMainMenu::Instance->currentStar : 0;
    // With a threshold of 30, a total of 29 stays locked and 30 opens. Without the needed >= 0
    // test, a missing threshold of -1 would open the level for everyone.
    return needed >= 0 && total >= needed;
}

eng::SpritePtr LevelCell::Entry(const std::vector<eng::SpritePtr>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)];
}

// Both parts are set together because IsOpen, and with it every tap, reads rectUnlock.
void LevelCell::ShowOpen(bool open) {
    ui::SetShown(rectLock.get(), !open);
    ui::SetShown(rectUnlock.get(), open);
}

void LevelCell::ShowStars(bool shown, int stars) {
    ui::SetShown(rectStar.get(), shown);
    ui::SetShown(rectNonStar.get(), !shown);
    if (!shown) return;
    // Each star is set on or off, so a reused cell keeps none of its former stars: with stars = 2
    // and three parts, parts 0 and 1 light up and part 2 goes dark. The cast to int keeps the
    // comparison signed.
    for (size_t k = 0; k < rectStars.size(); ++k) ui::SetShown(rectStars[k].get(), static_cast<int>(k) < stars);
}

void LevelCell::ShowNumber(int number) {
    if (txtLevel) txtLevel->SetText(std::to_string(number));
}

// This also decides what a locked tap does, since the tap handlers test whether iconAds is
// visible. With any setting but 2 the icons stay as they are.
void LevelCell::ApplyAdIcon(eng::RectTransform* iconLock, eng::RectTransform* iconAds) {
    if (!GameManager::Instance || GameManager::Instance->remote_unlock_level != 2) return;
    ui::SetShown(iconLock, false);
    ui::SetShown(iconAds, true);
}

void LevelCell::LevelStartInterstitial() {
    // The switch is tested here, so callers can ask for the interstitial before any start from
    // home.
    if (!GameManager::Instance || !GameManager::Instance->level_start_inter) return;
    VeltraCorvaneAdsManager::ShowInterstitial(
        {}, std::make_shared<Veltra::VeltraLogShowInterstitial>(
                CorVeltraTracking::LogEventShowInterstitial(L::outgame, S::outgame, "level_start_inter")));
}

void LevelCell::PostSelect() {
    CorVeltraTracking::LogEventClickIconShortcut(L::outgame, S::home, "home", "select_level");
}

// ---- numbered ----

void TaskLevel::WriteRewardedUnlock(int i) {
    PlayerPrefs::SetInt(LevelManager::KeyLevelJump(i), 1);
    PlayerPrefs::SetInt(UIMainMenu::KeyLevelJumpTrack(i), 1);
    // State 2 must survive: writing 1 over it would make CallStart show a won level with the empty
    // marker in place of its stars.
    if (PlayerPrefs::GetInt(LevelManager::KeyLevel(i), 0) != 2) PlayerPrefs::SetInt(LevelManager::KeyLevel(i), 1);
}

void TaskLevel::PostJumpSpend(int i) {
    if (PlayerPrefs::GetInt(UIMainMenu::KeyLevelJumpTrack(i), 0) == 1)
        CorVeltraTracking::LogEventSpendVirtualCurrency("unlock_level", L::outgame, S::home, "outgame");
}

void TaskLevel::CallStart(int i) {
    // The row that owns the cell makes it active again before the next binding, as TaskMainMenu
    // does. IndexLevel keeps its old value here.
    if (i < 0) {
        gameObject()->SetActive(false);
        return;
    }
    // With no saved newest level the default is 0, so the marker sits on the first level.
    ui::SetShown(rectNoti.get(), i == PlayerPrefs::GetInt(LevelManager::kNewLevel, 0));
    const bool open = NumberedOpen(i);
    IndexLevel = i;
    ShowNumber(i + 1);
    ShowOpen(open);
    if (open) {
        // State 1 means open but not yet won, which gets the empty marker. A level open only by
        // the day pass has state 0 and shows the star row with its saved count, 0 by default.
        ShowStars(PlayerPrefs::GetInt(LevelManager::KeyLevel(i), 0) != 1,
                  PlayerPrefs::GetInt(LevelManager::KeyStarLevel(i), 0));
    } else {
        ShowStars(false, 0);
        ApplyAdIcon(rectIconLock.get(), rectIconAds.get());
    }
    if (GameManager* gm = GameManager::Instance.get(); gm && !gm->sprThumbs.empty() && imgThumb) {
        const int count = CountMaxLevel();
        // Indexes past the last level reuse pictures from the start: with 120 levels, index 125
        // takes picture 5. Without a level count the index is used as it is.
        const int entry = count > 0 ? i % count : i;
        // A cell of the home screen in view decodes its picture; one bound
        // while the screen is hidden shows what is there (the screen binds
        // again when it shows).
        imgThumb->sprite = gameObject()->activeInHierarchy() ? gm->ThumbAt(entry) : Entry(gm->sprThumbs, entry);
    }
}

void TaskLevel::OnClick() { TapNumbered(IndexLevel, rectIconAds.get(), true); }

void LevelCell::TapNumbered(int i, const eng::RectTransform* iconAds, bool interstitial) {
    // Goes by what the cell shows, so the tap does what the player sees even if the progress has
    // changed since the last binding.
    if (!IsOpen()) {
        if (!Shown(iconAds)) {
            if (DialogManager* dm = DialogManager::Instance.get())
                if (auto* offer = dm->OpenDialog<Popup_OfferUnlock>()) offer->CallStart(Picture(imgThumb.get()), i);
            PostSelect();
            return;
        }
        // The callbacks capture the index and not the cell, because a pooled cell may be bound to
        // another level before the ad ends.
        LevelHold::ShowVideoAds(
            [i] {
                // The unlock is saved before the transition starts, so the progress is already
                // written when the level loads.
                TaskLevel::WriteRewardedUnlock(i);
                LoadScene(&Popup_LoadScene::CallStart, i);
                PostUnlockCurrency("level", "level");
            },
            {}, RewardedLog("level"), [] { CorVeltraTracking::LogEventCompleteReward(); });
        return;
    }
    // A level opened by the day pass stays open for good once tapped.
    if (DayPass() && PlayerPrefs::GetInt(LevelManager::KeyLevel(i), 0) == 0)
        PlayerPrefs::SetInt(LevelManager::KeyLevel(i), 1);
    if (interstitial) LevelStartInterstitial();
    LoadScene(&Popup_LoadScene::CallStart, i);
    PostSelect();
    TaskLevel::PostJumpSpend(i);
}

// ---- special ----

void TaskLevelSPC::CallStart(int i) {
    // The newest-level marker follows numbered levels only, so it is switched off here.
    ui::SetShown(rectNoti.get(), false);
    const bool open = SpecialOpen(i);
    IndexLevel = i;
    ShowNumber(i + 1);
    ShowOpen(open);
    if (open) {
        // An open special level shows its star row even with no stars saved; the empty marker is
        // kept for locked ones.
        ShowStars(true, PlayerPrefs::GetInt(LevelManager::KeyStarSPC(i), 0));
    } else {
        ShowStars(false, 0);
        const int needed = SpecialThreshold(i);
        if (txtStar) txtStar->SetText(needed >= 0 ? std::to_string(needed) : "?");
    }
    GameManager* gm = GameManager::Instance.get();
    if (!gm || !imgThumb) return;
    if (!gm->sprThumbLongSPCs.empty()) {
        // The wide pictures repeat when there are fewer of them than levels: with 4 pictures,
        // index 5 shows picture 1.
        imgThumb->sprite = gm->sprThumbLongSPCs[static_cast<size_t>(i) % gm->sprThumbLongSPCs.size()];
    } else if (!gm->sprThumbSPCs.empty()) {
        // No wide pictures shipped: the level's own picture, its middle
        // band, so that the row is never a blank card.
        const eng::Rect slot = imgThumb->rectTransform() ? imgThumb->rectTransform()->rect() : eng::Rect{};
        // The lookup takes the level's number, one above its index. Without a RectTransform the
        // slot has no size, and MiddleBand hands back the whole picture.
        imgThumb->sprite = MiddleBand(ThumbnailForLevel(*gm, "SPCLV", i + 1), {slot.width, slot.height});
    }
}

// A locked special level has no rewarded ad route: its tap leads to the star offer. The selection
// is posted in both cases.
void TaskLevelSPC::OnClick() {
    if (IsOpen()) {
        LevelStartInterstitial();
        LoadScene(&Popup_LoadScene::CallStartSPC, IndexLevel);
    } else {
        OpenSpecialOffer(Picture(imgThumb.get()), IndexLevel);
    }
    PostSelect();
}

// ---- category cells ----

void TaskLevelOrder::CallStart(int Index) {
    // Two indexes are in play: Index gives only the number on the cell, while IndexLevel picks the
    // keys and the picture. A cell with Index 0 and IndexLevel 7 shows "1" but reads level index
    // 7.
    const int n = IndexLevel;
    ShowNumber(Index + 1);
    bool open = false;
    // IsDecor is tested before IsSPC here, in the list choice below and in OnClick, so a cell with
    // both flags set takes the decor branch.
    if (IsDecor) {
        // Whether the cell is open and which stars it shows come from the
        // same level's key.
        const int stars = PlayerPrefs::GetInt(LevelManager::KeyStarDecor(n), 0);
        // Decor has no unlock state of its own: one saved star or more means open.
        open = DayPass() || stars > 0;
        ShowOpen(open);
        ShowStars(open, stars);
        if (!open) ApplyAdIcon(rectIconLock.get(), rectIconAds.get());
    } else if (IsSPC) {
        open = SpecialOpen(n);
        ShowOpen(open);
        ShowStars(open, PlayerPrefs::GetInt(LevelManager::KeyStarSPC(n), 0));
    } else {
        open = NumberedOpen(n);
        ShowOpen(open);
        if (open) {
            ShowStars(PlayerPrefs::GetInt(LevelManager::KeyLevel(n), 0) != 1,
                      PlayerPrefs::GetInt(LevelManager::KeyStarLevel(n), 0));
        } else {
            ShowStars(false, 0);
            ApplyAdIcon(rectIconLock.get(), rectIconAds.get());
        }
    }
    GameManager* gm = GameManager::Instance.get();
    // These cells keep their level, so a picture that is already there is kept and the lookup is
    // done at most until one is found.
    if (!gm || !imgThumb || imgThumb->sprite) return;
    const std::vector<eng::SpritePtr>& list = IsDecor ? gm->sprThumbDecors : IsSPC ? gm->sprThumbSPCs : gm->sprThumbs;
    // Numbered levels wrap at the level count, which may be larger than the list. With 60 levels
    // and 50 pictures, index 65 takes entry 5, while index 55 finds none and is loaded by index
    // below.
    const int count = IsDecor || IsSPC ? static_cast<int>(list.size()) : CountMaxLevel();
    eng::SpritePtr picture = count > 0 && n >= 0 ? Entry(list, n % count) : nullptr;
    if (!picture) picture = gm->LoadThumbByIndex(n, IsSPC, IsDecor);
    imgThumb->sprite = picture;
}

void TaskLevelOrder::OnClick() {
    const int n = IndexLevel;
    const bool open = IsOpen();
    if (IsDecor) {
        if (open) {
            LevelStartInterstitial();
            LoadScene(&Popup_LoadScene::CallStartDecor, n);
            PostSelect();
        } else if (Shown(rectIconAds.get())) {
            // The reward starts the level but writes no unlock key here, so the cell opens later
            // through the stars saved for the level.
            LevelHold::ShowVideoAds(
                [n] {
                    LoadScene(&Popup_LoadScene::CallStartDecor, n);
                    PostUnlockCurrency("unlock_level", "outgame");
                },
                {}, RewardedLog("unlock_level"), [] { CorVeltraTracking::LogEventCompleteReward(); });
        } else {
            GameManager* gm = GameManager::Instance.get();
            // The offer takes its picture from the decor list, wrapped to the list's length, and
            // falls back on the one in the cell.
            eng::SpritePtr picture =
                gm && !gm->sprThumbDecors.empty() && n >= 0
                    ? gm->sprThumbDecors[static_cast<size_t>(n) % gm->sprThumbDecors.size()]
                    : Picture(imgThumb.get());
            if (DialogManager* dm = DialogManager::Instance.get())
                if (auto* offer = dm->OpenDialog<Popup_OfferUnlockDecor>()) offer->CallStart(picture, n);
            PostSelect();
        }
        return;
    }
    if (IsSPC) {
        if (open) {
            // Unlike the list cell of a special level, this one starts without asking for an
            // interstitial.
            LoadScene(&Popup_LoadScene::CallStartSPC, n);
        } else {
            GameManager* gm = GameManager::Instance.get();
            // The offer prefers the wide picture, which this cell doesn't show itself, and uses
            // the cell's own picture when there is none.
            OpenSpecialOffer(gm && !gm->sprThumbLongSPCs.empty() && n >= 0
                                 ? gm->sprThumbLongSPCs[static_cast<size_t>(n) % gm->sprThumbLongSPCs.size()]
                                 : Picture(imgThumb.get()),
                             n);
        }
        PostSelect();
        return;
    }
    // A numbered category cell taps as a list cell does, without the
    // interstitial.
    TapNumbered(n, rectIconAds.get(), false);
}
