/*
 * Turns game state into analytics events. Callers pass enums, the ToString overloads make them
 * text, and FillHead adds level and mode from the active scene at the moment of the call, so an
 * event has to be logged while its level's scene is still active. Most methods post the event
 * themselves, while the interstitial and rewarded-video ones return it to the caller. Start
 * counters per level number and the day counters live in PlayerPrefs, and a level's start has to
 * be logged before its end, because the end event works back from the counter the start has
 * advanced.
 */
#include "game/core/CorVeltraTracking.h"

#include <memory>

#include "engine/core/Scene.h"
#include "engine/platform/Clock.h"
#include "engine/storage/PlayerPrefs.h"
#include "game/core/CorvaneLogEvents.h"
#include "game/core/GameManager.h"
#include "game/core/LevelControl.h"
#include "game/core/LevelManager.h"
#include "game/core/Module.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/analytics/VeltraLogAppEvents.h"
#include "sdk/analytics/VeltraLogEconomyEvents.h"
#include "sdk/analytics/VeltraLogScreenEvents.h"
#include "sdk/analytics/VeltraLogShowInterstitial.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using eng::PlayerPrefs;

namespace CorvanexVeltra {

std::string ToString(ModeTracking value) {
    switch (value) {
        case ModeTracking::classic: return "classic";
        case ModeTracking::special: return "special";
        case ModeTracking::decor_life: return "decor_life";
    }
    // No default case above: a value outside the three names is sent as its number, so 7 becomes
    // "7".
    return std::to_string(static_cast<int>(value));
}

std::string ToString(LocationTracking value) {
    // Two-way choice: a value added to the enum later would be reported as "outgame" until it gets
    // its own text.
    return value == LocationTracking::ingame ? "ingame" : "outgame";
}

std::string ToString(ScreenTracking value) {
    // Indexed by the enum's numeric value, so the order here has to match the enum's declaration;
    // inserting a name in the middle would relabel everything after it.
    static const char* const names[] = {"ingame", "home",      "lose",      "win",       "outgame",
                                        "all",    "pause",     "skiplevel", "outoftime", "spin"};
    const auto i = static_cast<size_t>(value);
    // Values past the end of the table go out as digits instead of reading outside the array.
    return i < std::size(names) ? names[i] : std::to_string(i);
}

std::string ToString(AppSpentTimeTypeTracking value) {
    // Same lookup by position as for screens, but with its own order: "home" is second there and
    // seventh here, so the two tables can't be shared.
    static const char* const names[] = {"all",     "ingame",    "lose",           "win",  "hint",      "outoftime",
                                        "home",    "outgame",   "skiplevel",      "unlockalllevel", "spin",
                                        "shopticket"};
    const auto i = static_cast<size_t>(value);
    return i < std::size(names) ? names[i] : std::to_string(i);
}

std::string ToString(OpenByTracking value) { return value == OpenByTracking::user ? "user" : "auto"; }

std::string ToString(ActionShowUITracking value) { return value == ActionShowUITracking::open ? "open" : "close"; }

namespace {
// Stands for "never stored" when a date key is read: it is passed as the default and then
// compared, so it must never be a text the date code could write.
constexpr const char* kAbsentText = "NULL";

int LevelNumber() { return LevelControl::CurrentLevelNumber(); }
std::string Mode() { return CorVeltraTracking::GetMode(eng::SceneManager::ActiveSceneName()); }
std::string StartKey() { return CorVeltraTracking::kFirstPlayLevelKey + std::to_string(LevelNumber()); }

// Level and mode of the active scene on an event with the level-and-mode head.
void FillHead(Veltra::VeltraLogBasicMode& log) {
    log.level = LevelNumber();
    log.mode = Mode();
}

// Accepts levels 1 to 30, then only the tens from 40 to 100: 30 and 40 pass, 35 and 110 do not.
bool CountsAsCompleted(int level) {
    return (level >= 1 && level <= 30) || (level >= 40 && level <= 100 && level % 10 == 0);
}
}  // namespace

std::string CorVeltraTracking::GetMode(std::string_view NameScene) {
    // Only the first five characters decide, case-sensitively, so "SPCLV12" is special. A shorter
    // name is simply taken whole and falls through to classic.
    const std::string_view kind = NameScene.substr(0, 5);
    if (kind == "SPCLV") return ToString(ModeTracking::special);
    if (kind == "Decor") return ToString(ModeTracking::decor_life);
    return ToString(ModeTracking::classic);
}

void CorVeltraTracking::LogEventLevelStart(const std::string& continue_with, int coutinue_times) {
    // The counter holds the number of the next start and defaults to 1, so an untouched level
    // reports start 1 and first play.
    const int v = PlayerPrefs::GetInt(StartKey(), 1);
    auto log = std::make_shared<CorvaneLogLevelStart>();
    FillHead(*log);
    log->is_first_play = v == 1;
    log->start_count = v;
    log->continue_with = continue_with;
    log->continue_times = coutinue_times;
    // Written after the event has taken its values, so v still describes this start. The counter
    // moves only while NewLevel is set; otherwise the next start reports the same number again.
    if (GameManager::Instance && GameManager::Instance->NewLevel) PlayerPrefs::SetInt(StartKey(), v + 1);
    log->Post(true);
}

void CorVeltraTracking::LogEventLevelEnd(const std::string& continue_with, int coutinue_times, int play_time,
                                         int move_count, bool success, const std::string& lose_cause) {
    const int v = PlayerPrefs::GetInt(StartKey(), 1);
    auto log = std::make_shared<CorvaneLogLevelEnd>();
    FillHead(*log);
    log->continue_with = continue_with;
    log->continue_times = coutinue_times;
    log->play_time = play_time;
    log->move_count = move_count;
    log->success = success;
    log->lose_cause = lose_cause;
    log->use_booster_count = 0;
    // The start already moved the counter on, hence the step back. On a first play the start logs
    // 1 and stores 2, so the end reads 2 and reports start_count 1 with is_first_play true; after
    // the second counted start it reads 3 and reports 2 and false.
    log->start_count = v - 1;
    log->is_first_play = v == 2;
    // Without a level manager or a current level the remaining time is sent as 0.
    LevelControl* level = LevelManager::Instance ? LevelManager::Instance->currentLevel.get() : nullptr;
    log->remain_time = level ? level->GetTime() : 0;
    log->Post(true);
}

void CorVeltraTracking::LogEventCompleteLevel() {
    auto log = std::make_shared<CorvaneLogCompleteLevel>();
    log->level = LevelNumber();
    // Leaving here drops the event unsent, so levels outside the chosen set produce nothing.
    if (!CountsAsCompleted(log->level)) return;
    log->Post(true);
}

void CorVeltraTracking::LogEventCompleteReward() {
    // Takes the value before the increment. The counter keeps climbing past the limit, so once it
    // has gone above 15 further rewards stay silent.
    const int count = complete_rwd++;
    if (count > 15) return;
    auto log = std::make_shared<CorvaneLogCompleteRwd>();
    log->count = count;
    log->Post(true);
}

void CorVeltraTracking::LogEventAppSpentTime(AppSpentTimeTypeTracking type, const std::string& name,
                                             LocationTracking location, ScreenTracking screen,
                                             const std::string& placement, int time_msec) {
    auto log = std::make_shared<Veltra::VeltraLogSpentTime>();
    log->level = LevelNumber();  // the mode stays the SDK's own
    log->type = ToString(type);
    log->name = name;
    log->location = ToString(location);
    log->screen = ToString(screen);
    log->placement = placement;
    log->time_msec = time_msec;
    log->Post(false);
}

void CorVeltraTracking::LogEventClickIconShortcut(LocationTracking location, ScreenTracking screen,
                                                  const std::string& placement, const std::string& shortcut) {
    auto log = std::make_shared<Veltra::VeltraLogClickIconShortcut>();
    FillHead(*log);
    log->shortcut = shortcut;
    log->placement = placement;
    log->location = ToString(location);
    log->screen = ToString(screen);
    log->Post(false);
}

void CorVeltraTracking::LogEventShowUI(OpenByTracking open_by, const std::string& name, ActionShowUITracking action,
                                       LocationTracking location, ScreenTracking screen,
                                       const std::string& placement) {
    auto log = std::make_shared<Veltra::VeltraLogShowUi>();
    FillHead(*log);
    log->open_by = ToString(open_by);
    log->action = ToString(action);
    log->location = ToString(location);
    log->screen = ToString(screen);
    log->name = name;
    log->placement = placement;
    log->Post(false);
}

void CorVeltraTracking::LogEventCompleteSceneTime(const std::string& placement, int time_msec) {
    auto log = std::make_shared<Veltra::VeltraCompleteSceneTime>();
    FillHead(*log);
    log->millisecond = time_msec;
    log->placement = placement;
    log->Post(false);
}

// Reports one unit earned, with fixed texts that describe a booster gained from a rewarded ad; a
// gain from another source would need different values for these fields.
void CorVeltraTracking::LogEventEarnVirtualCurrency(const std::string& virtual_currency_name,
                                                    LocationTracking location, ScreenTracking screen,
                                                    const std::string& placement) {
    auto log = std::make_shared<Veltra::VeltraLogEarnVirtualCurrency>();
    FillHead(*log);
    log->virtual_currency_name = virtual_currency_name;
    log->placement = placement;
    log->virtual_currency_type = "booster";
    log->spend_item_id = "rwd_ads";
    log->spend_item_type = "ads";
    log->source = "non_iap";
    log->value = 1;
    log->location = ToString(location);
    log->screen = ToString(screen);
    log->Post(false);
}

void CorVeltraTracking::LogEventSpendVirtualCurrency(const std::string& virtual_currency_name,
                                                     LocationTracking location, ScreenTracking screen,
                                                     const std::string& placement) {
    auto log = std::make_shared<Veltra::VeltraLogSpendVirtualCurrency>();
    FillHead(*log);
    log->virtual_currency_name = virtual_currency_name;
    log->placement = placement;
    log->virtual_currency_type = "booster";
    log->earn_item_id = "";
    log->earn_item_type = "";
    // One unit per call, whatever the caller's real amount, so spending several takes several
    // calls.
    log->value = 1;
    log->location = ToString(location);
    log->screen = ToString(screen);
    log->Post(false);
}

// Posts nothing: the filled event is returned by value for the caller to use. Level and mode are
// fixed here, so a scene change before it is used does not alter them.
Veltra::VeltraLogShowInterstitial CorVeltraTracking::LogEventShowInterstitial(LocationTracking location,
                                                                           ScreenTracking screen,
                                                                           const std::string& placement) {
    Veltra::VeltraLogShowInterstitial log;
    FillHead(log);
    log.location = ToString(location);
    log.screen = ToString(screen);
    log.placement = placement;
    return log;
}

// Returned unposted like the interstitial event, with the item the video is watched for added to
// it.
Veltra::VeltraLogVideoRewarded CorVeltraTracking::LogEventVideoRewarded(LocationTracking location,
                                                                     ScreenTracking screen,
                                                                     const std::string& placement,
                                                                     const std::string& item_type,
                                                                     const std::string& item_id) {
    Veltra::VeltraLogVideoRewarded log;
    FillHead(log);
    log.location = ToString(location);
    log.screen = ToString(screen);
    log.placement = placement;
    log.item_type = item_type;
    log.item_id = item_id;
    return log;
}

// Sends the days since the first call as a user property. The first call stores the current UTC
// time and sends 0; that stored time is not rewritten here afterwards, so later calls all measure
// from the same start.
void CorVeltraTracking::SetRRDay() {
    const std::string stored = PlayerPrefs::GetString(kRRDayKey, kAbsentText);
    const std::string now = Module::NowUtcText();
    int days = 0;
    if (stored == kAbsentText)
        PlayerPrefs::SetString(kRRDayKey, now);
    else
        days = Module::GetTimeTotalDay2(stored, now);
    Veltra::VeltraFirebase::analytic.SetUserProperty("rr_day", std::to_string(days));
}

// Counts the days on which the game was played, not the days elapsed: play on day 1 and again on
// day 4 gives 2. Unlike SetRRDay, it stores local time.
void CorVeltraTracking::SetDAYPLAYED() {
    int c = PlayerPrefs::GetInt(kDayPlayedKey, 0);
    const std::string stored = PlayerPrefs::GetString(kDayPlayedTimeKey, kAbsentText);
    const std::string today = eng::Clock::LocalNow().ToString();
    if (stored == kAbsentText) {
        // With no stored date the count restarts at 1, whatever number was saved.
        c = 1;
        PlayerPrefs::SetString(kDayPlayedTimeKey, today);
    } else if (Module::CheckNewDayNow(stored)) {
        c = c + 1;
        // The date moves along with the count; if it stayed behind, each further call on the same
        // day would count as a new one.
        PlayerPrefs::SetString(kDayPlayedTimeKey, today);
    }
    // On a repeat call within the day c is unchanged, so the same number is saved and sent again.
    PlayerPrefs::SetInt(kDayPlayedKey, c);
    Veltra::VeltraFirebase::analytic.SetUserProperty("day_played", std::to_string(c));
}

}  // namespace CorvanexVeltra
