// "Level37", the pair quiz, played with taps: each first-page picture, then
// its partner on the second page; the sixteenth merge wins. And the
// judging: a first-page card is spent at its press (none is taken while a
// choice is open), a wrong partner only flashes the cross (a second wrong
// one within its 0.7 s shows the new picture without starting the cross
// again) and stays to be tried later.
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/levels/numbered/Level37/Level170_AllPhase.h"

namespace {

using levels_test::LevelPlay;

// Each picture and its partner, in value order.
const char* const kPairs[][2] = {
    {"bodybuilder", "orange"}, {"baseball bat", "log"},   {"nike", "shark"},          {"orangutan", "pineapple"},
    {"cactus", "elephant"},    {"crocodile", "watermelon"}, {"camel", "fridge"},       {"chimpanzee", "banana 2"},
    {"cappuccino", "ninja"},   {"capybara", "coconut"},   {"frog", "tire"},           {"goose", "airplane"},
    {"jet", "crocodile 2"},    {"banana 1", "dolphin"},   {"octopus", "blueberry"},   {"balerina", "coffee"},
};
constexpr float kPage = 0.3f;   // a page's 0.2 s slide
constexpr float kMerge = 3.6f;  // 0.5 s wait, 0.5 s merge, 2.5 s shown

class Level37Play : public LevelPlay {
protected:
    bool Spent(const std::string& card) const { return !rt.Get<TouchSpriteRenderer>(card)->enabled(); }
    std::string Shows(const std::string& render) const {
        const auto& sprite = rt.Get<eng::SpriteRenderer>(render)->sprite();
        return sprite ? sprite->name : "";
    }
    void Choose(const std::string& card) {
        Tap(card);
        rt.StepSeconds(kPage);
    }

    // The partner of the picture chosen last, by the quiz's own value.
    static const char* PartnerOfChosen() {
        const int k = static_cast<int>(Level170_AllPhase::Instance->Selection1) - 1;
        return k >= 0 && k < 16 ? kPairs[k][1] : nullptr;
    }
    // A choice is open while the second page is in view: its partner is
    // taken next, whichever card opened it.
    bool Choosing() const { return std::abs(At("Page2").x) < 1e-3f; }
    // Pairs the first-page pictures in value order. Each pair is taken
    // from the quiz as it stands: a card pressed out of turn opened the
    // second page with its own picture, so its partner is chosen before the
    // next card.
    void PairAll(bool pictures = false) {
        for (int rounds = 0; rounds < 96 && Level170_AllPhase::Instance->Count < 16; ++rounds) {
            if (Choosing()) {
                if (pictures && rounds == 1) KeepPicture("Level37_second_page");
                const char* partner = PartnerOfChosen();
                ASSERT_NE(partner, nullptr) << "the second page is open with no picture chosen";
                SCOPED_TRACE(partner);
                const int before = Level170_AllPhase::Instance->Count;
                Choose(partner);
                if (Level170_AllPhase::Instance->Count == before) continue;  // taken by another press
                EXPECT_TRUE(Spent(partner));
                rt.StepSeconds(kMerge);
                if (Level170_AllPhase::Instance->Count < 16)
                    EXPECT_NEAR(At("Page1").x, 0, 1e-3f) << "back to the first page";
                continue;
            }
            const char* next = nullptr;
            for (const auto& pair : kPairs)
                if (!Spent(pair[0])) {
                    next = pair[0];
                    break;
                }
            ASSERT_NE(next, nullptr) << "every first card is spent with pairs to go";
            SCOPED_TRACE(next);
            Choose(next);
            EXPECT_TRUE(Choosing()) << "the second page is in view";
        }
    }
    void WinningInput() {
        KeepPicture("Level37_start");
        PairAll(true);
        ASSERT_TRUE(PlayUntilWon(1)) << OpenItems();
    }
};

PLAYER_SCRIPT(Level37, Level37Play, WinningInput);

TEST_F(Level37Play, SixteenPairsMergedWinTheQuiz) {
    StartLevelWithHints("Level37");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level37");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level37Play, ThePairMergesIntoItsOwnPictureAndTheFirstCardIsSpentAtItsPress) {
    StartLevel("Level37");
    Choose("frog");
    EXPECT_TRUE(Spent("frog"));
    EXPECT_EQ(Shows("Chosen"), "frog");
    EXPECT_TRUE(Shown("Plus"));
    Choose("tire");
    EXPECT_EQ(Shows("Partner"), "tire");
    rt.StepSeconds(1.0f);  // the wait and the merge
    EXPECT_EQ(Shows("Merged"), "tire frog");
    EXPECT_EQ(Shows("Chosen"), "");
    EXPECT_FALSE(Shown("Plus"));
    rt.StepSeconds(2.5f);
    EXPECT_EQ(Shows("Merged"), "");
    EXPECT_NEAR(Local("Chosen").x, -2.5f, 1e-4f);
    EXPECT_NEAR(Local("Partner").x, 2.5f, 1e-4f);
    EXPECT_NEAR(At("Page1").x, 0, 1e-3f);
    EXPECT_FALSE(level()->IsWon());
}

TEST_F(Level37Play, AWrongPartnerFlashesOneCrossAndStaysToBeTried) {
    StartLevel("Level37");
    Choose("goose");
    Tap("shark");
    EXPECT_TRUE(Shown("Cross"));
    EXPECT_EQ(Shows("Partner"), "shark");
    rt.StepSeconds(0.3f);
    Tap("log");  // within the cross's 0.7 s
    EXPECT_EQ(Shows("Partner"), "log") << "the new wrong picture shows";
    rt.StepSeconds(0.4f);
    EXPECT_FALSE(Shown("Cross")) << "the first cross ends on its own time, 0.7 s after it began";
    EXPECT_FALSE(Spent("shark"));
    EXPECT_FALSE(Spent("log"));
    EXPECT_NEAR(At("Page2").x, 0, 1e-3f) << "still choosing";
    Choose("airplane");
    EXPECT_TRUE(Spent("airplane"));
}

// A second card pressed while the first page still slides away is not
// spent: its picture would be left unpaired and the quiz never done.
TEST_F(Level37Play, ACardPressedWhileThePageSlidesAwayStaysForItsOwnTurn) {
    StartLevel("Level37");
    Tap("frog");
    ASSERT_GT(At("Page1").x, -Level170_AllPhase::kPageX + 1) << "the first page is still sliding";
    Tap("balerina");
    EXPECT_FALSE(Spent("balerina"));
    EXPECT_EQ(Shows("Chosen"), "frog");
    rt.StepSeconds(kPage);
    Choose("tire");
    rt.StepSeconds(kMerge);
    ASSERT_NEAR(At("Page1").x, 0, 1e-3f);
    Choose("balerina");
    EXPECT_TRUE(Spent("balerina"));
    EXPECT_EQ(Shows("Chosen"), "balerina");
    rt.StepSeconds(kPage);
    PairAll();
    EXPECT_TRUE(PlayUntilWon(1)) << OpenItems();
}

TEST_F(Level37Play, TheQuizControllerLeavesWithItsScene) {
    StartLevel("Level37");
    ASSERT_NE(Level170_AllPhase::Instance.get(), nullptr);
    LoadLevel("Level168");
    EXPECT_EQ(Level170_AllPhase::Instance.get(), nullptr) << "no dangling controller for the next level's cards";
}

}  // namespace
