// Placeholder captions: broken between words only, at the largest size from
// 28 px down to 22 px that fits the shape; a caption that fits at no size
// is said on the console when the scene builder makes the shape.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/kit/SceneKit.h"
#include "engine/render/CaptionFit.h"
#include "support/ConsoleCapture.h"
#include "support/TestRuntime.h"

namespace {

using eng::CaptionFit::FitIn;
using eng::CaptionFit::FitOnScreen;

// Every glyph 10 px wide at 20 px: widths easy to reckon.
float Even(std::string_view text, int pixels) { return static_cast<float>(text.size()) * pixels / 2.0f; }

TEST(CaptionFit, BreaksBetweenWordsAtTheLargestSizeThatFitsAndNeverInsideAWord) {
    struct Case {
        const char* caption;
        float width, height;
        int pixels;
        const char* lines;
    };
    const Case cases[] = {
        {"Soap", 200, 100, 28, "Soap"},                          // room to spare: the largest size
        {"Tooth brush", 80, 100, 28, "Tooth\nbrush"},            // 5 letters of 14 px a line, two lines
        {"Tooth brush", 160, 30, 25, "Tooth brush"},             // one line, as high as 30 px lets it be
        {"Snip off the legs", 150, 100, 28, "Snip off\nthe legs"},  // two lines at the largest size
        {"Sunglasses", 120, 100, 24, "Sunglasses"},              // one long word: smaller until it fits
        {"Switch ON", 60, 100, 20, "Switch\nON"},                // the longest word sets the size
        {"Bottle", 40, 100, 0, ""},                              // 6 letters of 8 px at least: no fit
        {"Two\nlines", 200, 100, 28, "Two\nlines"},              // a break of its own stays
    };
    for (const Case& c : cases) {
        const auto fit = FitIn(c.caption, c.width, c.height, 28, 16, Even);
        EXPECT_EQ(fit.pixels, c.pixels) << c.caption;
        EXPECT_EQ(fit.lines, c.lines) << c.caption;
    }
}

TEST(CaptionFit, TheScreenEstimateKeepsAWordOnOneLineOrSaysItDoesNotFit) {
    // On the phone screen one world unit is 50 px.
    EXPECT_GE(FitOnScreen("Prick every balloon", 5.0f, 0.7f).pixels, eng::CaptionFit::kMinPixels);
    EXPECT_EQ(FitOnScreen("Toothbrush", 0.8f, 1.9f).pixels, 0);
    const auto brush = FitOnScreen("Tooth brush", 1.5f, 1.6f);
    EXPECT_GE(brush.pixels, eng::CaptionFit::kMinPixels);
    EXPECT_EQ(brush.lines, "Tooth\nbrush");
}

TEST(CaptionFit, ANameRunTogetherFromWordsReadsAsItsWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"CottonPad", "Cotton pad"}, {"SockLeft", "Sock left"}, {"MyTV", "My TV"},
        {"TV", "TV"},                {"Level12", "Level12"},    {"Tooth brush", "Tooth brush"},
    };
    for (const auto& [name, caption] : cases) EXPECT_EQ(eng::CaptionFit::Spaced(name), caption) << name;
    // Spaced, it breaks between its words where the run-together name cannot.
    EXPECT_EQ(FitOnScreen("ToyMouse", 1.8f, 1.2f).lines, "Toy\nmouse");
}

TEST(CaptionFit, AWordTooLongForANarrowTallShapeIsTurnedAlongItsHeight) {
    struct Case {
        const char* caption;
        float width, height;
        bool fits, turned;
    };
    const Case cases[] = {
        {"Swab", 0.6f, 2.2f, true, true},         // a thin tool: along its length
        {"Tweezers", 0.6f, 2.8f, true, true},
        {"Soap", 1.4f, 0.8f, true, false},        // fits upright: stays upright
        {"Bottle", 1.6f, 1.8f, true, false},      // upright first, even in a tall shape
        {"Scissors", 1.4f, 0.6f, false, false},   // wide and low: never turned
        {"Starfish", 0.98f, 0.98f, false, false}, // square: turning gives no room
    };
    for (const Case& c : cases) {
        const auto fit = FitOnScreen(c.caption, c.width, c.height);
        EXPECT_EQ(fit.pixels != 0, c.fits) << c.caption;
        EXPECT_EQ(fit.turned, c.turned) << c.caption;
    }
}

TEST(CaptionFit, AShapeTooSmallForItsCaptionIsAConsoleLineWhenTheSceneIsBuilt) {
    eng::test::TestRuntime rt;
    eng::test::ConsoleCapture console;
    rt.BuildScene([](eng::Scene&) {
        using namespace eng::kit;
        Make("Toothbrush").Look({.size = {0.8f, 1.9f}});
        Make("Soap").Look({.size = {1.4f, 0.8f}});
        Make("Handle").Look({.size = {0.9f, 0.25f}, .label = ""});
        Make("Swab").Look({.size = {0.6f, 2.2f}});
    });
    EXPECT_TRUE(eng::Log::Contains("The caption \"Toothbrush\" of Toothbrush does not fit its 0.80 x 1.90 shape at 22 px"));
    EXPECT_FALSE(eng::Log::Contains("of Soap"));
    EXPECT_FALSE(eng::Log::Contains("of Handle"));
    EXPECT_FALSE(eng::Log::Contains("of Swab")) << "turned along its length it fits";
}

}  // namespace
