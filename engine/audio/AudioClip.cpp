#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

AudioClip::AudioClip(std::string name, float length, std::string filePath)
    : name_(std::move(name)), length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      filePath_(std::move(filePath)) {}

std::vector<int16_t> AudioClip::GeneratePlaceholder(int sampleRate) const {
    sampleRate = std::clamp(sampleRate, 8000, 192000);
    const auto count = static_cast<std::size_t>(std::llround(static_cast<double>(length_) * sampleRate));
    std::vector<int16_t> samples(count);
    // A pitch between 220 and 880 Hz picked from the name, so different
    // clips are told apart by ear.
    uint32_t h = 2166136261u;
    for (unsigned char c : name_) h = (h ^ c) * 16777619u;
    const double freq = 220.0 * std::pow(2.0, static_cast<double>(h % 25) / 12.0);
    const double fade = std::min(0.01 * sampleRate, static_cast<double>(count) / 2);
    constexpr double kTwoPi = 6.283185307179586;
    for (std::size_t i = 0; i < count; ++i) {
        double env = 1;
        const auto fi = static_cast<double>(i), fr = static_cast<double>(count - 1 - i);
        if (fade > 0) env = std::min({1.0, fi / fade, fr / fade});
        samples[i] = static_cast<int16_t>(std::lround(0.25 * 32767 * env * std::sin(kTwoPi * freq * fi / sampleRate)));
    }
    return samples;
}

}  // namespace eng
