#pragma once
// Handles to running tweens. A handle is a small value: copying it copies no
// tween, and every call on it is safe after the tween has ended (it then does
// nothing and IsActive() is false), also when the tween's pooled slot has
// been reused by a newer tween.
#include <cstdint>

#include "engine/tween/Ease.h"
#include "engine/tween/SmallFn.h"

namespace eng {

class AnimationCurve;
class Object;

enum class LoopType : uint8_t {
    Restart,  // every loop runs from the start value to the end value
    Yoyo,     // odd loops run back from the end value to the start value
};

// Callbacks keep captures of up to this many bytes inline (no allocation).
inline constexpr std::size_t kTweenCallbackCapacity = 48;
using TweenCallback = SmallFn<void(), kTweenCallbackCapacity>;

class TweenHandle {
public:
    TweenHandle() = default;

    // Alive: not killed and not finished.
    bool IsActive() const;
    // Active and not paused.
    bool IsPlaying() const;
    // Has started (its delay is over and it has written its first value).
    bool IsStarted() const;

    // Options. Each returns the handle so calls chain:
    //   Tween::MoveTo(t, v, 0.5f).SetEase(Ease::OutBack).OnComplete([this] { Done(); });
    // Options that shape the timeline (delay, loops) only take effect before
    // the tween starts, and before it is added to a sequence.
    TweenHandle SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    // A keyframed curve sampled over t in [0, 1]; the curve is copied.
    TweenHandle SetEase(const AnimationCurve& curve) const;
    TweenHandle SetDelay(float seconds) const;
    // loops: the number of runs; -1 (any negative) loops without end.
    TweenHandle SetLoops(int loops, LoopType type = LoopType::Restart) const;
    // true: advances by unscaled (real) time, ignoring the time scale.
    TweenHandle SetUpdate(bool ignoreTimeScale) const;
    // The end value given at creation is an offset from the value at start.
    TweenHandle SetRelative(bool relative = true) const;
    // Any address identifying what the tween animates, for KillTarget.
    TweenHandle SetTarget(const void* target) const;
    // Ends the tween silently once the game object (or component) is
    // destroyed, from the moment Destroy is called. Deactivation does not.
    TweenHandle SetLink(const Object& object) const;
    TweenHandle OnStart(TweenCallback fn) const;
    TweenHandle OnUpdate(TweenCallback fn) const;
    TweenHandle OnComplete(TweenCallback fn) const;

    // Kill ends the tween where it is, running no callback. Kill(true)
    // completes it first (see Complete).
    void Kill(bool complete = false) const;
    // Jumps to the end value (through every remaining step of a sequence,
    // firing their callbacks) and runs the completion callback once. Does
    // nothing to a tween that loops without end, or to a step inside a
    // sequence (complete the sequence instead).
    void Complete() const;
    void Pause() const;
    void Play() const;

    // Length of one loop, without delay; and of all loops (negative: endless).
    float Duration() const;
    float FullDuration() const;
    // Seconds since the tween started, after its delay (0 before).
    float Elapsed() const;
    const void* Target() const;

    explicit operator bool() const { return IsActive(); }
    bool operator==(const TweenHandle& o) const { return index_ == o.index_ && generation_ == o.generation_; }

    // For the pool: handles are built from a slot and its generation.
    TweenHandle(uint32_t index, uint32_t generation) : index_(index), generation_(generation) {}
    uint32_t index() const { return index_; }
    uint32_t generation() const { return generation_; }

private:
    uint32_t index_ = 0;
    uint32_t generation_ = 0;  // 0 never names a tween
};

// A timeline of tweens and callbacks played as one tween. Build it in the
// frame it is created; once it has been updated it is locked.
//   auto seq = Sequence::Create();
//   seq.Append(Tween::ScaleTo(t, 1.1f, 0.1f)).Join(Tween::RotateTo(t, {0, 0, 10}, 0.1f))
//      .AppendInterval(0.4f).AppendCallback([this] { Next(); });
// A sequence runs on Linear time unless SetEase says otherwise.
class Sequence : public TweenHandle {
public:
    Sequence() = default;
    static Sequence Create();

    // After everything added so far.
    Sequence& Append(TweenHandle tween);
    // At the same start as the previous Append, Join or Insert.
    Sequence& Join(TweenHandle tween);
    // At `time` seconds into the sequence.
    Sequence& Insert(float time, TweenHandle tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(TweenCallback fn);
    Sequence& InsertCallback(float time, TweenCallback fn);

private:
    explicit Sequence(TweenHandle h) : TweenHandle(h) {}
};

}  // namespace eng
