// Remote ints whose keys cannot mean a value below a bound.
#include <string>

#include "RemoteConfigFixture.h"
#include "sdk/remoteconfig/RemoteIntAtLeast.h"

namespace {

using Veltra::GetRemoteIntAtLeast;
using Veltra::VeltraFirebase;

class RemoteIntAtLeastTest : public Veltra::Testing::RemoteConfigTest {};

// The three rounds of reads show that a rejected value gives the default again at each read, while
// its console line is written at the first one only.
TEST_F(RemoteIntAtLeastTest, AValueBelowTheBoundGivesTheDefaultWithOneLineNamingKeyValueAndDefault) {
    Start({});
    service->Succeed({{"level_unlock_winstreak", "-7"}, {"seconds_to_dispose_ads", "-100"}, {"from_start", "0"}});
    const auto& remote = VeltraFirebase::remote;
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(GetRemoteIntAtLeast(remote, "level_unlock_winstreak", 0, 5), 5);
        EXPECT_EQ(GetRemoteIntAtLeast(remote, "seconds_to_dispose_ads", 0, 999999), 999999);
    }
    // The count is taken after all three rounds, so a second line for the same key would show here
    // as 2 or more.
    EXPECT_EQ(LinesContaining("Remote config: the value -7 of level_unlock_winstreak is below 0; its default 5 is used"),
              1u);
    EXPECT_EQ(LinesContaining("the value -100 of seconds_to_dispose_ads is below 0; its default 999999 is used"), 1u);

    // The comparison is strict: 0 is not below 0, so the fetched 0 wins over the default 5 and
    // nothing is logged.
    EXPECT_EQ(GetRemoteIntAtLeast(remote, "from_start", 0, 5), 0) << "the bound itself is a value";
    // A key without a remote value gives the default silently; the line is for a value that was
    // given and refused.
    EXPECT_EQ(GetRemoteIntAtLeast(remote, "unlisted", 0, 5), 5);
    EXPECT_EQ(LinesContaining("from_start"), 0u);
    EXPECT_EQ(LinesContaining("unlisted"), 0u);
}

TEST_F(RemoteIntAtLeastTest, AValueInRangeIsUsedAsGiven) {
    Start({});
    service->Succeed({{"level_unlock_winstreak", "12"}});
    EXPECT_EQ(GetRemoteIntAtLeast(VeltraFirebase::remote, "level_unlock_winstreak", 0, 5), 12);
    EXPECT_EQ(LinesContaining("level_unlock_winstreak"), 0u);
}

}  // namespace
