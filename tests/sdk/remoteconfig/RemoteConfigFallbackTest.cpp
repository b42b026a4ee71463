/*
 * Checks which source answers a remote-config read: the service's value, the copy an earlier run
 * left in PlayerPrefs, the asset's default entry, or the default passed by the caller. A
 * parameterized matrix sets up one mix of cached copy, fetch result and server values per row,
 * then runs the row's stored read and compares text, so rows of different types share one test
 * body. The tests after it follow what a fetch leaves behind: copies written or dropped,
 * readiness, console lines and the LaunchApp event. Start begins the fetch and the scripted
 * service ends it when told to, so the order of Start, Succeed and the reads decides what each
 * test covers.
 */
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <ostream>
#include <string>

#include "RemoteConfigFixture.h"
#include "engine/storage/Culture.h"

using namespace Veltra;
using Veltra::Testing::BoolEntry;
using Veltra::Testing::FloatEntry;
using Veltra::Testing::IntEntry;
using Veltra::Testing::StringEntry;

namespace Veltra::Testing {

// A mediation-like enumeration read by member name.
enum class Network : int32_t { None = 0, Admob = 1, Max = 2 };
// Found by argument-dependent lookup, because it sits in the enumeration's own namespace; that is
// how the unqualified call in Enum() below reaches it.
std::string ToString(Network n) {
    switch (n) {
        case Network::None: return "None";
        case Network::Admob: return "Admob";
        case Network::Max: return "Max";
    }
    // A value outside the enumerators gives its number, so a wrong read shows up in the failure
    // text: static_cast<Network>(5) gives "5".
    return std::to_string(static_cast<int>(n));
}
// The unnamed parameter serves to pick the overload by type and its value is not read. The array
// has to be static, since the returned span points into it after the call ends.
std::span<const Network> EnumMembers(Network) {
    static constexpr Network members[] = {Network::None, Network::Admob, Network::Max};
    return members;
}

}  // namespace Veltra::Testing

namespace {

using Veltra::Testing::Network;
// The same global object that the fixture resets for each run. A free function is needed because
// the read closures are built outside the fixture class and cannot reach its protected remote().
VeltraFirebaseRemoteConfig& FallbackRc() { return VeltraFirebase::remote; }

// Waiting leaves the fetch unanswered, so the read happens while it is still running.
enum class Fetch { Waiting, Success, Fault };

// Rows are built when the tests are registered, before a fixture exists, so a row may hold data
// and a deferred read but must not touch the remote object itself.
struct MatrixCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // characters GoogleTest accepts there.
    const char* name;
    // An empty optional means the store has no copy at all, which differs from a cached 0.
    std::optional<int> cachedGap;  // left in the store by an earlier run's successful fetch
    Fetch fetch;
    // Used just by the Success rows; the other fetch results ignore it.
    std::map<std::string, std::string> server;
    // Runs inside the test body, after Start and the fetch result, so it sees the state the row
    // describes.
    std::function<std::string()> read;
    std::string expected;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the raw
// bytes of the struct.
inline void PrintTo(const MatrixCase& c, std::ostream* os) { *os << c.name; }

// The overloads turn each getter's result into text, so one expected string column serves all
// types. Each type needs its own: a bool passed to std::to_string would give "1" instead of
// "true", and a double would be ambiguous between the int, bool and float versions.
std::string Text(int v) { return std::to_string(v); }
std::string Text(bool v) { return v ? "true" : "false"; }
std::string Text(float v) { return eng::Culture::FormatInvariant(v); }
std::string Text(double v) { return eng::Culture::FormatInvariant(v); }

// The closure copies the key pointer, not its characters. The rows pass string literals, which
// live as long as the program; a temporary string's c_str() would dangle by the time the test
// runs.
std::function<std::string()> Int(const char* key, int fallback) {
    return [=] { return Text(FallbackRc().GetRemoteInt(key, fallback)); };
}
std::function<std::string()> Bool(const char* key, bool fallback) {
    return [=] { return Text(FallbackRc().GetRemoteBool(key, fallback)); };
}
std::function<std::string()> Float(const char* key, float fallback) {
    return [=] { return Text(FallbackRc().GetRemoteFloat(key, fallback)); };
}
std::function<std::string()> Double(const char* key, double fallback) {
    return [=] { return Text(FallbackRc().GetRemoteDouble(key, fallback)); };
}
std::function<std::string()> String(const char* key, const char* fallback) {
    return [=] { return FallbackRc().GetRemoteString(key, fallback); };
}
// Compares the member's name rather than its number, so "admob" and "ADMOB" from the server must
// both come back as "Admob".
std::function<std::string()> Enum(const char* key, Network fallback) {
    return [=] { return ToString(FallbackRc().GetRemoteConfig<Network>(key, fallback)); };
}

// The fixture's SetUp runs again for each row, so a copy or event from one row cannot reach the
// next.
class FallbackMatrixTest : public Veltra::Testing::RemoteConfigTest,
                           public ::testing::WithParamInterface<MatrixCase> {};

// The numbers tell the sources apart. For gap the caller passes 7, the asset holds 30, the cached
// copy is 45 and the server sends 60, so the answer alone shows where it came from.
TEST_P(FallbackMatrixTest, EveryGetterAnswersFromTheFirstSourceThatHasAValue) {
    const MatrixCase& c = GetParam();
    // Goes in before Start, as a copy from an earlier run would already be there at launch.
    if (c.cachedGap) eng::PlayerPrefs::SetInt("remote_value_gap", *c.cachedGap);
    // Every row starts with this same list. The keys unlisted, other and big are left out on
    // purpose: with no asset entry behind them, a missing or unreadable value has to fall through
    // to the caller's default.
    Start({IntEntry("gap", 30), FloatEntry("ratio", 0.5f), BoolEntry("flag", true), StringEntry("name", "alpha"),
           StringEntry("mediation", "")});
    // Succeed also activates at once, because deferActivation is false here, so the server's
    // values are already current when the read runs. For a Waiting row neither of these two lines
    // acts.
    if (c.fetch == Fetch::Success) service->Succeed(c.server);
    if (c.fetch == Fetch::Fault) service->Fail();

    EXPECT_EQ(c.read(), c.expected);
    // Every finished fetch, whatever its end, tells attribution once.
    EXPECT_EQ(LaunchAppCount(), c.fetch == Fetch::Waiting ? 0u : 1u);
}

// The 64-bit rows follow from adding or subtracting 4294967296 (2 to the 32nd): 4294967298 leaves
// 2, 3000000000 becomes -1294967296, and -4294967297 becomes -1. Where the asset is meant to
// answer, the caller's default differs from it; flag is true in the asset and false from the
// caller, so "true" proves the source. A cached 45 survives an empty or unreadable text, but loses
// to the service's in-app default of 30 after a fault. The lambda at the end turns each row's name
// into its test name.
INSTANTIATE_TEST_SUITE_P(
    Matrix, FallbackMatrixTest,
    ::testing::Values(
        // Fresh install, offline.
        MatrixCase{"FreshBeforeTheFetchEndsTheAssetDefault", {}, Fetch::Waiting, {}, Int("gap", 7), "30"},
        MatrixCase{"FreshOfflineTheInAppDefault", {}, Fetch::Fault, {}, Int("gap", 7), "30"},
        MatrixCase{"FreshOfflineUnlistedTheCallersDefault", {}, Fetch::Fault, {}, Int("unlisted", 7), "7"},
        MatrixCase{"FreshOfflineString", {}, Fetch::Fault, {}, String("name", "x"), "alpha"},
        MatrixCase{"FreshOfflineUnlistedString", {}, Fetch::Fault, {}, String("unlisted", "x"), "x"},
        // Second run, before the fetch answers: the cached copy.
        MatrixCase{"SecondRunTheCachedCopy", 45, Fetch::Waiting, {}, Int("gap", 7), "45"},
        MatrixCase{"SecondRunUnlistedTheCallersDefault", 45, Fetch::Waiting, {}, Int("unlisted", 7), "7"},
        // A successful fetch: the remote value.
        MatrixCase{"SuccessTheRemoteValue", 45, Fetch::Success, {{"gap", "60"}}, Int("gap", 7), "60"},
        MatrixCase{"SuccessUnlistedRemoteValue", {}, Fetch::Success, {{"unlisted", "12"}}, Int("unlisted", 7), "12"},
        MatrixCase{"SuccessNotOnTheServerTheInAppDefault", 45, Fetch::Success, {}, Int("gap", 7), "30"},
        // A faulted fetch: the service's value (its in-app default) wins over the cache.
        MatrixCase{"FaultTheServiceValueOverTheCache", 45, Fetch::Fault, {}, Int("gap", 7), "30"},
        // Empty text counts as no value.
        MatrixCase{"EmptyTextTheCachedCopy", 45, Fetch::Success, {{"gap", ""}}, Int("gap", 7), "45"},
        MatrixCase{"EmptyTextTheAssetDefault", {}, Fetch::Success, {{"gap", ""}}, Int("gap", 7), "30"},
        MatrixCase{"EmptyTextUnlistedTheCallersDefault", {}, Fetch::Success, {{"unlisted", ""}}, Int("unlisted", 7),
                   "7"},
        MatrixCase{"EmptyTextBoolTheAssetDefault", {}, Fetch::Success, {{"flag", ""}}, Bool("flag", false), "true"},
        MatrixCase{"EmptyTextStringTheAssetDefault", {}, Fetch::Success, {{"name", ""}}, String("name", "x"),
                   "alpha"},
        // A 64-bit integer keeps its low 32 bits.
        MatrixCase{"Int64JustAboveTheUnsignedLimit", {}, Fetch::Success, {{"gap", "4294967298"}}, Int("gap", 7), "2"},
        MatrixCase{"Int64BetweenTheLimitsIsNegative", {}, Fetch::Success, {{"gap", "3000000000"}}, Int("gap", 7),
                   "-1294967296"},
        MatrixCase{"Int64Negative", {}, Fetch::Success, {{"big", "-4294967297"}}, Int("big", 7), "-1"},
        MatrixCase{"Int64Exactly2To32", {}, Fetch::Success, {{"big", "4294967296"}}, Int("big", 7), "0"},
        // Bool words in any case.
        MatrixCase{"BoolYes", {}, Fetch::Success, {{"flag", "Yes"}}, Bool("flag", true), "true"},
        MatrixCase{"BoolOFF", {}, Fetch::Success, {{"flag", "OFF"}}, Bool("flag", true), "false"},
        MatrixCase{"BoolTUnlisted", {}, Fetch::Success, {{"other", "t"}}, Bool("other", false), "true"},
        MatrixCase{"BoolZero", {}, Fetch::Success, {{"flag", "0"}}, Bool("flag", true), "false"},
        // Enumerations by name, ignoring case.
        MatrixCase{"EnumAdmob", {}, Fetch::Success, {{"mediation", "Admob"}}, Enum("mediation", Network::None),
                   "Admob"},
        MatrixCase{"EnumLowerCase", {}, Fetch::Success, {{"mediation", "admob"}}, Enum("mediation", Network::None),
                   "Admob"},
        MatrixCase{"EnumUpperCase", {}, Fetch::Success, {{"mediation", "ADMOB"}}, Enum("mediation", Network::Max),
                   "Admob"},
        MatrixCase{"EnumUnknownNameTheCallersDefault", {}, Fetch::Success, {{"mediation", "Unity"}},
                   Enum("mediation", Network::Max), "Max"},
        MatrixCase{"EnumEmptyAssetDefaultTheCallersDefault", {}, Fetch::Waiting, {}, Enum("mediation", Network::Max),
                   "Max"},
        // A bad number goes on to the next source instead of failing.
        MatrixCase{"BadNumberTheCachedCopy", 45, Fetch::Success, {{"gap", "abc"}}, Int("gap", 7), "45"},
        MatrixCase{"BadNumberTheAssetDefault", {}, Fetch::Success, {{"gap", "12.5"}}, Int("gap", 7), "30"},
        MatrixCase{"BadNumberUnlistedTheCallersDefault", {}, Fetch::Success, {{"other", "ten"}}, Int("other", 7),
                   "7"},
        MatrixCase{"BadFloatTheAssetDefault", {}, Fetch::Success, {{"ratio", "half"}}, Float("ratio", 9), "0.5"},
        MatrixCase{"BadDoubleUnlisted", {}, Fetch::Success, {{"other", "1.2.3"}}, Double("other", 9), "9"},
        MatrixCase{"BadBoolTheAssetDefault", {}, Fetch::Success, {{"flag", "maybe"}}, Bool("flag", false), "true"},
        // Floats and doubles.
        MatrixCase{"FloatRemote", {}, Fetch::Success, {{"ratio", "0.25"}}, Float("ratio", 9), "0.25"},
        MatrixCase{"DoubleKeepsTheDoublesPrecision", {}, Fetch::Success, {{"ratio", "0.1"}}, Double("ratio", 9),
                   "0.1"},
        MatrixCase{"DoubleBeforeTheFetchTheWidenedFloatDefault", {}, Fetch::Waiting, {}, Double("ratio", 9), "0.5"},
        MatrixCase{"StringRemote", {}, Fetch::Success, {{"name", "beta"}}, String("name", "x"), "beta"}),
    [](const auto& info) { return std::string(info.param.name); });

class RemoteConfigCacheTest : public Veltra::Testing::RemoteConfigTest {};

// Carries one store through two runs: the first fetch writes the copies, and the second run reads
// them while its own fetch is still waiting.
TEST_F(RemoteConfigCacheTest, ASuccessfulFetchRefreshesTheCachedCopyOfEveryListedKeyInItsType) {
    // An older copy is present first, so the 60 checked below also proves that a successful fetch
    // overwrites it.
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    Start({IntEntry("gap", 30), FloatEntry("ratio", 0.5f), BoolEntry("flag", false), StringEntry("name", "alpha"),
           IntEntry("missing", 1), IntEntry("empty", 2), IntEntry("bad", 3)});
    // Covers each way a key can end: readable values for gap, ratio, flag and name, nothing sent
    // for missing, an empty text for empty, an unreadable one for bad, and unlisted, which has no
    // asset entry.
    service->Succeed({{"gap", "60"}, {"ratio", "0.25"}, {"flag", "yes"}, {"name", "beta"}, {"empty", ""},
                      {"bad", "x"}, {"unlisted", "9"}});

    EXPECT_TRUE(VeltraFirebase::FirebaseRemoteReady);
    // The fallback of -1 is a value that neither the asset nor the server holds, so an absent copy
    // cannot pass for a correct one.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", -1), 60);
    // 0.25 is exact in binary, so the text, the stored float and the literal compare equal without
    // a tolerance.
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("remote_value_ratio", -1), 0.25f);
    // A bool's copy is stored as an integer, here 1 for "yes".
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_flag", -1), 1);
    EXPECT_EQ(eng::PlayerPrefs::GetString("remote_value_name", "-"), "beta");
    // Not on the server: the in-app default is the service's value, and is cached.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_missing", -1), 1);
    // Empty text is never cached; neither is a text that is not of the type.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_empty"));
    // The asset default of 3 is not stored in place of the bad text either; the key stays absent.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_bad"));
    // Only listed keys have copies.
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_unlisted"));
    // Has to be checked before NewRun, which clears the sent events.
    EXPECT_EQ(LaunchAppCount(), 1u);

    // The next run reads the copies before its fetch answers.
    NewRun();
    // The asset values differ from the copies, and flag is false both here and from the caller, so
    // the true read below can come from nothing but its copy.
    Start({IntEntry("gap", 30), FloatEntry("ratio", 0.5f), BoolEntry("flag", false), StringEntry("name", "alpha")});
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 60);
    EXPECT_EQ(FallbackRc().GetRemoteFloat("ratio", 7), 0.25f);
    EXPECT_TRUE(FallbackRc().GetRemoteBool("flag", false));
    EXPECT_EQ(FallbackRc().GetRemoteString("name", "x"), "beta");
    // Answers from copies do not count as readiness; that takes a successful fetch in this run.
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
}

// A faulted fetch must neither activate nor write. The service would now answer 30 for gap, so
// running the cache step here would replace the 45 that the next run still needs.
TEST_F(RemoteConfigCacheTest, AFetchThatDoesNotSucceedCachesNothingAndLeavesReadinessDown) {
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    Start({IntEntry("gap", 30)});
    service->Fail();
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::FetchedFail);
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", -1), 45);
    EXPECT_EQ(service->activations, 0);
    EXPECT_EQ(LaunchAppCount(), 1u);
}

// The scripted Cancel reports an outcome but leaves the service's own fetch status at Pending, so
// the state stays Fetching instead of turning into a failure.
TEST_F(RemoteConfigCacheTest, ACancelledFetchKeepsTheStatusAndStillTellsAttribution) {
    Start({IntEntry("gap", 30)});
    service->Cancel();
    EXPECT_EQ(VeltraFirebaseRemoteConfig::FetchStatus, ConfigFetchStatus::Fetching);
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
    EXPECT_EQ(LaunchAppCount(), 1u);
    // Not finished: the asset default still answers, not the service.
    EXPECT_FALSE(FallbackRc().RemoteHasValue("gap"));
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 30);
}

// Holds the service between the end of the fetch and the activation. In that gap GetValue still
// answers the in-app default, so caching too early would write 30 over the 45.
TEST_F(RemoteConfigCacheTest, ReadinessAndTheCopiesWaitUntilTheFetchedValuesAreCurrent) {
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    service->deferActivation = true;
    Start({IntEntry("gap", 30)});
    service->Succeed({{"gap", "60"}});

    // Fetched but not yet current: nothing stale may be cached or announced.
    EXPECT_EQ(service->activations, 1);
    // The activation has been asked for once, but readiness, the copy and the LaunchApp event all
    // wait for its answer.
    EXPECT_FALSE(VeltraFirebase::FirebaseRemoteReady);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", -1), 45);
    EXPECT_EQ(LaunchAppCount(), 0u);

    service->ActivateNow();
    EXPECT_TRUE(VeltraFirebase::FirebaseRemoteReady);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("remote_value_gap", -1), 60);
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 60);
    EXPECT_EQ(LaunchAppCount(), 1u);
}

TEST_F(RemoteConfigCacheTest, ATextThatDoesNotConvertGetsOneConsoleLinePerKeyAndFetch) {
    Start({IntEntry("gap", 30), IntEntry("other", 1)});
    // A readable neighbour, other, shows that the report is tied to the key whose text failed.
    service->Succeed({{"gap", "abc"}, {"other", "2"}});
    EXPECT_EQ(LinesContaining("of gap is not"), 1u);  // the cache step tried it once
    // Reads twice on purpose: the report is made once per key and fetch, not once per read, so the
    // count below must still be 1.
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 30);
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 30);
    EXPECT_EQ(FallbackRc().GetRemoteString("gap", "x"), "abc");  // as text it reads
    EXPECT_EQ(LinesContaining("of gap is not"), 1u);
    EXPECT_EQ(LinesContaining("\"abc\""), 1u);
    EXPECT_EQ(LinesContaining("of other"), 0u);
    EXPECT_EQ(LinesContaining("of unlisted"), 0u);
    EXPECT_EQ(FallbackRc().GetRemoteInt("other", 7), 2);
}

// The largest float is about 3.4e38, so 1e300 and -1e39 would both turn into infinities if simply
// narrowed. They are treated like unreadable text: ratio falls back to its copy, 0.75, and scale,
// which has no copy, to its asset default, 2.
TEST_F(RemoteConfigCacheTest, ANumberBeyondTheFloatRangeIsNotReadAsAnInfinity) {
    Start({FloatEntry("ratio", 0.5f), FloatEntry("scale", 2)});
    // Written after Start but before the fetch ends, and still expected to answer.
    eng::PlayerPrefs::SetFloat("remote_value_ratio", 0.75f);
    service->Succeed({{"ratio", "1e300"}, {"scale", "-1e39"}});
    EXPECT_EQ(FallbackRc().GetRemoteFloat("ratio", 7), 0.75f) << "the cached copy answers and is kept";
    EXPECT_EQ(FallbackRc().GetRemoteFloat("scale", 7), 2.0f);
    EXPECT_EQ(eng::PlayerPrefs::GetFloat("remote_value_ratio", -1), 0.75f);
    EXPECT_EQ(LinesContaining("of ratio is not a number in the float range"), 1u);
    // The same text is valid for a double, whose range reaches about 1.8e308, so the type asked
    // for decides whether a text is readable.
    EXPECT_EQ(FallbackRc().GetRemoteDouble("ratio", 7), 1e300) << "as a double it reads";
}

// The store is read whole at every start: a remote text beyond the limit
// serves the run it was fetched in and is never kept.
TEST_F(RemoteConfigCacheTest, ATextTooLongToKeepServesThisRunOnlyAndAnOldCopyThatLongIsDropped) {
    // One byte over the limit, the shortest text that must not be kept.
    const std::string longText(VeltraFirebaseRemoteConfig::kMaxCachedTextBytes + 1, '7');
    eng::PlayerPrefs::SetString("remote_value_name", "beta");
    eng::PlayerPrefs::SetString("remote_value_table", longText);  // kept by an earlier build
    Start({StringEntry("name", "alpha"), StringEntry("table", "{}")});
    // The oversized copy is passed over for the asset default, and the checks below expect it to
    // be gone from the store with one console line about it.
    EXPECT_EQ(FallbackRc().GetRemoteString("table", "x"), "{}");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("remote_value_table"));
    EXPECT_EQ(LinesContaining("the cached copy of table holds"), 1u);

    service->Succeed({{"name", longText}});
    // The limit applies to keeping, not to reading: the whole text is served from the service
    // during this run.
    EXPECT_EQ(FallbackRc().GetRemoteString("name", "x"), longText);
    // The older short copy is neither replaced nor removed, so the next run would start from
    // "beta".
    EXPECT_EQ(eng::PlayerPrefs::GetString("remote_value_name"), "beta");
    EXPECT_EQ(LinesContaining("the value of name holds"), 1u);
}

TEST_F(RemoteConfigCacheTest, GettersBeforeInitializeDoNotFreezeTheDefaultsEmpty) {
    // A service reads remote values before the analytics service has started
    // remote configuration.
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 7);
    // A null pointer means no entry is known for the key; it does not mean an entry with an empty
    // value.
    EXPECT_EQ(FallbackRc().GetDefault("gap"), nullptr);
    Start({IntEntry("gap", 30)});
    // An early read that built an empty table of defaults once and for all would fail here, and
    // the read below would answer 7 instead of 30.
    ASSERT_NE(FallbackRc().GetDefault("gap"), nullptr);
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 30);
    EXPECT_EQ(service->defaults.size(), 1u);
}

TEST_F(RemoteConfigCacheTest, WithoutInitializeEveryGetterAnswersTheCallersDefault) {
    // A copy is in the store, yet 7 is expected below: before Initialize not even cached copies
    // answer.
    eng::PlayerPrefs::SetInt("remote_value_gap", 45);
    EXPECT_EQ(FallbackRc().GetRemoteInt("gap", 7), 7);
    EXPECT_EQ(FallbackRc().GetRemoteString("gap", "x"), "x");
    EXPECT_FALSE(FallbackRc().RemoteHasValue("gap"));
    // Pauses fetch nothing either.
    FallbackRc().OnApplicationPause(true);
    EXPECT_EQ(service->Fetches(), 0u);
    EXPECT_EQ(LaunchAppCount(), 0u);
}

}  // namespace
