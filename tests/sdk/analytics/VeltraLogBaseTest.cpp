/*
 * Posts events and reads back what reached two recorders, svc::Analytics for the analytics side
 * and VeltraAppsFlyer for the attribution side. After MakeReady an event is recorded as it is
 * posted; before that it waits in VeltraTrackingHelper until TryToPostQueues runs with readiness
 * reached. The boolean given to Post decides whether the attribution side gets a copy, and that
 * choice waits along with the event. Recorders, queue, drop counter and user data are reached
 * through static calls, so the expected counts hold only if each test starts with them empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AnalyticsFixture.h"
#include "engine/platform/Platform.h"
#include "sdk/analytics/CustomVeltraLog.h"
#include "sdk/analytics/VeltraLogAppflyerBase.h"
#include "sdk/analytics/VeltraLogLevelEvents.h"
#include "sdk/analytics/VeltraLogScreenEvents.h"
#include "sdk/analytics/VeltraTrackingHelper.h"

using namespace Veltra;
using Lines = std::vector<std::string>;

namespace {

class EventPosting : public Testing::AnalyticsRun {
protected:
    // The single parameter gives a listener something to print: an event made here shows up as its
    // name followed by n=1.
    static CustomVeltraLog Custom(const std::string& name) { return CustomVeltraLog(name, {LogParameter("n", 1, 0)}); }
    // Keeps send order and repeats, so comparing the result with a list checks count and order as
    // well as names.
    static Lines AttributionNames() {
        Lines out;
        for (const auto& e : VeltraAppsFlyer::SentEvents()) out.push_back(e.eventName);
        return out;
    }
};

TEST_F(EventPosting, AReadyPostSendsItsParametersTheConnectionAndTheExtendedOnesInThatOrder) {
    MakeReady();
    // Needed for the mobile entry below; tests that leave reachability alone expect wifi.
    eng::Platform::SetInternetReachability(eng::NetworkReachability::ViaCarrier);
    CustomVeltraLog e("custom", {LogParameter("a", "x", 0), LogParameter("b", 2, 0)});
    e.AddExtendedParameter("ab_group", "B").AddExtendedParameter(LogParameter("bucket", 3, 0));
    e.Post(false);
    // The connection entry sits between the event's own list and the extended one, so a changed
    // order fails even with all five present. Integers carry an int: tag in this text form, while
    // strings stand bare.
    EXPECT_EQ(ParametersOf("custom"),
              (Lines{"a=x", "b=int:2", "network_connect_type=mobile", "ab_group=B", "bucket=int:3"}));
    EXPECT_TRUE(VeltraAppsFlyer::SentEvents().empty());
}

TEST_F(EventPosting, TheConnectionTypeFollowsReachability) {
    MakeReady();
    struct Case {
        eng::NetworkReachability reachability;
        const char* sent;
    };
    for (const Case& c : {Case{eng::NetworkReachability::NotReachable, "network_connect_type=none"},
                          Case{eng::NetworkReachability::ViaLAN, "network_connect_type=wifi"},
                          Case{eng::NetworkReachability::ViaCarrier, "network_connect_type=mobile"}}) {
        eng::Platform::SetInternetReachability(c.reachability);
        // With no parameters of its own, the event carries the connection type alone. MakeReady
        // ran once before the loop, so the type has to be read again for each post.
        CustomVeltraLog("net", {}).Post(false);
        // Earlier passes also sent an event called net, so this lookup has to answer for the
        // latest one.
        EXPECT_EQ(ParametersOf("net"), Lines{c.sent});
    }
}

TEST_F(EventPosting, TheAttributionCopyIsTheSameListAsTextWithTheFirstOfARepeatedName) {
    MakeReady();
    // start_count is given twice, as 3 and then 4. A map has one slot per name and the first value
    // takes it, so 3 stays and 4 is lost on the attribution side.
    CustomVeltraLog e("level_start", {LogParameter("start_count", 3, 0), LogParameter("value", 0.5f, 0),
                                      LogParameter("start_count", 4, 0), LogParameter("ok", true, 0)});
    e.Post(true);
    ASSERT_EQ(VeltraAppsFlyer::SentEvents().size(), 1u);
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[0].eventName, "level_start");
    // Five entries shrink to four names, and every value has become text: 0.5f is "0.5" and true
    // is "true".
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[0].eventValues,
              (TextMap{{"start_count", "3"}, {"value", "0.5"}, {"ok", "true"}, {"network_connect_type", "wifi"}}));
    EXPECT_EQ(ParametersOf("level_start").size(), 5u);  // the analytics side gets both
}

TEST_F(EventPosting, BeforeReadinessAnEventWaitsAndOnlyTheFlushSendsItWithItsOwnAttributionChoice) {
    Lines told;
    // Notes the event name and its first parameter; the empty check keeps list[0] from being read
    // when there is none.
    VeltraLogBase::OnLog.Subscribe([&](const std::string& name, const std::vector<LogParameter>& list) {
        told.push_back(name + (list.empty() ? "" : " " + list[0].stringKey() + "=" + list[0].GetValueAsString()));
    });
    Custom("with_af").Post(true);
    Custom("without_af").Post(false);
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().size(), 2u);
    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_TRUE(VeltraAppsFlyer::SentEvents().empty());  // not even the attribution copy
    // A flush before readiness reports false and must leave both events waiting, or they would be
    // lost.
    EXPECT_FALSE(VeltraTrackingHelper::TryToPostQueues());
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().size(), 2u);

    MakeReady();
    EXPECT_TRUE(VeltraTrackingHelper::TryToPostQueues());
    EXPECT_TRUE(VeltraTrackingHelper::NotReadyQueues().empty());
    EXPECT_EQ(Sent(), (Lines{"with_af", "without_af"}));
    // The true and false passed to Post survived the wait: both events reached analytics, one
    // reached attribution.
    EXPECT_EQ(AttributionNames(), Lines{"with_af"});
    const std::string notReady =
        "firebase_not_ready message=Firebase not ready : VeltraAnalyticTracker.FirebaseReady, push to queued";
    // Each early post announces firebase_not_ready to listeners at once, yet that notice is
    // neither queued nor sent. The events themselves are announced at the flush, so both notices
    // come first.
    EXPECT_EQ(told, (Lines{notReady, notReady, "with_af n=1", "without_af n=1"}));
}

TEST_F(EventPosting, OneObjectPostedTwiceBeforeReadinessIsSentTwice) {
    VeltraLogLevelEnd e;
    e.success = false;
    e.Post(false);
    e.play_time = 9;  // the queued copy keeps what the event held when posted
    e.Post(false);
    MakeReady();
    VeltraTrackingHelper::TryToPostQueues();
    auto sent = svc::Analytics::Events("level_end");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Describe(sent[0].parameters[4]), "play_time=int:0");
    EXPECT_EQ(Describe(sent[1].parameters[4]), "play_time=int:9");
}

TEST_F(EventPosting, TheParametersOfAQueuedEventAreBuiltWhenItIsSent) {
    VeltraLogLastScreenView repeat;
    repeat.Post(false);
    // Written after Post but before the flush. The queue holds the event, not a finished list, so
    // shop is still picked up.
    eng::PlayerPrefs::SetString("last_screen", "shop");
    MakeReady();
    VeltraTrackingHelper::TryToPostQueues();
    EXPECT_EQ(ParametersOf("screen_view"), (Lines{"screen_name=shop", "network_connect_type=wifi"}));
}

TEST_F(EventPosting, PostingOneCustomEventTwiceSendsTheSameListTwice) {
    MakeReady();
    CustomVeltraLog e("custom", {LogParameter("a", 1, 0)});
    e.Post(false);
    e.Post(false);
    auto sent = svc::Analytics::Events("custom");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].parameters, sent[1].parameters);
    EXPECT_EQ(sent[1].parameters.size(), 2u);
    // Posting must not add the connection type to the event's own list. If it did, the second send
    // would carry it twice and have three entries instead of two.
    EXPECT_EQ(e.logs().size(), 1u);
}

TEST_F(EventPosting, ConsentEventsAreNamedByTheirMember) {
    MakeReady();
    CustomVeltraLog(veltra_log_enum::cmp_user_do_not_consent, {}).Post(false);
    EXPECT_EQ(Sent(), Lines{"cmp_user_do_not_consent"});
}

TEST_F(EventPosting, SetExtendedParametersReplacesThemAndNoneRemovesThem) {
    MakeReady();
    CustomVeltraLog e("custom", {});
    e.AddExtendedParameter("x", "1");
    e.SetExtendedParameters(std::vector<LogParameter>{LogParameter("y", "2", 0)});
    e.Post(false);
    // With the extended list gone, only the connection type remains, hence the size of one below.
    e.SetExtendedParameters(std::nullopt);
    e.Post(false);
    auto sent = svc::Analytics::Events("custom");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(Describe(sent[0].parameters.back()), "y=2");
    EXPECT_EQ(sent[1].parameters.size(), 1u);
}

// A subclass that forgets to copy itself would be queued as its base class
// and lose what it adds: it is refused instead.
class ForgetfulLevelStart : public VeltraLogLevelStart {
public:
    std::string EventName() const override { return "forgetful"; }
};

TEST_F(EventPosting, AnEventThatCannotCopyItselfIsNotQueuedAsSomethingElse) {
    // A local object can wait only as a copy, so refusing the copy means this event never enters
    // the queue; the log line is its only trace.
    ForgetfulLevelStart e;
    e.Post(false);
    EXPECT_TRUE(VeltraTrackingHelper::NotReadyQueues().empty());
    EXPECT_TRUE(rt.LogContains("does not copy itself; the event forgetful is not queued"));
}

TEST_F(EventPosting, ASharedEventWaitsAsItselfSoNoClassIsRefused) {
    // Ownership by shared_ptr lets the queue hold this very object, so no copy is needed and the
    // refusal above does not apply.
    auto e = std::make_shared<ForgetfulLevelStart>();
    e->Post(true);
    ASSERT_EQ(VeltraTrackingHelper::NotReadyQueues().size(), 1u);
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().front().get(), e.get()) << "the posted object, not a copy";
    EXPECT_FALSE(rt.LogContains("does not copy itself"));
    e.reset();  // the poster lets go; the queue still holds it

    MakeReady();
    EXPECT_TRUE(VeltraTrackingHelper::TryToPostQueues());
    EXPECT_EQ(svc::Analytics::Events("forgetful").size(), 1u);
    EXPECT_EQ(AttributionNames(), (Lines{"forgetful"}));
}

// ---- the queue's bound --------------------------------------------------------------

TEST_F(EventPosting, TheQueueKeepsTheNewestThousandAndSaysHowManyWereDropped) {
    // Posts e1 to e1005 against a bound of 1000. The five oldest, e1 to e5, are pushed out, which
    // leaves e6 at the front.
    for (int i = 1; i <= 1005; ++i) CustomVeltraLog("e" + std::to_string(i), {}).Post(false);
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().size(), 1000u);
    EXPECT_EQ(VeltraTrackingHelper::DroppedCount(), 5u);
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().front()->EventName(), "e6");
    size_t warnings = 0;
    for (const auto& l : rt.LogLines())
        if (l.text.find("older events dropped so far") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 1u);  // one line at the first drop, not one per event

    MakeReady();
    EXPECT_TRUE(VeltraTrackingHelper::TryToPostQueues());
    auto names = Sent();
    ASSERT_EQ(names.size(), 1000u);
    EXPECT_EQ(names.front(), "e6");
    EXPECT_EQ(names.back(), "e1005");
    EXPECT_TRUE(rt.LogContains("posted 1000 queued events; 5 older ones were dropped before"));
    // The flush reports the drops and then starts the count again from zero.
    EXPECT_EQ(VeltraTrackingHelper::DroppedCount(), 0u);
}

TEST_F(EventPosting, ARunThatNeverBecomesReadyHoldsTheQueueAtItsBound) {
    // Equal names are not merged: each post takes a slot, so 5000 posts less 1000 kept give 4000
    // drops.
    for (int i = 0; i < 5000; ++i) CustomVeltraLog("e", {}).Post(false);
    EXPECT_EQ(VeltraTrackingHelper::NotReadyQueues().size(), VeltraTrackingHelper::kMaxQueued);
    EXPECT_EQ(VeltraTrackingHelper::DroppedCount(), 4000u);
    size_t warnings = 0;
    for (const auto& l : rt.LogLines())
        if (l.text.find("older events dropped so far") != std::string::npos) ++warnings;
    EXPECT_EQ(warnings, 4u);  // at drops 1, 1001, 2001 and 3001
}

// ---- heads --------------------------------------------------------------------------

TEST_F(EventPosting, TheHeadsStartFromUserDataAndLeaveOutWhatIsUnset) {
    MakeReady();
    UserData::SetLevel(7, "classic");
    VeltraLogLevelUp up;  // head M, no own parameters when character is empty
    up.Post(false);
    // The level goes out as text, without the int: tag that phase carries below.
    EXPECT_EQ(ParametersOf("level_up"), (Lines{"level=7", "mode=classic", "network_connect_type=wifi"}));

    VeltraLogLevelUp phased;
    // Zero counts as a set phase and is sent, whereas the untouched phase of the first event was
    // left out.
    phased.phase = 0;
    // UserData still holds classic, but clearing the field drops the entry: the event's own value
    // decides.
    phased.mode = "";
    phased.Post(false);
    EXPECT_EQ(ParametersOf("level_up"), (Lines{"level=7", "phase=int:0", "network_connect_type=wifi"}));

    VeltraLogTutorialComplete b("intro", 2);  // head B: no mode
    b.Post(false);
    // level and placement stand next to each other, which shows that no mode slipped in between.
    EXPECT_EQ(ParametersOf("tutorial_complete").front(), "level=7");
    EXPECT_EQ(ParametersOf("tutorial_complete")[1], "placement=intro");
}

// ---- attribution-only events ---------------------------------------------------------

class InstallReferrer : public VeltraLogAppflyerBase {
public:
    std::string EventName() const override { return "af_referrer"; }

protected:
    // What is returned here is sent as it stands; no connection type is added to it.
    TextMap GetParameters() override { return {{"source", "store"}}; }
};

TEST_F(EventPosting, AnAttributionOnlyEventGoesAtOnceWithoutReadinessOrAnalyticsCopy) {
    // MakeReady is not called, and Post takes no flag because attribution is the only destination.
    InstallReferrer().Post();
    ASSERT_EQ(VeltraAppsFlyer::SentEvents().size(), 1u);
    EXPECT_EQ(VeltraAppsFlyer::SentEvents()[0].eventValues, (TextMap{{"source", "store"}}));
    EXPECT_TRUE(svc::Analytics::Records().empty());
    EXPECT_TRUE(VeltraTrackingHelper::NotReadyQueues().empty());
}

}  // namespace
