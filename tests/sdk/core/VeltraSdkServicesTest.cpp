/*
 * Drives the service registry through its life: services are added, Initialize makes them findable
 * and starts the analytics service alone, and the ready report of that service starts the rest in
 * list order. The doubles write their calls into a shared journal, so a test checks order by
 * comparing lists of lines. A first fixture fills the registry in code, a second one builds it
 * from JSON through type names registered for the length of a test. The last test takes a single
 * service without a registry and checks how its start callbacks add up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "sdk/core/VeltraSdkServices.h"
#include "support/ConsoleCapture.h"
#include "support/sdk/TestServices.h"

using namespace Veltra;
using Veltra::Testing::OtherTestService;
using Veltra::Testing::ServiceJournal;
using Veltra::Testing::TestAnalyticsService;
using Veltra::Testing::TestService;
using Veltra::Testing::TestServiceTypes;
using Lines = std::vector<std::string>;

namespace {

// A registry built in code: the analytics double and the listed doubles.
class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The registry takes ownership, so the raw pointer is kept before the move; through it a
        // test decides when analytics reports ready.
        auto a = std::make_unique<TestAnalyticsService>(&journal);
        analytics = a.get();
        registry.SetFirebase(std::move(a));
    }
    // Each tag is its own class.
    template <int Tag>
    TestService* Add(std::string name, bool waited = true, bool atOnce = false) {
        // The flags are set before the registry gets the service: waitingInit decides whether
        // IsAllServicesInitialized waits for it, and reportAtOnce makes the double report ready
        // during its own start. The returned pointer stays owned by the registry.
        auto s = std::make_unique<Veltra::Testing::TestServiceOf<Tag>>(&journal, std::move(name));
        s->waitingInit = waited;
        s->reportAtOnce = atOnce;
        auto* raw = s.get();
        registry.AddService(std::move(s));
        return raw;
    }

    eng::test::ConsoleCapture console;
    // Declared before the registry and so destroyed after it: the services owned by the registry
    // hold a pointer to this journal.
    ServiceJournal journal;
    VeltraSdkServices registry;
    TestAnalyticsService* analytics = nullptr;
};

TEST_F(RegistryTest, BeforeInitializeNothingIsFoundAndNothingIsAwaited) {
    Add<1>("a");
    // Nothing is on the waiting list before Initialize, so the answer is true although no service
    // has started. Lookups fail for the same reason, even for the analytics service.
    EXPECT_TRUE(registry.IsAllServicesInitialized());
    EXPECT_EQ(registry.GetService<Veltra::Testing::TestServiceOf<1>>(), nullptr);
    EXPECT_EQ(registry.GetService<VeltraFirebase>(), nullptr);
}

TEST_F(RegistryTest, StartsTheAnalyticsServiceAloneThenTheOthersInListOrder) {
    auto* a = Add<1>("a");
    registry.AddService(nullptr);  // an empty entry is skipped
    auto* b = Add<2>("b");
    // Raised by hand so that the clearing is visible; the flag is static and might otherwise be
    // false already.
    VeltraFirebase::FirebaseRemoteReady = true;
    registry.Initialize();
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);  // the analytics start clears it
    EXPECT_EQ(journal.lines, (Lines{"init analytics"}));
    EXPECT_FALSE(registry.IsAllServicesInitialized());

    analytics->ReportReady();
    EXPECT_EQ(journal.lines, (Lines{"init analytics", "ready analytics", "init a", "init b"}));
    EXPECT_FALSE(a->Ready());
    EXPECT_EQ(a->initializeCount, 1);

    // The reports come in the opposite order to the starts. With b done, a alone still holds the
    // registry back.
    b->ReportReady();
    EXPECT_FALSE(registry.IsAllServicesInitialized());
    a->ReportReady();
    EXPECT_TRUE(registry.IsAllServicesInitialized());
    EXPECT_TRUE(a->Ready());
}

TEST_F(RegistryTest, ServicesNotWaitedForStartButAreNotAwaited) {
    auto* a = Add<1>("a", false);
    auto* b = Add<2>("b", false);
    registry.Initialize();
    // True even though analytics itself has not reported: the analytics service is not among those
    // waited for, and neither a nor b asks to be.
    EXPECT_TRUE(registry.IsAllServicesInitialized());
    EXPECT_EQ(a->initializeCount, 0);
    analytics->ReportReady();
    EXPECT_EQ(a->initializeCount, 1);
    EXPECT_EQ(b->initializeCount, 1);
    EXPECT_TRUE(registry.IsAllServicesInitialized());
}

TEST_F(RegistryTest, AServiceReadyAtOnceLeavesTheWaitingListBeforeTheNextStarts) {
    Add<1>("a", true, true);
    auto* b = Add<2>("b", false);
    bool allDoneWhenBStarts = false;
    // The hook runs inside b's start. By then a must have started, reported and left the waiting
    // list, so the registry has to handle a report that arrives in the middle of its start loop.
    b->onInitialize = [&] { allDoneWhenBStarts = registry.IsAllServicesInitialized(); };
    registry.Initialize();
    analytics->ReportReady();
    EXPECT_TRUE(allDoneWhenBStarts);
}

TEST_F(RegistryTest, ReportingTwiceChangesNothingButASecondAnalyticsReportStartsEveryoneAgain) {
    auto* a = Add<1>("a");
    Add<2>("b");
    registry.Initialize();
    analytics->ReportReady();
    a->ReportReady();
    // The repeated report must not count for b. Were reports merely counted, two of them would
    // make two awaited services look finished.
    a->ReportReady();
    EXPECT_FALSE(registry.IsAllServicesInitialized());  // b is still awaited
    analytics->ReportReady();
    EXPECT_EQ(a->initializeCount, 2);
}

TEST_F(RegistryTest, LooksUpByExactClass) {
    // TestServiceOf<1> converts to TestService, so a lookup by cast could return the wrong object.
    // Each request must give the service whose own class is the one asked for, and null for tag 2,
    // which was not added.
    registry.AddService(std::make_unique<TestService>(&journal, "plain"));
    auto* tagged = Add<1>("tagged");
    auto other = std::make_unique<OtherTestService>(&journal, "other");
    auto* otherRaw = other.get();
    registry.AddService(std::move(other));
    registry.Initialize();
    EXPECT_EQ(registry.GetService<VeltraFirebase>(), analytics);
    ASSERT_NE(registry.GetService<TestService>(), nullptr);
    EXPECT_EQ(registry.GetService<TestService>()->name, "plain");
    EXPECT_EQ(registry.GetService<OtherTestService>(), otherRaw);
    EXPECT_EQ(registry.GetService<Veltra::Testing::TestServiceOf<1>>(), tagged);
    EXPECT_EQ(registry.GetService<Veltra::Testing::TestServiceOf<2>>(), nullptr);
    // The analytics double is registered under the analytics class only.
    EXPECT_EQ(registry.GetService<TestAnalyticsService>(), nullptr);
}

TEST_F(RegistryTest, ASubclassIsNotFoundUnderItsBase) {
    // The subclass is the sole service in the list, so a lookup that accepted derived classes
    // would have to return it here.
    registry.AddService(std::make_unique<OtherTestService>(&journal, "other"));
    registry.Initialize();
    EXPECT_EQ(registry.GetService<TestService>(), nullptr);
}

TEST_F(RegistryTest, FansFocusPauseAndQuitOutInRegistrationOrder) {
    Add<1>("a", true);
    Add<2>("b", false);
    registry.Initialize();  // a and b are registered but have not started
    // Drops the line written by the analytics start, leaving just the forwarded calls. The digit
    // at the end of a line is the bool passed on, 0 or 1.
    journal.lines.clear();
    registry.OnApplicationFocus(false);
    registry.OnApplicationPause(true);
    registry.OnApplicationQuit();
    EXPECT_EQ(journal.lines, (Lines{"focus analytics 0", "focus a 0", "focus b 0", "pause analytics 1", "pause a 1",
                                    "pause b 1", "quit analytics", "quit a", "quit b"}));
}

TEST_F(RegistryTest, ASecondServiceOfOneClassIsIgnoredWithAConsoleLine) {
    auto* first = Add<1>("first");
    // Same tag, hence same class. The ignored object is still read after Initialize, so the
    // registry must keep it alive although it does not start it.
    auto* second = Add<1>("second");
    registry.Initialize();
    analytics->ReportReady();
    EXPECT_EQ(first->initializeCount, 1);
    EXPECT_EQ(second->initializeCount, 0);
    EXPECT_EQ(registry.GetService<Veltra::Testing::TestServiceOf<1>>(), first);
    EXPECT_TRUE(eng::Log::Contains("second service of one class"));
    // One report completes the registry, which shows that the ignored duplicate was not put on the
    // waiting list; it would stay there for good, as it is not started.
    first->ReportReady();
    EXPECT_TRUE(registry.IsAllServicesInitialized());
}

TEST(RegistryWithoutAnalytics, StartsNothingAndSaysSo) {
    eng::test::ConsoleCapture console;
    ServiceJournal journal;
    VeltraSdkServices registry;
    registry.AddService(std::make_unique<TestService>(&journal, "a"));
    registry.Initialize();
    EXPECT_TRUE(journal.lines.empty());
    // The service is awaited but its start hangs on the analytics report, which cannot come, so
    // the registry stays unfinished.
    EXPECT_FALSE(registry.IsAllServicesInitialized());
    EXPECT_TRUE(eng::Log::Contains("no analytics service"));
}

class RegistryAsset : public ::testing::Test {
protected:
    void SetUp() override { TestServiceTypes::Register(journal); }
    // The registration is reached through static calls and was given this fixture's journal, so it
    // has to be undone before the journal goes away with the fixture.
    void TearDown() override { TestServiceTypes::Unregister(); }
    eng::test::ConsoleCapture console;
    ServiceJournal journal;
};

TEST_F(RegistryAsset, MakesTheListedServicesInOrderWithTheirWaitFlags) {
    // Entries are numbered from 0 and the skipped ones count too: the 7 is reported as
    // services[4]. Bad entries cost only themselves, so "second" is still made after an unknown
    // type.
    auto json = eng::Json::parse(R"({
        "veltraFirebase": {"type": "TestAnalyticsService"},
        "services": [
            {"type": "TestService", "name": "first", "waitingInit": false},
            null,
            {"type": "NoSuchService"},
            {"type": "OtherTestService", "name": "second", "reportAtOnce": true},
            7
        ]})");
    auto registry = VeltraSdkServices::FromJson(json);
    registry->Initialize();
    ASSERT_NE(TestServiceTypes::Analytics(), nullptr);
    EXPECT_EQ(registry->GetService<VeltraFirebase>(), TestServiceTypes::Analytics());
    EXPECT_FALSE(registry->IsAllServicesInitialized());
    TestServiceTypes::Analytics()->ReportReady();
    EXPECT_EQ(journal.With("init "), (Lines{"init analytics", "init first", "init second"}));
    EXPECT_TRUE(registry->IsAllServicesInitialized());  // first is not waited for, second reported at once
    EXPECT_FALSE(TestServiceTypes::Find("first")->waitingInit);
    EXPECT_TRUE(eng::Log::Contains("unknown service type NoSuchService"));
    EXPECT_TRUE(eng::Log::Contains("services[4]"));
}

// Uses the real analytics class in place of the double. With no other services listed nothing is
// awaited, so the registry counts as initialized at once.
TEST_F(RegistryAsset, TheShippedAssetsTypeIsKnown) {
    auto registry = VeltraSdkServices::FromJson(eng::Json::parse(R"({"veltraFirebase": {"type": "VeltraFirebase"}})"));
    registry->Initialize();
    EXPECT_NE(registry->GetService<VeltraFirebase>(), nullptr);
    EXPECT_TRUE(registry->IsAllServicesInitialized());
}

TEST_F(RegistryAsset, APlainServiceInTheAnalyticsPlaceIsRefused) {
    auto registry = VeltraSdkServices::FromJson(eng::Json::parse(R"({"veltraFirebase": {"type": "TestService"}})"));
    // The message is expected before Initialize, so the type is checked while the JSON is read.
    EXPECT_TRUE(eng::Log::Contains("not an analytics service"));
    registry->Initialize();
    EXPECT_EQ(registry->GetService<VeltraFirebase>(), nullptr);
}

}  // namespace

namespace {

TEST(VeltraServiceBase, StartClearsReadyAndCombinesCallbacks) {
    TestService service;
    // Starts from true so that the clearing done by Initialize can be seen.
    service.SetReady(true);
    std::vector<std::string> calls;
    service.Initialize([&](IVeltraService* s) { calls.push_back(s == &service ? "first" : "?"); });
    EXPECT_FALSE(service.Ready());
    service.Initialize([&](IVeltraService*) { calls.push_back("second"); });
    // A null callback must neither replace the two stored ones nor be called when the service
    // reports.
    service.Initialize(nullptr);
    service.ReportReady();
    EXPECT_TRUE(service.Ready());
    EXPECT_EQ(calls, (Lines{"first", "second"}));
    EXPECT_TRUE(service.waitingInit);
}

}  // namespace
