#pragma once
// Seeded random numbers. RandomSource is one generator (the game keeps its
// shared integer generator as one); Random is the engine's own generator.
// Both give the same sequence for the same seed on every platform. Every
// runtime starts the engine's generator and the shared one from the same
// fixed seeds, so a test or a headless play-through repeats itself; the
// desktop program reseeds them from the system.
#include <cstdint>

namespace eng {

class RandomSource {
public:
    RandomSource();  // seeded from the system's entropy
    explicit RandomSource(uint64_t seed) { Seed(seed); }
    void Seed(uint64_t seed);

    uint32_t NextUInt32();
    // [0, maxExclusive); 0 when maxExclusive <= 0.
    int Next(int maxExclusive);
    // [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Next(int minInclusive, int maxExclusive);
    // [0, 1)
    double NextDouble();
    // [min, max], both ends possible.
    float Range(float min, float max);

private:
    uint64_t s_[4] = {};
};

class Random {
public:
    static void Seed(uint64_t seed);
    // Seeds the engine's generator and the shared one from the system.
    static void SeedFromSystem();
    // [min, max], both ends possible.
    static float Range(float min, float max);
    // [min, max), the upper bound never returned; min when the range is empty.
    static int Range(int min, int max);
    // [0, 1], both ends possible.
    static float Value();

    // The game's shared integer generator.
    static RandomSource& Shared();
};

}  // namespace eng
