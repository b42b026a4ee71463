#include "Road.h"

#include <algorithm>
#include <charconv>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineCount.h"
#include "engine/kit/SceneKit.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"
#include "game/core/DialogManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/SceneRegistry.h"
#include "game/core/UIButton.h"
#include "game/ui/Popup_AdBreak.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_Rate.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/Popup_Win.h"
#include "game/ui/Popup_WinStreak.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/UIMainMenu.h"
#include "support/PlayerScripts.h"

using eng::PlayerPrefs;

namespace levels_test {

std::vector<int> RoadNumbers() {
    std::vector<int> numbers;
    for (SceneKind kind : {SceneKind::Numbered, SceneKind::StepDrag})
        for (const std::string& name : SceneRegistry::Names(kind)) {
            if (name.rfind("Level", 0) != 0) continue;
            int n = 0;
            const char* last = name.data() + name.size();
            const auto [end, error] = std::from_chars(name.data() + 5, last, n);
            if (error == std::errc{} && end == last && n > 0) numbers.push_back(n);
        }
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    return numbers;
}

std::string LevelScene(int number) { return "Level" + std::to_string(number); }

namespace {
size_t ObjectsUnder(const eng::Transform* t) {
    size_t n = 1 + t->gameObject()->components().size();
    for (const eng::Transform* c : t->children()) n += ObjectsUnder(c);
    return n;
}
}  // namespace

EngineCounts CountsNow() {
    // The level scene's own objects go with it at the next load, and each
    // popup's copy is kept for its next opening: what the road could leave
    // behind is everything else.
    EngineCounts counts;
    size_t level = 0, popups = 0;
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    if (scene)
        for (eng::GameObject* root : scene->GetRootGameObjects()) level += ObjectsUnder(root->transform());
    if (DialogManager::Instance)
        for (const auto& d : DialogManager::Instance->dialogOnActive)
            if (d) {
                popups += ObjectsUnder(d->transform());
                ++counts.popupCopies;
            }
    counts.objects = eng::LiveObjectCount() - level - popups;
    counts.routines = eng::LiveRoutineCount(scene);
    counts.tweens = static_cast<size_t>(eng::detail::TweenPool::Get().ActiveCount());
    return counts;
}

void WriteRoadRecord(const std::vector<int>& won, std::optional<int> next, const std::string& firstLaunch) {
    PlayerPrefs::SetInt("TheFirstOpenApp", 1);
    PlayerPrefs::SetInt(LevelManager::KeyLevel(0), std::max(PlayerPrefs::GetInt(LevelManager::KeyLevel(0)), 1));
    int streak = 0;
    for (int n : won) {
        PlayerPrefs::SetInt(LevelManager::KeyLevel(n - 1), 2);
        PlayerPrefs::SetInt(LevelManager::KeyStarLevel(n - 1), 3);
        // Each first win opens the number after it, scene or none.
        if (PlayerPrefs::GetInt(LevelManager::KeyLevel(n)) == 0) PlayerPrefs::SetInt(LevelManager::KeyLevel(n), 1);
        if (n >= 5) ++streak;
    }
    if (next) {
        // Opened by the win before it, or by the transition when it stands
        // in for numbers without a scene.
        PlayerPrefs::SetInt(LevelManager::KeyLevel(*next - 1),
                            std::max(PlayerPrefs::GetInt(LevelManager::KeyLevel(*next - 1)), 1));
        PlayerPrefs::SetInt(LevelManager::kChooseLevel, *next - 1);
        PlayerPrefs::SetInt(LevelManager::kNewLevel, *next - 1);
    }
    PlayerPrefs::Save();
    DataConfig record;
    record.StartGame = firstLaunch;
    record.CountWinStreak = streak;
    CustomFile<DataConfig>::Save(record, "Config", "DataConfig");
}

void Road::TapUi(const eng::Component* element) {
    eng::RectTransform* rect = eng::kit::RectOf(element);
    ASSERT_NE(rect, nullptr);
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    input.PressScreen(eng::RectTransformUtility::WorldToScreenPoint(*rect, centre)).Release();
    PlayInput();
}

namespace {
template <class T>
T* OpenPopup() {
    if (!DialogManager::Instance) return nullptr;
    T* popup = DialogManager::Instance->GetDialog<T>();
    return popup && popup->gameObject()->activeInHierarchy() ? popup : nullptr;
}
bool AnyPopupOpen() {
    if (!DialogManager::Instance) return false;
    for (const auto& d : DialogManager::Instance->dialogOnActive)
        if (d && d->gameObject()->activeInHierarchy()) return true;
    return false;
}
bool Loading() { return Popup_LoadScene::Instance && Popup_LoadScene::Instance->gameObject()->activeSelf(); }
// The boot's splash still covers the screen (the level waits behind it).
bool Splash() { return Popup_Splash::Instance && Popup_Splash::Instance->gameObject()->activeInHierarchy(); }
}  // namespace

bool Road::ClosePopupsOnTheWay() {
    if (auto* streak = OpenPopup<Popup_WinStreak>(); streak && streak->btnClaim) {
        TapUi(streak->btnClaim.get());
        return true;
    }
    if (auto* adBreak = OpenPopup<Popup_AdBreak>(); adBreak && adBreak->btnClaim) {
        TapUi(adBreak->btnClaim.get());
        return true;
    }
    if (auto* rate = OpenPopup<Popup_Rate>(); rate && rate->btnClose) {
        TapUi(rate->btnClose.get());
        return true;
    }
    return false;
}

::testing::AssertionResult Road::ArriveAt(const std::string& scene, float seconds) {
    int calm = 0;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames && calm < 30; ++f) {
        // A popup is given time to open fully before its button is taken.
        if (f % 30 == 29 && ClosePopupsOnTheWay()) calm = 0;
        rt.StepFrame();
        const bool ready = rt.ActiveSceneName() == scene && IsGamePlay() && !PendingGame() && !Loading() && !Splash() &&
                           !AnyPopupOpen() && level() && level()->gameObject()->activeInHierarchy();
        calm = ready ? calm + 1 : 0;
    }
    if (calm >= 30) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the road did not reach " << scene << " in play within " << seconds
                                         << " s: it is in " << rt.ActiveSceneName() << " (" << OpenItems() << ")";
}

bool Road::HomeShows() const {
    return UIMainMenu::Instance && UIMainMenu::Instance->gameObject()->activeInHierarchy() && !Loading() && !Splash();
}

::testing::AssertionResult Road::ArriveHome(float seconds) {
    int calm = 0;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 0; f < frames && calm < 30; ++f) {
        if (f % 30 == 29) ClosePopupsOnTheWay();
        rt.StepFrame();
        calm = HomeShows() && !AnyPopupOpen() ? calm + 1 : 0;
    }
    if (calm >= 30) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no home screen within " << seconds << " s: the game is in "
                                         << rt.ActiveSceneName();
}

std::string Road::NewErrors() {
    std::string errors;
    const auto& lines = rt.LogLines();
    for (size_t i = errorsSeen_; i < lines.size(); ++i)
        if (lines[i].level == eng::LogLevel::Error) errors += "\n  " + lines[i].text;
    errorsSeen_ = lines.size();
    return errors;
}

void Road::WinLevel(int number) {
    const std::string scene = LevelScene(number);
    ASSERT_EQ(rt.ActiveSceneName(), scene);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::kChooseLevel), number - 1) << scene << ": the record chooses it";
    EXPECT_GE(PlayerPrefs::GetInt(LevelManager::KeyLevel(number - 1)), 1) << scene << " is open in the record";
    const std::string before = NewErrors();
    EXPECT_TRUE(before.empty()) << "before " << scene << ":" << before;
    played.push_back(scene);
    eng::test::PlayerScripts::Play(scene, rt, input);
    // A script may stop with a finger down (the win came first): lifted.
    input.Clear();
    PlayInput();
    ASSERT_TRUE(level() && level()->IsWon()) << scene << " is not won by its script: " << OpenItems();
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(number - 1)), 2) << scene << " is won in the record";
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyStarLevel(number - 1)), 3) << scene;
    const std::string errors = NewErrors();
    EXPECT_TRUE(errors.empty()) << scene << " wrote errors:" << errors;
}

void Road::LeaveByNext() {
    ASSERT_TRUE(rt.StepUntil([this] { return WinPopup() != nullptr; }, 10 * 60)) << "no win popup";
    rt.StepSeconds(2);  // the reward's fly-in
    TapUi(WinPopup()->btnNextLevel.get());
    // The rate popup may hold the road, and the next level's start may
    // bring the win streak: closed as they come.
    for (int i = 0; i < 4 && rt.StepUntil([] { return AnyPopupOpen(); }, 30); ++i) {
        rt.StepSeconds(0.5f);
        if (!ClosePopupsOnTheWay()) break;
    }
}

void Road::TapHomeCell(int number) {
    UIMainMenu* home = UIMainMenu::Instance.get();
    ASSERT_NE(home, nullptr);
    // The list binds only the rows in view: it is dragged towards the cell
    // until the cell is among them.
    const TaskLevel* cell = nullptr;
    for (int stroke = 0; stroke < 60 && !cell; ++stroke) {
        int lowest = 1 << 30, highest = -1;
        for (const auto& row : home->taskMainMenus) {
            if (!row || !row->gameObject()->activeInHierarchy()) continue;
            for (const TaskLevel* c : {row->rectLV1.get(), row->rectLV2.get()}) {
                if (!c || !c->gameObject()->activeInHierarchy()) continue;
                lowest = std::min(lowest, c->IndexLevel);
                highest = std::max(highest, c->IndexLevel);
                if (c->IndexLevel == number - 1 && InView(c)) cell = c;
            }
        }
        if (cell) break;
        // Later levels lie further down the list: the finger pushes it up.
        const bool down = highest < number - 1 || (lowest <= number - 1 && highest >= number - 1 && stroke % 2 == 0);
        const eng::Vector2 from{12, down ? 300.0f : 660.0f}, to{12, down ? 660.0f : 300.0f};
        input.PressScreen(from);
        for (int k = 1; k <= 12; ++k) input.MoveToScreen(from + (to - from) * (static_cast<float>(k) / 12));
        input.Wait(2).Release();
        PlayInput();
        rt.StepSeconds(0.6f);
    }
    if (!cell) {
        std::string shown;
        for (const auto& row : home->taskMainMenus)
            if (row && row->gameObject()->activeInHierarchy())
                for (const TaskLevel* c : {row->rectLV1.get(), row->rectLV2.get()})
                    if (c && c->gameObject()->activeInHierarchy()) shown += " " + std::to_string(c->IndexLevel + 1);
        FAIL() << "the home list shows no cell of " << LevelScene(number) << " (it shows levels" << shown
               << "; its content at " << home->rectContent->anchoredPosition().y << " of "
               << home->rectContent->sizeDelta().y << ")";
    }
    TapUi(cell->btnOnClick.get());
}

bool Road::InView(const eng::Component* element) const {
    eng::RectTransform* rect = eng::kit::RectOf(element);
    if (!rect) return false;
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    const eng::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    const eng::Vector2 p = eng::RectTransformUtility::WorldToScreenPoint(*rect, centre);
    return p.y > 120 && p.y < 840 && p.x > 0 && p.x < 540;
}

std::optional<std::string> Road::ExpectedAfter(int number) const {
    const UIMainMenu* home = UIMainMenu::Instance.get();
    if (!home) return std::nullopt;
    const std::vector<LevelRowData>& rows = home->model.Datas;
    const LevelRowData* taken = nullptr;
    for (size_t r = 0; r < rows.size() && !taken; ++r) {
        if (rows[r].IsSPC) continue;
        if (rows[r].IndexLevel2 == number) {
            if (r + 1 >= rows.size()) return std::nullopt;
            taken = &rows[r + 1];
        } else if (rows[r].IndexLevel1 == number) {
            taken = &rows[r];
        }
    }
    if (!taken) return std::nullopt;
    if (taken->IsSPC)
        return LevelCell::SpecialOpen(taken->IndexLevel1 - 1)
                   ? std::optional<std::string>("SPCLV" + std::to_string(taken->IndexLevel1))
                   : std::nullopt;
    // The gap rule: an unregistered number goes on to the next registered one.
    for (int n : RoadNumbers())
        if (n > number) return LevelScene(n);
    return std::nullopt;
}

}  // namespace levels_test
