// The held scratch tool played as a player would: the tool pressed, dragged
// over its card and released, the clock run; the hooks seen through a small
// test tool that counts them.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/GameConfig.h"
#include "game/core/ItemGame.h"
#include "game/core/SceneRegistry.h"
#include "game/core/TouchSpriteRenderer.h"
#include "game/kit/LevelKit.h"
#include "game/kit/ScratchSurface.h"
#include "game/toolkit/HeldScratchTool.h"
#include "support/LevelFixture.h"

using RubsheetAsset::Rubsheet;
using eng::Vector2;

namespace {

// Drives one tool over one scratch card and checks when the card may be scratched, how progress is
// kept and what a release decides. Start stores the settings in two globals and loads the level;
// BuildHeldScene reads them while it builds, so they have to be set first. PressAndRub and Release
// split a gesture in two so that the held state can be looked at in between. Level961_Tool counts
// the hook calls, and Level961_Clicks counts the tool's ClickEvent.
constexpr const char* kScene = "Level961";
constexpr Vector2 kToolAt{0, -6};

// Counts the hooks; its press gate follows `allow`.
class Level961_Tool : public HeldScratchTool {
public:
    using HeldScratchTool::HeldScratchTool;
    int effectsOn = 0, effectsOff = 0, finishes = 0;
    bool allow = true;

protected:
    // The base gate still has its say, so allow can refuse a press but never force one.
    bool MayPress() const override { return allow && HeldScratchTool::MayPress(); }
    void Effect(bool on) override { ++(on ? effectsOn : effectsOff); }
    // Counts first and then lets the base finish the tool, so that the checks on its touch and
    // place see the real outcome.
    void Finish() override {
        ++finishes;
        HeldScratchTool::Finish();
    }
};

class Level961_Clicks : public eng::Component {
public:
    int clicks = 0;
    void Click() { ++clicks; }
};

// What the next scene's tool is made with.
HeldScratchTool::Choices nextChoices;
// The registered builder takes no settings, so the two globals carry them from Start to
// BuildHeldScene.
bool nextLocked = false;

// An 8 x 6 card at the origin (a 2-unit brush) and below it the tool, its
// ClickEvent counted; with a lock, the bridge "Lid" must be off first.
void BuildHeldScene(eng::Scene&) {
    using namespace kit;
    eng::Camera* cam = GameCamera();
    Face();
    LevelControl* level = LevelRoot({.TimePlay = 600, .IsReduceLive = false}, cam);
    Task<ItemGame>(level, Make("Idle", level).At(-6, 8).Look({.size = {0.5f, 0.5f}}).Box());
    Scratch card = ScratchSurface(level->transform(), cam,
                                  {.name = "Card", .size = {8, 6}, .color = eng::Color::FromBytes(120, 90, 60),
                                   .brushWorld = 2});
    auto tool = Make("Tool", level).At(kToolAt).Look({.size = {1, 1}, .order = 5}).Box();
    tool.Add<TouchSpriteRenderer>();
    auto* held = tool.Add<Level961_Tool>(nextChoices);
    Works(held, card, "nail_file");
    auto* clicks = Make("Clicks", level).Add<Level961_Clicks>();
    held->ClickEvent.AddCall(*clicks, &Level961_Clicks::Click);
    // The tool's requirement is the lid's touch: it is met once that touch is switched off.
    if (nextLocked) {
        auto lid = Make("Lid", level).At(-5, -6).Look({.size = {1, 1}}).Box();
        held->touchRequirment.emplace_back(lid.Add<TouchSpriteRenderer>());
    }
}

class HeldScratchPlay : public eng::test::LevelFixture {
protected:
    HeldScratchPlay() {
        // The static makes the registration run once per process, although the fixture is built
        // again for each test.
        static const bool registered = SceneRegistry::Register(kScene, SceneKind::TestFixture, BuildHeldScene);
        (void)registered;
        nextChoices = {};
        nextLocked = false;
    }

    // The settings go in before StartLevel, which runs the builder. The tool and card pointers
    // lead into the new scene and own nothing.
    void Start(const HeldScratchTool::Choices& c, bool locked = false) {
        nextChoices = c;
        nextLocked = locked;
        StartLevel(kScene);
        tool = rt.Find("Tool")->GetComponent<Level961_Tool>();
        ASSERT_NE(tool, nullptr);
        card = tool->rubsheet.get();
        ASSERT_NE(card, nullptr);
    }
    // Presses the tool, rubs it over the card's middle band `rows` times
    // and holds it there; the release is left to the test.
    void PressAndRub(int rows) {
        input.Press(kToolAt);
        input.MoveTo({-3, 0});
        // Each row crosses 7 units in ten steps of 0.7, the first at y -1.5 and each later one a
        // unit higher. With a 2-unit brush on a card 6 high, one row wipes about a third. Two
        // rows, at -1.5 and -0.5, overlap and wipe about half, from y -2.5 to 0.5.
        for (int i = 0; i < rows; ++i) {
            const float y = -1.5f + static_cast<float>(i);
            input.MoveTo({-3.5f, y});
            for (int step = 1; step <= 10; ++step) input.MoveTo({-3.5f + 0.7f * static_cast<float>(step), y});
        }
        PlayInput();
    }
    void Release() {
        input.Release();
        PlayInput();
    }
    int Clicks() { return rt.Find("Clicks")->GetComponent<Level961_Clicks>()->clicks; }

    Level961_Tool* tool = nullptr;
    Rubsheet* card = nullptr;
};

TEST_F(HeldScratchPlay, TheCardScratchesOnlyWhileTheToolIsHeldAndItsRequirementIsMet) {
    Start(HeldScratchTool::Choices::Scrubbing(0.99f, 0), true);
    EXPECT_FALSE(card->IsAction) << "closed on the tool's first frame, though made open";

    PressAndRub(1);
    EXPECT_FALSE(tool->Held()) << "the lid is still on";
    EXPECT_FALSE(card->IsAction);
    EXPECT_EQ(tool->effectsOn, 0);
    EXPECT_EQ(tool->progress, 0.0f) << "nothing scratched";
    EXPECT_GT(tool->transform()->position().y, -2.0f) << "it follows the finger all the same";
    Release();
    EXPECT_EQ(tool->effectsOff, 0) << "a refused press has no release either";
    rt.StepSeconds(0.3f);
    EXPECT_NEAR(tool->transform()->localPosition().y, kToolAt.y, 1e-4f) << "and goes back home";

    rt.Find("Lid")->GetComponent<TouchSpriteRenderer>()->ActiveFalse();
    PressAndRub(1);
    EXPECT_TRUE(tool->Held());
    EXPECT_TRUE(card->IsAction);
    EXPECT_EQ(tool->effectsOn, 1);
    EXPECT_GT(tool->progress, 0.0f);
    Release();
    EXPECT_FALSE(card->IsAction);
    EXPECT_EQ(tool->effectsOff, 1);

    tool->allow = false;  // the level's own gate
    PressAndRub(1);
    EXPECT_FALSE(card->IsAction);
    EXPECT_EQ(tool->effectsOn, 1);
    Release();
}

TEST_F(HeldScratchPlay, ProgressKeepsItsStartValueUntilTheMeterReportsThenTheLastReport) {
    Start(HeldScratchTool::Choices::Painting(0.05f, 0));
    auto* meter = tool->eraseProgress.get();
    EXPECT_EQ(tool->progress, 1.0f) << "a painting tool starts at 1";
    // The reports are sent by hand, so the values are known: the last one, 0.7, replaces the first
    // with no averaging.
    meter->OnProgress.Invoke(0.4f);
    meter->OnProgress.Invoke(0.7f);
    EXPECT_EQ(tool->progress, 0.7f);
    Release();  // a release with no press in between changes nothing
    EXPECT_EQ(tool->progress, 0.7f);
    EXPECT_EQ(tool->finishes, 0);
}

// One way of preparing the card and the state it must leave. Mode and filling are separate
// choices: the third case erases, yet starts from a full mask as painting does.
struct ArmCase {
    const char* name;
    HeldScratchTool::Choices choices;
    Rubsheet::ScratchMode mode;
    double coverage;  // of the mask once armed
    float progress;   // reported by the meter once armed
};
// GoogleTest finds this through the argument's namespace and prints the case name instead of raw
// bytes, so it has to stay in the namespace of its type.
void PrintTo(const ArmCase& c, std::ostream* os) { *os << c.name; }

class HeldScratchArm : public HeldScratchPlay, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(HeldScratchArm, TheSurfaceIsPreparedAfterTheDelayAndMeasuredAfresh) {
    const ArmCase& c = GetParam();
    Start(c.choices);
    // A first rub (about 0.25 s) before the delay is over: the card is still
    // as its maker left it.
    PressAndRub(1);
    Release();
    const float rubbed = tool->progress;
    EXPECT_GT(rubbed, 0.0f);
    EXPECT_EQ(card->Mode(), Rubsheet::ScratchMode::Erase);

    // With a delay of 1 s, the rub's 0.25 s and this 0.5 s make about 0.75 s, still too early; the
    // next 0.6 s bring it to about 1.35 s, past the delay.
    rt.StepSeconds(c.choices.armDelay - 0.5f);
    EXPECT_EQ(tool->progress, rubbed) << "not prepared before its delay";
    rt.StepSeconds(0.6f);
    EXPECT_EQ(card->Mode(), c.mode);
    EXPECT_EQ(card->RenderTexture->Coverage(), c.coverage);
    EXPECT_EQ(tool->progress, c.progress) << "the meter measured the prepared card";
    EXPECT_FALSE(tool->eraseProgress->isCompleted) << "its completion re-armed";
}

INSTANTIATE_TEST_SUITE_P(
    Delays, HeldScratchArm,
    ::testing::Values(
        ArmCase{"ScrubbingClearedAfterOneSecond", HeldScratchTool::Choices::Scrubbing(0.95f, 1.0f),
                Rubsheet::ScratchMode::Erase, 0.0, 0.0f},
        ArmCase{"PaintingFilledAfterOnePointOne", HeldScratchTool::Choices::Painting(0.05f, 1.1f),
                Rubsheet::ScratchMode::Restore, 1.0, 1.0f},
        ArmCase{"ErasingFilledAfterOnePointTwo",
                {.threshold = 0.95f, .armDelay = 1.2f, .armFilled = true}, Rubsheet::ScratchMode::Erase, 1.0, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// A setting, and whether half a card rubbed is enough for it. Scrubbing climbs from 0, so about
// 0.5 passes 0.2 but not 0.8; painting falls from 1, so about 0.5 passes 0.8 but not 0.2.
struct ThresholdCase {
    const char* name;
    HeldScratchTool::Choices choices;
    bool finishes;
};
void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }

class HeldScratchRelease : public HeldScratchPlay, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(HeldScratchRelease, TheThresholdIsTestedOnReleaseInTheToolsDirection) {
    const ThresholdCase& c = GetParam();
    Start(c.choices);
    // Waits out the preparation, which would otherwise wipe or refill the card after the rub.
    rt.StepSeconds(c.choices.armDelay + 0.1f);
    PressAndRub(2);  // half the card
    EXPECT_EQ(tool->finishes, 0) << "nothing is decided while held";
    const float reached = tool->progress;
    // Keeps the result clear of both marks, 0.2 and 0.8, so each case has one right answer.
    EXPECT_GT(reached, 0.2f);
    EXPECT_LT(reached, 0.8f);
    Release();
    // Long enough for a return, so a finished tool that still went home would fail the distance
    // check.
    rt.StepSeconds(0.3f);
    const eng::Vector3 at = tool->transform()->localPosition();
    if (c.finishes) {
        EXPECT_EQ(tool->finishes, 1);
        EXPECT_EQ(Clicks(), 1);
        EXPECT_FALSE(tool->touch->enabled()) << "a finished tool takes no more touches";
        EXPECT_GT(Vector2::Distance({at.x, at.y}, kToolAt), 1.0f) << "left where it was released";
    } else {
        EXPECT_EQ(tool->finishes, 0);
        EXPECT_EQ(Clicks(), 0);
        EXPECT_TRUE(tool->touch->enabled());
        EXPECT_NEAR(at.x, kToolAt.x, 1e-4f) << "back at its first-frame place";
        EXPECT_NEAR(at.y, kToolAt.y, 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Directions, HeldScratchRelease,
    ::testing::Values(ThresholdCase{"ScrubbedPastItsMark", HeldScratchTool::Choices::Scrubbing(0.2f, 1.0f), true},
                      ThresholdCase{"ScrubbedShortOfItsMark", HeldScratchTool::Choices::Scrubbing(0.8f, 1.0f), false},
                      ThresholdCase{"PaintedPastItsMark", HeldScratchTool::Choices::Painting(0.8f, 1.0f), true},
                      ThresholdCase{"PaintedShortOfItsMark", HeldScratchTool::Choices::Painting(0.2f, 1.0f), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeldScratchPlay, AMissGoesToTheRestPointWhenOneIsSet) {
    // One row cannot reach 0.99, so the release is a miss, and the rest point (3, -5) takes the
    // place of the start (0, -6).
    Start({.threshold = 0.99f, .rest = eng::Vector3{3, -5, 0}});
    PressAndRub(1);
    Release();
    rt.StepSeconds(0.3f);
    const eng::Vector3 at = tool->transform()->localPosition();
    EXPECT_NEAR(at.x, 3, 1e-4f);
    EXPECT_NEAR(at.y, -5, 1e-4f);
}

TEST_F(HeldScratchPlay, TheToolsLoopIsHeardOnlyWhileItIsHeld) {
    // Set before the level starts, so that the silence checked below cannot come from sound being
    // switched off.
    GameConfig::Data.VolumeSound = true;
    Start({.threshold = 0.99f});
    eng::AudioSource* loop = tool->source.get();
    ASSERT_NE(loop, nullptr);
    rt.StepSeconds(0.5f);
    EXPECT_FALSE(loop->isPlaying()) << "silent until the tool is held";
    PressAndRub(1);
    EXPECT_TRUE(loop->isPlaying());
    Release();
    EXPECT_FALSE(loop->isPlaying());
}

TEST_F(HeldScratchPlay, ADestroyedToolStopsListeningToItsMeter) {
    Start({});
    // Fetched while the tool still exists, because the meter outlasts it and is read once the tool
    // is gone.
    auto* meter = tool->eraseProgress.get();
    ASSERT_EQ(meter->OnProgress.ListenerCount(), 1u);
    eng::Destroy(tool->gameObject());
    rt.StepFrame();
    EXPECT_EQ(meter->OnProgress.ListenerCount(), 0u);
}

}  // namespace
