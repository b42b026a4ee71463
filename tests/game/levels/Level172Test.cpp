// "Level172", the sliding picture, played with the pointer: after the board
// has scrambled itself (seeded), the player swipes the pieces back in order
// and the ninth piece flies in; then the single swipes: which piece a swipe
// moves, a tie counting as vertical, a swipe off the board silent, and a
// short one moving nothing while the solved test still runs.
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
    // The board as a text of nine cells: each piece's solved index, '-' for the gap.
    std::string Layout() const {
        std::string s;
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) {
                char ch = '-';
                for (size_t i = 0; i < Board()->trfPieces.size(); ++i)
                    if (Board()->trfPieces[i] && Board()->pieceMatrix[r][c].get() == Board()->trfPieces[i].get())
                        ch = static_cast<char>('0' + i);
                s += ch;
            }
        return s;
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
        while (Board()->emptyPos.first != cell.first)
            Swipe(SwipeFor({Board()->emptyPos.first < cell.first ? 1 : -1, 0}));
        while (Board()->emptyPos.second != cell.second)
            Swipe(SwipeFor({0, Board()->emptyPos.second < cell.second ? 1 : -1}));
        rt.StepSeconds(0.1f);
    }
    static int Puts() {
        int n = 0;
        for (const auto& r : eng::NullAudioBackend::Installed()->records())
            if (r.clip.rfind("put_object", 0) == 0) ++n;
        return n;
    }

    // The winning input: the swipes that put every piece back.
    void SolveBySwipes() {
        for (const Cell step : StepsTo(Layout(), "012345-78")) Swipe(SwipeFor(step));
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
    ASSERT_NE(Layout(), "012345-78") << "the seeded scramble leaves the board out of order";
    PlayWinningInput("Level172");
    ASSERT_TRUE(level()->IsWon()) << OpenItems();
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level172Play, ASwipeMovesThePieceBesideTheGapAndOnlyWhereThereIsOne) {
    StartLevel("Level172");
    EXPECT_FALSE(Board()->IsInit);
    Swipe({0, 100});
    EXPECT_EQ(Board()->emptyPos, (Cell{2, 0})) << "swipes before the scramble are not taken";
    Scrambled();
    GapTo({2, 1});
    ASSERT_EQ(Board()->emptyPos, (Cell{2, 1}));

    // Mostly left: the piece right of the gap slides left, in half the 0.1 s.
    eng::Transform* right = Board()->pieceMatrix[2][2].get();
    ASSERT_NE(right, nullptr);
    Swipe({-80, 20});
    EXPECT_EQ(Board()->emptyPos, (Cell{2, 2}));
    rt.StepSeconds(0.05f);
    EXPECT_NEAR(right->localPosition().x, 0, 1e-4f);
    EXPECT_NEAR(right->localPosition().y, -3.95f, 1e-4f);

    // A tie is vertical: upward would bring the piece below, and there is none.
    const std::string layout = Layout();
    const int puts = Puts();
    Swipe({80, 80});
    EXPECT_EQ(Layout(), layout);
    EXPECT_EQ(Puts(), puts) << "a swipe off the board is silent";
    Swipe({-80, 0});
    EXPECT_EQ(Layout(), layout) << "nothing right of the right column";
    EXPECT_EQ(Puts(), puts);
    Swipe({49, 0});
    EXPECT_EQ(Layout(), layout) << "49 px is not a swipe";
    EXPECT_TRUE(Board()->IsInit);
}

// A scramble that ends where it began, then one release of `delta`: it
// slides nothing but finds the board solved.
class Level172SolvedScramble : public Level172Play, public ::testing::WithParamInterface<eng::Vector2> {};

TEST_P(Level172SolvedScramble, IsSolvedByTheNextReleaseEvenAShortOne) {
    StartLevel("Level172");
    Scrambled();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) Board()->pieceMatrix[r][c] = Board()->trfPieces[static_cast<size_t>(r * 3 + c)];
    Board()->emptyPos = {2, 0};
    const int puts = Puts();
    Swipe(GetParam());
    EXPECT_EQ(Puts(), puts) << "nothing slid";
    EXPECT_FALSE(Board()->IsInit) << "but the release found the board solved";
    ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
}

// 49 px to the right, and a plain tap.
INSTANTIATE_TEST_SUITE_P(Releases, Level172SolvedScramble, ::testing::Values(eng::Vector2{49, 0}, eng::Vector2{0, 0}));

}  // namespace
