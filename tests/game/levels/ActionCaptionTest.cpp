// A thing a player picks up or works is captioned with its name, never
// only with what is done with it: a pair of tweezers reading "Pick" or a
// pair of scissors whose look reads "Snip" leave the player to guess what
// they are. A sign that tells what to do, and a button's instruction, are
// words of their own and stay as they are.
#include <string>

#include <gtest/gtest.h>

#include "game/core/SceneRegistry.h"
#include "game/kit/LevelKit.h"
#include "support/LayoutCheck.h"
#include "support/LevelFixture.h"

namespace {

void BuildActionCaptions(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    // Faults: a tool named by its use, and a tool's own look named so.
    Make("Tweezers", level).At(-2, 3).Look({.size = {2, 1}, .label = "Pick"}).Box().Add<TouchSpriteRenderer>();
    auto scissors = Make("Scissors", level).At(2, 3).Box(eng::Vector2{2, 1});
    scissors.Add<TouchSpriteRenderer>();
    Make("ScissorsShut", scissors).Look({.size = {2, 1}, .label = "snip"});
    // None: the same tools by their names, a sign no press works, a button.
    Make("Grinder", level).At(-2, 0).Look({.size = {2, 1}, .label = "Grinder"}).Box().Add<TouchSpriteRenderer>();
    Make("Sign", level).At(2, 0).Look({.size = {2, 1}, .label = "Pull"});
    Make("CookButton", level).At(-2, -3).Look({.size = {2, 1}, .label = "Cook"}).Box().Add<TouchSpriteRenderer>();
    Make("Faucet", level).At(2, -3).Look({.size = {2, 1}, .label = "Tap"}).Box().Add<TouchSpriteRenderer>();
}

class ActionCaptions : public eng::test::LevelFixture {};

TEST_F(ActionCaptions, AreFaultsOnWhatAPlayerHandlesOnly) {
    SceneRegistry::Register("Level1937", SceneKind::TestFixture, BuildActionCaptions);
    Boot();
    LoadLevel("Level1937");
    const std::string faults = eng::test::LayoutFaults();
    EXPECT_NE(faults.find("Tweezers at (-2.00, 3.00) is captioned \"Pick\", what is done with it, not what it is"),
              std::string::npos)
        << faults;
    EXPECT_NE(faults.find("ScissorsShut at (2.00, 3.00) is captioned \"snip\", what is done with it, not what it is"),
              std::string::npos)
        << faults;
    for (const char* fine : {"Grinder", "Sign", "CookButton", "Faucet"})
        EXPECT_EQ(faults.find(fine), std::string::npos) << fine << "\n" << faults;
}

}  // namespace
