/*
 * Checks the exact name, parameters and parameter order of the analytics events, then the side
 * effects that some of them have. In the first part each table row builds one event, the test
 * posts it, and the analytics records are compared with the row's list. The fixture stores level
 * 7, mode classic and a lifetime value of 0.25 beforehand, and events fall back on these where a
 * row sets nothing. The later tests follow user properties, stored values, milestones and
 * counters. An event posted while FirebaseReady is false waits in a queue until TryToPostQueues
 * sends it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraLogAppEvents.h"
#include "sdk/analytics/VeltraLogEconomyEvents.h"
#include "sdk/analytics/VeltraLogLevelEvents.h"
#include "sdk/analytics/VeltraLogScreenEvents.h"
#include "sdk/analytics/VeltraLogVideoRewarded.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

// The analytics service as started, with the milestone lists of the
// configuration asset given here.
class CatalogueService : public VeltraFirebase {
public:
    // The lists must be in the configuration before BeginInitialize is called, so the asset is
    // filled and assigned first. Without a second argument the service has no completed-level
    // milestones.
    explicit CatalogueService(std::string levelsLogIaaIap, std::string completeLevels = "") {
        auto asset = std::make_shared<VeltraFirebaseConfig>();
        asset->levelsLogAfIaaIap = std::move(levelsLogIaaIap);
        asset->completeLevelsLogs = std::move(completeLevels);
        config = asset;
        BeginInitialize({});
    }
};

// Shared state for the event tests. Members are built before the constructor body runs, so the
// service declared at the bottom already exists when MakeReady is called.
class Catalogue : public Testing::AnalyticsRun {
protected:
    Catalogue() {
        MakeReady();
        // Supplies the "level=7" and "mode=classic" that most rows expect without setting either
        // field.
        UserData::SetLevel(7, "classic");
        // 0.25 has an exact binary form, so it survives the step from float to double and is still
        // sent as 0.25.
        eng::PlayerPrefs::SetFloat("vt_ltv_iaa", 0.25f);
    }
    // Single levels and ranges separated by commas: 3, 5, 6 and 7 are listed. Level 7 of the
    // fixture is in, level 4 is out.
    CatalogueService service{"3,[5-7]"};
};

// With completed-level milestones at levels 1 to 10.
class Milestones : public Catalogue {
protected:
    // Built after the whole Catalogue part, so it is the second service to be initialised and
    // comes after MakeReady. It lists no levels for the lifetime value.
    CatalogueService milestoneService{"", "[1-10]"};
};

// Each row builds one event as a caller fills it, posts it without the
// attribution copy, and lists exactly what the analytics service receives.
struct EventCase {
    const char* label;
    // A function and not a finished event, because the table is built before any test runs.
    // Calling it inside the test lets the event pick up the level and mode stored by the fixture.
    std::function<std::unique_ptr<VeltraLogBase>()> make;
    const char* eventName;
    // Texts and booleans are written bare, while numbers carry their type, as in "int:1" or
    // "double:0.25". A parameter sent with the wrong numeric type therefore fails the comparison.
    Lines sent;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EventCase. A failure then prints the label and not the raw bytes of the struct.
void PrintTo(const EventCase& c, std::ostream* os) { *os << c.label; }

// Creates a T with its default values, lets the caller change fields and returns it as the base
// type. T cannot be deduced from a lambda, so each row names it. Events whose constructor takes
// arguments are built without this helper.
template <class T>
std::unique_ptr<VeltraLogBase> Make(std::function<void(T&)> fill) {
    auto e = std::make_unique<T>();
    fill(*e);
    return e;
}

// Must stay above the table. Both are set up at program start in the order of their definition,
// and the rows copy this string.
const std::string kNet = "network_connect_type=wifi";

const EventCase kEvents[] = {
    {"LevelStartFirstAtAListedLevelCarriesTheLifetimeValue",
     [] {
         // The lifetime value is sent because level 7 is in the listed range 5 to 7. It does not
         // depend on is_first_play, which a later test leaves unset and still gets the value.
         return Make<VeltraLogLevelStart>([](auto& e) {
             e.is_first_play = true;
             e.start_count = 1;
         });
     },
     "level_start",
     {"level=7", "mode=classic", "is_first_play=true", "start_count=int:1", "vt_ltv_iaa=double:0.25", kNet}},
    {"LevelStartWithAContinueAndAPhase",
     [] {
         // Phase, continue_with and continue_times appear only when set, as the other level_start
         // rows show by leaving them out. Level 12 is not listed, so there is no lifetime value.
         return Make<VeltraLogLevelStart>([](auto& e) {
             e.level = 12;
             e.phase = 2;
             e.continue_with = "ads";
             e.continue_times = 2;
             e.start_count = 3;
         });
     },
     "level_start",
     {"level=12", "phase=int:2", "mode=classic", "continue_with=ads", "continue_times=int:2", "is_first_play=false",
      "start_count=int:3", kNet}},
    {"LevelStartInAnotherModeNeverAsksForTheLifetimeValue",
     [] { return Make<VeltraLogLevelStart>([](auto& e) { e.mode = "special"; }); },
     "level_start",
     {"level=7", "mode=special", "is_first_play=false", "start_count=int:0", kNet}},
    {"LevelStartTurn", [] { return Make<VeltraLogLevelStartTurn>([](auto& e) { e.level = 2; }); }, "level_start_turn",
     {"level=2", "mode=classic", "is_first_play=false", "start_count=int:0", kNet}},
    {"LevelEndLost",
     [] {
         // The inner function returns a pointer to the concrete type, which allows the extra
         // fields to be set, and the outer one converts it to the base type.
         return std::unique_ptr<VeltraLogBase>(
             [] {
                 // The arguments are level, phase, play time, success, first play and mode. The
                 // phase of -1 means none, and no phase parameter is sent.
                 auto e = std::make_unique<VeltraLogLevelEnd>(7, -1, 42, false, true, "classic");
                 e->start_count = 2;
                 e->use_booster_count = 1;
                 e->move_count = 13;
                 e->lose_cause = "time_out";
                 e->continue_times = 1;
                 return e;
             }());
     },
     "level_end",
     {"level=7", "mode=classic", "continue_times=int:1", "start_count=int:2", "use_booster_count=int:1",
      "play_time=int:42", "move_count=int:13", "success=false", "is_first_play=true", "lose_cause=time_out", kNet}},
    {"LevelEndWonHasNoLoseCause",
     [] {
         // The lose_cause is filled in but must not be sent, because the level was won. With
         // continue_times left alone, that parameter is missing as well.
         return Make<VeltraLogLevelEnd>([](auto& e) {
             e.success = true;
             e.lose_cause = "ignored";
             e.play_time = 30;
         });
     },
     "level_end",
     {"level=7", "mode=classic", "start_count=int:0", "use_booster_count=int:0", "play_time=int:30",
      "move_count=int:0", "success=true", "is_first_play=false", kNet}},
    {"LevelEndTurn", [] { return Make<VeltraLogLevelEndTurn>([](auto& e) { e.success = true; }); }, "level_end_turn",
     {"level=7", "mode=classic", "start_count=int:0", "use_booster_count=int:0", "play_time=int:0",
      "move_count=int:0", "success=true", "is_first_play=false", kNet}},
    {"ShowUiLeavesUnsetTextsEmpty",
     [] {
         // Texts that are not set are still sent here, with an empty value. This differs from the
         // optional fields of level_start, which disappear.
         return Make<VeltraLogShowUi>([](auto& e) {
             e.placement = "level";
             e.action = "open";
             e.open_by = "auto";
             e.name = "Popup_Win";
             e.location = "in_game";
             e.screen = "Level7";
         });
     },
     "show_ui",
     {"level=7", "mode=classic", "placement=level", "action=open", "open_by=auto", "name=Popup_Win",
      "location=in_game", "screen=Level7", "ui_name=", "ui_type=", "ui_class=", kNet}},
    {"SpentTimeSendsItsMillisecondFieldAsADouble",
     [] {
         // The field is given a whole number but is sent as a double. The next row uses the same
         // event name with another class, whose millisecond field is sent as an int.
         return Make<VeltraLogSpentTime>([](auto& e) {
             e.type = "popup";
             e.name = "Popup_Win";
             e.placement = "level";
             e.time_msec = 1500;
             e.location = "in_game";
             e.screen = "Level7";
         });
     },
     "app_spent_time",
     {"level=7", "mode=classic", "type=popup", "name=Popup_Win", "placement=level", "time_msec=double:1500",
      "location=in_game", "screen=Level7", kNet}},
    {"AppSpentTimeSendsAnInt",
     [] {
         return Make<VeltraAppSpentTime>([](auto& e) {
             e.placement = "home";
             e.millisecond = 12;
         });
     },
     "app_spent_time",
     {"level=7", "mode=classic", "placement=home", "millisecond=int:12", "location=", "screen=", kNet}},
    {"CompleteSceneTime",
     [] { return Make<VeltraCompleteSceneTime>([](auto& e) { e.millisecond = 5; }); },
     "complete_scene_time",
     {"level=7", "mode=classic", "placement=", "millisecond=int:5", "location=", "screen=", kNet}},
    {"EarnVirtualCurrency",
     [] {
         // Field and parameter names differ: spend_item_type and spend_item_id go out as item_type
         // and item_id, and valueGameCurrency as value_game_currency with type double.
         return Make<VeltraLogEarnVirtualCurrency>([](auto& e) {
             e.virtual_currency_name = "sticker";
             e.virtual_currency_type = "soft";
             e.value = 40;
             e.source = "rewarded";
             e.placement = "daily_gift";
             e.spend_item_type = "booster";
             e.spend_item_id = "time";
             e.is_first_buy = true;
             e.location = "home";
             e.screen = "UIMainMenu";
             e.valueGameCurrency = 140;
         });
     },
     "earn_virtual_currency",
     {"level=7", "mode=classic", "virtual_currency_name=sticker", "virtual_currency_type=soft", "value=int:40",
      "source=rewarded", "placement=daily_gift", "item_type=booster", "item_id=time", "is_first_buy=true",
      "location=home", "screen=UIMainMenu", "value_game_currency=double:140", kNet}},
    {"SpendVirtualCurrency",
     [] {
         // Here earn_item_type and earn_item_id fill the same two parameters, item_type and
         // item_id. Unlike the earning event, this one has neither source nor is_first_buy.
         return Make<VeltraLogSpendVirtualCurrency>([](auto& e) {
             e.virtual_currency_name = "sticker";
             e.value = 10;
             e.earn_item_type = "level";
             e.earn_item_id = "12";
             e.valueGameCurrency = 30;
         });
     },
     "spend_virtual_currency",
     {"level=7", "mode=classic", "virtual_currency_name=sticker", "virtual_currency_type=", "value=int:10",
      "placement=", "item_type=level", "item_id=12", "location=", "screen=", "value_game_currency=double:30", kNet}},
    {"LevelUp", [] { return Make<VeltraLogLevelUp>([](auto& e) { e.character = "cat"; }); }, "level_up",
     {"level=7", "mode=classic", "character=cat", kNet}},
    {"UseBooster", [] { return Make<VeltraLogUseBooster>([](auto& e) { e.name = "hint"; }); }, "use_booster",
     {"level=7", "mode=classic", "name=hint", "placement=", "location=", "screen=", kNet}},
    {"TutorialBegin", [] { return std::unique_ptr<VeltraLogBase>(new VeltraLogTutorialBegin("intro", 1)); },
     "tutorial_begin", {"level=7", "mode=classic", "placement=intro", "step=int:1", "location=", "screen=", kNet}},
    {"TutorialCompleteHasTheLevelHeadOnly",
     [] { return std::unique_ptr<VeltraLogBase>(new VeltraLogTutorialComplete("intro", 3)); }, "tutorial_complete",
     {"level=7", "placement=intro", "step=int:3", "location=", "screen=", kNet}},
    {"ScreenViewWithoutAClass", [] { return Make<VeltraLogScreenView>([](auto& e) { e.screen_name = "home"; }); },
     "screen_view", {"level=7", "screen_name=home", kNet}},
    {"ScreenViewWithAClass",
     [] {
         // Setting the class adds screen_class. The row above leaves it unset, and the parameter
         // is then missing, not empty.
         return Make<VeltraLogScreenView>([](auto& e) {
             e.screen_name = "home";
             e.screen_class = "UIMainMenu";
         });
     },
     "screen_view", {"level=7", "screen_name=home", "screen_class=UIMainMenu", kNet}},
    {"LastScreenViewBeforeAnyScreenWasStored", [] { return Make<VeltraLogLastScreenView>([](auto&) {}); },
     "screen_view", {"screen_name=", kNet}},
    {"CrossPromotionIsTheHeadAlone", [] { return Make<VeltraLogCrossPromotion>([](auto&) {}); }, "cross_pro",
     {"level=7", "mode=classic", kNet}},
    {"ClickShop", [] { return Make<VeltraLogClickShop>([](auto& e) { e.action = "buy"; }); }, "click_shop",
     {"level=7", "mode=classic", "action=buy", kNet}},
    {"ShowRate",
     [] {
         // The enumerators cannot be spelled like the sent texts: auto is a keyword and a name
         // cannot begin with a digit. So auto_ is sent as "auto" and star_4 as "4_star".
         return Make<VeltraLogShowRate>([](auto& e) {
             e.open_by = VeltraLogShowRate::ShowRateOpenBy::auto_;
             e.action = VeltraLogShowRate::ShowRateAction::star_4;
         });
     },
     "show_rate", {"level=7", "mode=classic", "open_by=auto", "action=4_star", kNet}},
    {"ClickIconShortcut",
     [] { return std::unique_ptr<VeltraLogBase>(new VeltraLogClickIconShortcut("hint")); }, "click_icon_shortcut",
     {"level=7", "mode=classic", "shortcut=hint", "placement=", "location=", "screen=", kNet}},
    {"OpenShop", [] { return Make<VeltraLogOpenShop>([](auto& e) { e.placement = "home"; }); }, "open_shop",
     {"level=7", "mode=classic", "placement=home", "location=", "screen=", kNet}},
    {"ViewShopItemHasTheLevelHeadOnly",
     [] { return Make<VeltraLogViewShopItem>([](auto& e) { e.item_id = "pack1"; }); }, "view_shop_item",
     {"level=7", "placement=", "item_id=pack1", "item_type=", "location=", "screen=", kNet}},
    {"DownloadLevelDataHasNoHeadAndATextPhase",
     [] {
         // The phase is a text in this event, so "2" is sent without the int mark that the phase
         // of level_start has.
         return Make<VeltraLogDownloadLevelData>([](auto& e) {
             e.phase = "2";
             e.map_id = "m7";
         });
     },
     "download_level_data", {"phase=2", "map_id=m7", kNet}},
    {"StartFeature", [] { return Make<VeltraLogStartFeature>([](auto& e) { e.start_count = 4; }); },
     "level_start_feature", {"level=7", "mode=classic", "start_count=int:4", kNet}},
    {"EndFeatureSendsSuccessCapitalised",
     [] { return Make<VeltraLogEndFeature>([](auto& e) { e.success = true; }); }, "level_end_feature",
     {"level=7", "mode=classic", "start_count=int:0", "success=True", kNet}},
    {"ProgressFeature", [] { return Make<VeltraLogProgressFeature>([](auto&) {}); }, "level_progress_feature",
     {"level=7", "mode=classic", "start_count=int:0", "success=False", kNet}},
    {"AppSuspend", [] { return Make<VeltraLogAppSuspend>([](auto& e) { e.firebase_screen = "home"; }); },
     "app_suspend", {"level=7", "mode=classic", "firebase_screen=home", kNet}},
    {"AppResume", [] { return Make<VeltraLogAppResume>([](auto&) {}); }, "app_resume",
     {"level=7", "mode=classic", "firebase_screen=", kNet}},
    {"LevelSuspend", [] { return Make<VeltraLogLevelSuspend>([](auto& e) { e.firebase_screen = "Level7"; }); },
     "level_suspend", {"level=7", "mode=classic", "firebase_screen=Level7", kNet}},
    {"LevelResume", [] { return Make<VeltraLogLevelResume>([](auto&) {}); }, "level_resume",
     {"level=7", "mode=classic", "firebase_screen=", kNet}},
};

// Joins the fixture with the table row. GoogleTest builds a new fixture object for each row.
class EventCatalogue : public Catalogue, public ::testing::WithParamInterface<EventCase> {};

TEST_P(EventCatalogue, SendsExactlyItsNameAndParametersInOrder) {
    const EventCase& c = GetParam();
    auto e = c.make();
    EXPECT_EQ(e->EventName(), c.eventName);
    e->Post(false);
    // Requires the row's event to be the only one sent, so an extra event fails too. It also stops
    // the test before parameters are read from an event that is missing.
    ASSERT_EQ(Sent(), Lines{c.eventName});
    EXPECT_EQ(ParametersOf(c.eventName), c.sent);
}

// Makes one test of each row, so a new row needs no further code. The label becomes part of the
// test name and therefore has to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Events, EventCatalogue, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.label); });

// ---- what some events do besides building a list --------------------------------------

TEST_F(Catalogue, ALevelStartSetsTheUserPropertiesAndStoresLevelAndModeWhenSent) {
    VeltraLogLevelStart e;
    e.level = 9;
    e.mode = "special";
    // Posting is what writes the user properties and the stored mode and level. The level is
    // stored per mode, so 9 is read back under "special".
    e.Post(false);
    EXPECT_EQ(svc::Analytics::UserProperty("level"), "9");
    EXPECT_EQ(svc::Analytics::UserProperty("mode"), "special");
    EXPECT_EQ(UserData::GetMode(), "special");
    EXPECT_EQ(UserData::GetLevel("special"), 9);

    VeltraLogLevelStart quiet;
    // Switches off both effects: after this post the property and the stored level are still 9,
    // not 10.
    quiet.setUserProperty = false;
    quiet.level = 10;
    quiet.Post(false);
    EXPECT_EQ(svc::Analytics::UserProperty("level"), "9");
    EXPECT_EQ(UserData::GetLevel("special"), 9);
}

TEST_F(Catalogue, TheLifetimeValueRidesOnTheFirstClassicStartOfEachListedLevelOnly) {
    // Posts one level start and tells whether the lifetime value was among its parameters.
    // Clearing the records first keeps an earlier level_start from being read. is_first_play is
    // left at its default throughout.
    auto carries = [this](int level, const char* mode) {
        svc::Analytics::ClearRecords();
        VeltraLogLevelStart e;
        e.level = level;
        e.mode = mode;
        e.Post(false);
        // Calling rfind with position 0 tests for a prefix, so the amount itself does not matter.
        for (const auto& line : ParametersOf("level_start"))
            if (line.rfind("vt_ltv_iaa=", 0) == 0) return true;
        return false;
    };
    // The order of these four calls matters. If the special start were recorded, the classic start
    // of level 3 that follows would no longer count as the first.
    EXPECT_FALSE(carries(3, "special"));  // never asked: level 3 is not recorded
    EXPECT_TRUE(carries(3, "classic"));
    EXPECT_FALSE(carries(3, "classic"));
    EXPECT_FALSE(carries(4, "classic"));  // not listed
    // Only the start that carried the value is recorded. The special start and level 4 leave no
    // trace in this list.
    EXPECT_EQ(eng::PlayerPrefs::GetString("log_iaa_iap_level", ""), "3");
}

TEST_F(Milestones, ASuccessfulLevelEndChecksTheMilestoneAtEveryPostButSendsItOnce) {
    // Replaces the fixture's 0.25, so the value expected in the milestone event can come only from
    // this key.
    eng::PlayerPrefs::SetFloat("vt_ltv_iaa", 1.5f);
    // The level is on the milestone list, so the missing milestone below is due to the lost result
    // alone.
    VeltraLogLevelEnd lost(7, -1, 10, false, false, "classic");
    lost.Post(true);
    EXPECT_EQ(Sent(), Lines{"level_end"});

    VeltraLogLevelEnd won(7, -1, 10, true, false, "classic");
    won.Post(true);
    won.Post(true);
    // The first level_end belongs to the lost level. The first win sends its own event and then
    // the milestone, and the second win adds only a level_end. Level 7 is padded to three digits
    // in the name.
    EXPECT_EQ(Sent(), (Lines{"level_end", "level_end", "complete_level_007", "level_end"}));
    EXPECT_EQ(ParametersOf("complete_level_007"), Lines{"value=double:1.5"});
    std::vector<std::string> attribution;
    for (const auto& e : VeltraAppsFlyer::SentEvents()) attribution.push_back(e.eventName);
    // Post(true) also sends a copy to the attribution service, and the milestone follows the same
    // way, so both services see one sequence.
    EXPECT_EQ(attribution, (Lines{"level_end", "level_end", "complete_level_007", "level_end"}));
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[2].eventValues, (TextMap{{"value", "1.5"}}));

    // Level 11 is just past the range 1 to 10, so no milestone follows and the level_end stays
    // last.
    VeltraLogLevelEnd unlisted(11, -1, 10, true, false, "classic");
    unlisted.Post(false);
    EXPECT_EQ(Sent().back(), "level_end");
}

TEST_F(Milestones, AQueuedSuccessfulLevelEndChecksTheMilestoneWhenPostedAndAgainAtTheFlush) {
    // From here on a posted event is queued instead of sent.
    VeltraAnalyticTracker::FirebaseReady = false;
    VeltraLogLevelEnd won(7, -1, 10, true, false, "classic");
    won.Post(true);
    // The milestone does not wait for the queue.
    EXPECT_EQ(Sent(), Lines{"complete_level_007"});
    // The flag has to be raised before the flush, so that the queued event can go out.
    VeltraAnalyticTracker::FirebaseReady = true;
    VeltraTrackingHelper::TryToPostQueues();
    // The flush handles the same win a second time, and the milestone already sent is not
    // repeated.
    EXPECT_EQ(Sent(), (Lines{"complete_level_007", "level_end"}));
}

TEST_F(Catalogue, EachSentRewardedViewRaisesTheStoredCountAndItsUserPropertyAQueuedOneAtTheFlush) {
    auto post = [] {
        auto e = std::make_shared<VeltraLogVideoRewarded>();
        e->placement = "win";
        e->Post(false);
    };
    // The count is stored and sent as a property on each view, so the expected texts rise by one
    // from an empty start.
    for (const char* expected : {"1", "2", "3"}) {
        post();
        EXPECT_EQ(svc::Analytics::UserProperty("rwd_count"), expected);
    }
    EXPECT_EQ(eng::PlayerPrefs::GetInt(VeltraLogVideoRewarded::RewardedCountKey, 0), 3);

    // Shows that the count belongs to sending and not to posting: it stays at 3 while the event is
    // queued and becomes 4 at the flush.
    VeltraAnalyticTracker::FirebaseReady = false;
    post();
    EXPECT_EQ(svc::Analytics::UserProperty("rwd_count"), "3") << "not sent yet";
    VeltraAnalyticTracker::FirebaseReady = true;
    VeltraTrackingHelper::TryToPostQueues();
    EXPECT_EQ(svc::Analytics::UserProperty("rwd_count"), "4");
    EXPECT_EQ(eng::PlayerPrefs::GetInt(VeltraLogVideoRewarded::RewardedCountKey, 0), 4);
}

TEST_F(Catalogue, AScreenViewStoresTheLastScreenOnlyWhenAskedButAlwaysSetsTheProperty) {
    VeltraLogScreenView shop;
    shop.screen_name = "shop";
    shop.screen_class = "Popup_Shop";
    shop.Post(false);
    EXPECT_EQ(eng::PlayerPrefs::GetString("last_screen", ""), "shop");
    EXPECT_EQ(eng::PlayerPrefs::GetString("last_screen_class", ""), "Popup_Shop");

    VeltraLogScreenView passing;
    passing.screen_name = "ad";
    // The property still changes to "ad", but the stored screen stays "shop". The two can differ
    // until the next screen view.
    passing.saveLastScreen = false;
    passing.Post(false);
    EXPECT_EQ(svc::Analytics::UserProperty("last_screen"), "ad");
    EXPECT_EQ(eng::PlayerPrefs::GetString("last_screen", ""), "shop");

    // Takes its name and class from the stored screen and not from the property, so it reports
    // "shop" although "ad" was shown last.
    VeltraLogLastScreenView repeat;
    repeat.Post(false);
    // Three events named screen_view have been sent by now, and the list expected is that of the
    // latest. It has no level, unlike an ordinary screen view.
    EXPECT_EQ(ParametersOf("screen_view"), (Lines{"screen_name=shop", "screen_class=Popup_Shop", kNet}));
    EXPECT_EQ(svc::Analytics::UserProperty("last_screen"), "shop");
}

TEST(ShowRateTexts, EveryActionHasItsText) {
    using A = VeltraLogShowRate::ShowRateAction;
    // The texts are sent to analytics as they stand, so a changed spelling would split the data of
    // one action under two values.
    const std::pair<A, const char*> rows[] = {{A::open, "open"},         {A::star_0, "0_star"},
                                              {A::rate_now, "rate_now"}, {A::other_star, "other_star"},
                                              {A::star_5, "5_star"},     {A::star_4, "4_star"},
                                              {A::close, "close"}};
    for (const auto& [action, text] : rows) EXPECT_EQ(VeltraLogShowRate::ToString(action), text);
    // The other way of opening, auto_, is covered by the ShowRate row of the table.
    EXPECT_EQ(VeltraLogShowRate::ToString(VeltraLogShowRate::ShowRateOpenBy::user), "user");
}

}  // namespace
