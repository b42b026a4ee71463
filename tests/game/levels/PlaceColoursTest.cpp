// Places that each take one particular item read apart: the colour a place
// shows on the ground it lies on is one a player tells from its neighbours'
// and from that ground (a colour difference of 20 or more in CIE Lab, where
// 2 is about the least an eye notices and grey and grey-blue lie under 10).
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "support/LevelFixture.h"

namespace {

constexpr float kApart = 20;

struct Lab {
    float l, a, b;
};
float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
Lab ToLab(const eng::Color& c) {
    const float r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    const float x = (0.4124f * r + 0.3576f * g + 0.1805f * b) / 0.95047f;
    const float y = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const float z = (0.0193f * r + 0.1192f * g + 0.9505f * b) / 1.08883f;
    auto f = [](float t) { return t > 0.008856f ? std::cbrt(t) : 7.787f * t + 16.0f / 116.0f; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}
float Difference(const eng::Color& p, const eng::Color& q) {
    const Lab a = ToLab(p), b = ToLab(q);
    return std::sqrt((a.l - b.l) * (a.l - b.l) + (a.a - b.a) * (a.a - b.a) + (a.b - b.b) * (a.b - b.b));
}

// The colour a placeholder picture is drawn in, its alpha included.
eng::Color DrawnColour(const eng::GameObject& go) {
    auto* sprite = go.GetComponent<eng::SpriteRenderer>();
    if (!sprite || !sprite->sprite()) return eng::Color();
    return sprite->sprite()->placeholderColor * sprite->color();
}
// That colour laid over an opaque ground.
eng::Color Over(const eng::Color& c, const eng::Color& ground) {
    return {c.r * c.a + ground.r * (1 - c.a), c.g * c.a + ground.g * (1 - c.a), c.b * c.a + ground.b * (1 - c.a), 1};
}

struct Case {
    const char* level;
    const char* ground;
    std::vector<const char*> places;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.level << " on " << c.ground; }

class PlaceColours : public eng::test::LevelFixture, public ::testing::WithParamInterface<Case> {};

TEST_P(PlaceColours, ReadApartFromEachOtherAndFromTheirGround) {
    const Case& c = GetParam();
    StartLevel(c.level);
    ASSERT_NE(rt.Find(c.ground), nullptr) << c.ground;
    const eng::Color ground = DrawnColour(*rt.Find(c.ground));
    std::vector<eng::Color> shown;
    for (const char* name : c.places) {
        ASSERT_NE(rt.Find(name), nullptr) << name;
        shown.push_back(Over(DrawnColour(*rt.Find(name)), ground));
        EXPECT_GE(Difference(shown.back(), ground), kApart) << name << " on " << c.ground;
    }
    for (size_t i = 0; i < shown.size(); ++i)
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_GE(Difference(shown[i], shown[j]), kApart) << c.places[i] << " and " << c.places[j];
}

INSTANTIATE_TEST_SUITE_P(
    Levels, PlaceColours,
    ::testing::Values(Case{"Level106", "Frame", {"PieceSkyPlace", "PieceSunPlace", "PieceHillPlace", "PieceLakePlace"}},
                      Case{"Level126", "Shelf", {"BookRedGap", "BookBlueGap", "BookGreenGap", "BookYellowGap"}},
                      Case{"Level101", "Shelf", {"BallPlace", "BlockPlace", "EggPlace", "BookPlace"}},
                      Case{"Level73", "Board", {"BlueOutline", "PinkOutline", "YellowOutline"}},
                      Case{"Level92", "PlateA", {"TakesCarrotPieces", "TakesRadishPieces", "TakesTomatoPieces"}},
                      Case{"Level92", "PlateB", {"TakesOnionPieces", "TakesRedChilliPieces", "TakesGreenChilliPieces"}}),
    [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.level) + "_" + i.param.ground; });

}  // namespace
