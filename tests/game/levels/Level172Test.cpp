// "Level172", the sliding picture, played with the pointer: after the board
// has scrambled itself (seeded), the player swipes the pieces back in order
// and the ninth piece flies in; then the single swipes: which piece a swipe
// moves, a tie counting as vertical, a swipe off the board silent, and a
// short one moving nothing while the solved test still runs.
#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/audio/NullAudioBackend.h"
#include "game/core/Module.h"
#include "game/levels/numbered/Level172/Level172_AllPhase.h"
#include "support/InputScript.h"

namespace {

using levels_test::LevelPlay;
using Cell = Level172_AllPhase::Cell;

// The board's cells as drawn (local to the board), and the gap's piece.
constexpr float kRowY[3] = {4.05f, 0.05f, -3.95f};
constexpr float kColumnX[3] = {-3.14f, 0, 3.14f};
constexpr int kGap = 6;

class Level172Play : public LevelPlay {
protected:
    void SetUp() override { Module::SeedRandom(172); }

    Level172_AllPhase* Board() const { return Level172_AllPhase::Instance.get(); }
    // Waits out the start's pause and the scramble.
    void Scrambled() {
        ASSERT_TRUE(rt.StepUntil([&] { return Board() && Board()->IsInit; }, 10 * 60));
    }

    // One swipe of `delta` screen pixels from the middle of the screen.
    void Swipe(eng::Vector2 delta) {
        const eng::Vector2 from = eng::test::InputScript::ToScreen({0, 0});
        input.PressScreen(from).MoveToScreen(from + delta).Release();
        PlayInput();
    }
    // The swipe that moves the gap one step (the piece beyond it slides in).
    static eng::Vector2 SwipeFor(Cell gapStep) {
        if (gapStep == Cell{0, -1}) return {100, 0};
        if (gapStep == Cell{0, 1}) return {-100, 0};
        if (gapStep == Cell{1, 0}) return {0, 100};
        return {0, -100};
    }
    // The board as the player sees it, a text of nine cells read from the
    // pieces' drawn places: each piece's solved index, '-' for the gap, '?'
    // where no piece or two pieces are drawn on a cell. Slides must be over.
    std::string Layout() const {
        std::string s(9, '-');
        for (int i = 0; i < 9; ++i) {
            if (i == kGap) continue;
            const eng::Vector2 at = Local(("Piece" + std::to_string(i + 1)).c_str());
            for (int cell = 0; cell < 9; ++cell) {
                if (std::fabs(at.x - kColumnX[cell % 3]) > 1e-3f || std::fabs(at.y - kRowY[cell / 3]) > 1e-3f) continue;
                s[static_cast<size_t>(cell)] = s[static_cast<size_t>(cell)] == '-' ? static_cast<char>('0' + i) : '?';
            }
        }
        if (std::count(s.begin(), s.end(), '-') != 1) s += " (a piece off its cell)";
        return s;
    }
    // The drawn gap's cell.
    Cell Gap() const {
        const int gap = static_cast<int>(Layout().find('-'));
        return {gap / 3, gap % 3};
    }
    // One swipe and the time for its slide.
    void Slide(eng::Vector2 delta) {
        Swipe(delta);
        rt.StepSeconds(0.06f);
    }
    // The gap's steps that bring the board from its layout to `goal`
    // (a breadth-first search over the board's layouts).
    static std::vector<Cell> StepsTo(const std::string& from, const std::string& goal) {
        std::map<std::string, std::pair<std::string, Cell>> came{{from, {"", {0, 0}}}};
        std::queue<std::string> open;
        open.push(from);
        while (!open.empty()) {
            const std::string s = open.front();
            open.pop();
            if (s == goal) break;
            const int gap = static_cast<int>(s.find('-'));
            for (const Cell step : {Cell{0, 1}, Cell{0, -1}, Cell{-1, 0}, Cell{1, 0}}) {
                const int r = gap / 3 + step.first, c = gap % 3 + step.second;
                if (r < 0 || r > 2 || c < 0 || c > 2) continue;
                std::string n = s;
                std::swap(n[static_cast<size_t>(gap)], n[static_cast<size_t>(r * 3 + c)]);
                if (came.emplace(n, std::pair{s, step}).second) open.push(n);
            }
        }
        std::vector<Cell> steps;
        for (std::string s = goal; s != from; s = came.at(s).first) steps.insert(steps.begin(), came.at(s).second);
        return steps;
    }
    // Moves the gap to `cell` by swipes, the rest of the board as it comes.
    void GapTo(Cell cell) {
        for (int k = 0; k < 4 && Gap().first != cell.first; ++k)
            Slide(SwipeFor({Gap().first < cell.first ? 1 : -1, 0}));
        for (int k = 0; k < 4 && Gap().second != cell.second; ++k)
            Slide(SwipeFor({0, Gap().second < cell.second ? 1 : -1}));
    }
    static int Puts() {
        int n = 0;
        for (const auto& r : eng::NullAudioBackend::Installed()->records())
            if (r.clip.rfind("put_object", 0) == 0) ++n;
        return n;
    }

    // The winning input: the swipes that put every piece back.
    void SolveBySwipes() {
        rt.StepSeconds(0.2f);  // the scramble's last slide ends
        for (const Cell step : StepsTo(Layout(), "012345-78")) Slide(SwipeFor(step));
    }
    // Whatever the scramble: the swipes back, then the ninth piece's flight.
    void WinningInput() {
        Scrambled();
        SolveBySwipes();
        EXPECT_EQ(Layout(), "012345-78");
        EXPECT_FALSE(Board()->IsInit) << "solved: no more swipes are taken";
        rt.StepSeconds(0.4f);
        EXPECT_EQ(level()->GetCountItem(), 1) << "the ninth piece is still on its way";
        rt.StepSeconds(0.15f);
        EXPECT_EQ(level()->GetCountItem(), 0) << "reported when the 0.5 s flight ends";
        const eng::Vector2 gap = Local("Piece7");
        EXPECT_NEAR(gap.x, -3.14f, 1e-4f);
        EXPECT_NEAR(gap.y, -3.95f, 1e-4f);
        EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level172, Level172Play, WinningInput);

TEST_F(Level172Play, SwipedBackInOrderTheNinthPieceFliesInAndTheLevelIsWon) {
    StartLevelWithHints("Level172");
    ASSERT_TRUE(HintPicturesLoad(1));
    Scrambled();
    rt.StepSeconds(0.2f);
    ASSERT_NE(Layout(), "012345-78") << "the seeded scramble leaves the board out of order";
    PlayWinningInput("Level172");
    ASSERT_TRUE(level()->IsWon()) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level172Play, ASwipeMovesThePieceBesideTheGapAndOnlyWhereThereIsOne) {
    StartLevel("Level172");
    EXPECT_FALSE(Board()->IsInit);
    Slide({0, 100});
    EXPECT_EQ(Layout(), "012345-78") << "swipes before the scramble are not taken";
    Scrambled();
    rt.StepSeconds(0.2f);
    GapTo({2, 1});
    ASSERT_EQ(Gap(), (Cell{2, 1})) << Layout();

    // Mostly left: the piece right of the gap slides left, in half the 0.1 s.
    const char right = Layout()[8];
    Swipe({-80, 20});
    rt.StepSeconds(0.05f);
    EXPECT_EQ(Gap(), (Cell{2, 2})) << Layout();
    EXPECT_EQ(Layout()[7], right) << "the piece that was right of the gap";

    // A tie is vertical: upward would bring the piece below, and there is none.
    const std::string layout = Layout();
    const int puts = Puts();
    Slide({80, 80});
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(Puts(), puts) << "a swipe off the board is silent";
    Slide({-80, 0});
    EXPECT_EQ(Layout(), layout) << "nothing right of the right column";
    EXPECT_EQ(Puts(), puts);
    Slide({49, 0});
    EXPECT_EQ(Layout(), layout) << "49 px is not a swipe";
    EXPECT_TRUE(Board()->IsInit);
}

// A scramble that ends where it began (the board put back in order, drawn
// and known alike, as a scramble that came home would leave it), then one
// release of `delta`: it slides nothing but finds the board solved.
class Level172SolvedScramble : public Level172Play, public ::testing::WithParamInterface<eng::Vector2> {};

TEST_P(Level172SolvedScramble, IsSolvedByTheNextReleaseEvenAShortOne) {
    StartLevel("Level172");
    Scrambled();
    rt.StepSeconds(0.2f);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            const auto& piece = Board()->trfPieces[static_cast<size_t>(r * 3 + c)];
            Board()->pieceMatrix[r][c] = piece;
            if (piece) piece->SetLocalPosition({kColumnX[c], kRowY[r], 0});
        }
    Board()->emptyPos = {2, 0};
    ASSERT_EQ(Layout(), "012345-78");
    const int puts = Puts();
    Slide(GetParam());
    EXPECT_EQ(Puts(), puts) << "nothing slid";
    EXPECT_EQ(Layout(), "012345-78");
    EXPECT_FALSE(Board()->IsInit) << "but the release found the board solved";
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// 49 px to the right, and a plain tap.
INSTANTIATE_TEST_SUITE_P(Releases, Level172SolvedScramble, ::testing::Values(eng::Vector2{49, 0}, eng::Vector2{0, 0}));

}  // namespace
