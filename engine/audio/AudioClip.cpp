/*
 * Builds clips whose length is finite and non-negative, whatever the caller passes, and generates
 * their placeholder samples on request.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/PlaceholderSound.h"

namespace eng {

// NaN and infinity become 0, as does -2.
AudioClip::AudioClip(std::string name, float length, std::string filePath)
    : name_(std::move(name)), length_(std::isfinite(length) ? std::max(0.0f, length) : 0.0f),
      filePath_(std::move(filePath)) {}

std::vector<int16_t> AudioClip::GeneratePlaceholder(int sampleRate) const {
    return MakePlaceholderSound(name_, length_, sampleRate);
}

}  // namespace eng
