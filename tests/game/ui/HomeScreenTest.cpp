// The home screen of the boot scene: list geometry, the pooled rows and
// their rebinding, the jump to the chosen level, the cell states and taps,
// the unlock offers.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/core/ScreenBands.h"

#include "engine/platform/Screen.h"

#include "engine/ui/RectTransformUtility.h"

#include "MenusFixture.h"
#include "engine/content/ImageData.h"
#include "engine/content/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/platform/Screen.h"
#include "engine/content/Resources.h"
#include "engine/render/Placeholder.h"
#include "engine/storage/File.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "game/core/ContentRecord.h"
#include "game/core/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/ScreenBands.h"
#include "game/core/UIButton.h"
#include "game/core/UIScrollRect.h"
#include "game/ui/Popup_LoadScene.h"
#include "game/ui/Popup_OfferUnlock.h"
#include "game/ui/TaskLevel.h"
#include "game/ui/TaskMainMenu.h"
#include "game/ui/UIMainMenu.h"

using eng::PlayerPrefs;

namespace menus {
namespace {

// The full layout for the counts: a special row, then five rows of two
// numbered levels, again while special levels remain; the rest of the
// numbered levels after the last special row.
LevelModel Layout(int numbered, int special) {
    // Example: Layout(20, 2) gives 12 rows, with the specials at rows 0 and 6 and levels 19/20 at
    // row 11. On a special row the first number is the special level and the second is 0. An odd
    // count still gets a full last pair, so 7 levels end in 7/8 and the screen has to hide the 8.
    LevelModel m;
    int spc = 1;
    for (int n = 1; n <= numbered; n += 2) {
        if ((n - 1) % 10 == 0 && spc <= special) m.Datas.push_back({true, spc++, 0});
        m.Datas.push_back({false, n, n + 1});
    }
    return m;
}

// Looks at the object's own flag and not at its parents', so a cell in a hidden row can still
// count as visible; callers that care test the row too. Null counts as hidden.
bool Visible(const eng::Component* c) { return c && c->gameObject()->activeSelf(); }
// The marker text tells a missing label from an empty one in a failure message.
std::string TextOf(const eng::Text* t) { return t ? t->text() : "<none>"; }

// Adds to the menus fixture a home list of chosen size, scrolling by hand and ads that wait for an
// answer. The pool is the thing to keep in mind: row(i) is the i-th pooled row, and BoundRow(i)
// says which list row it shows now.
class Home : public Menus {
protected:
    UIMainMenu& home() { return *UIMainMenu::Instance; }

    // A booted game whose home list has the full layout for these counts.
    void BootHome(int numbered, int special) {
        // Counts, thresholds and model go in before CallStart, which reads them. Thresholds of 0
        // leave the special levels open with no stars at all, so tests that need them locked raise
        // these afterwards.
        Boot();
        ASSERT_TRUE(UIMainMenu::Instance);
        LevelManager::Instance->CountMaxLevel = numbered;
        LevelManager::Instance->CountMaxLevelSPC = special;
        LevelManager::Instance->numberStarLevelSPCs.assign(static_cast<size_t>(special), 0);
        home().SetModel(Layout(numbered, special));
        home().CallStart();
        rt.StepFrame();
        // From the top, so pooled row i shows list row i.
        home().rectContent->SetAnchoredPosition({home().rectContent->anchoredPosition().x, 0});
        home().UpdateScroll();
        // CallStart leaves oldPos where its jump landed; drags are measured from it, so it has to
        // match the new place at the top.
        home().oldPos = 0;
    }
    // Moves the content and reports it as a drag would. The handler rebinds the pool only after
    // enough movement, so tests that need exact bindings call UpdateScroll as well.
    void ScrollTo(float y) {
        home().rectContent->SetAnchoredPosition({home().rectContent->anchoredPosition().x, y});
        home().OnScrollDrag();
    }
    TaskMainMenu& row(size_t i) { return *home().taskMainMenus.at(i); }
    // A numbered cell for binding by hand: the first pooled row showing one
    // (a special row may come first).
    TaskLevel& cell() {
        // The row found depends on the scroll position, so tests keep the list still between two
        // calls when they mean the same cell.
        for (const auto& r : home().taskMainMenus)
            if (r && r->rectLV1 && r->rectLV1->gameObject()->activeSelf()) return *r->rectLV1;
        return *row(1).rectLV1;
    }
    // Rewarded ads answered by the test.
    void ScriptAds() {
        // Stands in for the ad service: a request is stored with its log and callback and nothing
        // happens until the test calls answer, which lets it look at the state while the ad is
        // still pending.
        LevelHold::requester = [this](std::shared_ptr<Veltra::VeltraLogVideoRewarded> log, LevelHold::Answer answer) {
            ads.push_back({std::move(log), std::move(answer)});
        };
    }
};

// ---- geometry ----

struct GeometryCase {
    // The counts go in; the number of list rows and the content height in canvas units are
    // expected back.
    const char* name;
    int numbered, special;
    int rows;
    float height;
};
// GoogleTest finds this by its argument's type and prints the case name in failures instead of the
// raw bytes of the struct.
void PrintTo(const GeometryCase& c, std::ostream* os) { *os << c.name; }

class HomeGeometry : public Home, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(HomeGeometry, RowsAndContentHeightFollowTheCounts) {
    const GeometryCase& c = GetParam();
    BootHome(c.numbered, c.special);
    // Rows come from the counts and the model together; here the model is the full layout, so the
    // counts decide.
    EXPECT_EQ(home().rows, c.rows);
    EXPECT_FLOAT_EQ(home().rectContent->sizeDelta().y, c.height);
}

// A row takes 435 units and the list adds 322. 100 levels make 50 rows and 10 specials make 60, so
// 60 * 435 + 322 = 26422. Seven levels need four rows, and one special makes five. With no levels
// the 322 remains.
INSTANTIATE_TEST_SUITE_P(Counts, HomeGeometry,
                         ::testing::Values(GeometryCase{"Hundred_Ten", 100, 10, 60, 26422},
                                           GeometryCase{"OddCount", 7, 1, 5, 5 * 435 + 322},
                                           GeometryCase{"NoLevels", 0, 0, 0, 322}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Home, ARowWhoseSecondLevelIsPastTheCountShowsOnlyItsFirst) {
    BootHome(7, 0);
    // Rows 0..3: levels 1/2, 3/4, 5/6, 7/8; with 7 levels the last shows 7 alone.
    TaskMainMenu& last = row(3);
    // Checks the binding first, since the cells below mean nothing if pooled row 3 shows another
    // list row.
    ASSERT_EQ(home().BoundRow(3), 3);
    EXPECT_TRUE(Visible(last.rectLV1.get()));
    EXPECT_EQ(last.rectLV1->IndexLevel, 6);
    EXPECT_FALSE(Visible(last.rectLV2.get()));
    EXPECT_FALSE(Visible(last.rectSPC.get()));
}

TEST_F(Home, AListShorterThanTheCountsShowsFewerRows) {
    Boot();
    LevelManager::Instance->CountMaxLevel = 100;
    LevelManager::Instance->CountMaxLevelSPC = 10;
    // The shorter of the two wins, so no row is bound past the end of the model.
    home().SetModel(Layout(4, 1));  // 3 rows where the counts ask for 60
    home().CallStart();
    home().rectContent->SetAnchoredPosition({0, 0});
    home().UpdateScroll();
    EXPECT_EQ(home().rows, 3);
    std::vector<int> bound;
    for (size_t i = 0; i < home().taskMainMenus.size(); ++i) bound.push_back(home().BoundRow(i));
    // The pool has six rows; the three with no list row to show report -1.
    EXPECT_EQ(bound, (std::vector<int>{0, 1, 2, -1, -1, -1}));
    EXPECT_TRUE(Visible(row(0).rectSPC.get()));
    // List row 2 holds levels 3/4, and level 3 has index 2.
    EXPECT_EQ(row(2).rectLV1->IndexLevel, 2);
}

TEST_F(Home, AboveTheTopTheRowsBindFromRowZero) {
    BootHome(100, 10);
    ScrollTo(-100);
    home().UpdateScroll();
    EXPECT_EQ(home().BoundRow(0), 0);
    // One pitch above: the first pooled row keeps its binding, the rest
    // start at row 0.
    ScrollTo(600);
    // 600 / 435 is a little over 1, so the first pooled row takes list row 1. That binding is what
    // the next step has to find unchanged.
    home().UpdateScroll();
    ASSERT_EQ(home().BoundRow(0), 1);
    ScrollTo(-435);
    home().UpdateScroll();
    EXPECT_EQ(home().BoundRow(0), 1) << "left unchanged";
    // At -435 the first pooled row would need list row -1, which does not exist, so it is passed
    // over; the next two take rows 0 and 1.
    EXPECT_EQ(home().BoundRow(1), 0);
    EXPECT_EQ(home().BoundRow(2), 1);
}

TEST_F(Home, ThePoolRebindsAfterTwoHundredUnitsOfScroll) {
    BootHome(100, 10);
    ScrollTo(0);
    home().UpdateScroll();
    // The distance is counted from oldPos, so it is pinned to 0 to make the limits below exact.
    home().oldPos = 0;
    const int before = home().scrollUpdates;
    ScrollTo(199.9f);
    EXPECT_EQ(home().scrollUpdates, before);
    ScrollTo(200);
    EXPECT_EQ(home().scrollUpdates, before + 1) << "200 is enough";
    // The update at 200 moved oldPos there, so 399 is 199 away and too little, while 600 is 400
    // away and rebinds once, however far past the limit it is.
    ScrollTo(399);
    EXPECT_EQ(home().scrollUpdates, before + 1);
    ScrollTo(600);
    EXPECT_EQ(home().scrollUpdates, before + 2);
    EXPECT_FLOAT_EQ(home().oldPos, 600);
    EXPECT_EQ(home().BoundRow(0), 1);
}

// Every card that shows in the view is bound to its own row, scrolling
// down the whole list and back up, in steps smaller than the slack.
TEST_F(Home, ScrollingBothWaysNeverShowsAnUnboundRow) {
    BootHome(100, 10);
    // The card centres and this height share the content's units, so they can be compared directly
    // with the scroll position.
    const float view = home().uiScroll->viewRect()->rect().height;
    ASSERT_GT(view, 0);
    // The furthest scroll that still fills the view.
    const float end = home().rectContent->sizeDelta().y - view;
    const float cardHalf = row(0).GetRect()->rect().height / 2;
    auto check = [&](float y) {
        for (int r = 0; r < home().rows; ++r) {
            const float centre = 245 + 435.0f * static_cast<float>(r);  // downward from the content top
            // A card wholly above or wholly below the view may go unbound; touching an edge does
            // not count as being in view.
            if (centre + cardHalf <= y || centre - cardHalf >= y + view) continue;
            bool bound = false;
            // The order of the pool does not matter here, just that some pooled row shows this
            // list row.
            for (size_t i = 0; i < home().taskMainMenus.size(); ++i) bound = bound || home().BoundRow(i) == r;
            if (!bound) {
                ADD_FAILURE() << "row " << r << " is in view at content y " << y << " but no pooled row shows it";
                // Stops at the first gap, so one fault does not repeat for hundreds of positions.
                return false;
            }
        }
        return true;
    };
    for (float y = 0; y <= end; y += 37)
        if (ScrollTo(y), !check(y)) return;
    for (float y = end; y >= 0; y -= 37)
        if (ScrollTo(y), !check(y)) return;
}

TEST_F(Home, BoundRowsShowTheirLevels) {
    BootHome(100, 10);
    // 6 * 435 puts list row 6 exactly at the top, so pooled row 0 shows it.
    ScrollTo(6 * 435);
    home().UpdateScroll();
    // Row 6 is the second special row, row 7 levels 11 and 12.
    ASSERT_EQ(home().BoundRow(0), 6);
    EXPECT_TRUE(Visible(row(0).rectSPC.get()));
    EXPECT_EQ(row(0).rectSPC->IndexLevel, 1);
    EXPECT_EQ(TextOf(row(0).rectSPC->txtLevel.get()), "2");
    ASSERT_EQ(home().BoundRow(1), 7);
    EXPECT_EQ(row(1).rectLV1->IndexLevel, 10);
    EXPECT_EQ(row(1).rectLV2->IndexLevel, 11);
    EXPECT_EQ(TextOf(row(1).rectLV2->txtLevel.get()), "12");
}

// The shipped thumbnails while the player drags the list from the top to
// the bottom and back: every cell in view shows its level's picture, and
// only a bounded number of pictures is decoded at any time (none kept by
// the content store), whatever the length of the list.
TEST_F(Home, DraggingThroughTheListKeepsFewThumbnailsDecodedAndShowsThemAgainOnTheWayBack) {
    // The same counts as the shipped list, so the pictures come from the shipped files.
    constexpr int kNumbered = 196, kSpecial = 18;
    BootHome(kNumbered, kSpecial);
    GameManager& gm = *GameManager::Instance;
    gm.sprThumbs.assign(kNumbered, nullptr);  // as the boot sizes the list
    home().UpdateScroll();
    // Taken after the first cells have their pictures, so it is the level the store must not rise
    // above during the drags.
    const size_t storeBefore = eng::Resources::LoadedCount();
    const float end = home().rectContent->sizeDelta().y - home().uiScroll->viewRect()->rect().height;

    // Weak references, because a shared one held here would keep the pictures alive and spoil the
    // count. They also hold on to the ownership record, so a freed picture is not mistaken for a
    // new one.
    std::vector<std::weak_ptr<eng::Sprite>> seen;
    int maxAlive = 0, maxDecoded = 0, cellsChecked = 0;
    auto check = [&] {
        for (const auto& r : home().taskMainMenus) {
            for (TaskLevel* c : {r->rectLV1.get(), r->rectLV2.get()}) {
                // Includes the parents, unlike Visible, so cells of hidden pooled rows are left
                // out.
                if (!c || !c->gameObject()->activeInHierarchy()) continue;
                const std::string file = "Thumbs/thumb_lv" + std::to_string(c->IndexLevel + 1) + ".png";
                // A level with no picture file has nothing to show and is skipped; cellsChecked
                // proves later that the loop did check some.
                if (!eng::File::Exists(eng::File::Combine(eng::Resources::Root(), file))) continue;
                const eng::Sprite* shown = c->imgThumb->sprite.get();
                // A fatal failure leaves just this lambda, which is why the callers test
                // HasFatalFailure after it.
                ASSERT_TRUE(shown) << "level " << c->IndexLevel + 1 << " is in view without its thumbnail";
                EXPECT_EQ(shown->name, "thumb_lv" + std::to_string(c->IndexLevel + 1));
                ++cellsChecked;
                seen.push_back(c->imgThumb->sprite);
            }
        }
        // Each picture once: the same sprite seen again is no new one.
        std::sort(seen.begin(), seen.end(), [](const auto& a, const auto& b) { return a.owner_before(b); });
        seen.erase(std::unique(seen.begin(), seen.end(),
                               [](const auto& a, const auto& b) { return !a.owner_before(b) && !b.owner_before(a); }),
                   seen.end());
        int alive = 0;
        for (const auto& w : seen) alive += w.expired() ? 0 : 1;
        // Two separate limits: sprites still alive anywhere, and pictures the manager says it
        // holds. A cell that kept its old sprite would raise the first and not the second.
        maxAlive = std::max(maxAlive, alive);
        maxDecoded = std::max(maxDecoded, gm.DecodedThumbCount());
    };
    // The middle of the two opposite corners, in screen pixels, so the finger lands inside the
    // list whatever its layout.
    const eng::Vector2 mid = [&] {
        eng::Vector3 corners[4];
        home().uiScroll->viewRect()->GetWorldCorners(corners);
        return eng::RectTransformUtility::WorldToScreenPoint(*home().uiScroll->viewRect(), (corners[0] + corners[2]) * 0.5f);
    }();
    const float reach = eng::Screen::Height() * 0.3f;
    // One flick: the finger from below the middle to above it (or back).
    auto flick = [&](float direction) {
        input.PressScreen({mid.x, mid.y + direction * reach});
        // The factor runs from 0.75 down to -1, so the finger ends as far beyond the middle as it
        // began before it. With 960 pixels of height, reach is 288 and the finger travels 576 in
        // eight steps of 72.
        for (int k = 1; k <= 8; ++k) input.MoveToScreen({mid.x, mid.y + direction * reach * (1 - k / 4.0f)});
        input.Release();
        // Plays out the queued touches and 30 more frames for the movement after the release,
        // checking the cells on every frame.
        for (int f = input.PendingFrames() + 30; f > 0; --f) {
            rt.StepFrame();
            check();
            if (HasFatalFailure()) return;
        }
    };
    int flicks = 0;
    // The flick limits end the loops if the list stops moving; the ASSERT after each loop then
    // reports it. The counter runs on, so the way back stops at 400 in total.
    while (home().ContentY() < end - 1 && flicks++ < 200) {
        // A finger moving up the screen carries the list towards its bottom.
        flick(-1);
        if (HasFatalFailure()) return;
    }
    ASSERT_GE(home().ContentY(), end - 1) << "the drags reach the bottom of the list";
    EXPECT_GT(seen.size(), 100u) << "the drags passed the pictures of most levels";
    while (home().ContentY() > 1 && flicks++ < 400) {
        flick(1);
        if (HasFatalFailure()) return;
    }
    ASSERT_LE(home().ContentY(), 1) << "and back to the top";
    EXPECT_GT(cellsChecked, 0);
    EXPECT_LE(maxDecoded, GameManager::kThumbsKept);
    EXPECT_LE(maxAlive, GameManager::kThumbsKept) << "pictures given back are freed";
    // The store must not hold a reference of its own, or giving a picture back would free nothing.
    EXPECT_LE(eng::Resources::LoadedCount(), storeBefore) << "the store keeps no decoded thumbnail";
    // Level 1 scrolled out of the kept pictures long ago and shows again.
    ASSERT_EQ(home().BoundRow(1), 1);
    ASSERT_NE(row(1).rectLV1->imgThumb->sprite, nullptr);
    EXPECT_EQ(row(1).rectLV1->imgThumb->sprite->name, "thumb_lv1");
}

// ---- jump to the chosen level ----

struct JumpCase {
    // choose is the saved ChooseLevel: a level index from 0, or 10000 plus the index of a special
    // level. y is the content position expected.
    const char* name;
    int choose, numbered, special;
    float y;
};
void PrintTo(const JumpCase& c, std::ostream* os) { *os << c.name; }

class HomeJump : public Home, public ::testing::WithParamInterface<JumpCase> {};

TEST_P(HomeJump, PlacesTheContentAtTheCountedRow) {
    const JumpCase& c = GetParam();
    Boot();
    LevelManager::Instance->CountMaxLevel = c.numbered;
    LevelManager::Instance->CountMaxLevelSPC = c.special;
    home().SetModel(Layout(c.numbered, c.special));
    // Saved before CallStart, which reads the choice and makes the jump.
    PlayerPrefs::SetInt("ChooseLevel", c.choose);
    home().CallStart();
    EXPECT_FLOAT_EQ(home().ContentY(), c.y);
    // oldPos follows the jump, so the next drag is measured from where the list landed.
    EXPECT_FLOAT_EQ(home().oldPos, c.y);
}

// Each expected y is a row times 435. With ten specials, level 20 lies in row 11, after two
// special rows and nine numbered ones; the third special, 10002, is row 12. Level 1 gives row -1,
// and that is kept, not raised to 0. A choice of 500 stops at row 58 of a list whose last row is
// 59.
INSTANTIATE_TEST_SUITE_P(
    Choices, HomeJump,
    ::testing::Values(JumpCase{"Level10_TwoSpecials", 9, 100, 10, 5 * 435},
                      JumpCase{"Level10_OneSpecial", 9, 100, 1, 4 * 435},
                      JumpCase{"ThirdSpecial", 10002, 100, 10, 12 * 435},
                      JumpCase{"Level1_OnePitchAboveTheTop", 0, 100, 10, -435},
                      JumpCase{"Level20", 19, 100, 10, 11 * 435},
                      JumpCase{"PastTheLastLevel", 500, 100, 10, 58 * 435}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Home, TheJumpLandsOnTheRowShowingTheLevelWhenLevelsAreMissing) {
    Boot();
    LevelManager::Instance->CountMaxLevel = 20;
    LevelManager::Instance->CountMaxLevelSPC = 2;
    const LevelModel full = Layout(20, 2);
    // Levels 3 and 4 have no scene: everything after them moves up a row.
    const LevelModel shown = UIMainMenu::CoverLevels(
        full, [](int n) { return n != 3 && n != 4; }, [](int) { return true; }, 20);
    // Both lists are needed: the jump is counted over the full one, then looked up in the shown
    // one.
    home().SetModel(full, shown);
    PlayerPrefs::SetInt("ChooseLevel", 19);  // level 20: the count gives row 10 of the full layout, levels 17/18
    home().CallStart();
    EXPECT_FLOAT_EQ(home().ContentY(), 9 * 435) << "where levels 17 and 18 show now";
    // Rows 0 to 4 now hold special 1 and levels 1/2, 5/6, 7/8 and 9/10, row 5 is special 2, and
    // 17/18 follow at row 9.
    ASSERT_EQ(home().BoundRow(0), 9);
    EXPECT_EQ(row(0).rectLV1->IndexLevel, 16);
    EXPECT_EQ(row(1).rectLV2->IndexLevel, 19) << "level 20 right below";
}

TEST_F(Home, TheShippedListHasEveryLevelNumberOnceWithASpecialRowBeforeEachTen) {
    Boot();
    const auto asset = LoadContentRecord<LevelModel>("LevelModel");
    ASSERT_TRUE(asset.has_value());
    const int highest = 196, specials = 18;
    // 196 levels fill 98 rows, and 18 specials make 116.
    EXPECT_EQ(static_cast<int>(asset->Datas.size()), UIMainMenu::RowCount(highest, specials));
    // The jump counts rows over this layout: the row it puts at the top
    // for each level is that level's row or one of the two above it.
    for (int c = 1; c < highest; ++c) {
        const int t = UIMainMenu::JumpRow(c, highest, specials, 5);
        ASSERT_GE(t, 0);
        auto holds = [&](int r) {
            // The two rows looked at below the target can lie past the end of the list.
            if (r >= static_cast<int>(asset->Datas.size())) return false;
            const LevelRowData& d = asset->Datas[static_cast<size_t>(r)];
            // Special rows are ruled out first, since their first number counts special levels and
            // could equal a numbered one.
            return !d.IsSPC && (d.IndexLevel1 == c + 1 || d.IndexLevel2 == c + 1);
        };
        EXPECT_TRUE(holds(t) || holds(t + 1) || holds(t + 2)) << "level " << c + 1;
    }
    for (int k = 0; k < specials; ++k) {
        // A special level has no such slack: its row has to be exactly the one counted.
        const LevelRowData& d = asset->Datas[static_cast<size_t>(UIMainMenu::JumpRow(10000 + k, highest, specials, 5))];
        EXPECT_TRUE(d.IsSPC && d.IndexLevel1 == k + 1) << "special " << k + 1;
    }
}

TEST_F(Home, TheMoveButtonShowsAfterADragEndingAtNineHundred) {
    BootHome(100, 10);
    eng::Transform& button = *home().rectMoveTop->transform();
    ScrollTo(899.9f);
    // Whether the button shows is decided when the drag ends, so the end is reported by hand after
    // ScrollTo.
    home().OnScrollEndDrag();
    // Gives the scale animation time to finish; the button is hidden by a scale of 0, not by
    // switching it off.
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(button.localScale().x, 0);
    ScrollTo(900);
    home().OnScrollEndDrag();
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(button.localScale().x, 1);
    // Shown, it lies clear of the banner's band, where a finger can take it.
    {
        auto* rect = home().rectMoveTop.get();
        eng::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        // Corner 0 is a lower corner, so its y is the button's bottom edge in pixels, to be held
        // against the band scaled from canvas units.
        const float bottom = eng::RectTransformUtility::WorldToScreenPoint(*rect, corners[0]).y;
        EXPECT_GE(bottom, ScreenBands::kBannerBand * static_cast<float>(eng::Screen::Height()) / ScreenBands::kCanvasHeight)
            << "the button's lower edge lies in the banner's band";
    }
    // It scrolls to the newest level and hides itself.
    PlayerPrefs::SetInt("NewLevel", 19);
    home().OnMoveTop();
    rt.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(home().ContentY(), 11 * 435);
    rt.StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(button.localScale().x, 0);
}

// ---- cell states ----

struct CellCase {
    const char* name;
    // The first four are what is set: the saved level value (0 locked, 1 open, 2 won), the stars,
    // the day's ad count and the remote switch. The rest is what the cell must show, with lit the
    // number of stars lit.
    int level, stars, dayPass, remote;
    bool open, starRow;
    int lit;
    bool adIcon;
};
void PrintTo(const CellCase& c, std::ostream* os) { *os << c.name; }

class HomeCell : public Home, public ::testing::WithParamInterface<CellCase> {};

TEST_P(HomeCell, ShowsTheSavedState) {
    const CellCase& c = GetParam();
    BootHome(100, 10);
    constexpr int i = 40;
    // The keys and the label differ by one: index 40 is saved as Level40 and shown as 41.
    PlayerPrefs::SetInt("Level40", c.level);
    PlayerPrefs::SetInt("StarLevel40", c.stars);
    GameConfig::Data.CountUnlockAllLevelInDay = c.dayPass;
    GameManager::Instance->remote_unlock_level = c.remote;
    TaskLevel& t = cell();
    // The cell reads the saved state while it is bound, so everything above has to be set first.
    t.CallStart(i);
    EXPECT_EQ(t.IsOpen(), c.open);
    EXPECT_EQ(Visible(t.rectLock.get()), !c.open);
    EXPECT_EQ(Visible(t.rectStar.get()), c.starRow);
    EXPECT_EQ(Visible(t.rectNonStar.get()), !c.starRow);
    // Stars are counted only when their row shows, since Visible would not notice a hidden parent.
    if (c.starRow) {
        int lit = 0;
        for (const auto& star : t.rectStars) lit += Visible(star.get()) ? 1 : 0;
        EXPECT_EQ(lit, c.lit);
    }
    EXPECT_EQ(Visible(t.rectIconAds.get()), c.adIcon);
    EXPECT_EQ(TextOf(t.txtLevel.get()), "41");
}

// The day pass opens a level never won, so its star row shows with no star lit, while a level open
// by its own key has no star row until it is won. Remote value 2 adds the ad icon to a locked cell
// and changes nothing on a won one.
INSTANTIATE_TEST_SUITE_P(
    Keys, HomeCell,
    ::testing::Values(CellCase{"Locked", 0, 0, 0, 0, false, false, 0, false},
                      CellCase{"OpenNotWon", 1, 0, 0, 0, true, false, 0, false},
                      CellCase{"WonThreeStars", 2, 3, 0, 0, true, true, 3, false},
                      CellCase{"WonOneStar", 2, 1, 0, 0, true, true, 1, false},
                      CellCase{"DayPassOpensWithAnEmptyStarRow", 0, 0, 3, 0, true, true, 0, false},
                      CellCase{"TwoDayPassAdsAreNotEnough", 0, 0, 2, 0, false, false, 0, false},
                      CellCase{"RemoteTwoShowsTheAdIcon", 0, 0, 0, 2, false, false, 0, true},
                      CellCase{"RemoteOneKeepsTheSceneIcons", 0, 0, 0, 1, false, false, 0, false},
                      CellCase{"RemoteTwoLeavesAnOpenCell", 2, 2, 0, 2, true, true, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Home, TheNewestLevelCarriesTheMarker) {
    BootHome(100, 10);
    PlayerPrefs::SetInt("NewLevel", 12);
    TaskLevel& c = cell();
    c.CallStart(12);
    EXPECT_TRUE(Visible(c.rectNoti.get()));
    // The same pooled cell is bound again, so the marker from index 12 has to be taken off, not
    // just never put on.
    c.CallStart(11);
    EXPECT_FALSE(Visible(c.rectNoti.get()));
    c.CallStart(-1);
    EXPECT_FALSE(Visible(&c)) << "index -1 hides the cell";
}

struct SpecialCase {
    const char* name;
    // The star total, whether the level was won once, and the day's ad count; any one of them can
    // open the level.
    int total, firstWin, dayPass;
    bool open;
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

class HomeSpecial : public Home, public ::testing::WithParamInterface<SpecialCase> {};

TEST_P(HomeSpecial, OpensByStarsFirstWinOrDayPass) {
    const SpecialCase& c = GetParam();
    BootHome(100, 10);
    // Index 2 is the third special level, the one that needs 30 stars.
    LevelManager::Instance->numberStarLevelSPCs = {0, 0, 30};
    // Set directly on the home screen, so no stars have to be saved level by level.
    home().currentStar = c.total;
    PlayerPrefs::SetInt("FirstWinSPC2", c.firstWin);
    GameConfig::Data.CountUnlockAllLevelInDay = c.dayPass;
    TaskLevelSPC& s = *row(0).rectSPC;
    s.CallStart(2);
    EXPECT_EQ(s.IsOpen(), c.open);
    if (!c.open) {
        EXPECT_EQ(TextOf(s.txtStar.get()), "30");
    }
}

// 29 of 30 stars stay short and 30 are enough, so the limit itself opens the level. The last two
// cases open it with a total of 0.
INSTANTIATE_TEST_SUITE_P(Keys, HomeSpecial,
                         ::testing::Values(SpecialCase{"OneStarShort", 29, 0, 0, false},
                                           SpecialCase{"EnoughStars", 30, 0, 0, true},
                                           SpecialCase{"WonOnceOpensWhateverTheTotal", 0, 1, 0, true},
                                           SpecialCase{"DayPass", 0, 0, 3, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Home, WithoutWidePicturesASpecialRowShowsTheMiddleBandOfItsLevelsOwnPicture) {
    BootHome(100, 10);
    // An upright picture of 20 x 40 texels for the third special level.
    eng::Resources::Register<eng::ImageData>("SPC/Thumbs/thumb_lv3", [] {
        eng::ImageData image;
        image.width = 20;
        image.height = 40;
        image.rgba.assign(20 * 40 * 4, 200);
        return image;
    });
    GameManager& gm = *GameManager::Instance;
    // With no wide pictures the cell has to fall back to the upright ones.
    gm.sprThumbLongSPCs.clear();
    // The list has a single entry, yet the cell bound to index 2 still has to find a picture in
    // it.
    gm.sprThumbSPCs = {eng::Sprite::Load("SPC/Thumbs/thumb_lv3")};
    ASSERT_TRUE(gm.sprThumbSPCs.front());
    TaskLevelSPC& s = *row(0).rectSPC;
    s.CallStart(2);
    const eng::SpritePtr shown = s.imgThumb->sprite;
    ASSERT_NE(shown, nullptr) << "never a blank card";
    EXPECT_EQ(shown->texture(), gm.sprThumbSPCs.front()->texture()) << "the level's own picture";
    const eng::Rect slot = s.imgThumb->rectTransform()->rect();
    const eng::Rect band = shown->rect();
    EXPECT_FLOAT_EQ(band.width, 20);
    // The band keeps the full width of 20 and takes its height from the slot. A slot twice as wide
    // as tall, for instance, would get a band 10 high, from 15 to 25 of the 40 texels.
    EXPECT_NEAR(band.height / band.width, slot.height / slot.width, 1e-3f) << "the slot's shape, not squashed";
    EXPECT_NEAR(band.y + band.height / 2, 20, 1e-3f) << "across the middle";
    // The registration is keyed by path and would otherwise still answer for it in later tests.
    eng::Resources::Unregister<eng::ImageData>("SPC/Thumbs/thumb_lv3");
}

TEST_F(Home, ASpecialLevelWithoutAThresholdStaysLockedUntilWon) {
    BootHome(100, 10);
    LevelManager::Instance->numberStarLevelSPCs = {0, 10};
    // Far more stars than either threshold, so a lock below cannot come from a lack of stars.
    home().currentStar = 500;
    TaskLevelSPC& s = *row(0).rectSPC;
    s.CallStart(5);  // the list of thresholds stops at index 1
    EXPECT_FALSE(s.IsOpen());
    // With no threshold to name, the label shows a question mark instead of a number.
    EXPECT_EQ(TextOf(s.txtStar.get()), "?");
    PlayerPrefs::SetInt("FirstWinSPC5", 1);
    s.CallStart(5);
    EXPECT_TRUE(s.IsOpen());
}

TEST_F(Home, AThumbnailListShorterThanTheLevelsLeavesLaterCellsWithoutAPicture) {
    BootHome(100, 10);
    eng::SpritePtr a = eng::Placeholder::MakeSprite("a", {1, 1});
    eng::SpritePtr b = eng::Placeholder::MakeSprite("b", {1, 1});
    GameManager::Instance->sprThumbs = {a, b};
    cell().CallStart(1);
    EXPECT_EQ(cell().imgThumb->sprite, b);
    cell().CallStart(50);
    // The cell showed b a moment ago, so a missing picture has to clear the old sprite, or the
    // wrong level's picture would stay.
    EXPECT_EQ(cell().imgThumb->sprite, nullptr);
    GameManager::Instance->sprThumbLongSPCs = {a};
    row(0).rectSPC->CallStart(3);
    // Special rows differ: index 3 still gets the one wide picture in the list.
    EXPECT_EQ(row(0).rectSPC->imgThumb->sprite, a);
}

// A decor cell tells open from locked by the stars of the level it shows,
// and shows those same stars.
TEST_F(Home, ADecorCellReadsAndShowsTheStarsOfItsOwnLevel) {
    BootHome(100, 10);
    // Built by hand with only the parts this test looks at, so the cell has no thumbnail image or
    // labels.
    auto* rect = eng::RectTransform::Create("DecorCell");
    auto* c = rect->gameObject()->AddComponent<TaskLevelOrder>();
    c->IsDecor = true;
    // Differs on purpose from the 0 given to CallStart, so a mix-up of place and level shows.
    c->IndexLevel = 3;
    auto part = [rect](const char* name) { return eng::RectTransform::Create(name, rect); };
    c->rectLock = part("rectLock");
    c->rectUnlock = part("rectUnlock");
    c->rectStar = part("rectStar");
    c->rectNonStar = part("rectNonStar");
    for (int k = 0; k < 3; ++k) c->rectStars.emplace_back(part("Star"));

    PlayerPrefs::SetInt("StarDecor0", 2);  // the cell's place in its tab, not its level
    c->CallStart(0);
    EXPECT_FALSE(c->IsOpen()) << "the stars of another decor level do not open it";

    PlayerPrefs::SetInt("StarDecor3", 2);
    // The place is still 0; the two stars saved under level index 3 now open the cell.
    c->CallStart(0);
    EXPECT_TRUE(c->IsOpen());
    int lit = 0;
    for (const auto& star : c->rectStars) lit += Visible(star.get()) ? 1 : 0;
    EXPECT_EQ(lit, 2);
    // No decor thumbnails at all: no picture, no division by an empty list.
    c->OnClick();
}

// ---- taps ----

TEST_F(Home, ATapOnAnOpenCellStartsThatLevelThroughTheWipe) {
    Boot();
    LevelManager::Instance->CountMaxLevel = kLevelCount;
    home().CallStart();
    rt.StepFrame();  // the cells wire their buttons
    PlayerPrefs::SetInt("Level941", 1);
    cell().CallStart(941);
    cell().btnOnClick->OnClick();
    ASSERT_TRUE(Popup_LoadScene::Instance);
    // Scene names count from 1 and saved indexes from 0, so index 941 loads Level942 while
    // ChooseLevel keeps 941.
    EXPECT_EQ(Popup_LoadScene::Instance->sceneName, "Level942");
    EXPECT_EQ(PlayerPrefs::GetInt("ChooseLevel"), 941);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "select_level"), 1);
    // The scene loads over several frames behind the wipe, so the test waits for the level itself,
    // with a limit in case it never comes.
    ASSERT_TRUE(rt.StepUntil([] { return LevelControl::Instance && LevelManager::Instance->currentLevel; }, 60 * 5));
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(home().gameObject()->activeSelf()) << "the home screen hides as the level shows";
}

TEST_F(Home, ADayPassTapOpensTheLevelForGood) {
    Boot();
    LevelManager::Instance->CountMaxLevel = kLevelCount;
    home().CallStart();
    GameConfig::Data.CountUnlockAllLevelInDay = 3;
    cell().CallStart(940);
    ASSERT_TRUE(cell().IsOpen());
    cell().OnClick();
    // The tap writes the level's own open mark, so the level no longer depends on the day's count.
    EXPECT_EQ(PlayerPrefs::GetInt("Level940"), 1);
    EXPECT_EQ(Popup_LoadScene::Instance->sceneName, "Level941");
}

TEST_F(Home, TheThirdDayPassAdOpensEveryCellOfTheList) {
    BootHome(100, 10);
    // BootHome's thresholds of 0 would leave the special levels open from the start.
    LevelManager::Instance->numberStarLevelSPCs.assign(10, 99);
    GameConfig::Data.CountUnlockAllLevelInDay = 2;
    home().UpdateScroll();
    auto openCells = [this] {
        int open = 0, shown = 0;
        for (const auto& r : home().taskMainMenus) {
            for (LevelCell* c : {static_cast<LevelCell*>(r->rectLV1.get()), static_cast<LevelCell*>(r->rectLV2.get()),
                                 static_cast<LevelCell*>(r->rectSPC.get())})
                if (r->gameObject()->activeSelf() && Visible(c)) {
                    ++shown;
                    open += c->IsOpen() ? 1 : 0;
                }
        }
        return std::pair{open, shown};
    };
    const auto [openBefore, shownBefore] = openCells();
    ASSERT_GT(shownBefore, 0);
    EXPECT_EQ(openBefore, 0);
    GameConfig::Data.CountUnlockAllLevelInDay = 3;
    // Cells take their state when they are bound, so the new count shows only after the pool is
    // bound again.
    home().UpdateScroll();
    const auto [openAfter, shownAfter] = openCells();
    EXPECT_EQ(openAfter, shownAfter);
}

TEST_F(Home, ALockedCellWithoutTheAdIconOpensTheOffer) {
    Boot();
    home().CallStart();
    cell().CallStart(11);
    cell().OnClick();
    auto* offer = Shown<Popup_OfferUnlock>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer->txtLevel.get()), "12");
    // The level to pass is the one before: index 11 is level 12, so the text names level 11.
    EXPECT_EQ(TextOf(offer->txtDescription.get()), "Unlock by passing level 11");
    EXPECT_EQ(offer->IndexLevel, 11);
    EXPECT_EQ(CountEvents("show_ui", "name", "popup_offerunlock"), 1);
}

TEST_F(Home, TheOfferShowsItsSecondLayoutForRemoteOne) {
    for (int remote : {0, 1, 2}) {
        // A new boot for each value, so the dialog of the round before does not carry over.
        Boot();
        home().CallStart();
        GameManager::Instance->remote_unlock_level = remote;
        auto* offer = DialogManager::Instance->OpenDialog<Popup_OfferUnlock>();
        ASSERT_NE(offer, nullptr);
        // No cell is given; the layout depends on the remote value alone, with 1 choosing the
        // second and 0 and 2 the first.
        offer->CallStart(nullptr, 4);
        EXPECT_EQ(Visible(offer->rectFollow1.get()), remote == 1) << remote;
        EXPECT_EQ(Visible(offer->rectFollow0.get()), remote != 1) << remote;
    }
}

TEST_F(Home, ARewardedUnlockStartsTheLevelOnlyOnceTheOfferHasClosed) {
    Boot();
    ScriptAds();
    LevelManager::Instance->CountMaxLevel = kLevelCount;
    home().CallStart();
    rt.StepFrame();
    cell().CallStart(943);  // Level944
    cell().OnClick();
    auto* offer = Shown<Popup_OfferUnlock>();
    ASSERT_NE(offer, nullptr);
    rt.StepSeconds(0.1f);
    offer->btnPlay->OnClick();
    ASSERT_EQ(ads.size(), 1u);
    EXPECT_EQ(ads[0].log->placement, "unlock_level");
    ads[0].answer(true);
    // The three keys are written as soon as the ad is answered, so the unlock is saved even though
    // the level has not started.
    EXPECT_EQ(PlayerPrefs::GetInt("Level943"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJump943"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJumpTrack943"), 1);
    EXPECT_FALSE(Popup_LoadScene::Instance->gameObject()->activeSelf()) << "not while the offer is still up";
    // The currency event waits with the start: none now, one after the offer has hidden.
    EXPECT_EQ(CountEvents("earn_virtual_currency", "placement", "unlock_level"), 0);
    rt.StepSeconds(0.5f);  // the hide animation
    EXPECT_EQ(Shown<Popup_OfferUnlock>(), nullptr);
    EXPECT_EQ(Popup_LoadScene::Instance->requestedLevel, 943);
    EXPECT_EQ(Popup_LoadScene::Instance->sceneName, "Level944");
    EXPECT_EQ(CountEvents("earn_virtual_currency", "placement", "unlock_level"), 1);
    // The start finds the LevelJumpTrack mark and posts the spend, in the same step as the earn.
    EXPECT_EQ(CountEvents("spend_virtual_currency", "placement", "outgame"), 1);
}

TEST_F(Home, AnUnwatchedAdLeavesTheOfferAndTheKeys) {
    Boot();
    ScriptAds();
    home().CallStart();
    rt.StepFrame();
    cell().CallStart(20);
    cell().OnClick();
    auto* offer = Shown<Popup_OfferUnlock>();
    ASSERT_NE(offer, nullptr);
    rt.StepSeconds(0.1f);
    offer->OnPlay();
    ASSERT_EQ(ads.size(), 1u);
    // A refused reward must leave no trace: the offer stays up and the track key is not even
    // created.
    ads[0].answer(false);
    rt.StepSeconds(1);
    EXPECT_NE(Shown<Popup_OfferUnlock>(), nullptr);
    EXPECT_EQ(PlayerPrefs::GetInt("Level20"), 0);
    EXPECT_EQ(PlayerPrefs::HasKey("LevelJumpTrack20"), false);
}

TEST_F(Home, TheAdIconUnlocksAndStartsAtOnce) {
    Boot();
    ScriptAds();
    LevelManager::Instance->CountMaxLevel = kLevelCount;
    home().CallStart();
    // Set before the cell is bound, because the icon is decided there.
    GameManager::Instance->remote_unlock_level = 2;
    cell().CallStart(940);
    ASSERT_TRUE(Visible(cell().rectIconAds.get()));
    cell().OnClick();
    ASSERT_EQ(ads.size(), 1u);
    // The cell's own ad is logged as level, the offer's as unlock_level, so the two ways to unlock
    // stay apart in the events.
    EXPECT_EQ(ads[0].log->placement, "level");
    EXPECT_EQ(Shown<Popup_OfferUnlock>(), nullptr);
    EXPECT_EQ(CountEvents("click_icon_shortcut", "shortcut", "select_level"), 0) << "the ad path posts no click";
    ads[0].answer(true);
    EXPECT_EQ(PlayerPrefs::GetInt("Level940"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJump940"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJumpTrack940"), 1);
    // No offer has to hide first, so the load begins inside the answer.
    EXPECT_EQ(Popup_LoadScene::Instance->sceneName, "Level941") << "started at once";
    EXPECT_EQ(CountEvents("earn_virtual_currency", "placement", "level"), 1);
}

TEST_F(Home, ARewardedUnlockOfAWonLevelKeepsTheWinAndWritesBothMarks) {
    Boot();
    PlayerPrefs::SetInt("Level5", 2);
    TaskLevel::WriteRewardedUnlock(5);
    // The unlock may raise a locked level to 1 but must not lower a 2, or the win would be lost.
    EXPECT_EQ(PlayerPrefs::GetInt("Level5"), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJump5"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("LevelJumpTrack5"), 1);
}

TEST_F(Home, EveryLaterStartOfAnAdUnlockedLevelPostsOneSpend) {
    Boot();
    LevelManager::Instance->CountMaxLevel = kLevelCount;
    home().CallStart();
    rt.StepFrame();  // the cells wire their buttons
    PlayerPrefs::SetInt("Level941", 1);
    // The mark that a rewarded ad opened this level; it stays after a start, so the second start
    // posts too.
    PlayerPrefs::SetInt("LevelJumpTrack941", 1);
    for (int start = 1; start <= 2; ++start) {
        cell().CallStart(941);
        cell().OnClick();
        // The events add up over the loop, so the total after each start equals its number.
        EXPECT_EQ(CountEvents("spend_virtual_currency", "placement", "outgame"), start);
        // Waits for the wipe to close, so the second start does not run into the first.
        ASSERT_TRUE(rt.StepUntil([] { return !Popup_LoadScene::Instance->gameObject()->activeSelf(); }, 60 * 5));
    }
}

}  // namespace
}  // namespace menus
