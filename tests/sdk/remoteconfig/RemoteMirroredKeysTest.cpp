// Keys mirrored from remote configuration into the store: a fetched value is
// copied and answered in later runs, the float tolerance, and a remote text
// that does not convert, or is too long to keep, leaving the stored value
// alone.
#include <functional>
#include <ostream>
#include <string>

#include "RemoteConfigFixture.h"
#include "sdk/settings/PlayerPrefRemote.h"
#include "sdk/settings/PlayerPrefRemoteArrayInt.h"

using namespace Veltra;

namespace {

// One wrapper kind with its numbers as doubles, so that a single test body serves int, bool and
// float. The cases below build a new wrapper inside read at each call, so a value that survives a
// run must come from the store and not from a field of the object.
struct MirrorCase {
    const char* name;
    std::string key;
    std::function<double()> read;  // the wrapper's Value, as a number
    double initial;                // the wrapper's default
    std::string fetched;
    double mirrored;
    std::string unconvertible;
};
inline void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }

class MirroredKeyTest : public Veltra::Testing::RemoteConfigTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirroredKeyTest, AFetchedValueIsKeptAcrossRunsAndAnUnconvertibleOneChangesNothing) {
    const MirrorCase& c = GetParam();
    Start({});
    EXPECT_DOUBLE_EQ(c.read(), c.initial) << "before the first fetch: the default";
    service->Succeed({{c.key, c.fetched}});
    EXPECT_DOUBLE_EQ(c.read(), c.mirrored);

    NewRun();
    Start({});
    // Must hold before the read below: with the second fetch still open, the mirrored value can
    // only be the stored copy.
    ASSERT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetching);
    EXPECT_DOUBLE_EQ(c.read(), c.mirrored) << "a later run answers the copy before its own fetch";

    // For Int the text "4x5" must give neither a partial 4 nor the default 30; the 45 of the
    // earlier run stays.
    service->Succeed({{c.key, c.unconvertible}});
    EXPECT_DOUBLE_EQ(c.read(), c.mirrored) << "the stored value stays";
    EXPECT_DOUBLE_EQ(c.read(), c.mirrored);
    EXPECT_EQ(LinesContaining("of " + c.key + " is not"), 1u) << "said once for the key and fetch";
}

// Bool is read as 1.0 or 0.0, so "Yes" has to arrive as 1. The Float numbers 0.5 and 0.25 are
// exact in binary, so widening them to double adds no error to the comparison.
INSTANTIATE_TEST_SUITE_P(
    Kinds, MirroredKeyTest,
    ::testing::Values(
        MirrorCase{"Int", "gap", [] { return PlayerPrefRemoteInt("gap", 30).Value(); }, 30, "45", 45, "4x5"},
        MirrorCase{"Bool", "auto_show_banner",
                   [] { return PlayerPrefRemoteBool(RemoteConfigKey::auto_show_banner, false).Value() ? 1.0 : 0.0; },
                   0, "Yes", 1, "maybe"},
        MirrorCase{"Float", "rate", [] { return PlayerPrefRemoteFloat("rate", 0.5f).Value(); }, 0.5, "0.25", 0.25,
                   "fast"}),
    [](const auto& info) { return std::string(info.param.name); });

using MirroredTextTest = Veltra::Testing::RemoteConfigTest;

TEST_F(MirroredTextTest, ATextTooLongToKeepAnswersThisRunAndLeavesTheStoredOne) {
    eng::PlayerPrefs::SetString("name", "beta");
    eng::PlayerPrefs::SetString("list", "1,2");
    // Each step adds two bytes, so n numbers take 2n - 1 bytes and the loop ends at the first such
    // length over the limit. That is why the size check below expects (length + 1) / 2 numbers.
    std::string longList = "5";
    while (longList.size() <= VeltraFirebaseRemoteConfig::kMaxCachedTextBytes) longList += ",5";
    // One byte over the limit, the shortest text that is no longer kept.
    const std::string longText(VeltraFirebaseRemoteConfig::kMaxCachedTextBytes + 1, 'n');
    Start({});
    service->Succeed({{"name", longText}, {"list", longList}});
    EXPECT_EQ(PlayerPrefRemoteString("name", "alpha").Value(), longText);
    EXPECT_EQ(PlayerPrefRemoteArrayInt("list", {}).Value().size(), (longList.size() + 1) / 2);
    EXPECT_EQ(eng::PlayerPrefs::GetString("name"), "beta");
    EXPECT_EQ(eng::PlayerPrefs::GetString("list"), "1,2");
}

using MirroredFloatTest = Veltra::Testing::RemoteConfigTest;

TEST_F(MirroredFloatTest, ARemoteValueWithinAThousandthOfTheStoredOneIsNotWritten) {
    PlayerPrefRemoteFloat rate("rate", 0.5f);
    Start({});
    service->Succeed({{"rate", "0.25"}});
    ASSERT_FLOAT_EQ(rate.Value(), 0.25f);

    NewRun();
    Start({});
    service->Succeed({{"rate", "0.2505"}});
    EXPECT_FLOAT_EQ(rate.Value(), 0.25f);
    EXPECT_FLOAT_EQ(eng::PlayerPrefs::GetFloat("rate", 0), 0.25f);

    NewRun();
    Start({});
    service->Succeed({{"rate", "0.252"}});
    EXPECT_FLOAT_EQ(rate.Value(), 0.252f);
}

}  // namespace
