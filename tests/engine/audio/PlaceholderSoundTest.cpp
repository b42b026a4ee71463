// Placeholder sounds: the shape a clip's name asks for, what each shape
// sounds like (measured, not compared with stored samples), and that every
// clip of the shipped table gets a sound of its length that loops cleanly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioClips.h"
#include "engine/audio/PlaceholderSound.h"
#include "engine/core/Log.h"

using namespace eng;
using Shape = PlaceholderShape;

namespace {

constexpr int kRate = 22050;

TEST(PlaceholderSound, TheWordsOfTheNameChooseTheShape) {
    const struct {
        const char* name;
        Shape shape;
    } cases[] = {
        {"pick_object", Shape::Rise},      {"clipPickUp", Shape::Rise},       {"put_object", Shape::Fall},
        {"DropItem", Shape::Fall},         {"button_click", Shape::Click},    {"nail_clipper", Shape::Click},
        {"level_win", Shape::Arpeggio},    {"finish_sparkle", Shape::Arpeggio}, {"level_lose", Shape::Lose},
        {"error-buzz", Shape::Buzz},       {"clipWater", Shape::Noise},       {"knife_slice", Shape::Noise},
        {"music_main", Shape::Loop},       {"MusicWin", Shape::Loop},         {"soft_chime", Shape::Tone},
        {"", Shape::Tone},                 {"window", Shape::Tone},           {"putty", Shape::Tone},
    };
    for (const auto& c : cases) EXPECT_EQ(PlaceholderShapeFor(c.name), c.shape) << c.name;
}

// Sign changes per second over [from, to) of the sound, in seconds: a
// measure of pitch for tones.
double Crossings(const std::vector<int16_t>& s, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate), b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
    int n = 0;
    for (std::size_t i = a + 1; i < b; ++i) n += (s[i - 1] < 0) != (s[i] < 0);
    return n / (to - from);
}

double Rms(const std::vector<int16_t>& s, double from, double to) {
    const auto a = static_cast<std::size_t>(from * kRate), b = std::min(s.size(), static_cast<std::size_t>(to * kRate));
    double sum = 0;
    for (std::size_t i = a; i < b; ++i) sum += static_cast<double>(s[i]) * s[i];
    return b > a ? std::sqrt(sum / static_cast<double>(b - a)) : 0;
}

TEST(PlaceholderSound, PicksAndWinsRiseDropsAndLosesFall) {
    const struct {
        const char* name;
        float length;
        bool rises;
    } cases[] = {
        {"pick_object", 0.25f, true},
        {"put_object", 0.3f, false},
        {"level_win", 2.0f, true},
        {"level_lose", 1.5f, false},
    };
    for (const auto& c : cases) {
        const auto s = MakePlaceholderSound(c.name, c.length, kRate);
        // The first and the last fifth, away from the fades.
        const double early = Crossings(s, 0.02, c.length * 0.2), late = Crossings(s, c.length * 0.8, c.length - 0.02);
        if (c.rises)
            EXPECT_GT(late, early * 1.3) << c.name;
        else
            EXPECT_LT(late, early / 1.3) << c.name;
    }
}

TEST(PlaceholderSound, AClickIsOverQuicklyAndAnErrorBuzzes) {
    const auto click = MakePlaceholderSound("button_click", 0.15f, kRate);
    EXPECT_GT(Rms(click, 0, 0.02), 2000);
    EXPECT_EQ(Rms(click, 0.05, 0.15), 0);

    // A square wave sits near its peak; a sine of the same peak mostly does not.
    auto nearPeak = [](const std::vector<int16_t>& s) {
        int peak = 0;
        for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
        std::size_t n = 0;
        for (int16_t v : s) n += std::abs(static_cast<int>(v)) >= peak * 9 / 10;
        return static_cast<double>(n) / static_cast<double>(s.size());
    };
    EXPECT_GT(nearPeak(MakePlaceholderSound("error_buzz", 0.5f, kRate)), 0.8);
    EXPECT_LT(nearPeak(MakePlaceholderSound("soft_chime", 0.5f, kRate)), 0.4);
}

TEST(PlaceholderSound, TheSameNameAndLengthGiveTheSameSound) {
    EXPECT_EQ(MakePlaceholderSound("clipWater", 0.7f, kRate), MakePlaceholderSound("clipWater", 0.7f, kRate));
    EXPECT_NE(MakePlaceholderSound("clipWater", 0.7f, kRate), MakePlaceholderSound("clipSoap", 0.7f, kRate));
    EXPECT_TRUE(MakePlaceholderSound("x", 0, kRate).empty());
    EXPECT_TRUE(MakePlaceholderSound("x", NAN, kRate).empty());
    EXPECT_TRUE(MakePlaceholderSound("x", -1, kRate).empty());
}

class ShippedTable : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEcho(false);
        ASSERT_TRUE(AudioClips::LoadDefault());
        Log::SetEcho(true);
        ASSERT_FALSE(AudioClips::Names().empty());
    }
};

TEST_F(ShippedTable, EveryClipHasASoundOfItsLengthThatLoopsWithoutAClick) {
    for (const std::string& name : AudioClips::Names()) {
        const AudioClipPtr clip = AudioClips::Get(name);
        const auto s = clip->GeneratePlaceholder(kRate);
        ASSERT_EQ(s.size(), static_cast<std::size_t>(std::llround(static_cast<double>(clip->length()) * kRate))) << name;
        ASSERT_GE(s.size(), 2u) << name;
        // Played again and again, the last sample runs into the first: the
        // step between them is no bigger than one inside the sound.
        int steepest = 0;
        for (std::size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        EXPECT_LE(std::abs(s.back() - s.front()), std::max(steepest / 4, 1)) << name;
        EXPECT_GT(Rms(s, 0, clip->length()), 300) << name;
    }
}

TEST_F(ShippedTable, EveryClipSoundsDifferent) {
    std::map<std::vector<int16_t>, std::string> seen;
    for (const std::string& name : AudioClips::Names()) {
        auto s = AudioClips::Get(name)->GeneratePlaceholder(8000);
        s.resize(800);  // the first tenth of a second tells them apart
        const auto [it, fresh] = seen.emplace(s, name);
        EXPECT_TRUE(fresh) << name << " sounds like " << it->second;
    }
}

TEST_F(ShippedTable, MusicKeepsPlayingToTheEndOfItsLoop) {
    for (const std::string& name : AudioClips::Names()) {
        if (PlaceholderShapeFor(name) != Shape::Loop) continue;
        const AudioClipPtr clip = AudioClips::Get(name);
        const auto s = clip->GeneratePlaceholder(kRate);
        for (double t = 0; t + 1 <= clip->length(); t += 1) EXPECT_GT(Rms(s, t, t + 1), 500) << name << " at " << t << " s";
    }
}

}  // namespace
