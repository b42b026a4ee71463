#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/analytics/VeltraFirebaseAnalytic.h"
#include "sdk/settings/UserData.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

class AnalyticWrapper : public Testing::AnalyticsRun {
protected:
    // Subscribing in the constructor body is in time: told and properties are declared after
    // analytic but already exist here.
    AnalyticWrapper() {
        analytic.OnLogEvent.Subscribe([this](const EventLogData& d) { told.push_back(d); });
        analytic.OnSetUserProperty.Subscribe(
            [this](const std::string& p, const std::string& v) { properties.push_back(p + "=" + v); });
    }

    VeltraFirebaseAnalytic analytic;
    std::vector<EventLogData> told;
    Lines properties;
};

// The flag is never touched here, so the test also relies on it starting out false. SetUserLevel
// does half its work in this state: level and mode are stored, but no level property goes out.
TEST_F(AnalyticWrapper, WhileUnavailableNothingIsSentOrToldButTheUserLevelIsStillStored) {
    analytic.LogEvent("level_start", {LogParameter("level", "1", 0), LogParameter("phase", 0, 0)});
    analytic.LogEvent("a", LogParameter("level", "1", 0));
    analytic.LogEvent("b", "count", 3);
    analytic.LogEvent("c", "value", 1.5f);
    analytic.LogEvent(EventNameEnum::show_ui, {LogParameter("name", "x", 0)});
    analytic.LogEvent(EventNameEnum::app_loading);
    analytic.LogEvent("d");
    analytic.SetUserProperty("level", "3");
    analytic.SetScreenView("home", "UIMainMenu");
    analytic.SetUserLevel(12, "classic");

    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(properties.empty());
    EXPECT_EQ(UserData::GetLevel("classic"), 12);
    EXPECT_EQ(UserData::GetMode(), "classic");
}

TEST_F(AnalyticWrapper, CrashReportsGoThroughWhetherAvailableOrNot) {
    analytic.LogCrash("lost the level");
    analytic.LogCrashException(std::runtime_error("bad index"));
    EXPECT_EQ(svc::CrashReporting::Logs(), (Lines{"log lost the level", "exception bad index"}));
}

TEST_F(AnalyticWrapper, EveryFormSendsTheServiceFirstThenTellsSubscribers) {
    analytic.DependencyStatusAvailable = true;
    size_t sentWhenTold = 0;
    // This subscriber reads the record count at the moment it is told. After the first event it
    // must see 1; if subscribers were told before the service, it would see 0.
    analytic.OnLogEvent.Subscribe([&](const EventLogData&) { sentWhenTold = svc::Analytics::Records().size(); });

    analytic.LogEvent("b", "count", 3);
    EXPECT_EQ(sentWhenTold, 1u);
    analytic.LogEvent("c", "value", 1.5f);
    analytic.LogEvent(EventNameEnum::level_end, {LogParameter("success", true, 0)});
    analytic.LogEvent("d");

    EXPECT_EQ(Sent(), (Lines{"b", "c", "level_end", "d"}));
    EXPECT_EQ(ParametersOf("b"), Lines{"count=int:3"});
    EXPECT_EQ(ParametersOf("c"), Lines{"value=double:1.5"});
    EXPECT_EQ(ParametersOf("level_end"), Lines{"success=true"});
    ASSERT_EQ(told.size(), 4u);
    EXPECT_EQ(told[0].key, "b");
    EXPECT_EQ(told[0].tag, "firebase");
    EXPECT_EQ(told[1].parameters, (TextMap{{"value", "1.5"}}));
    EXPECT_EQ(told[2].parameters, (TextMap{{"success", "true"}}));
    EXPECT_FALSE(told[3].parameters.has_value());
}

TEST_F(AnalyticWrapper, AnEventWithoutAListHasNoParametersAndNoMapButAnEmptyListHasAnEmptyMap) {
    analytic.DependencyStatusAvailable = true;
    analytic.LogEvent(EventNameEnum::app_loading);
    // The explicit empty vector picks the list form, so subscribers can tell an event without a
    // list from one whose list is empty.
    analytic.LogEvent("empty", std::vector<LogParameter>{});
    ASSERT_EQ(told.size(), 2u);
    EXPECT_FALSE(told[0].parameters.has_value());
    // An optional without a value does not equal any map, so this also proves that a map is there.
    EXPECT_EQ(told[1].parameters, TextMap{});
    EXPECT_TRUE(svc::Analytics::Events("app_loading").at(0).parameters.empty());
}

TEST_F(AnalyticWrapper, ARepeatedNameReachesTheServiceTwiceAndTheRecordKeepsTheFirst) {
    analytic.DependencyStatusAvailable = true;
    analytic.LogEvent("level_start", {LogParameter("start_count", 3, 0), LogParameter("start_count", 4, 0)});
    EXPECT_EQ(ParametersOf("level_start"), (Lines{"start_count=int:3", "start_count=int:4"}));
    ASSERT_EQ(told.size(), 1u);
    // The text map has one entry per name, so the 4 is missing here although the service received
    // both values.
    EXPECT_EQ(told[0].parameters, (TextMap{{"start_count", "3"}}));
}

TEST_F(AnalyticWrapper, UserPropertiesScreenViewsAndTheUserLevel) {
    analytic.DependencyStatusAvailable = true;
    analytic.SetUserProperty("mode", "classic");
    analytic.SetScreenView("home", "UIMainMenu");
    analytic.SetUserLevel(7, "special");
    // The screen view is missing from this list because it goes out as an event, screen_view, and
    // not as a property.
    EXPECT_EQ(properties, (Lines{"mode=classic", "level=7"}));
    EXPECT_EQ(svc::Analytics::UserProperty("level"), "7");
    EXPECT_EQ(ParametersOf("screen_view"), (Lines{"screen_name=home", "screen_class=UIMainMenu"}));
    EXPECT_EQ(UserData::GetLevel("special"), 7);
    EXPECT_EQ(UserData::GetMode(), "special");
}

TEST_F(AnalyticWrapper, EventLogDataBuildsItsMapFromWhatItIsGiven) {
    EventLogData bare;
    EXPECT_EQ(bare.tag, "firebase");
    EXPECT_FALSE(bare.parameters.has_value());
    EventLogData one("e", "k", "v");
    EXPECT_EQ(one.parameters, (TextMap{{"k", "v"}}));
    std::vector<LogParameter> list{LogParameter("a", 1, 0)};
    EventLogData fromList("e", list);
    EXPECT_EQ(fromList.parameters, (TextMap{{"a", "1"}}));
    // WithParameters returns the object itself, for chaining, and replaces the map: the earlier
    // k=v is gone afterwards.
    EXPECT_EQ(&one.WithParameters(list), &one);
    EXPECT_EQ(one.parameters, (TextMap{{"a", "1"}}));
}

TEST_F(AnalyticWrapper, InitializeStartsCollectionSetsTheTrackerAndLogsTheStartUpEvents) {
    // Switched off first, so that the check after Initialize shows that Initialize itself turned
    // collection on.
    svc::Analytics::SetAnalyticsCollectionEnabled(false);
    analytic.DependencyStatusAvailable = true;
    analytic.Initialize();
    EXPECT_TRUE(svc::Analytics::AnalyticsCollectionEnabled());
    EXPECT_TRUE(VeltraAnalyticTracker::FirebaseReady);
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open"}));
    EXPECT_EQ(eng::PlayerPrefs::GetInt("my_first_open", 0), 1);
}

TEST_F(AnalyticWrapper, TwoLaunchesOfAFreshInstallLogMyFirstOpenOnce) {
    // Each turn makes a new wrapper, so what the second launch knows of the first has to come from
    // outside the object, where my_first_open is stored as 1.
    for (int launch = 0; launch < 2; ++launch) {
        VeltraFirebaseAnalytic run;
        run.DependencyStatusAvailable = true;
        run.Initialize();
    }
    EXPECT_EQ(Sent(), (Lines{"app_loading", "my_first_open", "app_loading"}));
}

}  // namespace
