// The splash's timed bar, action and hide; the home list covering the
// registered levels.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MenusFixture.h"
#include "engine/ui/Image.h"
#include "game/ui/Popup_Splash.h"
#include "game/ui/UIMainMenu.h"

// Rows compare by value (for the expectations below).
inline bool operator==(const LevelRowData& a, const LevelRowData& b) {
    // This operator stays outside the namespaces, beside the row type. The vector comparison looks
    // it up through the type of its elements and would not find it inside menus.
    return a.IsSPC == b.IsSPC && a.IndexLevel1 == b.IndexLevel1 && a.IndexLevel2 == b.IndexLevel2;
}
// The test library finds this the same way. A special row prints as "SPC 1/0".
inline void PrintTo(const LevelRowData& r, std::ostream* os) {
    *os << (r.IsSPC ? "SPC " : "") << r.IndexLevel1 << "/" << r.IndexLevel2;
}

namespace menus {
namespace {

class Splash : public Menus {
protected:
    // The instance is followed without a check, so a test has to boot before its first call.
    Popup_Splash& splash() { return *Popup_Splash::Instance; }
};

TEST_F(Splash, ThreeSecondsFillTheBarRunTheActionThenASecondLaterItHides) {
    Boot();
    ASSERT_TRUE(Popup_Splash::Instance);
    int done = 0;
    splash().CallStart2(3, [&done] { ++done; });
    EXPECT_TRUE(splash().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(splash().progress(), 0);
    // Half of the three seconds gives half a bar. The tolerance of 0.02 leaves room for the length
    // of a frame.
    rt.StepSeconds(1.5f);
    EXPECT_NEAR(splash().progress(), 0.5f, 0.02f) << "a linear fill";
    // Now at 2.95 s, just before the action. The next step reaches 3.05 s, when it must have run
    // exactly once.
    rt.StepSeconds(1.45f);
    EXPECT_EQ(done, 0);
    rt.StepSeconds(0.1f);
    EXPECT_EQ(done, 1) << "the action at 3 s";
    EXPECT_FLOAT_EQ(splash().progress(), 1);
    // 3.95 s since the start. The last step goes to 4.05 s and so passes the hide, which must not
    // run the action again.
    rt.StepSeconds(0.9f);
    EXPECT_TRUE(splash().gameObject()->activeSelf()) << "still up at 4 s less a frame";
    rt.StepSeconds(0.1f);
    EXPECT_FALSE(splash().gameObject()->activeSelf()) << "hidden at 4 s";
    EXPECT_EQ(done, 1);
}

TEST_F(Splash, WithoutAnActionItStillHides) {
    Boot();
    // Two seconds of bar and one more until the hide make 3 s, so 3.1 s is enough even with
    // nothing to call.
    splash().CallStart(2, nullptr);
    rt.StepSeconds(3.1f);
    EXPECT_FALSE(splash().gameObject()->activeSelf());
}

TEST_F(Splash, ASecondStartReplacesTheFirst) {
    Boot();
    int first = 0, second = 0;
    splash().CallStart(2, [&first] { ++first; });
    rt.StepSeconds(1);
    // The first start would have run its action at 2 s. Restarting at 1 s must drop it, and the
    // second action is due at 3 s. The wait goes on to 5 s, so a leftover of the first would show.
    splash().CallStart(2, [&second] { ++second; });
    rt.StepSeconds(4);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

// ---- the home list ----

struct CoverCase {
    const char* name;
    std::vector<LevelRowData> rows;
    // The numbers that count as registered, asked for one at a time through the two functions
    // given to CoverLevels.
    std::set<int> levels, specials;
    int highest;
    std::vector<LevelRowData> expected;
};
inline void PrintTo(const CoverCase& c, std::ostream* os) { *os << c.name; }


// CoverLevels is static and works on the given rows alone, so these cases need no booted menus.
class HomeList : public ::testing::TestWithParam<CoverCase> {};

TEST_P(HomeList, CoversTheRegisteredLevels) {
    const CoverCase& c = GetParam();
    LevelModel source{c.rows};
    const LevelModel out = UIMainMenu::CoverLevels(
        source, [&c](int n) { return c.levels.contains(n); }, [&c](int n) { return c.specials.contains(n); },
        c.highest);
    EXPECT_EQ(out.Datas, c.expected);
}

// A level that is not registered drops out and the rest are paired again in order: without 4 and
// 5, level 3 shares its row with 6. A 0 in the second place means the row has one level, as with
// 10 left over after 1 and 3. Special rows keep their place or go as a whole. Levels that no row
// names, such as 105 and 108, are added at the end, up to the highest number given.
INSTANTIATE_TEST_SUITE_P(
    Rows, HomeList,
    ::testing::Values(
        CoverCase{"AllThere", {{false, 1, 2}, {true, 1, 0}, {false, 3, 4}}, {1, 2, 3, 4}, {1}, 4,
                  {{false, 1, 2}, {true, 1, 0}, {false, 3, 4}}},
        CoverCase{"GapsArePairedAgain", {{false, 1, 2}, {false, 3, 4}, {false, 5, 6}}, {1, 2, 3, 6}, {}, 6,
                  {{false, 1, 2}, {false, 3, 6}}},
        CoverCase{"AMissingSpecialRowGoes", {{false, 1, 2}, {true, 1, 0}, {true, 2, 0}}, {1, 2}, {2}, 2,
                  {{false, 1, 2}, {true, 2, 0}}},
        CoverCase{"AnOddLevelEndsAloneInItsRow", {{false, 1, 2}, {false, 3, 4}}, {1, 3, 10}, {}, 10,
                  {{false, 1, 3}, {false, 10, 0}}},
        CoverCase{"LevelsTheRowsDoNotNameFollow", {{false, 1, 2}}, {1, 2, 105, 108}, {}, 108,
                  {{false, 1, 2}, {false, 105, 108}}},
        CoverCase{"NothingRegistered", {{false, 1, 2}, {true, 1, 0}}, {}, {}, 0, {}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace menus
