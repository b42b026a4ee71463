#include "Road.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <unordered_set>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineCount.h"
#include "engine/kit/SceneKit.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/tween/TweenPool.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/core/ContentRecord.h"
#include "game/core/CustomFile.h"
#include "game/core/DataConfig.h"
#include "game/core/DialogManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/LevelModel.h"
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

namespace {
// The numbers up to the highest registered one that have a scene: what the
// game's gap rule passes through.
std::vector<int> RegisteredNumbers(const char* prefix) {
    std::vector<int> numbers;
    const int highest = Popup_LoadScene::HighestRegisteredNumber(prefix);
    for (int n = 1; n <= highest; ++n)
        if (Popup_LoadScene::HasScene(prefix, n)) numbers.push_back(n);
    return numbers;
}
}  // namespace

std::vector<int> RoadNumbers() { return RegisteredNumbers("Level"); }
std::vector<int> SpecialNumbers() { return RegisteredNumbers("SPCLV"); }

int SpecialStarsNeeded(int number) { return 15 * (number - 1); }

std::vector<Stop> RoadStops() {
    const LevelModel rows = UIMainMenu::CoverLevels(
        LoadContentRecord<LevelModel>("LevelModel").value_or(LevelModel{}),
        [](int n) { return Popup_LoadScene::HasScene("Level", n); },
        [](int n) { return Popup_LoadScene::HasScene("SPCLV", n); }, Popup_LoadScene::HighestRegisteredNumber("Level"));
    std::vector<Stop> stops;
    int stars = 0;
    for (size_t r = 0; r < rows.Datas.size(); ++r) {
        const LevelRowData& row = rows.Datas[r];
        if (row.IsSPC) continue;
        for (int n : {row.IndexLevel1, row.IndexLevel2})
            if (n > 0) {
                stops.push_back({false, n});
                stars += 3;
            }
        if (row.IndexLevel2 == 0 || r + 1 >= rows.Datas.size() || !rows.Datas[r + 1].IsSPC) continue;
        const int special = rows.Datas[r + 1].IndexLevel1;
        if (stars < SpecialStarsNeeded(special)) continue;
        stops.push_back({true, special});
        stars += 3;
    }
    return stops;
}

std::string LevelScene(int number) { return "Level" + std::to_string(number); }
std::string SpecialScene(int number) { return "SPCLV" + std::to_string(number); }

namespace {
size_t ObjectsUnder(const eng::Transform* t) {
    size_t n = 1 + t->gameObject()->components().size();
    for (const eng::Transform* c : t->children()) n += ObjectsUnder(c);
    return n;
}

// Every object and component under `t`: what a tween of the level scene
// targets (transform kinds target their Transform, others a component or
// the object).
void TargetsUnder(const eng::Transform* t, std::unordered_set<const void*>& out, std::set<uint64_t>& ids) {
    auto keep = [&](const eng::Object* o) {
        out.insert(o);
        ids.insert((uint64_t{o->id().slot} << 32) | o->id().generation);
    };
    keep(t->gameObject());
    for (const eng::Component* c : t->gameObject()->components()) keep(c);
    for (const eng::Transform* c : t->children()) TargetsUnder(c, out, ids);
}

// The running top-level tweens neither aimed at nor linked to an object of
// the level scene: a level's own tweens (its intro, a slide, a delayed call
// it linked to itself) go with its scene.
size_t TweensOutside(const std::unordered_set<const void*>& level, const std::set<uint64_t>& levelIds) {
    const eng::detail::TweenPool& pool = eng::detail::TweenPool::Get();
    size_t n = 0;
    for (uint32_t i = 0; i < pool.SlotCount(); ++i) {
        const eng::detail::TweenSlot& s = pool.At(i);
        if (s.state != eng::detail::TweenSlot::State::Active || s.parent != eng::detail::kNoSlot) continue;
        if (level.count(s.target)) continue;
        if (s.link && levelIds.count((uint64_t{s.link.slot} << 32) | s.link.generation)) continue;
        ++n;
    }
    return n;
}
}  // namespace

EngineCounts CountsNow() {
    // The level scene's own objects go with it at the next load, and each
    // popup's copy is kept for its next opening: what the road could leave
    // behind is everything else.
    EngineCounts counts;
    size_t level = 0, popups = 0;
    std::unordered_set<const void*> levelTargets;
    std::set<uint64_t> levelIds;
    eng::Scene* scene = eng::SceneManager::GetActiveScene();
    if (scene)
        for (eng::GameObject* root : scene->GetRootGameObjects()) {
            level += ObjectsUnder(root->transform());
            TargetsUnder(root->transform(), levelTargets, levelIds);
        }
    if (DialogManager::Instance)
        for (const auto& d : DialogManager::Instance->dialogOnActive)
            if (d) {
                popups += ObjectsUnder(d->transform());
                ++counts.popupCopies;
            }
    // So is the home screen, built for its next show (its rows bound as
    // they come into view).
    size_t home = 0;
    if (UIMainMenu::Instance) home = ObjectsUnder(UIMainMenu::Instance->transform());
    counts.objects = eng::LiveObjectCount() - level - popups - home;
    counts.routines = eng::LiveRoutineCount(scene);
    counts.tweens = TweensOutside(levelTargets, levelIds);
    return counts;
}

void WriteRoadRecord(const std::vector<int>& won, std::optional<int> next, const std::string& firstLaunch) {
    std::vector<Stop> stops;
    for (int n : won) stops.push_back({false, n});
    WriteRoadRecord(stops, next, firstLaunch);
}

void WriteRoadRecord(const std::vector<Stop>& won, std::optional<int> next, const std::string& firstLaunch) {
    PlayerPrefs::SetInt("TheFirstOpenApp", 1);
    PlayerPrefs::SetInt(LevelManager::KeyLevel(0), std::max(PlayerPrefs::GetInt(LevelManager::KeyLevel(0)), 1));
    int streak = 0;
    const std::vector<int> numbers = RoadNumbers();
    for (const Stop& stop : won) {
        const int n = stop.number;
        // The win streak counts every win from number 5 on, special ones too.
        if (n >= 5) ++streak;
        if (stop.special) {
            PlayerPrefs::SetInt(LevelManager::KeyFirstWinSPC(n - 1), 1);
            PlayerPrefs::SetInt(LevelManager::KeyStarSPC(n - 1), 3);
            continue;
        }
        PlayerPrefs::SetInt(LevelManager::KeyLevel(n - 1), 2);
        PlayerPrefs::SetInt(LevelManager::KeyStarLevel(n - 1), 3);
        // Each first win opens the number after it, scene or none, and the
        // next number with a scene when that one has none.
        if (PlayerPrefs::GetInt(LevelManager::KeyLevel(n)) == 0) PlayerPrefs::SetInt(LevelManager::KeyLevel(n), 1);
        for (int after : numbers)
            if (after > n) {
                if (PlayerPrefs::GetInt(LevelManager::KeyLevel(after - 1)) == 0)
                    PlayerPrefs::SetInt(LevelManager::KeyLevel(after - 1), 1);
                break;
            }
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
    const bool closed = CloseAPopupOnTheWay();
    if (closed) ++popupsClosed;
    return closed;
}

bool Road::CloseAPopupOnTheWay() {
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

namespace {
// A hint of several pictures has moved on to its last by the win: a
// level's steps advance it as the player goes.
void ExpectHintAtItsLast(const LevelControl& level, const std::string& scene) {
    if (level.SprHints.empty()) return;
    EXPECT_EQ(level.Phase, static_cast<int>(level.SprHints.size()) - 1)
        << scene << ": the hint never moved on to its last picture";
}
}  // namespace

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
    ExpectHintAtItsLast(*level(), scene);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyLevel(number - 1)), 2) << scene << " is won in the record";
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyStarLevel(number - 1)), 3) << scene;
    const std::string errors = NewErrors();
    EXPECT_TRUE(errors.empty()) << scene << " wrote errors:" << errors;
}

namespace {
// Special level 8's step-gated scratch area writes its step check to the
// console as an error line on every drag ("<current step>/<its step>"), as
// its design has it: a trace of the gate, not a fault, so the road lets
// exactly those lines pass on that level.
bool ExpectedLine(const std::string& scene, const std::string& line) {
    if (scene != "SPCLV8") return false;
    const size_t slash = line.find('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 >= line.size()) return false;
    auto number = [](std::string_view t) {
        int v = 0;
        const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), v);
        return error == std::errc{} && end == t.data() + t.size();
    };
    return number(std::string_view(line).substr(0, slash)) && number(std::string_view(line).substr(slash + 1));
}
}  // namespace

void Road::WinSpecial(int number) {
    const std::string scene = SpecialScene(number);
    ASSERT_EQ(rt.ActiveSceneName(), scene);
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::kChooseLevel), LevelManager::kSpecialChoiceBase + number - 1)
        << scene << ": the record chooses it";
    const std::string before = NewErrors();
    EXPECT_TRUE(before.empty()) << "before " << scene << ":" << before;
    played.push_back(scene);
    const size_t from = rt.LogLines().size();
    eng::test::PlayerScripts::Play(scene, rt, input);
    input.Clear();
    PlayInput();
    ASSERT_TRUE(level() && level()->IsWon()) << scene << " is not won by its script: " << OpenItems();
    ExpectHintAtItsLast(*level(), scene);
    ASSERT_TRUE(rt.StepUntil([this] { return WinPopup() != nullptr; }, 10 * 60)) << scene << ": no win popup";
    EXPECT_EQ(PlayerPrefs::GetInt(LevelManager::KeyFirstWinSPC(number - 1)), 1) << scene << " is won in the record";
    EXPECT_GE(PlayerPrefs::GetInt(LevelManager::KeyStarSPC(number - 1)), 1) << scene << " has its stars";
    std::string errors;
    const auto& lines = rt.LogLines();
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].level == eng::LogLevel::Error && !ExpectedLine(scene, lines[i].text)) errors += "\n  " + lines[i].text;
    errorsSeen_ = lines.size();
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

std::vector<int> Road::OfferedSpecials() const {
    std::vector<int> offered;
    if (!UIMainMenu::Instance) return offered;
    for (const LevelRowData& row : UIMainMenu::Instance->model.Datas)
        if (row.IsSPC && LevelCell::SpecialOpen(row.IndexLevel1 - 1)) offered.push_back(row.IndexLevel1);
    return offered;
}

void Road::TapHomeCell(const Stop& stop) {
    const LevelCell* cell = FindHomeCell(stop);
    if (!cell) return;
    TapUi(cell->btnOnClick.get());
}

namespace {
// The row of the home list that shows `stop`; past the end when none does.
int RowOf(const UIMainMenu& home, const Stop& stop) {
    const std::vector<LevelRowData>& rows = home.model.Datas;
    for (size_t r = 0; r < rows.size(); ++r) {
        const LevelRowData& row = rows[r];
        if (stop.special ? row.IsSPC && row.IndexLevel1 == stop.number
                         : !row.IsSPC && (row.IndexLevel1 == stop.number || row.IndexLevel2 == stop.number))
            return static_cast<int>(r);
    }
    return static_cast<int>(rows.size());
}
}  // namespace

const LevelCell* Road::FindHomeCell(const Stop& stop) {
    UIMainMenu* home = UIMainMenu::Instance.get();
    EXPECT_NE(home, nullptr);
    if (!home) return nullptr;
    const int place = stop.number - 1;
    // The list binds only the rows near the view: it is dragged towards the
    // cell until the cell is bound, then by as much as brings it into view.
    const LevelCell* cell = nullptr;
    for (int stroke = 0; stroke < 60 && !cell; ++stroke) {
        const LevelCell* bound = nullptr;
        for (const auto& row : home->taskMainMenus) {
            if (!row || !row->gameObject()->activeInHierarchy()) continue;
            if (stop.special && row->rectSPC && row->rectSPC->gameObject()->activeInHierarchy() &&
                row->rectSPC->IndexLevel == stop.number - 1)
                bound = row->rectSPC.get();
            for (const TaskLevel* c : {row->rectLV1.get(), row->rectLV2.get()}) {
                if (c && c->gameObject()->activeInHierarchy() && !stop.special && c->IndexLevel == place) bound = c;
            }
        }
        if (bound && InView(bound)) {
            cell = bound;
            break;
        }
        // Screen y grows upwards; a finger moving up pushes the list up and
        // shows what lies further down it.
        float push = 0;
        if (bound) {
            push = std::clamp(480 - ScreenCentre(bound).y, -300.0f, 300.0f);
        } else {
            // Not bound: the list's row of the cell lies above or below the
            // rows bound from the top of the view.
            const int first = static_cast<int>(home->ContentY() / UIMainMenu::kPitch);
            push = RowOf(*home, stop) > first ? 360.0f : -360.0f;
        }
        const eng::Vector2 from{12, push > 0 ? 300.0f : 660.0f}, to{12, from.y + push};
        input.PressScreen(from);
        for (int k = 1; k <= 12; ++k) input.MoveToScreen(from + (to - from) * (static_cast<float>(k) / 12));
        // A short stroke is held still before the release, so the list
        // stops where the finger left it.
        input.Wait(bound ? 12 : 2).Release();
        PlayInput();
        rt.StepSeconds(0.6f);
    }
    if (!cell) {
        std::string shown;
        for (const auto& row : home->taskMainMenus)
            if (row && row->gameObject()->activeInHierarchy())
                for (const TaskLevel* c : {row->rectLV1.get(), row->rectLV2.get()})
                    if (c && c->gameObject()->activeInHierarchy()) shown += " " + std::to_string(c->IndexLevel + 1);
        ADD_FAILURE() << "the home list shows no cell of " << stop.Scene() << " (it shows levels" << shown
                      << "; its content at " << home->rectContent->anchoredPosition().y << " of "
                      << home->rectContent->sizeDelta().y << ")";
    }
    return cell;
}

eng::Vector2 Road::ScreenCentre(const eng::Component* element) {
    eng::RectTransform* rect = eng::kit::RectOf(element);
    if (!rect) return {-1, -1};
    eng::Vector3 corners[4];
    rect->GetWorldCorners(corners);
    return eng::RectTransformUtility::WorldToScreenPoint(*rect, (corners[0] + corners[2]) * 0.5f);
}

bool Road::InView(const eng::Component* element) const {
    const eng::Vector2 p = ScreenCentre(element);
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
    // A special row is entered when the star total reaches its threshold.
    if (taken->IsSPC) {
        const int needed = LevelCell::SpecialThreshold(taken->IndexLevel1 - 1);
        return needed >= 0 && home->currentStar >= needed
                   ? std::optional<std::string>(SpecialScene(taken->IndexLevel1))
                   : std::nullopt;
    }
    // The gap rule: an unregistered number goes on to the next registered one.
    for (int n : RoadNumbers())
        if (n > number) return LevelScene(n);
    return std::nullopt;
}

}  // namespace levels_test
