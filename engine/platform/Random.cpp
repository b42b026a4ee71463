/*
 * Runs two xoshiro256** generators, the engine's and the shared one, each created from a fixed
 * seed on first use. Integer and floating-point ranges are all derived from NextUInt32, so each
 * call advances the generator's sequence. A reset hook puts both generators back to their fixed
 * seeds and drops the scene seed. While a scene seed is set, SceneStarting restarts both
 * generators from it.
 */
#include "engine/platform/Random.h"
#include "engine/platform/SceneSeed.h"

#include <algorithm>
#include <random>

#include "engine/core/FrameHooks.h"

namespace eng {
namespace {

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// k must be 1 to 63, since a shift by 64 is undefined.
uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t SystemSeed() {
    std::random_device device;
    return (static_cast<uint64_t>(device()) << 32) ^ device();
}

// A uniform value in [0, range) without the bias of a plain modulo.
uint32_t Bounded(RandomSource& r, uint32_t range) {
    // The upper half of the 64-bit product is the result: draw 0xC0000000 with range 6 gives 4.5 *
    // 2^32, hence 4.
    uint64_t m = static_cast<uint64_t>(r.NextUInt32()) * range;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < range) {
        // This is 2^32 modulo range, the number of surplus draws to reject; for range 6 it is 4,
        // so low values 0 to 3 are drawn again. It is always below range, so the test above spares
        // most draws the division.
        uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (low < threshold) {
            m = static_cast<uint64_t>(r.NextUInt32()) * range;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<uint32_t>(m >> 32);
}

constexpr uint64_t kEngineSeed = 0x5eed0001;
constexpr uint64_t kSharedSeed = 0x5eed0002;

// Mixed into a scene seed for the shared generator, so that the two do not
// give one sequence.
constexpr uint64_t kSharedSceneSalt = 0x5ca1ab1e0ddba11ULL;

RandomSource& Engine();
RandomSource& SharedSource();

std::optional<uint64_t>& SceneSeedSlot() {
    static std::optional<uint64_t> seed;
    return seed;
}

// A new runtime draws what the first one drew.
void RegisterRestart() {
    // The static makes registration happen once, whichever accessor runs first.
    static const int hook = FrameHooks::Add(FramePhase::Reset, [](float) {
        Engine().Seed(kEngineSeed);
        SharedSource().Seed(kSharedSeed);
        SceneSeedSlot().reset();
    });
    (void)hook;
}

RandomSource& Engine() {
    static RandomSource engine(kEngineSeed);
    RegisterRestart();
    return engine;
}

RandomSource& SharedSource() {
    static RandomSource shared(kSharedSeed);
    RegisterRestart();
    return shared;
}

}  // namespace

RandomSource::RandomSource() { Seed(SystemSeed()); }

void RandomSource::Seed(uint64_t seed) {
    // SplitMix advances the local seed, so the four words differ from each other. The state can
    // therefore never be all zero, where xoshiro would return zero forever.
    for (auto& word : s_) word = SplitMix(seed);
}

uint32_t RandomSource::NextUInt32() {
    // xoshiro256**
    const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return static_cast<uint32_t>(result >> 32);
}

// An empty range returns without drawing, so it does not shift later results.
int RandomSource::Next(int maxExclusive) { return maxExclusive <= 0 ? 0 : static_cast<int>(Bounded(*this, maxExclusive)); }

int RandomSource::Next(int minInclusive, int maxExclusive) {
    if (minInclusive >= maxExclusive) return minInclusive;
    // Subtracted in 64 bits because the distance from the lowest to the highest int does not fit
    // in an int.
    const int64_t range = static_cast<int64_t>(maxExclusive) - minInclusive;  // at most 2^32 - 1
    return static_cast<int>(minInclusive + static_cast<int64_t>(Bounded(*this, static_cast<uint32_t>(range))));
}

double RandomSource::NextDouble() {
    // Two statements fix which draw is the high half; within one expression the order would be up
    // to the compiler.
    const uint64_t high = NextUInt32();
    const uint64_t low = NextUInt32();
    // Keeps 53 bits, what a double holds exactly, so the largest result is 1 - 2^-53 and never 1.
    return static_cast<double>(((high << 32) | low) >> 11) * 0x1.0p-53;
}

float RandomSource::Range(float min, float max) {
    // 24 random bits spread over [0, 1] so that both ends can come up.
    constexpr uint32_t kTop = (1u << 24) - 1;
    const uint32_t u = NextUInt32() >> 8;
    if (u == kTop) return max;
    if (u == 0) return min;
    const double t = static_cast<double>(u) / kTop;
    const double v = min + (static_cast<double>(max) - min) * t;
    // Rounding to float could step past an end. The bounds are sorted because min may be greater
    // than max, and clamp requires them in order.
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

void Random::Seed(uint64_t seed) { Engine().Seed(seed); }
void Random::SeedFromSystem() {
    Engine().Seed(SystemSeed());
    SharedSource().Seed(SystemSeed());
}
float Random::Range(float min, float max) { return Engine().Range(min, max); }
int Random::Range(int min, int max) { return Engine().Next(min, max); }
float Random::Value() { return Engine().Range(0, 1); }

RandomSource& Random::Shared() { return SharedSource(); }

void SceneSeed::Set(std::optional<uint64_t> seed) {
    // Registered here as well, so that a seed set before any draw is still dropped on reset.
    RegisterRestart();
    SceneSeedSlot() = seed;
}

std::optional<uint64_t> SceneSeed::Get() { return SceneSeedSlot(); }

void SceneSeed::SceneStarting() {
    const std::optional<uint64_t> seed = SceneSeedSlot();
    if (!seed) return;
    Engine().Seed(*seed);
    SharedSource().Seed(*seed ^ kSharedSceneSalt);
}

}  // namespace eng
