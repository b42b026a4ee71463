#pragma once
// Level state that outlives one level scene: the running level's
// controller, the number of levels of each kind, the stars each special
// level needs, and whether play is held (a popup, an ad or the end of a
// level). Its OnWin and OnLose close a level and hand over to the win, skip
// and lose continuations, which write the saved progress and open the
// result popups.
//
// Play state is the pair (GameControl::isGamePlay, PendingGame): playing is
// (true, false); a popup or an ad makes it (true, true); a win or a loss
// leaves (false, true).
//
// Progress keys of the persistent store (i is the 0-based level index):
// "Level"+i (0 locked, 1 unlocked, 2 won), "StarLevel"+i, "StarSPC"+i,
// "StarDecor"+i (best stars, only raised), "FirstWinSPC"+i, "LevelJump"+i,
// "NewLevel", "ChooseLevel" (a normal index, or 10000 + a special index).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/LevelControl.h"
#include "game/core/Singleton.h"


class LevelManager : public Singleton<LevelManager> {
public:
    bool IsGenerateLevel = false;  // a level was started and not despawned
    eng::Ref<LevelControl> currentLevel;
    int CountMaxLevel = 0;
    int CountMaxLevelSPC = 0;
    int CountMaxLevelDecor = 8;
    std::vector<int> numberStarLevelSPCs;  // stars to unlock each special level
    // Play is held: the countdown skips its ticks, touches and task reports
    // are held back.
    bool PendingGame = false;

    // Delays of the result popups, in real time.
    static constexpr float kSkipPopupDelay = 0.5f;
    static constexpr float kLosePopupDelay = 1.0f;

    void StartGame(LevelControl* _currentLevel);
    // Both: held play and no longer playing, then the continuation.
    void OnWin(std::function<void()> eventDone);
    void OnLose(std::function<void()> eventDone);
    void DespawnLevel();
    void UpdateMoveCount();
    LevelControl* GetLevelControl() const { return currentLevel.get(); }
    void LoadLevel() { PendingGame = true; }
    void Revive() {}
    void StartTrackingStep() {}
    void EndTrackingStep() {}
    void OnSaveSession() {}
    bool CheckRemoteTrackingStep() const { return true; }

    // ---- continuations (run through OnWin / OnLose by the level) ----
    // The last task was reported: progress, EventDone, then the win popup
    // after TimeDone seconds.
    void WinContinuation();
    // The level was skipped (its Star already lowered): progress, then the
    // win popup after 0.5 s with the skip reward.
    void SkipContinuation();
    // The countdown ran out: the failed level end at once, the out-of-time
    // popup 1 s later.
    void LoseContinuation();

    // ---- progress keys ----
    static std::string KeyLevel(int i) { return "Level" + std::to_string(i); }
    static std::string KeyStarLevel(int i) { return "StarLevel" + std::to_string(i); }
    static std::string KeyStarSPC(int i) { return "StarSPC" + std::to_string(i); }
    static std::string KeyStarDecor(int i) { return "StarDecor" + std::to_string(i); }
    static std::string KeyFirstWinSPC(int i) { return "FirstWinSPC" + std::to_string(i); }
    static std::string KeyLevelJump(int i) { return "LevelJump" + std::to_string(i); }
    static constexpr const char* kNewLevel = "NewLevel";
    static constexpr const char* kChooseLevel = "ChooseLevel";
    // "ChooseLevel" holds a numbered level's index, or this plus a special
    // level's index.
    static constexpr int kSpecialChoiceBase = 10000;

private:
    // The progress writes shared by a win and a skip; returns levelNew.
    bool WriteWinProgress();
    void ShowWinPopup(bool levelNew, int countSticker);
    void PostCompletedLevel();
};
