/*
 * Checks that saved player settings answer defaults on an empty store, write through to their keys
 * and come back after a simulated restart. Tests compare what UserData answers with what
 * PlayerPrefs holds under the raw key, so a changed key fails here even when the wrapper still
 * agrees with itself.
 */
#include <gtest/gtest.h>

#include "engine/storage/PlayerPrefs.h"
#include "sdk/settings/UserData.h"

using Veltra::UserData;
using eng::PlayerPrefs;

namespace {

class UserDataTest : public ::testing::Test {
protected:
    // The store is opened before the wrappers are reset, so nothing remembered from the previous
    // test answers for the new, empty store.
    void SetUp() override {
        PlayerPrefs::OpenInMemory();
        UserData::ResetForTesting();
    }
    // A later run: the store keeps its values, the wrappers start afresh.
    static void NextRun() { UserData::ResetForTesting(); }
};

TEST_F(UserDataTest, FreshInstallAnswersTheDefaults) {
    EXPECT_EQ(UserData::GetMode(), "classic");
    EXPECT_EQ(UserData::GetLevel(), 1);
    EXPECT_FALSE(UserData::IsNoads.BoolValue());
    EXPECT_TRUE(UserData::FirstPlay.BoolValue());
    EXPECT_EQ(UserData::UserDay.Value(), 0);
    EXPECT_EQ(UserData::UserCampaignSegment.Value(), "Organic");
    EXPECT_FALSE(UserData::FirebaseInstanceId.Exist());
    EXPECT_EQ(UserData::RewardedCount.Value(), 0);
}

TEST_F(UserDataTest, ALevelIsKeptForThisAndLaterRuns) {
    UserData::SetLevel(12, "classic");
    EXPECT_EQ(UserData::GetLevel("classic"), 12);
    // The mode is part of the key: "classic" gives veltra_sdk_classic_level.
    EXPECT_EQ(PlayerPrefs::GetInt("veltra_sdk_classic_level"), 12);
    NextRun();
    EXPECT_EQ(UserData::GetLevel("classic"), 12);
    EXPECT_EQ(UserData::GetLevel(), 12);
}

TEST_F(UserDataTest, SetLevelReplacesALevelOfAnEarlierRunAtOnce) {
    PlayerPrefs::SetInt("veltra_sdk_classic_level", 30);
    // This read takes 30 from the store; the set below must then replace both the remembered
    // answer and the stored value.
    EXPECT_EQ(UserData::GetLevel("classic"), 30);
    UserData::SetLevel(31, "classic");
    EXPECT_EQ(UserData::GetLevel("classic"), 31);
    EXPECT_EQ(PlayerPrefs::GetInt("veltra_sdk_classic_level"), 31);
}

TEST_F(UserDataTest, AModeWithoutAnEntryReadsTheStoreEachTime) {
    // The default 1 must not be remembered here, or the 4 written straight to the store would be
    // missed.
    EXPECT_EQ(UserData::GetLevel("hard"), 1);
    PlayerPrefs::SetInt("veltra_sdk_hard_level", 4);
    EXPECT_EQ(UserData::GetLevel("hard"), 4);
}

TEST_F(UserDataTest, ModesAreIndependentAndTheCurrentModeChoosesTheLevel) {
    UserData::SetLevel(5, "classic");
    UserData::SetLevel(2, "daily");
    EXPECT_EQ(UserData::GetLevel("classic"), 5);
    EXPECT_EQ(UserData::GetLevel("daily"), 2);
    UserData::SetMode("daily");
    EXPECT_EQ(PlayerPrefs::GetString("userMode"), "daily");
    // Without an argument the current mode decides, so this is daily's 2 and not classic's 5.
    EXPECT_EQ(UserData::GetLevel(), 2);
    NextRun();
    EXPECT_EQ(UserData::GetMode(), "daily");
}

TEST_F(UserDataTest, SettingClassicOnAFreshInstallStoresNothing) {
    // The mode already answers "classic" by default, so nothing changes and no key is written.
    UserData::SetMode("classic");
    EXPECT_FALSE(PlayerPrefs::HasKey("userMode"));
    EXPECT_EQ(UserData::GetMode(), "classic");
}

TEST_F(UserDataTest, CountersAndSwitchesUseTheirKeys) {
    UserData::IsNoads.SetBoolValue(true);
    UserData::RewardedCount.SetValue(UserData::RewardedCount.Value() + 1);
    UserData::InterstitialCount.SetValue(UserData::InterstitialCount.Value() + 1);
    UserData::FirstPlay.SetBoolValue(false);
    UserData::UserCampaignSegment.SetValue("Paid");
    UserData::FirebaseInstanceId.SetValue("fid-1");
    // Keys can differ from member names, as IsNoads and "IsNoAds" do, and switches are stored as 1
    // or 0.
    EXPECT_EQ(PlayerPrefs::GetInt("IsNoAds"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("RewardedCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("InterstitialCount"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("FirstPlay"), 0);
    EXPECT_EQ(PlayerPrefs::GetString("VeltraUserCampaignSegment"), "Paid");
    EXPECT_EQ(PlayerPrefs::GetString("FirebaseInstanceId"), "fid-1");
    EXPECT_FALSE(PlayerPrefs::HasKey("userDay"));
}

}  // namespace
