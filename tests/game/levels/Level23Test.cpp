// "Level23", the hungry cats, played with the pointer: the lid slides off
// the fish box, each fish goes into the bowl of its cat, and 2.75 s after
// the last one the level is won with every cat celebrating. A hungry cat
// pressed looks sad, once, and only while it idles.
#include <string>

#include <gtest/gtest.h>

#include "LevelPlay.h"
#include "game/core/MixAndMatchSkin.h"
#include "game/core/Module.h"
#include "game/core/SpineAnim.h"
#include "game/levels/numbered/Level23/Level23_Cat.h"

namespace {

using levels_test::LevelPlay;

const char* const kCats[] = {"Cat1", "Cat2", "Cat3"};

class Level23Play : public LevelPlay {
protected:
    void SetUp() override { Module::SeedRandom(23); }
    const std::string& Playing(const char* cat) const { return rt.Get<SpineAnim>(cat)->currentAnimation; }

    // The winning input: the lid, then every fish into its bowl.
    void FeedAll() {
        Tap("Lid");
        rt.StepSeconds(0.3f);
        for (const char* cat : kCats) DragTo(std::string(cat) + "Fish", At(std::string(cat) + "Bowl"));
    }
    // The winning input, played as the level's player script.
    void WinningInput() {
        FeedAll();
        for (const char* cat : kCats) EXPECT_EQ(Playing(cat), "Win") << cat;
        rt.StepSeconds(2.6f);
        EXPECT_EQ(level()->GetCountItem(), 1);
        rt.StepSeconds(0.2f);
        EXPECT_EQ(level()->GetCountItem(), 0) << "2.75 s after the last feed";
        EXPECT_TRUE(PlayUntilWon(0.5f)) << OpenItems();
    }
};
PLAYER_SCRIPT(Level23, Level23Play, WinningInput);

TEST_F(Level23Play, EveryCatFedWins275SecondsAfterTheLastFeed) {
    StartLevelWithHints("Level23");
    ASSERT_TRUE(HintPicturesLoad(1));
    PlayWinningInput("Level23");
    EXPECT_TRUE(WinPopupOpens(4));
}

TEST_F(Level23Play, AFedCatWaitsForTheOthersAndAHungryOneLooksSadOnlyWhileIdle) {
    StartLevel("Level23");
    Tap("Lid");
    rt.StepSeconds(0.3f);
    DragTo("Cat2Fish", At("Cat2Bowl"));
    EXPECT_EQ(Playing("Cat2"), "Idle_Full");
    EXPECT_EQ(rt.Get<Level23_Cat>("Cat2")->skins, (std::vector<std::string>{"cat_grey", "bowl_full"}));
    rt.StepSeconds(3);
    EXPECT_EQ(level()->GetCountItem(), 1);

    ASSERT_TRUE(rt.StepUntil([&] { return Playing("Cat1") == "Idle"; }, 120));
    Tap("Cat1");
    EXPECT_EQ(Playing("Cat1"), "Sad");
    rt.StepSeconds(0.5f);
    Tap("Cat1");
    rt.StepSeconds(0.6f);
    EXPECT_EQ(Playing("Cat1"), "Idle") << "the press during the sad look was ignored";
    Tap("Cat2");
    EXPECT_EQ(Playing("Cat2"), "Smile");
}

TEST_F(Level23Play, ASecondFeedingReplacesOneMoreSkinId) {
    StartLevel("Level23");
    auto* cat = rt.Get<Level23_Cat>("Cat3");
    cat->OnFish();
    cat->OnFish();
    EXPECT_EQ(cat->skins, (std::vector<std::string>{"bowl_full", "bowl_full"}));
    EXPECT_EQ(rt.Get<MixAndMatchSkin>("Cat3")->ID, cat->skins) << "the look is rebuilt from the new list";
}

}  // namespace
