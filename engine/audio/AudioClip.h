#pragma once
// A sound by name, with its length in seconds. Clips come from the clip
// table (assets/audio/clips.json, see AudioClips) or are made in code. A
// clip whose sound file is missing still has its length, so timings driven
// by clip lengths hold, and plays a placeholder sound made from its name
// (see PlaceholderSound).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    AudioClip(std::string name, float length, std::string filePath = {});

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    // The sound file under assets/audio/, or empty when there is none.
    const std::string& filePath() const { return filePath_; }
    bool isPlaceholder() const { return filePath_.empty(); }

    // The placeholder sound of this clip, exactly length() long, mono
    // 16-bit at `sampleRate`.
    std::vector<int16_t> GeneratePlaceholder(int sampleRate = 22050) const;

private:
    std::string name_;
    float length_;
    std::string filePath_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace eng
