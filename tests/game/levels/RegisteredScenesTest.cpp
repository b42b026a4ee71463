// Every registered level scene, from the registry: each builds on top of the
// boot scene and plays ten frames without a console error, so a new level is
// checked the moment its folder exists. And the registry refuses a second
// scene of one name.
#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/render/Placeholder.h"
#include "game/core/SceneRegistry.h"
#include "game/levels/RegisterAllScenes.h"
#include "engine/render/TextMesh.h"
#include "game/kit/LevelKit.h"
#include "support/ConsoleCapture.h"
#include "support/LayoutCheck.h"
#include "support/LevelFixture.h"
#include "support/TestScenes.h"

namespace {

std::vector<std::string> RegisteredLevels() {
    RegisterAllScenes();
    eng::test::RegisterTestScenes();
    return SceneRegistry::LevelNames();
}

class EveryLevel : public eng::test::LevelFixture, public ::testing::WithParamInterface<std::string> {};

// Scenes with a caption that cannot fit its shape at the smallest size
// without changing how the level plays: the shape is the item's collider,
// which its drop test measures, or it sets the item's drop reach, or it is
// shrunk by the level's own scale.
const std::vector<std::string> kCaptionsBoundByPlay = {
    "Level119",  // the earring back shrunk into its box
    "Level144",  // the socks and the rattle in the tray
    "Level145",  // the toy mouse in the tray
    "Level170",  // the bomb's trigger is its 0.7 look, which no caption of it fits
    "Level192",  // the mouse's drop reach grows with any size that holds "Mouse"
};

TEST_P(EveryLevel, BuildsAndPlaysTenFramesWithoutAConsoleErrorOrACaptionTooBig) {
    Boot();
    ASSERT_TRUE(rt.LoadScene(GetParam()));
    rt.StepFrames(10);
    EXPECT_EQ(rt.ActiveSceneName(), GetParam());
    std::string errors, unfit;
    for (const auto& line : rt.LogLines()) {
        if (line.level == eng::LogLevel::Error) errors += "\n  " + line.text;
        if (line.text.find("does not fit") != std::string::npos) unfit += "\n  " + line.text;
    }
    EXPECT_TRUE(errors.empty()) << GetParam() << " wrote errors:" << errors;
    const bool bound = SceneRegistry::KindOf(GetParam()) == SceneKind::TestFixture ||
                       std::find(kCaptionsBoundByPlay.begin(), kCaptionsBoundByPlay.end(), GetParam()) !=
                           kCaptionsBoundByPlay.end();
    if (!bound) EXPECT_TRUE(unfit.empty()) << GetParam() << " has captions that do not fit:" << unfit;
}

// Captions that lie under a thing the player moves aside first, the play
// being to find what is behind it: they read in turn.
const std::vector<std::pair<std::string, std::string>> kCaptionsShownInTurn = {
    {"Level139", "the caption \"Socket\" of Socket"},   // behind the plant, tapped aside
    {"Level139", "the caption \"Handset\" of Cradle"},  // behind the lamp, tapped aside
    {"Level23", "the caption \"Fish\" of Cat1Fish"},    // in the box, under its lid
    {"Level23", "the caption \"Fish\" of Cat2Fish"},
    {"Level23", "the caption \"Fish\" of Cat3Fish"},
    {"Level77", "the caption \"Roach\" of RoachLive"},  // in the old set, under the pieces taken off it
};

// What a player can reach and read, at the first frame and with each later
// screen where it stands once slid in (LayoutCheck.h).
TEST_P(EveryLevel, KeepsItsItemsClearOfTheHudAndTheBannerAndItsTextsReadable) {
    if (SceneRegistry::KindOf(GetParam()) == SceneKind::TestFixture) GTEST_SKIP() << "a test scene";
    Boot();
    LoadLevel(GetParam());
    std::string faults;
    const std::string all = eng::test::LayoutFaults();
    for (size_t start = 0; start < all.size();) {
        size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        const std::string line = all.substr(start, end - start);
        start = end + 1;
        const bool inTurn = std::any_of(kCaptionsShownInTurn.begin(), kCaptionsShownInTurn.end(), [&](const auto& c) {
            return c.first == GetParam() && line.rfind(c.second, 0) == 0;
        });
        if (!inTurn) faults += (faults.empty() ? "" : "\n") + line;
    }
    EXPECT_EQ(faults, "");
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryLevel, ::testing::ValuesIn(RegisteredLevels()),
                         [](const ::testing::TestParamInfo<std::string>& i) { return i.param; });

// A scene with its one item under the Hint button, and one whose item on a
// waiting screen slides in under Add time.
void BuildItemUnderHint(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    Make("Shoe", level).At(-3.6f, -6.4f).Look({.size = {1, 1}}).Box().Add<TouchSpriteRenderer>();
    Make("Clear", level).At(0, 0).Look({.size = {1, 1}}).Box().Add<TouchSpriteRenderer>();
}
void BuildItemSlidingUnderAddTime(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    eng::GameObject* later = Screen("Phase2", level, Waiting{.hidden = true}).go();
    Make("Sock", later).At(3.6f, -6.4f).Look({.size = {1, 1}}).Box().Add<TouchSpriteRenderer>();
}

// A scene that breaks each naming rule once: a customer captioned with the
// animation it plays, a soap captioned with its code name, a touchable
// plate and a drop spot with no name; and a named towel and a named bowl
// that break none.
void BuildBadNames(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    auto data = std::make_shared<eng::SkeletonData>();
    data->AddAnimation("Happy_1", 1.0f);
    auto customer = Make("Customer", level).At(-2, 3);
    auto* skeleton = customer.Add<eng::SkeletonAnimation>(data);
    skeleton->animationName = "Happy_1";
    skeleton->loop = true;
    auto* look = customer.Add<eng::SkeletonPlaceholder>();
    look->size = {2, 2};
    look->label = "Happy 1";
    Make("Soap", level).At(2, 3).Look({.size = {2, 1}, .label = "Soap1"});
    Make("Plate", level).At(-2, 0).Look({.size = {2, 1}, .label = ""}).Box().Add<TouchSpriteRenderer>();
    auto spot = Make("Spot", level).At(2, 0).Box(eng::Vector2{1, 1});
    spot.go()->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    Make("Towel", level).At(-2, -3).Look({.size = {2, 1}}).Box().Add<TouchSpriteRenderer>();
    auto bowl = Make("Bowl", level).At(2, -3).Look({.size = {2, 1}, .label = "bowl"});
    auto bowlSpot = Make("BowlSpot", bowl.go()).Box(eng::Vector2{1, 1});
    bowlSpot.go()->GetComponent<eng::Collider2D>()->SetIsTrigger(true);
    // An edge just off the screen where things vanish is no target; an
    // unnamed spot on a screen that slides in later is one.
    Make("Edge", level).At(6.6f, 0).Box(eng::Vector2{1, 20}).Trigger();
    auto later = Screen("Later", level, Waiting{.hidden = true});
    Make("LaterSpot", later).At(0, -2).Box(eng::Vector2{1, 1}).Trigger();
}

class LayoutCheckFaults : public eng::test::LevelFixture {};

TEST_F(LayoutCheckFaults, NameACaptionThatIsAnAnimationOrACodeNameAndATouchableWithNoName) {
    SceneRegistry::Register("Level1904", SceneKind::TestFixture, BuildBadNames);
    Boot();
    LoadLevel("Level1904");
    const std::string faults = eng::test::LayoutFaults();
    EXPECT_NE(faults.find("Customer at (-2.00, 3.00) is captioned \"Happy 1\", the name of an animation it plays"),
              std::string::npos)
        << faults;
    EXPECT_NE(faults.find("Soap at (2.00, 3.00) is captioned with the code name \"Soap1\""), std::string::npos) << faults;
    EXPECT_NE(faults.find("Plate at (-2.00, 0.00) can be touched or takes an item but shows no name"), std::string::npos)
        << faults;
    EXPECT_NE(faults.find("Spot at (2.00, 0.00) can be touched or takes an item but shows no name"), std::string::npos)
        << faults;
    EXPECT_EQ(faults.find("Towel"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Bowl"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Edge"), std::string::npos) << faults;
    EXPECT_NE(faults.find("LaterSpot at (14.50, -2.00) can be touched or takes an item but shows no name"),
              std::string::npos)
        << faults;
}

// Which captions read as code names, and which read as words.
TEST(LayoutCheckCodeNames, AWordRunIntoANumberOrWordsRunTogether) {
    struct Case {
        const char* caption;
        bool codeName;
    };
    for (const Case& c : std::initializer_list<Case>{{"Soap1", true},
                                                    {"Idle_1", true},
                                                    {"RoachLive", true},
                                                    {"boy_smile", true},
                                                    {"Soap", false},
                                                    {"Foam 2", false},
                                                    {"x2", false},
                                                    {"T-shirt", false},
                                                    {"Fill the cup", false},
                                                    {"3 / 5", false}})
        EXPECT_EQ(eng::test::LooksLikeCodeName(c.caption), c.codeName) << c.caption;
}

TEST_F(LayoutCheckFaults, NameTheItemUnderACornerButtonOrComingUnderOne) {
    SceneRegistry::Register("Level1901", SceneKind::TestFixture, BuildItemUnderHint);
    SceneRegistry::Register("Level1902", SceneKind::TestFixture, BuildItemSlidingUnderAddTime);
    Boot();
    LoadLevel("Level1901");
    std::string faults = eng::test::LayoutFaults();
    EXPECT_NE(faults.find("Shoe at [-4.10..-3.10] x [-6.90..-5.90] lies under btnHint"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Clear"), std::string::npos) << faults;

    // A play-through's press meant for the item fails: it reaches the
    // button as well as the item.
    ::testing::TestPartResultArray failures;
    checkTestScenePresses = true;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        Tap("Shoe");
        Tap("Clear");
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("a press meant for Shoe at (-3.60, -6.40) lands on btnHint"),
              std::string::npos)
        << failures.GetTestPartResult(0).message();
    // So does a drag that lets an item go there: a drop spot under the
    // button is one a player cannot reach.
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        DragTo("Clear", {-3.6f, -6.4f});
        DragTo("Clear", {0, 0});
    }
    ASSERT_EQ(failures.size(), 2);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("a drag of Clear ends at (-3.60, -6.40) on btnHint"),
              std::string::npos)
        << failures.GetTestPartResult(1).message();

    LoadLevel("Level1902");
    faults = eng::test::LayoutFaults();
    EXPECT_NE(faults.find("Sock at [3.10..4.10] x [-6.90..-5.90] once its screen slid in lies under btnAddTime"),
              std::string::npos)
        << faults;
}

// A scene with a text whose letters stand too small beside one that reads,
// and a caption half under an opaque sprite drawn over it beside captions
// under a faint mark, over a sprite drawn before them, and clear.
void BuildSmallTextAndCoveredCaption(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    LevelControl* level = LevelRoot({}, cam);
    // 18 px lines: letters 13 px tall, where a 22 px line's stand 16 px.
    for (auto [name, shown, x, line] : {std::tuple{"Small", "cooking", -2.0f, 0.36f}, std::tuple{"Readable", "done", 2.0f, 0.44f}}) {
        auto* text = Make(name, level).At(x, 5).Add<eng::TextMesh>();
        text->text = shown;
        text->characterSize = line;
    }

    Make("Bowl", level).At(-2, 2).Look({.size = {3, 1.2f}, .order = 0});
    Make("Whisk", level).At(-2.6f, 2).Look({.size = {1.4f, 1.2f}, .color = eng::Color(0.3f, 0.3f, 0.3f), .label = "", .order = 1});
    Make("Plate", level).At(2, 2).Look({.size = {3, 1.2f}, .order = 0});
    Make("TakesToast", level).At(2, 2).Look({.size = {2, 1.2f}, .color = eng::Color(1, 1, 1, 0.3f), .label = "", .order = 1});
    Make("Cup", level).At(-2, -1).Look({.size = {3, 1.2f}, .order = 2});
    Make("Saucer", level).At(-2, -1).Look({.size = {3.4f, 1.6f}, .label = "", .order = 1});
    Make("Jar", level).At(2, -1).Look({.size = {3, 1.2f}, .order = 0});
    Make("Spoon", level).At(3.3f, -1).Look({.size = {0.8f, 1.2f}, .label = "", .order = 1});
}

TEST_F(LayoutCheckFaults, NameATextInLettersTooSmallAndACaptionHiddenUnderASpriteDrawnOverIt) {
    SceneRegistry::Register("Level1960", SceneKind::TestFixture, BuildSmallTextAndCoveredCaption);
    Boot();
    LoadLevel("Level1960");
    const std::string faults = eng::test::LayoutFaults();
    EXPECT_NE(faults.find("Small at (-2.00, 5.00) shows \"cooking\" in letters 13 px tall"), std::string::npos) << faults;
    EXPECT_EQ(faults.find("Readable"), std::string::npos) << faults;
    EXPECT_NE(faults.find("the caption \"Bowl\" of Bowl at (-2.00, 2.00) lies"), std::string::npos) << faults;
    EXPECT_NE(faults.find("under Whisk"), std::string::npos) << faults;
    for (const char* clear : {"\"Plate\"", "\"Cup\"", "\"Jar\""})
        EXPECT_EQ(faults.find(clear), std::string::npos) << clear << "\n" << faults;
}

TEST(SceneRegistry, ListsScenesByKindAndRefusesASecondSceneOfOneName) {
    RegisteredLevels();
    EXPECT_EQ(SceneRegistry::KindOf("Boot"), SceneKind::Boot);
    EXPECT_EQ(SceneRegistry::KindOf(eng::test::kTestLevel), SceneKind::TestFixture);
    const auto fixtures = SceneRegistry::Names(SceneKind::TestFixture);
    EXPECT_NE(std::find(fixtures.begin(), fixtures.end(), eng::test::kTestLevel), fixtures.end());
    const auto levels = SceneRegistry::LevelNames();
    EXPECT_EQ(std::find(levels.begin(), levels.end(), "Boot"), levels.end()) << "the boot scene is not a level";

    eng::test::ConsoleCapture console;
    bool replacementBuilt = false;
    EXPECT_FALSE(SceneRegistry::Register(eng::test::kTestLevel, SceneKind::Numbered,
                                         [&](eng::Scene&) { replacementBuilt = true; }));
    EXPECT_TRUE(eng::Log::Contains("Scene \"Level901\" is registered already (test fixture); the numbered scene "
                                   "of that name is not registered"));
    EXPECT_EQ(SceneRegistry::KindOf(eng::test::kTestLevel), SceneKind::TestFixture);

    // The first builder is the one that loads.
    eng::test::TestRuntime rt;
    ASSERT_TRUE(rt.LoadScene(eng::test::kTestLevel));
    EXPECT_FALSE(replacementBuilt);
    EXPECT_NE(rt.Find("Task1"), nullptr);
}

}  // namespace
