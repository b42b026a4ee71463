/*
 * Pays the level's sticker reward, runs the multiplier wheel and picks where the player goes next.
 * CallStart sets up each opening: it adds the base reward to the balance, starts the needle, draws
 * stars and streak, then opens the popup. OnGacha can add a second grant, read from the wheel's
 * text, and both grants share ShowAnimSticker, which relies on _countSticker and the balance being
 * updated first. The three road buttons hand Leave an action, and OnBackPressed may pass that
 * action on to the rate popup.
 */
#include "game/ui/Popup_Win.h"

#include <charconv>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/core/CameraFit.h"
#include "game/core/DialogManager.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "game/core/SoundManager.h"
#include "game/ui/LevelHold.h"
#include "game/ui/LevelRoads.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/StickerFlight.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/Shown.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using eng::PlayerPrefs;

namespace {

constexpr int kWinSound = 2;
constexpr const char* kRateKey = "rate";
constexpr const char* kRateScene = "Level8";

void GoHome() {
    if (GameControl::Instance) GameControl::Instance->GoToHome();
}
void GoHomeShowDecor() {
    if (GameControl::Instance) GameControl::Instance->GoToHomeShowDecor();
}

// May be null, so callers test it before starting a load.
Popup_LoadScene* Transition() { return Popup_LoadScene::Instance.get(); }

}  // namespace

// The bands mirror around the centre: -210 gives 2, 135 gives 3, 55 gives 4 and -54 gives 5. On
// the needle's track of 550 units the 5 band covers 110, so a linear sweep spends a fifth of its
// time there.
int Popup_Win::GachaMultiplier(float x) {
    const float a = std::fabs(x);
    if (a >= 200) return 2;
    if (a >= 135) return 3;
    if (a >= 55) return 4;
    return 5;
}

// The button's material is the only record of use: OnGacha sets matGray and CallStart clears it.
// The test of matGray matters because before the first use both materials are null and would
// compare equal.
bool Popup_Win::wheelUsed() const {
    return !imgBtnGacha.empty() && imgBtnGacha.front() && matGray && imgBtnGacha.front()->material == matGray;
}

float Popup_Win::NeedleX() const { return rectMoveGacha ? rectMoveGacha->anchoredPosition().x : 0; }

void Popup_Win::Start() {
    if (btnHome) btnHome->SetUpEvent([this] { OnHome(); });
    if (btnRestart) btnRestart->SetUpEvent([this] { OnRestart(); });
    if (btnNextLevel) btnNextLevel->SetUpEvent([this] { OnNextLevel(); });
    if (btnGacha) btnGacha->SetUpEvent([this] { OnGacha(); });
}

void Popup_Win::ShowStickers(int value) {
    if (txtSticker) txtSticker->SetText(std::to_string(value));
}

int Popup_Win::ShownGachaAmount() const {
    if (txtGacha) {
        const std::string& shown = txtGacha->text();
        int amount = 0;
        // The whole text has to be a number in int range: "80" is taken, while "80x" or an
        // overflowing value falls through to the needle's position.
        const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), amount);
        if (error == std::errc() && end == shown.data() + shown.size()) return amount;
    }
    // No readable text: the amount for where the needle stands.
    return countSticker * GachaMultiplier(NeedleX());
}

void Popup_Win::StopNeedle() {
    needle_.Kill();
    needle_ = {};
}

void Popup_Win::CallStart(bool levelNew, int sticker) {
    _countSticker = sticker;
    countSticker = sticker;
    if (sticker != 0) {
        ui::SetShown(rectGacha.get(), true);
        // Clearing the material also makes wheelUsed() false again, which opens the wheel for this
        // win.
        for (const auto& image : imgBtnGacha)
            if (image) image->material = nullptr;
        // The needle loops without end, so one left from an earlier opening has to go before a new
        // one starts.
        StopNeedle();
        // The needle starts at -275, inside the band for 2, so a reward of 20 first reads 40.
        if (txtGacha) txtGacha->SetText(std::to_string(sticker * 2));
        if (rectMoveGacha) {
            rectMoveGacha->SetAnchoredPosition({kNeedleFrom, kNeedleY});
            // One sweep takes a second and the next runs back. Each update rewrites the text from
            // countSticker, which stays the base reward, so multipliers never compound.
            needle_ = eng::Tween::AnchorPosX(*rectMoveGacha, kNeedleTo, 1)
                          .SetEase(eng::Ease::Linear)
                          .SetLoops(-1, eng::LoopType::Yoyo)
                          .OnUpdate([this] {
                              if (txtGacha) txtGacha->SetText(std::to_string(countSticker * GachaMultiplier(NeedleX())));
                          })
                          .SetLink(*this);
        }
        // The balance takes the reward at once and the flight only animates the display, which
        // therefore starts from the old value.
        const int before = Module::DrSticker();
        Module::SetDrSticker(before + sticker);
        ShowStickers(before);
        ShowAnimSticker();
    } else {
        ui::SetShown(rectGacha.get(), false);
        ShowStickers(Module::DrSticker());
    }
    if (GameManager::Instance) GameManager::Instance->CountStar();
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(false);

    LevelNew = levelNew;
    // Undoes the false that OnBackPressed may have left when an earlier win went through the rate
    // popup.
    SetIsOnCloseComplele(true);

    if (img && CameraFit::Instance) img->sprite = CameraFit::Instance->screenshotSprite;

    const int star = LevelManager::Instance && LevelManager::Instance->currentLevel
                         ? LevelManager::Instance->currentLevel->Star
                         : 0;
    // With 2 stars, icons 0 and 1 get sprOnOff[0] and icon 2 gets sprOnOff[1]. The native size is
    // set after the sprite because it follows from it.
    for (size_t i = 0; i < imgStar.size(); ++i) {
        eng::Image* icon = imgStar[i].get();
        if (!icon || sprOnOff.size() < 2) continue;
        icon->sprite = static_cast<int>(i) >= star ? sprOnOff[1] : sprOnOff[0];
        icon->SetNativeSize();
    }

    const int unlockAt = GameManager::Instance ? GameManager::Instance->level_unlock_winstreak : 0;
    if (LevelControl::CurrentLevelNumber() >= unlockAt) {
        // The badge uses the streak before this win: 0 picks sprite 0, 1 picks sprite 1, and 2 or
        // more stay on sprite 2. The record itself keeps rising.
        const int s = GameConfig::Data.CountWinStreak;
        GameConfig::Data.CountWinStreak = s + 1;
        const size_t badge = s == 0 ? 0 : s == 1 ? 1 : 2;
        if (imgWinStreak && badge < sprWinStreaks.size()) imgWinStreak->sprite = sprWinStreaks[badge];
        ui::SetShown(imgWinStreak.get(), true);
    } else {
        ui::SetShown(imgWinStreak.get(), false);
    }

    OpenCycle();
    if (SoundManager::Instance) SoundManager::Instance->PlayFx(kWinSound);
}

void Popup_Win::ShowAnimSticker() {
    StickerFlight flight{{rectSticker1, rectSticker2, rectSticker3}, rectStickerTarget, curveScale, curveMoveX,
                         curveMoveY, curveMoveXFlip};
    eng::Ref<Popup_Win> self(this);
    // Expects the grant to be in the balance already and its size in _countSticker; ShownAfter
    // works out the number for each step from the two. The balance is read again at every step.
    flight.Fly(*this, [self](int step) {
        if (Popup_Win* p = self.get()) p->ShowStickers(StickerFlight::ShownAfter(step, Module::DrSticker(), p->_countSticker));
    });
}

void Popup_Win::OnGacha() {
    if (wheelUsed()) return;
    eng::Ref<Popup_Win> self(this);
    auto log = std::make_shared<Veltra::VeltraLogVideoRewarded>(CorVeltraTracking::LogEventVideoRewarded(
        LocationTracking::ingame, ScreenTracking::win, "win", "ticket", "ticket"));
    // The wheel is greyed and stopped inside the reward callback, not at the tap, so a request
    // that brings no reward leaves it running and usable.
    LevelHold::ShowVideoAds(
        [self] {
            Popup_Win* p = self.get();
            if (!p) return;
            // Created on the first use and kept for later openings.
            if (!p->matGray) {
                p->matGray = eng::Material::Create("UI/Default");
                p->matGray->SetColor(eng::Color(0.62f, 0.62f, 0.62f, 1));
            }
            for (const auto& image : p->imgBtnGacha)
                if (image) image->material = p->matGray;
            p->StopNeedle();
            // The grant is what the wheel shows as the needle stops: the
            // text was written at the needle's last update, and the needle
            // may have moved on since.
            p->_countSticker = p->ShownGachaAmount();
            // This comes on top of the base reward from CallStart: with a base of 20 and the wheel
            // showing 80, the win pays 100 in total. _countSticker now holds only the 80, so the
            // flight counts up by that amount.
            Module::SetDrSticker(Module::DrSticker() + p->_countSticker);
            p->ShowAnimSticker();
        },
        {}, std::move(log), [] { CorVeltraTracking::LogEventCompleteReward(); });
    CorVeltraTracking::LogEventClickIconShortcut(LocationTracking::ingame, ScreenTracking::win, "win",
                                                 "button_gacha");
}

void Popup_Win::OnHome() { Leave([] { LevelRoads::GoHome(); }, ScreenTracking::win, "go_to_home", "button_go_to_home", true); }

void Popup_Win::OnRestart() { Leave([] { LevelRoads::Restart(); }, ScreenTracking::win, "restart", "button_restart", true); }

void Popup_Win::OnNextLevel() {
    Leave([this] { NextLevelChoice(); }, ScreenTracking::win, "next_level", "button_next_level", true);
}

// Mixes two numberings: n counts levels from 1, while the preference keys and CallStart of the
// load popup take an index from 0. Index n is therefore the level after the one just won.
void Popup_Win::NextLevelChoice() {
    const std::string kind = LevelControl::CurrentLevelKind();
    if (kind == "SPCLV") return GoHome();
    if (kind == "Decor") return GoHomeShowDecor();

    const int n = LevelControl::CurrentLevelNumber();
    if (GameManager::Instance) GameManager::Instance->NewLevel = true;
    if (SoundManager::Instance) SoundManager::Instance->StopSound();
    // The flag at n - 1 belongs to the level just won and is cleared as it is used. The one at n
    // belongs to the next level and is only read; either sends the player home.
    if (PlayerPrefs::GetInt(LevelManager::KeyLevelJump(n - 1)) == 1) {
        PlayerPrefs::SetInt(LevelManager::KeyLevelJump(n - 1), 0);
        return GoHome();
    }
    if (PlayerPrefs::GetInt(LevelManager::KeyLevelJump(n)) == 1) return GoHome();

    LevelManager* lm = LevelManager::Instance.get();
    // The level is gone from here on, also on the paths below that end in GoHome.
    if (lm) lm->DespawnLevel();
    Popup_LoadScene* load = Transition();
    if (LevelNew) {
        const UIMainMenu* home = UIMainMenu::Instance.get();
        if (!home) return GoHome();
        const std::vector<LevelRowData>& rows = home->model.Datas;
        const LevelRowData* taken = nullptr;
        // Finds the row that holds the next level. With rows (7, 8) and (9, 10), winning 7 stays
        // in its row, while winning 8 takes the row after it, which may be a special one. Special
        // rows are skipped as a starting point because their IndexLevel1 counts special levels.
        for (size_t r = 0; r < rows.size() && !taken; ++r) {
            if (rows[r].IsSPC) continue;
            if (rows[r].IndexLevel2 == n) {
                if (r + 1 >= rows.size()) return GoHome();
                taken = &rows[r + 1];
            } else if (rows[r].IndexLevel1 == n) {
                taken = &rows[r];
            }
        }
        if (!taken) return GoHome();
        if (!taken->IsSPC) {
            if (load) load->CallStart(n);
            return;
        }
        // A special row counts from 1 and the star table from 0: IndexLevel1 of 2 needs
        // currentStar to reach numberStarLevelSPCs[1]. The range check comes first so that a row
        // without a table entry counts as locked.
        const int spc = taken->IndexLevel1 - 1;
        const bool unlocked = lm && spc >= 0 && spc < static_cast<int>(lm->numberStarLevelSPCs.size()) &&
                              home->currentStar >= lm->numberStarLevelSPCs[spc];
        if (!unlocked) return GoHome();
        if (load) load->CallStartSPC(spc);
        return;
    }

    const int count = lm ? lm->CountMaxLevel : 0;
    // Numbers without a scene can never be completed: they are passed over.
    for (int i = n - 1; i < count; ++i) {
        if (!Popup_LoadScene::HasScene("Level", i + 1)) continue;
        if (PlayerPrefs::GetInt(LevelManager::KeyLevel(i)) == 2) continue;
        PlayerPrefs::SetInt(LevelManager::KeyLevel(i), 1);
        PlayerPrefs::SetInt(LevelManager::kNewLevel, i);
        if (load) load->CallStart(i);
        return;
    }
    // Nothing is left to play from here on: with 60 levels, index 59 becomes the chosen one.
    PlayerPrefs::SetInt(LevelManager::kChooseLevel, count - 1);
    GoHome();
}

void Popup_Win::OnBackPressed() {
    // Stopped on every way out, as the loop has no end of its own.
    StopNeedle();
    if (eng::SceneManager::ActiveSceneName() == kRateScene && PlayerPrefs::GetInt(kRateKey) == 0 &&
        DialogManager::Instance) {
        // The road taken waits for the rate popup; without one it is taken now.
        if (auto* rate = DialogManager::Instance->OpenDialog<Popup_Rate>({}, OnCloseComplete)) {
            // The rate popup now holds the close action, so this popup must not run it too. The
            // flag has to be set before CloseCycle.
            SetIsOnCloseComplele(false);
            rate->CallStart();
        }
    }
    CloseCycle();
}

// Only Ref fields, and the vectors of them, are passed on; the sprites, matGray and needle_ are
// not.
void Popup_Win::RemapRefs(const eng::RefRemap& remap) {
    PopupCycle::RemapRefs(remap);
    remap.Remap(btnHome);
    remap.Remap(btnRestart);
    remap.Remap(btnNextLevel);
    remap.Remap(btnGacha);
    remap.Remap(img);
    remap.Remap(imgStar);
    remap.Remap(txt);
    remap.Remap(txtSticker);
    remap.Remap(rectSticker1);
    remap.Remap(rectSticker2);
    remap.Remap(rectSticker3);
    remap.Remap(rectStickerTarget);
    remap.Remap(rectGacha);
    remap.Remap(rectMoveGacha);
    remap.Remap(txtGacha);
    remap.Remap(imgBtnGacha);
    remap.Remap(imgWinStreak);
}
