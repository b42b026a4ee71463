#pragma once
// The one controller of a level scene: its task list, countdown, stars,
// hint phase and pictures, move count and the depth counter for lifted
// objects, and the small API through which level scripts, the HUD and the
// popups act on the running level.
//
// The level number is the integer in the active scene's name after its
// first five characters; the kind is those five characters ("Level",
// "SPCLV", "Decor").
//
// Task reports that arrive while the level is held (a popup or an ad is up,
// the time ran out) are kept, not lost: they are applied on the first frame
// on which this level is again current, active, played and not pending
// (the popup closed, the ad ended, a revive), in the order they came, until
// one wins. A held report keeps its task's identity, so it still removes
// that task when the task's object was destroyed meanwhile; a task destroyed
// without reporting stays open. Held reports are dropped when the level is
// won, left, or this controller is disabled or destroyed, and a report that
// arrives after that is not held at all.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "game/core/HintData.h"
#include "game/core/SceneInstance.h"

class ItemGame;

class LevelControl : public SceneInstance<LevelControl> {
public:
    // Moves an object the player picks up in front of everything picked up
    // before it in this level (each lift takes the next z towards the
    // camera); without a level nothing moves.
    static void LiftToFront(eng::Transform& t);

    // ---- scene data and state ----
    float TimePlay = 0;     // the full time; replaced by the remote time at start
    float TimePlayIOS = 0;  // another platform's full time; not read
    std::vector<eng::Ref<ItemGame>> itemGames;  // the tasks still open
    bool IsReduceLive = false;
    int MoveCount = 0;
    std::vector<eng::SpritePtr> SprHints;  // one picture per hint phase (none when missing)
    int Phase = 0;
    int Star = 3;
    std::optional<HintData> Hint;  // the level's hint record, once loaded
    float _TimePlay = 0;           // remaining seconds
    float CurrentZ = -1;  // the z the next lifted object takes
    int Live = 5;
    int ContinueTimes = 0;
    int timeShowAdBreak = -100;  // counted seconds left before the ad break; -100: none
    float wait = 0.5f;           // first wait of the hint loader
    bool IsCountTime = false;    // the countdown was started by a tap
    eng::Ref<eng::Camera> cam;
    eng::EventList EventDone;  // raised on a win before the win popup is scheduled
    float TimeDone = 1;        // delay before the win popup; 0 counts as 1

    static constexpr int kNoAdBreak = -100;

    LevelControl();
    // Copies the scene values only: no countdown, loader or held report.
    LevelControl(const LevelControl& other);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void ReleaseDestroy() override;

    // ---- the level API ----
    // SetUpLevel after 0.1 s of real time.
    void CallStart();
    void SetUpLevel();
    void DoneItemGame(ItemGame* itemGame);
    // The skip: the countdown stops and the level is won with the skip
    // continuation.
    void OnWin();
    void UpdatePhase();
    void AddTime(float time);
    void OnReduceLive();
    void OnRevive(int time);
    void OnStopCountDown();
    void UpdateMoveCount() { ++MoveCount; }
    // A successful level end with this continue label.
    void TrackingLevelEnd(const std::string& ContinueWiths);
    int GetCountItem() const { return static_cast<int>(itemGames.size()); }
    int GetTime() const { return static_cast<int>(TimePlay); }
    float GetTimePlay() const { return TimePlay; }
    float GetCurrentTimePlay() const { return _TimePlay; }
    float GetTimeReduce() const { return TimePlay - _TimePlay; }
    bool GetIsReduceLive() const { return IsReduceLive; }
    eng::Camera* GetCamera() const { return cam.get(); }
    void OnWin(const std::function<void()>& eventDone) {
        if (eventDone) eventDone();
    }
    void OnLose(const std::function<void()>& eventDone) {
        if (eventDone) eventDone();
    }

    // Reports held back while the level was held, still to be applied.
    int HeldReportCount() const { return static_cast<int>(held_.size()); }
    // The level has been won (by play or by skip); it is never won again.
    bool IsWon() const { return won_; }

    // ---- the active level scene ----
    // The number after the first five characters of the active scene's name
    // (0 when there is none) and those five characters.
    static int CurrentLevelNumber();
    static std::string CurrentLevelKind();

private:
    // The task's identity, none for a report without a task. Kept as an id,
    // not a live pointer: the task may be destroyed before it is applied.
    using HeldReport = eng::ObjectId;

    void StartCountDown();
    void CountTime();
    // The report from the play-state test on; returns true when it won.
    bool ApplyReport(eng::ObjectId task);
    void ApplyHeldReports();
    bool CanApplyReports() const;
    // Disabled, inactive, or no longer the running level.
    bool HasLeft() const;
    void Win(bool skip);
    eng::Routine LoadHints();

    eng::InvokeHandle countDown_;
    std::vector<HeldReport> held_;
    bool won_ = false;
};
