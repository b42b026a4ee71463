#include "game/core/LevelControl.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/content/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Teardown.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "game/core/CorVeltraTracking.h"
#include "game/core/DialogManager.h"
#include "game/core/EmojiControl.h"
#include "game/core/GameConfig.h"
#include "game/core/GameControl.h"
#include "game/core/GameManager.h"
#include "game/core/HintPictures.h"
#include "game/core/ItemGame.h"
#include "game/core/LevelManager.h"
#include "game/core/SoundManager.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_Hint.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/UIControl.h"

namespace {
constexpr float kSetUpDelay = 0.1f;
constexpr float kCountdownTick = 1.0f;
constexpr float kAddTimePulseAt = 30.0f;

bool Playing() {
    return GameControl::IsGamePlay() && !(LevelManager::Instance && LevelManager::Instance->PendingGame);
}

// The content path of each hint phase's picture, by level (the slot and
// generation of its controller's id): the state of the decoding on show,
// which the scene's values know nothing of. Emptied at every teardown.
std::map<uint64_t, std::vector<std::string>> hintPaths;
const int hintPathsTeardown = eng::AtTeardown([] { hintPaths.clear(); });

uint64_t KeyOf(const LevelControl& level) {
    return (static_cast<uint64_t>(level.id().slot) << 32) | level.id().generation;
}
std::map<uint64_t, std::vector<std::string>>& HintPaths() { return hintPaths; }

}  // namespace

LevelControl::LevelControl() = default;

LevelControl::LevelControl(const LevelControl& other)
    : SceneInstance(other), TimePlay(other.TimePlay), TimePlayIOS(other.TimePlayIOS), itemGames(other.itemGames),
      IsReduceLive(other.IsReduceLive), cam(other.cam), EventDone(other.EventDone), TimeDone(other.TimeDone) {}

// ---- the active level scene ----

int LevelControl::CurrentLevelNumber() {
    const std::string name = eng::SceneManager::ActiveSceneName();
    if (name.size() <= 5) return 0;
    return std::atoi(name.c_str() + 5);
}

std::string LevelControl::CurrentLevelKind() { return eng::SceneManager::ActiveSceneName().substr(0, 5); }

// ---- life ----

void LevelControl::ReleaseDestroy() {
    held_.clear();
    HintPaths().erase(KeyOf(*this));
}

void LevelControl::OnDisable() {
    // Leaving the level (home, another scene): what was held back no longer
    // belongs to a level being played.
    held_.clear();
}

void LevelControl::Start() {
    MoveCount = 0;
    Phase = 0;
    StartCoroutine(LoadHints());
    if (LevelManager::Instance) LevelManager::Instance->StartGame(this);
    CurrentZ = -1;
    Live = 5;
    _TimePlay = TimePlay;

    const int level = CurrentLevelNumber();
    GameManager* gm = GameManager::Instance.get();
    if (gm) {
        // Every matching row is read: the last one with a time wins.
        for (const TimeData& row : gm->TimeGamePlay.TimeGame)
            if (row.Level == level && row.TimeAndroid != 0) _TimePlay = static_cast<float>(row.TimeAndroid);
    }
    TimePlay = _TimePlay;
    if (UIControl::Instance) {
        UIControl::Instance->SetTime(_TimePlay);
        UIControl::Instance->SetFullLive();
        UIControl::Instance->ActiveLives(IsReduceLive);
    }

    Star = 3;
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
    CorVeltraTracking::LogEventLevelStart("None", ContinueTimes);

    timeShowAdBreak = kNoAdBreak;
    if (gm) {
        for (const AdBreakData& row : gm->AdBreak.data)
            if (row.key == level) {
                timeShowAdBreak = row.value;
                break;
            }
    }
}

void LevelControl::Update() {
    if (!IsCountTime && eng::Input::PrimaryDown()) {
        IsCountTime = true;
        StartCountDown();
    }
    if (!held_.empty() && CanApplyReports()) ApplyHeldReports();
}

// ---- the countdown ----

void LevelControl::StartCountDown() {
    CancelInvoke(countDown_);
    // The first tick one frame later, then one a second.
    countDown_ = InvokeRepeating([this] { CountTime(); }, eng::Time::deltaTime(), kCountdownTick);
}

void LevelControl::OnStopCountDown() { CancelInvoke(countDown_); }

void LevelControl::CountTime() {
    if (!GameControl::IsGamePlay()) {
        CancelInvoke(countDown_);
        return;
    }
    if (LevelManager::Instance && LevelManager::Instance->PendingGame) return;

    _TimePlay -= 1;
    if (UIControl::Instance) UIControl::Instance->SetTime(_TimePlay);
    if (_TimePlay == kAddTimePulseAt && UIControl::Instance) UIControl::Instance->TriggerAddTime();
    if (_TimePlay <= 0) {
        if (LevelManager::Instance) {
            LevelManager* lm = LevelManager::Instance.get();
            lm->OnLose([lm] { lm->LoseContinuation(); });
        }
        if (EmojiControl::Instance) EmojiControl::Instance->Show(EmojiControl::Mood::Sad);
        CancelInvoke(countDown_);
    }
    // Counted even on the tick that lost the level.
    if (timeShowAdBreak > 0) {
        --timeShowAdBreak;
        if (timeShowAdBreak == 0 && DialogManager::Instance) {
            if (auto* popup = DialogManager::Instance->OpenDialog<Popup_AdBreak>()) popup->CallStart();
        }
    }
}

void LevelControl::AddTime(float time) {
    _TimePlay += time;
    if (UIControl::Instance) UIControl::Instance->SetTime(_TimePlay);
}

// ---- start from the transition ----

void LevelControl::CallStart() {
    eng::Tween::DelayedCall(kSetUpDelay, [this] { SetUpLevel(); }).SetLink(*this);
}

void LevelControl::SetUpLevel() {
    IsCountTime = false;
    GameManager* gm = GameManager::Instance.get();
    if (gm && CurrentLevelNumber() >= gm->level_unlock_winstreak && GameConfig::Data.CountWinStreak != 0 &&
        DialogManager::Instance) {
        if (auto* popup = DialogManager::Instance->OpenDialog<Popup_WinStreak>()) popup->CallStart();
    }
}

// ---- task reports ----

void LevelControl::DoneItemGame(ItemGame* itemGame) {
    // Every report closes the pause and hint popups first; the pause popup's
    // close also ends the hold it made, so the report then counts.
    if (DialogManager::Instance) {
        if (auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
            pause && pause->gameObject()->activeSelf())
            pause->AutoHide();
        if (auto* hint = DialogManager::Instance->GetDialog<Popup_Hint>(); hint && hint->gameObject()->activeSelf())
            hint->AutoHide();
    }
    if (won_) return;  // a level is never won twice
    const eng::ObjectId task = itemGame ? itemGame->id() : eng::ObjectId{};
    if (!Playing()) {
        // A level that was left has nothing to resume: what would be held
        // could only be applied to a level nobody plays.
        if (HasLeft()) return;
        // Held, not lost: a tween or delayed call finishing under a popup or
        // an ad still counts once play resumes.
        held_.push_back(task);
        return;
    }
    ApplyReport(task);
}

bool LevelControl::ApplyReport(eng::ObjectId task) {
    if (won_ || !Playing()) return false;
    if (task) {
        // By identity: the entry of a task destroyed since its report reads
        // as none, but it is still that task.
        auto it = std::find_if(itemGames.begin(), itemGames.end(),
                               [task](const eng::Ref<ItemGame>& r) { return r.id() == task; });
        if (it != itemGames.end()) itemGames.erase(it);
    }
    if (!itemGames.empty()) return false;
    Win(false);
    return true;
}

bool LevelControl::HasLeft() const {
    return !isActiveAndEnabled() || !LevelManager::Instance || LevelManager::Instance->currentLevel.get() != this ||
           !LevelManager::Instance->IsGenerateLevel;
}

bool LevelControl::CanApplyReports() const { return !won_ && !HasLeft() && Playing(); }

void LevelControl::ApplyHeldReports() {
    std::vector<HeldReport> reports;
    reports.swap(held_);
    for (size_t i = 0; i < reports.size(); ++i) {
        if (!CanApplyReports()) {
            // Held again by what an earlier report started: keep the rest
            // in order, ahead of anything held meanwhile.
            held_.insert(held_.begin(), reports.begin() + static_cast<std::ptrdiff_t>(i), reports.end());
            return;
        }
        if (ApplyReport(reports[i])) return;
    }
}

// ---- win, revive ----

void LevelControl::Win(bool skip) {
    won_ = true;
    held_.clear();
    CancelInvoke(countDown_);
    if (EmojiControl::Instance) EmojiControl::Instance->Show(EmojiControl::Mood::Happy);
    if (!LevelManager::Instance) return;
    LevelManager* lm = LevelManager::Instance.get();
    if (skip)
        lm->OnWin([lm] { lm->SkipContinuation(); });
    else
        lm->OnWin([lm] { lm->WinContinuation(); });
}

void LevelControl::OnWin() {
    if (won_) return;
    Win(true);
}

void LevelControl::OnRevive(int time) {
    if (SoundManager::Instance) SoundManager::Instance->OnMusic(GameConfig::Data.VolumeMusic);
    if (UIControl::Instance) UIControl::Instance->SetFullLive();
    Live = 5;
    if (EmojiControl::Instance) EmojiControl::Instance->Show(EmojiControl::Mood::Neutral);
    _TimePlay += static_cast<float>(time);
    if (UIControl::Instance) UIControl::Instance->SetTime(_TimePlay);
    StartCountDown();
    if (LevelManager::Instance) LevelManager::Instance->PendingGame = false;
    if (GameControl::Instance) GameControl::Instance->isGamePlay = true;
    ++ContinueTimes;
    CorVeltraTracking::LogEventLevelStart("revive_out_of_time", ContinueTimes);
}

// ---- hints, feedback, analytics ----

void LevelControl::UpdatePhase() {
    if (Phase < static_cast<int>(SprHints.size()) - 1) {
        ++Phase;
        if (UIControl::Instance) UIControl::Instance->ShowAdsHint();
    }
}

void LevelControl::OnReduceLive() {
    if (EmojiControl::Instance) EmojiControl::Instance->OnAngry();
    if (UIControl::Instance) UIControl::Instance->TriggerHint();
}

void LevelControl::TrackingLevelEnd(const std::string& ContinueWiths) {
    CorVeltraTracking::LogEventLevelEnd(ContinueWiths, ContinueTimes, static_cast<int>(GetTimeReduce()), MoveCount,
                                        true, "");
}

eng::SpritePtr HintPicture(LevelControl& level, int phase) {
    std::vector<eng::SpritePtr>& pictures = level.SprHints;
    if (phase < 0 || phase >= static_cast<int>(pictures.size())) return nullptr;
    const size_t at = static_cast<size_t>(phase);
    const auto found = HintPaths().find(KeyOf(level));
    if (pictures[at] || found == HintPaths().end() || at >= found->second.size()) return pictures[at];
    const std::vector<std::string>& paths = found->second;
    // Pictures decoded for other phases go.
    for (size_t i = 0; i < paths.size() && i < pictures.size(); ++i) pictures[i] = nullptr;
    pictures[at] = eng::Sprite::Load(paths[at]);
    // The sprite holds its own copy of the pixels.
    eng::Resources::Unload<eng::ImageData>(paths[at]);
    return pictures[at];
}

eng::Routine LevelControl::LoadHints() {
    SprHints.clear();
    HintPaths().erase(KeyOf(*this));
    co_await eng::WaitForSeconds(wait);

    const std::string kind = CurrentLevelKind();
    const int n = CurrentLevelNumber();
    GameManager* gm = GameManager::Instance.get();
    const HintModel* model = nullptr;
    std::string folder = "Hints/hint_lv";
    if (gm) {
        if (kind == "SPCLV") {
            model = &gm->HintSPC;
            folder = "SPC/Hints/hint_lv";
        } else if (kind == "Decor") {
            model = &gm->HintDecor;
            folder = "Decor/Hints/hint_lv";
        } else {
            model = &gm->Hint;
        }
    }
    // The hint models load at boot; a level played before they arrive, or
    // one the model has no entry for, goes without pictures.
    if (!model || n < 1 || n > static_cast<int>(model->Hints.size())) {
        eng::Log::Info("No hint record for level " + kind + std::to_string(n) + ": no hint pictures");
        co_return;
    }
    const HintData record = model->Hints[static_cast<size_t>(n - 1)];
    const size_t count = record.hints.size();
    std::vector<std::string> paths;
    if (count == 1)
        paths.push_back(folder + std::to_string(n));
    else
        for (size_t i = 1; i <= count; ++i) paths.push_back(folder + std::to_string(n) + "_" + std::to_string(i));
    if (paths.empty()) co_return;
    // The record and one entry per phase now; the pictures themselves when
    // the hint popup shows them.
    co_await eng::NextFrame();
    Hint = record;
    SprHints.assign(paths.size(), nullptr);
    HintPaths()[KeyOf(*this)] = std::move(paths);
}

void LevelControl::LiftToFront(eng::Transform& t) {
    LevelControl* level = Instance.get();
    if (!level) return;
    const eng::Vector3 p = t.position();
    t.SetPosition({p.x, p.y, level->CurrentZ});
    level->CurrentZ -= 0.01f;
}
