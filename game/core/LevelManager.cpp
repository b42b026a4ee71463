/*
 * Turns the end of a level into saved progress, tracking events and a delayed result popup.
 * StartGame stores the running level and opens play; OnWin and OnLose hold play and then run the
 * callback they are given, through which a win, skip or loss continuation is reached. The win and
 * skip continuations write progress first, schedule the popup and send the tracking without
 * waiting for it. A loss writes no progress. Each part reads currentLevel, which may be empty.
 */
#include "game/core/LevelManager.h"

#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "game/core/CameraFit.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OutOfTime.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;

namespace {
void SetPlaying(bool playing) {
    if (GameControl::Instance) GameControl::Instance->isGamePlay = playing;
}

// Best stars are only ever raised.
void RaiseStars(const std::string& key, int star) {
    if (PlayerPrefs::GetInt(key) < star) PlayerPrefs::SetInt(key, star);
}

const char* ContinueLabel(const LevelControl& level) { return level.ContinueTimes > 0 ? "revive" : "None"; }
}  // namespace

void LevelManager::StartGame(LevelControl* _currentLevel) {
    currentLevel = _currentLevel;
    IsGenerateLevel = true;
    PendingGame = false;
    SetPlaying(true);
}

// Play is held before the callback runs, so a continuation already sees isGamePlay false and
// PendingGame true. An empty callback is allowed.
void LevelManager::OnWin(std::function<void()> eventDone) {
    PendingGame = true;
    SetPlaying(false);
    if (eventDone) eventDone();
}

void LevelManager::OnLose(std::function<void()> eventDone) { OnWin(std::move(eventDone)); }

// PendingGame and currentLevel keep their values here; the next StartGame replaces both.
void LevelManager::DespawnLevel() {
    IsGenerateLevel = false;
    SetPlaying(false);
}

void LevelManager::UpdateMoveCount() {
    if (currentLevel) currentLevel->UpdateMoveCount();
}

// Level numbers are 1-based and keys 0-based: winning number 5 gives i = 4, writes "Level4" = 2
// and, if "Level5" is still 0, opens it. Special levels record a first win and stars, Decor levels
// only stars; both return false.
bool LevelManager::WriteWinProgress() {
    const std::string kind = LevelControl::CurrentLevelKind();
    const int i = LevelControl::CurrentLevelNumber() - 1;
    const int star = currentLevel ? currentLevel->Star : 0;
    bool levelNew = false;
    if (kind == "SPCLV") {
        PlayerPrefs::SetInt(KeyFirstWinSPC(i), 1);
        RaiseStars(KeyStarSPC(i), star);
        if (UIMainMenu::Instance) UIMainMenu::Instance->OnUnlockLevel();
    } else if (kind == "Decor") {
        RaiseStars(KeyStarDecor(i), star);
    } else {
        if (PlayerPrefs::GetInt(KeyLevel(i + 1)) == 0) {
            levelNew = true;
            // A nonzero "LevelJump" entry keeps the next level and the choice as they are, though
            // levelNew stays true unless the check further down clears it.
            if (PlayerPrefs::GetInt(KeyLevelJump(i)) == 0) {
                PlayerPrefs::SetInt(KeyLevel(i + 1), 1);
                PlayerPrefs::SetInt(kChooseLevel, i + 1);
                PlayerPrefs::SetInt(kNewLevel, i + 1);
                // Numbers without a scene are passed over: the level played in
                // their place opens with the win too, so its home cell is open
                // even when the game goes elsewhere first (a special level
                // after the row, or home).
                for (int j = i + 1; j < CountMaxLevel; ++j) {
                    // HasScene takes the 1-based number, hence j + 1. With i = 4, no scene for
                    // number 6 and one for 7, "Level6" is opened too while "ChooseLevel" stays 5.
                    if (!Popup_LoadScene::HasScene("Level", j + 1)) continue;
                    if (PlayerPrefs::GetInt(KeyLevel(j)) == 0) PlayerPrefs::SetInt(KeyLevel(j), 1);
                    break;
                }
            }
        }
        // Must run before this level is marked 2. After the writes above, the choice minus one is
        // i, so a 2 found here means the level had been won earlier and is not new; read after the
        // next line, it would be 2 on a first win as well.
        if (PlayerPrefs::GetInt(KeyLevel(PlayerPrefs::GetInt(kChooseLevel) - 1)) == 2) levelNew = false;
        PlayerPrefs::SetInt(KeyLevel(i), 2);
        RaiseStars(KeyStarLevel(i), star);
        if (UIMainMenu::Instance) UIMainMenu::Instance->OnUnlockLevel();
    }
    return levelNew;
}

// Open pause and hint dialogs are told to hide before the thumbnail call, and the win popup opens
// after it. Without a DialogManager only the thumbnail call is made.
void LevelManager::ShowWinPopup(bool levelNew, int countSticker) {
    DialogManager* dm = DialogManager::Instance.get();
    if (dm) {
        if (auto* pause = dm->GetDialog<Popup_Pause>(); pause && pause->gameObject()->activeSelf()) pause->AutoHide();
        if (auto* hint = dm->GetDialog<Popup_Hint>(); hint && hint->gameObject()->activeSelf()) hint->AutoHide();
    }
    if (CameraFit::Instance) CameraFit::Instance->GetThumbnail();
    if (dm)
        if (auto* popup = dm->OpenDialog<Popup_Win>()) popup->CallStart(levelNew, countSticker);
}

void LevelManager::PostCompletedLevel() {
    CorVeltraTracking::LogEventCompleteLevel();
    if (currentLevel) currentLevel->TrackingLevelEnd(ContinueLabel(*currentLevel));
}

// Progress is written before the delay, so it does not depend on the popup appearing. Without a
// level the popup waits 1 second.
void LevelManager::WinContinuation() {
    const bool levelNew = WriteWinProgress();
    LevelControl* level = currentLevel.get();
    // A zero TimeDone is stored as 1 before the listeners see it.
    if (level && level->TimeDone == 0) level->TimeDone = 1;
    float delay = level ? level->TimeDone : 1.0f;
    if (level && level->EventDone.Count() > 0) {
        level->EventDone.Invoke();
        delay = level->TimeDone;  // a listener may change it
    }
    // The sticker reward is the one in force when the popup opens.
    eng::Tween::DelayedCall(delay, [this, levelNew] {
        ShowWinPopup(levelNew, GameManager::Instance ? GameManager::Instance->win_reward_sticker : 0);
    }).SetLink(*this);
    PostCompletedLevel();
}

// Unlike a win, a skip neither invokes EventDone nor uses TimeDone. The reward is fixed now, 10
// for a special level and 0 otherwise, and carried into the delayed call.
void LevelManager::SkipContinuation() {
    const bool levelNew = WriteWinProgress();
    const int sticker = LevelControl::CurrentLevelKind() == "SPCLV" ? 10 : 0;
    eng::Tween::DelayedCall(kSkipPopupDelay, [this, levelNew, sticker] { ShowWinPopup(levelNew, sticker); })
        .SetLink(*this);
    PostCompletedLevel();
}

void LevelManager::LoseContinuation() {
    if (LevelControl* level = currentLevel.get())
        CorVeltraTracking::LogEventLevelEnd(ContinueLabel(*level), level->ContinueTimes,
                                            static_cast<int>(level->GetTimeReduce()), level->MoveCount, false,
                                            "out_of_time");
    // The callback captures this, so the tween is linked to the manager's lifetime.
    eng::Tween::DelayedCall(kLosePopupDelay, [this] {
        if (CameraFit::Instance) CameraFit::Instance->GetThumbnail();
        if (DialogManager::Instance)
            if (auto* popup = DialogManager::Instance->OpenDialog<Popup_OutOfTime>()) popup->CallStart();
    }).SetLink(*this);
}
