/*
 * Checks that the manager can build the ads service from a registry asset and finish start-up when
 * the entry lists no mediation. Boot puts both assets into Resources, starts the manager and then
 * reports analytics ready, after which the tests read the outcome from VeltraAds::instance and the
 * captured log. Manager, resources and log are reached through static calls, so the fixture sets
 * them up and puts them back around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "sdk/ads/VeltraAds.h"
#include "sdk/core/VeltraSdkManager.h"
#include "support/TestRuntime.h"
#include "support/sdk/TestServices.h"

using namespace Veltra;
using namespace Veltra::AdsModule;
using Veltra::Testing::ServiceJournal;
using Veltra::Testing::TestServiceTypes;

namespace {

// The SDK started from a registry asset that lists the ads service.
class AdsInTheRegistry : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetEcho(false);
        eng::Log::StartCapture();
        rt = std::make_unique<eng::test::TestRuntime>();
        eng::PlayerPrefs::OpenInMemory();
        VeltraSdkManager::ResetForTesting();
        TestServiceTypes::Register(journal);
    }
    void TearDown() override {
        // The manager is reset while the runtime and the registered service types still exist.
        VeltraSdkManager::ResetForTesting();
        rt.reset();
        TestServiceTypes::Unregister();
        eng::Resources::Unregister<eng::Json>("VeltraSdkSettings");
        eng::Resources::Unregister<eng::Json>("VeltraSdkServices");
        eng::Log::StopCapture();
        eng::Log::SetEcho(true);
    }
    void Boot(const eng::Json& adsEntry) {
        eng::Resources::Register<eng::Json>("VeltraSdkSettings", eng::Json{{"timeout", 10}});
        eng::Resources::Register<eng::Json>(
            "VeltraSdkServices",
            eng::Json{{"veltraFirebase", {{"type", "TestAnalyticsService"}}}, {"services", eng::Json::array({adsEntry})}});
        VeltraSdkManager::Initialize(nullptr);
        TestServiceTypes::Analytics()->ReportReady();
    }

    std::unique_ptr<eng::test::TestRuntime> rt;
    ServiceJournal journal;
};

TEST_F(AdsInTheRegistry, WithNoMediationStartUpDoesNotWaitForTheTimeOut) {
    Boot({{"type", "VeltraAds"}, {"testAds", true}, {"config", {{"timeShowLoading", 2.5}}}});
    ASSERT_NE(VeltraAds::instance, nullptr);
    EXPECT_TRUE(VeltraAds::instance->testAds);
    EXPECT_FLOAT_EQ(VeltraAds::instance->config.timeShowLoading, 2.5f);
    // Ready is still false straight after Boot, so the true below is earned during four frames of
    // 0.25 s, a tenth of the 10 s limit.
    EXPECT_FALSE(VeltraSdkManager::ready);
    rt->StepSeconds(1.0f, 0.25f);
    EXPECT_TRUE(VeltraAds::instance->Ready());
    EXPECT_TRUE(VeltraSdkManager::ready) << "start-up completed well before the 10 s time-out";
}

TEST_F(AdsInTheRegistry, AnEntryWithABadConfigKeepsTheNewValues) {
    Boot({{"type", "VeltraAds"}, {"config", "oops"}});
    ASSERT_NE(VeltraAds::instance, nullptr);
    // A string in place of the config object does not cost the entry its service: the instance
    // exists, and interAdsCache reads 1.
    EXPECT_EQ(VeltraAds::instance->config.interAdsCache, 1);
    EXPECT_TRUE(eng::Log::Contains("\"config\" is not an object"));
}

}  // namespace
