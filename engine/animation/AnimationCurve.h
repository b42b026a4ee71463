#pragma once
// A keyframed curve: keys with a time, a value and in/out tangents, joined
// by cubic Hermite segments. Outside its first and last key it holds the end
// values. Tweens use it as a custom ease sampled over t in [0, 1]; scene data
// fills it with the keys the content was authored with.
#include <initializer_list>
#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: slow in, slow out.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    // Adds a key, keeping keys ordered by time; returns its index, or -1
    // when a key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
    void Clear() { keys_.clear(); }

    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    bool empty() const { return keys_.empty(); }

    // Value at `time`. An empty curve gives 0, a single key its value.
    float Evaluate(float time) const;

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace eng
