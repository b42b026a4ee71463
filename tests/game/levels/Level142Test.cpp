// "Level142", the nut sort, played with taps: a refused move, a move into
// the empty tube that leaves the board stuck and resets it, and the nine
// moves that fill five tubes (in the level's own test the last one made
// while the pause popup is open). And the stuck test on a small board with a colour in two tubes.
#include <algorithm>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "HudTaps.h"
#include "LevelPlay.h"
#include "engine/core/GameObject.h"
#include "engine/input/PointerView.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "game/core/DialogManager.h"
#include "game/kit/LevelKit.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/numbered/Level142/Level142_AllPhase.h"
#include "game/levels/numbered/Level142/Level142_Coc.h"
#include "game/levels/numbered/Level142/Level142_Nuts.h"
#include "game/ui/Popup_Pause.h"
#include "game/ui/UIControl.h"

namespace {

using levels_test::LevelPlay;
using Nut = Level142_TypeNut;

constexpr const char* kSmallBoard = "Level938";

// Three tubes: green in two of them; the third only holds orange.
void BuildSmallBoard(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 100}, cam);
    auto* board = Make("Level142_AllPhase", level).Add<Level142_AllPhase>();
    level->itemGames.emplace_back(board);
    const std::vector<Nut> stacks[] = {{Nut::Green, Nut::Green, Nut::Green},
                                       {Nut::Pink, Nut::Green, Nut::Green},
                                       {Nut::Orange}};
    for (int t = 0; t < 3; ++t) {
        const std::string n = std::to_string(t + 1);
        auto tube = Make("Tube" + n, level).At(-3.0f + 3.0f * t, -1.0f).Box(eng::Vector2{2.4f, 5.6f});
        auto* coc = tube.Add<Level142_Coc>();
        coc->LayerCoc = 2;
        for (size_t i = 0; i < stacks[t].size(); ++i) {
            const float fi = static_cast<float>(i);
            auto nut = Make("Nut" + n + "_" + std::to_string(i + 1), tube).At(0, fi - 1, 0.4f - 0.1f * fi)
                           .Look({.size = {1.4f, 0.8f}});
            auto* script = nut.Add<Level142_Nuts>();
            script->TypeNut = stacks[t][i];
            coc->Nuts.emplace_back(script);
        }
        board->cocs.emplace_back(coc);
    }
    board->effect = Make("Effect", level).Add<eng::ParticleSystem>();
    board->effect->playOnAwake = false;
}

class Level142Play : public LevelPlay {
protected:
    static void SetUpTestSuite() { SceneRegistry::Register(kSmallBoard, SceneKind::TestFixture, BuildSmallBoard); }

    Level142_Coc& Tube(int n) const { return *rt.Get<Level142_Coc>("Tube" + std::to_string(n)); }
    // The colours of a tube, bottom first.
    std::vector<Nut> Stack(int n) const {
        std::vector<Nut> colours;
        for (const auto& nut : Tube(n).Nuts) colours.push_back(nut->TypeNut);
        return colours;
    }
    eng::Vector3 Local(const std::string& nut) const { return Object(nut)->transform()->localPosition(); }
    eng::Transform* Parent(const std::string& nut) const { return Object(nut)->transform()->parent(); }
    // A point of the tube that no control of an open popup covers.
    eng::Vector2 OffThePopupsControls(int tube) const {
        const eng::Vector2 middle = At("Tube" + std::to_string(tube));
        for (float dy = 0; dy <= 2.5f; dy += 0.25f)
            for (float sign : {-1.0f, 1.0f}) {
                const eng::Vector2 at = middle + eng::Vector2{0, sign * dy};
                const eng::RaycastResult hit = eng::EventSystem::Raycast(eng::test::InputScript::ToScreen(at));
                if (!hit.isValid() || (!eng::ExecuteEvents::GetEventHandler<eng::IPointerDownHandler>(hit.gameObject.get()) &&
                                       !eng::ExecuteEvents::GetEventHandler<eng::IPointerClickHandler>(hit.gameObject.get())))
                    return at;
            }
        ADD_FAILURE() << "every point of tube " << tube << " lies under a control of the popup";
        return middle;
    }
    // A nut left lifted (by a tap the script did not make) is put back, as
    // a player puts it back before a move of their own.
    void PutBackALiftedNut() {
        for (int t = 1; t <= 6; ++t)
            if (Tube(t).IsChoose) {
                Tap("Tube" + std::to_string(t));
                rt.StepSeconds(0.3f);
            }
    }
    // Taps the source, then the target, and lets the move land; first the
    // board is let settle (a move or a reset under way ends) and a lifted
    // nut goes back.
    void Move(int from, int to) {
        rt.StepUntil([] {
            const Level142_AllPhase* board = Level142_AllPhase::Instance.get();
            return !board || (!board->IsAdding && !board->Reseting);
        }, 120);
        PutBackALiftedNut();
        Tap("Tube" + std::to_string(from));
        rt.StepSeconds(0.3f);
        Tap("Tube" + std::to_string(to));
        rt.StepSeconds(1.2f);
    }

    // The board as the tubes hold it: colours bottom first, and which tubes
    // are done.
    struct Board {
        std::vector<std::vector<Nut>> tubes;
        std::vector<bool> done;
        bool operator<(const Board& o) const { return std::tie(tubes, done) < std::tie(o.tubes, o.done); }
        int Done() const { return static_cast<int>(std::count(done.begin(), done.end(), true)); }
        // The move from tube `a` to tube `b` (0-based) as the board plays
        // it, or nothing when the board refuses it.
        std::optional<Board> After(size_t a, size_t b) const {
            if (a == b || done[a] || done[b] || tubes[a].empty()) return std::nullopt;
            if (tubes[b].size() >= Level142_Coc::kCapacity) return std::nullopt;
            if (!tubes[b].empty() && tubes[b].back() != tubes[a].back()) return std::nullopt;
            Board next = *this;
            const Nut colour = next.tubes[a].back();
            while (!next.tubes[a].empty() && next.tubes[a].back() == colour &&
                   next.tubes[b].size() < Level142_Coc::kCapacity) {
                next.tubes[a].pop_back();
                next.tubes[b].push_back(colour);
            }
            const std::vector<Nut>& full = next.tubes[b];
            next.done[b] = full.size() == Level142_Coc::kCapacity && std::count(full.begin(), full.end(), full[0]) ==
                                                                        Level142_Coc::kCapacity;
            return next;
        }
    };
    Board ReadBoard() const {
        Board board;
        for (int t = 1; t <= 6; ++t) {
            board.tubes.push_back(Stack(t));
            board.done.push_back(Tube(t).IsDone);
        }
        return board;
    }
    // The first move of a shortest way from `from` to a board with enough
    // done tubes (tubes 1-based), searched breadth first; nothing when no
    // way is found (the board is stuck and resets).
    static std::optional<std::pair<int, int>> NextMove(const Board& from) {
        std::map<Board, std::pair<int, int>> first;  // each board reached: the first move towards it
        std::deque<Board> open{from};
        first.emplace(from, std::pair{0, 0});
        // A search that would outgrow any board of the level stops short.
        constexpr size_t kMostBoards = 200000;
        while (!open.empty() && first.size() < kMostBoards) {
            const Board board = open.front();
            open.pop_front();
            const std::pair<int, int> start = first.at(board);
            if (board.Done() >= Level142_AllPhase::kTubesToWin) return start;
            for (size_t a = 0; a < board.tubes.size(); ++a)
                for (size_t b = 0; b < board.tubes.size(); ++b)
                    if (const std::optional<Board> next = board.After(a, b); next && !first.contains(*next)) {
                        const std::pair<int, int> move{static_cast<int>(a) + 1, static_cast<int>(b) + 1};
                        first.emplace(*next, start.first ? start : move);
                        open.push_back(*next);
                    }
        }
        return std::nullopt;
    }
    // Sorts the board from wherever it stands, as a player reads it before
    // each move: a stray tap that lifted or moved a nut changes the next
    // move, and a stuck board is waited out until it resets.
    void SortFromTheBoard() {
        for (int moves = 0; moves < 60 && !level()->IsWon(); ++moves) {
            rt.StepUntil([] {
                const Level142_AllPhase* board = Level142_AllPhase::Instance.get();
                return !board || (!board->IsAdding && !board->Reseting);
            }, 120);
            PutBackALiftedNut();
            if (level()->IsWon()) break;
            const std::optional<std::pair<int, int>> next = NextMove(ReadBoard());
            if (!next) {
                rt.StepSeconds(Level142_AllPhase::kResetDelay + 0.2f);
                continue;
            }
            Move(next->first, next->second);
        }
    }

    // The winning input, played as the level's player script.
    // All but the last of the winning moves: the refused one, the stuck
    // reset, and the eight that fill four tubes.
    void AllButTheLastMove() {
        PutBackALiftedNut();

        // Orange onto green is refused: the orange nut goes back down and
        // nothing stays lifted.
        Tap("Tube1");
        rt.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(Local("Nut1_4").y, Level142_Coc::kLiftY);
        Tap("Tube3");
        rt.StepSeconds(0.3f);
        EXPECT_FLOAT_EQ(Local("Nut1_4").y, 2);
        EXPECT_EQ(Stack(1), (std::vector<Nut>{Nut::Blue, Nut::Green, Nut::Orange, Nut::Orange}));
        for (int t = 1; t <= 6; ++t) EXPECT_FALSE(Tube(t).IsChoose) << "tube " << t;

        // The green pair into the empty tube leaves no move: the effect plays
        // and the board goes back to its start.
        auto* effect = rt.Get<eng::ParticleSystem>("StuckEffect");
        Move(3, 6);
        EXPECT_TRUE(effect->isPlaying() || effect->particleCount() > 0) << "the stuck effect plays";
        EXPECT_EQ(Stack(6), (std::vector<Nut>{Nut::Green, Nut::Green})) << "the reset waits 0.75 s";
        Tap("Tube1");
        rt.StepSeconds(0.5f);
        EXPECT_FALSE(Tube(1).IsChoose) << "a tap before the reset is ignored";
        EXPECT_EQ(Stack(3), (std::vector<Nut>{Nut::Blue, Nut::Blue, Nut::Green, Nut::Green}));
        EXPECT_TRUE(Stack(6).empty());
        EXPECT_EQ(Parent("Nut3_4"), Object("Tube3")->transform());
        EXPECT_FLOAT_EQ(Local("Nut3_4").y, 2);
        EXPECT_NEAR(Local("Nut3_4").z, 0.1f, 1e-5f);
        EXPECT_EQ(level()->MoveCount, 0);

        const std::pair<int, int> kMoves[] = {{2, 6}, {1, 2}, {3, 1}, {4, 6}, {5, 4}, {5, 6}, {5, 3}, {1, 5}};
        for (auto [from, to] : kMoves) Move(from, to);
        EXPECT_EQ(level()->MoveCount, 4) << "four tubes are done";
        EXPECT_TRUE(IsGamePlay());
    }
    // The winning input: the last move made on the open board, as a player
    // with a mouse makes it.
    void WinningInput() {
        AllButTheLastMove();
        SortFromTheBoard();
        EXPECT_EQ(Stack(3), (std::vector<Nut>(4, Nut::Blue)));
        ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level142, Level142Play, WinningInput);

TEST_F(Level142Play, ARefusedMoveAStuckResetAndNineMovesWinEvenUnderThePausePopup) {
    StartLevelWithHints("Level142");
    ASSERT_TRUE(HintPicturesLoad(1));
    AllButTheLastMove();
    // The last move is tapped while the pause popup holds the level: tubes
    // take taps straight from their colliders, and the report still counts.
    ASSERT_NE(UIControl::Instance, nullptr);
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf()) << "the pause popup is up";
    ASSERT_TRUE(PendingGame());
    // The popup's sound switch lies over the middle of tube 3: a press
    // there is the switch's. The tubes are tapped where no control of the
    // popup covers them.
    for (int t : {1, 3}) {
        input.Tap(OffThePopupsControls(t));
        PlayInput();
        rt.StepSeconds(t == 1 ? 0.3f : 1.2f);
    }
    EXPECT_EQ(Stack(3), (std::vector<Nut>(4, Nut::Blue)));
    ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
    EXPECT_EQ(level()->MoveCount, 5);
    EXPECT_TRUE(WinPopupOpens(4));
}

// The pause's close button lies over a tube: the tap that closes the popup
// is the popup's alone and lifts no nut; the board plays on as it was.
TEST_F(Level142Play, TheTapThatClosesThePauseLiftsNoNutUnderItsButton) {
    StartLevelWithHints("Level142");
    input.PressScreen(levels_test::UiCentre(UIControl::Instance->btnHome.get())).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    auto* pause = DialogManager::Instance->GetDialog<Popup_Pause>();
    ASSERT_TRUE(pause && pause->gameObject()->activeSelf());
    const eng::Vector2 close = levels_test::UiCentre(pause->btnClose.get());
    const eng::Collider2D* under = eng::Physics2D::OverlapPoint(eng::Vector2(eng::PointerView::ScreenToWorld(eng::Vector3(close.x, close.y, 0))),
                                                                eng::LayerMask::kDefaultRaycastLayers);
    ASSERT_TRUE(under && under->gameObject()->GetComponent<Level142_Coc>()) << "the close button lies over a tube";
    input.PressScreen(close).Release();
    PlayInput();
    rt.StepSeconds(0.6f);
    EXPECT_FALSE(pause->gameObject()->activeSelf()) << "the popup closed";
    for (int t = 1; t <= 6; ++t) EXPECT_FALSE(Tube(t).IsChoose) << "tube " << t;
    PlayWinningInput("Level142");
    EXPECT_TRUE(level()->IsWon());
}

// The board read and sorted from where it stands wins from the start too,
// and from a board stray taps left with a pair moved and a nut lifted.
class Level142Sort : public Level142Play, public ::testing::WithParamInterface<bool> {};

TEST_P(Level142Sort, TheBoardSortedFromWhereItStandsWins) {
    StartLevel("Level142");
    if (GetParam()) {
        Move(2, 6);
        Tap("Tube4");
        rt.StepSeconds(0.3f);
        ASSERT_TRUE(Tube(4).IsChoose);
    }
    SortFromTheBoard();
    ASSERT_TRUE(PlayUntilWon(3)) << OpenItems();
}

INSTANTIATE_TEST_SUITE_P(Boards, Level142Sort, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterStrayTaps" : "FromTheStart"); });

TEST_F(Level142Play, ThePlayerScriptWins) {
    StartLevelWithHints("Level142");
    PlayWinningInput("Level142");
    ASSERT_TRUE(level()->IsWon());
    EXPECT_EQ(level()->MoveCount, 5);
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level142Play, TapsOnAnEmptyTubeOnTheLiftedTubeAndDuringAMoveChangeNothing) {
    StartLevel("Level142");
    Tap("Tube6");
    rt.StepSeconds(0.3f);
    for (int t = 1; t <= 6; ++t) EXPECT_FALSE(Tube(t).IsChoose) << "an empty tube lifts nothing";

    Tap("Tube2");
    rt.StepSeconds(0.3f);
    EXPECT_TRUE(Tube(2).IsChoose);
    Tap("Tube2");
    rt.StepSeconds(0.3f);
    EXPECT_FALSE(Tube(2).IsChoose);
    EXPECT_FLOAT_EQ(Local("Nut2_4").y, 2) << "the lifted nut is back down";

    // The pink pair moves into the empty tube; a tap while it moves is ignored.
    Tap("Tube2");
    rt.StepSeconds(0.3f);
    Tap("Tube6");
    rt.StepFrames(3);
    Tap("Tube1");
    rt.StepSeconds(1.2f);
    EXPECT_EQ(Stack(6), (std::vector<Nut>{Nut::Pink, Nut::Pink}));
    EXPECT_EQ(Stack(2), (std::vector<Nut>{Nut::Orange, Nut::Orange}));
    EXPECT_FALSE(Tube(1).IsChoose) << "the tap during the move lifted nothing";
    // The top nut goes first and lands at the bottom.
    EXPECT_EQ(Parent("Nut2_4"), Object("Tube6")->transform());
    EXPECT_FLOAT_EQ(Local("Nut2_4").y, -1);
    EXPECT_FLOAT_EQ(Local("Nut2_3").y, 0);
}

TEST_F(Level142Play, AStuckBoardResetsEvenWhenADoneTubeSharesATopColourAndTheResetTubeTakesNutsAgain) {
    StartLevel(kSmallBoard);
    // One green fits onto the three greens: that tube is done. What is left
    // (pink-green and orange) has no move; the done tube's green is no move.
    for (int round = 1; round <= 2; ++round) {
        Tap("Tube2");
        rt.StepSeconds(0.3f);
        Tap("Tube1");
        rt.StepSeconds(0.1f);
        EXPECT_TRUE(Tube(1).IsDone) << "round " << round;
        EXPECT_EQ(level()->MoveCount, round);
        rt.StepSeconds(1.5f);
        EXPECT_EQ(Stack(1), (std::vector<Nut>(3, Nut::Green))) << "round " << round << ": the board went back";
        EXPECT_EQ(Stack(2), (std::vector<Nut>{Nut::Pink, Nut::Green, Nut::Green}));
        EXPECT_EQ(Parent("Nut2_3"), Object("Tube2")->transform());
        EXPECT_FLOAT_EQ(Local("Nut2_3").y, 1);
        EXPECT_FALSE(Tube(1).IsDone) << "the restored tube holds three nuts and takes the green again";
    }
}

}  // namespace
