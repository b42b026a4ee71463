/*
 * Checks how ad units are made from id records, and how one mediation turns its editor and remote
 * lists into units. The factory tests register makers for two formats in SetUp, call CreateAdUnit
 * directly and read back the unit, the newUnit flag and the map of shared units. The mediation
 * tests go through the ads service instead: remote values are put in place first, then the
 * mediation gets its editor units, the service starts, and a half-second step passes before the
 * units are read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AdsDoubles.h"

using namespace Veltra;
using namespace Veltra::Testing;
using Ids = std::vector<std::string>;

namespace {

// The ids come by value so a braced list can be moved into the record; fields not set here keep
// AdUnitId's own defaults.
AdUnitId Record(AdType type, Ids ids, int priority = 0) {
    AdUnitId record;
    record.adType = type;
    record.ids = std::move(ids);
    record.priority = priority;
    return record;
}

class FactoryTest : public AdsTest {
protected:
    // Only Max interstitials and banners get a class. NoClassNoUnit depends on this: it uses MREC
    // and Admob as the combinations that have none.
    void SetUp() override {
        AdsTest::SetUp();
        for (AdType type : {AdType::Interstitial, AdType::Banner})
            AdUnitFactory::SetUnitClass(MediationType::Max, type, [type](const AdUnitId&) {
                // The maker runs long after the loop has ended, so it captures type by value.
                return std::make_shared<TestAdUnit>(MediationType::Max, type);
            });
    }
};

TEST_F(FactoryTest, OnePrimaryIdGivesOneUnit) {
    auto record = Record(AdType::Interstitial, {"a", "b"}, 7);
    bool newUnit = false;
    auto first = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit);
    ASSERT_TRUE(first);
    EXPECT_TRUE(newUnit);
    EXPECT_EQ(first->priority, 7);
    EXPECT_EQ(first->AdIds(), (Ids{"a", "b"})) << "initialised from the record";
    // newUnit is still true from the first call, so reading false afterwards shows that this call
    // wrote it. The first id, "a", is the key that leads back to the same unit.
    auto second = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit);
    EXPECT_EQ(second, first);
    EXPECT_FALSE(newUnit);
}

TEST_F(FactoryTest, ForceNewAlwaysMakesAndNeverRecords) {
    auto record = Record(AdType::Interstitial, {"a"});
    bool newUnit = false;
    auto forced = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit, true);
    EXPECT_TRUE(newUnit);
    // A forced unit is left out of the map, so a later ordinary call with id "a" cannot be handed
    // this one.
    EXPECT_TRUE(AdUnitFactory::AdUnitsById().empty());
    auto again = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit, true);
    EXPECT_TRUE(newUnit);
    EXPECT_NE(again, forced);
}

TEST_F(FactoryTest, UnitsWithoutAnIdAreMadeButNeverShared) {
    // With no ids there is no primary id to share under, so two calls with the same record give
    // two units.
    auto record = Record(AdType::Banner, {});
    bool newUnit = false;
    auto a = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit);
    auto b = AdUnitFactory::CreateAdUnit(MediationType::Max, &record, newUnit);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(newUnit);
}

TEST_F(FactoryTest, NoClassNoUnit) {
    // Starts as true so that the failing call has to clear it.
    bool newUnit = true;
    auto mrec = Record(AdType::MREC, {"m"});
    EXPECT_EQ(AdUnitFactory::CreateAdUnit(MediationType::Max, &mrec, newUnit), nullptr);
    EXPECT_FALSE(newUnit);
    auto inter = Record(AdType::Interstitial, {"i"});
    EXPECT_EQ(AdUnitFactory::CreateAdUnit(MediationType::Admob, &inter, newUnit), nullptr);
    EXPECT_EQ(AdUnitFactory::CreateAdUnit(MediationType::Max, nullptr, newUnit), nullptr);
    // A class can be registered and still refuse: the null its maker returns is passed on as the
    // result.
    AdUnitFactory::SetUnitClass(MediationType::Max, AdType::MREC, [](const AdUnitId&) { return nullptr; });
    EXPECT_EQ(AdUnitFactory::CreateAdUnit(MediationType::Max, &mrec, newUnit), nullptr)
        << "a class that does not apply now makes none";
    EXPECT_FALSE(newUnit);
    // None of the failed calls left an entry behind, not even a null one under "m".
    EXPECT_TRUE(AdUnitFactory::AdUnitsById().empty());
}

// ---- a mediation's units ------------------------------------------------------------

class MediationUnits : public AdsTest {
protected:
    // The mediation's units as the service lists them, made now.
    std::shared_ptr<TestMediation> MakeUnits(std::function<void(TestMediation&)> editor) {
        // The editor units are added before StartAds, because the units are made from them once
        // the service runs.
        auto m = Mediation(MediationType::Max);
        editor(*m);
        m->reportAtOnce = true;
        StartAds({m});
        Step(0.5f);
        return m;
    }
};

TEST_F(MediationUnits, EditorAndRemoteListsBothAddUnits) {
    // In these lists adType 2 is a banner and 0 an interstitial. "e1" is also an editor unit with
    // priority 5, and its remote entry names no priority: the single unit keeps 5, so the editor's
    // record is the one used.
    Remote("ads_unit_ids_Max", R"([{"ids": ["r1"], "adType": 2, "priority": 3}, {"ids": ["e1"], "adType": 0}])");
    // Each mediation reads the list under its own name; if Max read this one there would be a
    // second banner.
    Remote("ads_unit_ids_Admob", R"([{"ids": ["other"], "adType": 2}])");
    auto m = MakeUnits([](TestMediation& m) { m.AddEditorUnit(AdType::Interstitial, {"e1"}, 5); });
    ASSERT_EQ(ads->Units(AdType::Interstitial).size(), 1u) << "one primary id named twice is one unit";
    EXPECT_EQ(ads->Units(AdType::Interstitial)[0]->priority, 5);
    ASSERT_EQ(ads->Units(AdType::Banner).size(), 1u);
    EXPECT_EQ(ads->Units(AdType::Banner)[0]->AdIds(), (Ids{"r1"}));
    EXPECT_EQ(m->made.size(), 2u);
}

TEST_F(MediationUnits, BlanksInEditorIdsAreRemoved) {
    // Blanks inside an id go as well as those at its ends: " ab c\t" becomes "abc".
    MakeUnits([](TestMediation& m) { m.AddEditorUnit(AdType::Rewarded, {" ab c\t", "d e"}); });
    ASSERT_EQ(ads->Units(AdType::Rewarded).size(), 1u);
    EXPECT_EQ(ads->Units(AdType::Rewarded)[0]->AdIds(), (Ids{"abc", "de"}));
}

TEST_F(MediationUnits, TheRemoteRecordOfAFormatReplacesTheEditorRecord) {
    // This key replaces the record of one format only, so the banner keeps its editor id. The
    // value under Max_Interstitial_id reaches no unit.
    Remote("remote_ad_unit_Interstitial", R"({"ids": ["remote"], "adType": 0, "priority": 9, "useExactIds": true})");
    Remote("Max_Interstitial_id", "never-read");
    MakeUnits([](TestMediation& m) {
        m.AddEditorUnit(AdType::Interstitial, {"editor"}, 1);
        m.AddEditorUnit(AdType::Banner, {"banner"}, 1);
    });
    ASSERT_EQ(ads->Units(AdType::Interstitial).size(), 1u);
    EXPECT_EQ(ads->Units(AdType::Interstitial)[0]->AdIds(), (Ids{"remote"}));
    EXPECT_EQ(ads->Units(AdType::Interstitial)[0]->priority, 9);
    EXPECT_EQ(ads->Units(AdType::Banner)[0]->AdIds(), (Ids{"banner"}));
}

TEST_F(MediationUnits, MalformedRemoteUnitsFallBackToTheEditorWithConsoleLines) {
    // Three kinds of bad value: an array cut short, an object cut short, and valid JSON that is an
    // array where an object is expected.
    Remote("ads_unit_ids_Max", R"([{"ids": ["r1"], )");
    Remote("remote_ad_unit_Interstitial", R"({"ids": ["x"], )");
    Remote("remote_ad_unit_Banner", "[1, 2]");
    MakeUnits([](TestMediation& m) {
        m.AddEditorUnit(AdType::Interstitial, {"editor"});
        m.AddEditorUnit(AdType::Banner, {"banner"});
    });
    ASSERT_EQ(ads->Units(AdType::Interstitial).size(), 1u);
    EXPECT_EQ(ads->Units(AdType::Interstitial)[0]->AdIds(), (Ids{"editor"}));
    ASSERT_EQ(ads->Units(AdType::Banner).size(), 1u);
    EXPECT_EQ(ads->Units(AdType::Banner)[0]->AdIds(), (Ids{"banner"}));
    // At least one line must name each key; the exact number is left open.
    EXPECT_GE(LinesContaining("ads_unit_ids_Max"), 1u);
    EXPECT_GE(LinesContaining("remote_ad_unit_Interstitial"), 1u);
    EXPECT_GE(LinesContaining("remote_ad_unit_Banner"), 1u);
}

TEST_F(MediationUnits, TestBuildsUseTheTestConfiguration) {
    auto m = Mediation(MediationType::Max);
    m->AddEditorUnit(AdType::Interstitial, {"normal"});
    m->testConfig.adUnitIds.push_back(Record(AdType::Interstitial, {"test"}));
    m->reportAtOnce = true;
    auto& service = StartAds({m});
    // Set after StartAds and before the step, which still works because the units are made during
    // the step.
    service.testAds = true;
    Step(0.5f);
    ASSERT_EQ(service.Units(AdType::Interstitial).size(), 1u);
    EXPECT_EQ(service.Units(AdType::Interstitial)[0]->AdIds(), (Ids{"test"}));
}

}  // namespace
