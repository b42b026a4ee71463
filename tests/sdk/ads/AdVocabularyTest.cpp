/*
 * Checks the small vocabulary the ads code is built on: the id record and its reading from remote
 * JSON, the lookup of a record by format, the enum names in both directions, and the mapping of
 * formats and mediations to analytics names. The tests are independent of each other and need no
 * running service or frames. Most of them hold a rule for the odd input, such as an absent member,
 * a number without a name or a format without an analytics name.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/ads/AdType.h"
#include "sdk/ads/AdUnitId.h"
#include "sdk/analytics/AdTypeLog.h"
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/remoteconfig/RemoteJson.h"

using namespace Veltra;
using namespace Veltra::AdsModule;

namespace {

TEST(AdUnitIdRecord, PrimaryIdReadsAndWrites) {
    AdUnitId unit;
    EXPECT_EQ(unit.id(), std::nullopt) << "no ids reads as none";
    unit.SetId("");
    EXPECT_TRUE(unit.ids.empty()) << "empty text is ignored";
    unit.SetId("a");
    unit.SetId("b");
    EXPECT_EQ(unit.ids, (std::vector<std::string>{"b"}));
    unit.ids.push_back("c");
    // SetId writes only the first place, so the fallback ids behind it keep their order.
    unit.SetId("d");
    EXPECT_EQ(unit.ids, (std::vector<std::string>{"d", "c"})) << "only the primary id is replaced";
    EXPECT_EQ(unit.id(), "d");
}

TEST(AdUnitIdRecord, ReadsFromRemoteJsonKeepingAbsentMembers) {
    AdUnitId unit;
    // A value that the JSON does not mention is set beforehand, so the last check can tell a
    // member left alone from one reset to its default.
    unit.priority = 7;
    ASSERT_TRUE(RemoteJson::ReadText(R"({"ids": ["x", "y"], "adType": 1, "useExactIds": true})", unit));
    EXPECT_EQ(unit.ids, (std::vector<std::string>{"x", "y"}));
    EXPECT_EQ(unit.adType, AdType::Rewarded);
    EXPECT_TRUE(unit.useExactIds);
    EXPECT_EQ(unit.priority, 7);
}

TEST(AdsConfigRecord, GetAdUnitIdTakesTheFirstOfItsFormat) {
    AdsConfig config;
    config.adUnitIds.resize(3);
    config.adUnitIds[0].adType = AdType::Banner;
    config.adUnitIds[1].adType = AdType::Rewarded;
    // The two rewarded records differ only in priority, which here just marks which one was
    // returned. The lookup goes by position: the first wins although the second has the higher
    // number.
    config.adUnitIds[1].priority = 1;
    config.adUnitIds[2].adType = AdType::Rewarded;
    config.adUnitIds[2].priority = 2;
    ASSERT_NE(config.GetAdUnitId(AdType::Rewarded), nullptr);
    EXPECT_EQ(config.GetAdUnitId(AdType::Rewarded)->priority, 1);
    EXPECT_EQ(config.GetAdUnitId(AdType::MREC), nullptr);
}

TEST(AdEnumerations, NamesReadBackInAnyCase) {
    EXPECT_EQ(ToString(AdType::AppOpenAd), "AppOpenAd");
    EXPECT_EQ(ToString(AdPlacement::NativeAdsFullScreen), "NativeAdsFullScreen");
    // A value without a name is written as its number, so a log still shows what was received.
    EXPECT_EQ(ToString(static_cast<AdType>(42)), "42");
    EXPECT_EQ(RemoteJson::EnumFromName<MediationType>("max"), MediationType::Max);
    EXPECT_EQ(RemoteJson::EnumFromName<AdType>("mrec"), AdType::MREC);
    EXPECT_EQ(RemoteJson::EnumFromName<AdPlacement>("customplacement5"), AdPlacement::CustomPlacement5);
    // The whole name has to match apart from its case; a known name with a letter added gives no
    // value.
    EXPECT_EQ(RemoteJson::EnumFromName<AdType>("Banners"), std::nullopt);
    // Goes through the members that EnumMembers lists, so a state added there is covered without a
    // change here.
    for (AdState state : EnumMembers(AdState{}))
        EXPECT_EQ(RemoteJson::EnumFromName<AdState>(ToString(state)), state);
}

// ---- analytics names ----------------------------------------------------------

struct FormatCase {
    AdType type;
    AdTypeLog log;
};

class AdTypeLogTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(AdTypeLogTable, MapsTheFormat) {
    EXPECT_EQ(VeltraSdkHelper::ToAdTypeLog(GetParam().type), GetParam().log) << ToString(GetParam().type);
}

// Some formats do not map to their own name: LargeBanner becomes native_banner, and
// InterstitialVideo is undefined although the enum has it. The casts of 10 and -1 show that such
// raw numbers also give undefined, so the mapping cannot simply index an array.
INSTANTIATE_TEST_SUITE_P(Formats, AdTypeLogTable,
                         ::testing::Values(FormatCase{AdType::Interstitial, AdTypeLog::interstitial},
                                           FormatCase{AdType::Rewarded, AdTypeLog::rewarded},
                                           FormatCase{AdType::Banner, AdTypeLog::banner},
                                           FormatCase{AdType::LargeBanner, AdTypeLog::native_banner},
                                           FormatCase{AdType::NativeAds, AdTypeLog::native},
                                           FormatCase{AdType::AppOpenAd, AdTypeLog::app_open},
                                           FormatCase{AdType::CollapsibleBanner, AdTypeLog::collapsible_banner},
                                           FormatCase{AdType::MREC, AdTypeLog::mrec},
                                           FormatCase{AdType::InterstitialVideo, AdTypeLog::undefined},
                                           FormatCase{AdType::NativeAdsAdvanced, AdTypeLog::native_advanced},
                                           FormatCase{static_cast<AdType>(10), AdTypeLog::undefined},
                                           FormatCase{static_cast<AdType>(-1), AdTypeLog::undefined}));

TEST(AdsPlatformNames, OnlyMaxAndIronSourceHaveTheirOwn) {
    EXPECT_EQ(VeltraSdkHelper::ToAdsPlatform(MediationType::Max), AdsPlatform::applovinmax);
    EXPECT_EQ(VeltraSdkHelper::ToAdsPlatform(MediationType::IronSource), AdsPlatform::ironsource);
    // Everything else falls back to googleadmob, including None and All, which are not single
    // networks.
    for (MediationType other : {MediationType::None, MediationType::Admob, MediationType::All})
        EXPECT_EQ(VeltraSdkHelper::ToAdsPlatform(other), AdsPlatform::googleadmob) << ToString(other);
}

}  // namespace
