#pragma once
// The extension point for tween kinds. A kind is a TweenDriver: it reads the
// start value when the tween starts and writes the value for each eased
// progress. The tween library owns timing, eases, loops, delays, sequences,
// callbacks and pooling; a driver only knows its property.
//
// A module that adds kinds for its own types declares them in namespace
// eng::Tween and builds them with Tween::Custom, for example:
//
//   class FadeDriver final : public eng::TweenDriver {
//   public:
//       FadeDriver(SpriteRenderer& r, float to) : r_(r), to_(to) {}
//       bool IsAlive() const override { return static_cast<bool>(r_); }
//       void Start(bool relative) override { from_ = r_->color().a; if (relative) to_ += from_; }
//       void Apply(float t) override { Color c = r_->color(); c.a = eng::TweenLerp(from_, to_, t); r_->SetColor(c); }
//   private:
//       Ref<SpriteRenderer> r_; float from_ = 0, to_;
//   };
//   TweenHandle Tween::FadeTo(SpriteRenderer& r, float a, float d) {
//       return Tween::Custom<FadeDriver>(d, r, a).SetTarget(&r).SetLink(r);
//   }
//
// The target makes KillTarget(&r) find it; the link (or IsAlive) ends it
// silently when the renderer is destroyed.
#include <cstddef>
#include <new>
#include <utility>

#include "engine/tween/TweenHandle.h"

namespace eng {

class TweenDriver {
public:
    virtual ~TweenDriver() = default;
    // False once the animated thing is gone: the tween then ends without
    // writing or calling anything more.
    virtual bool IsAlive() const { return true; }
    // Called once, when the tween starts (after its delay): read the start
    // value. With `relative`, the end value given at creation is an offset
    // from that start value.
    virtual void Start(bool relative) = 0;
    // Write the value at eased progress t: 0 is the start value, 1 the end
    // value, and overshooting eases go beyond both.
    virtual void Apply(float t) = 0;
    // The usual frame of a running tween: IsAlive, then Apply when alive, in
    // one call (a kind whose target is found through a handle can find it
    // once). False, with nothing written, when the animated thing is gone.
    virtual bool ApplyIfAlive(float t) {
        if (!IsAlive()) return false;
        Apply(t);
        return true;
    }
};

// Interpolation that is exact at both ends: t = 0 gives a, t = 1 gives b.
inline float TweenLerp(float a, float b, float t) { return (1 - t) * a + t * b; }

namespace detail {
struct TweenSlot;
// A new pooled tween of the given duration, without a driver yet.
TweenSlot* NewTween(float duration, TweenHandle& out);
// Storage for a driver of this size: inside the slot when it fits.
void* DriverStorage(TweenSlot* slot, std::size_t size, std::size_t align);
void AttachDriver(TweenSlot* slot, TweenDriver* driver);
}  // namespace detail

namespace Tween {

// Starts a tween whose kind is D, built in the tween's own pooled storage
// from `args`. Drivers up to about 160 bytes allocate nothing.
template <class D, class... Args>
TweenHandle Custom(float duration, Args&&... args) {
    static_assert(std::is_base_of_v<TweenDriver, D>, "a tween kind derives from TweenDriver");
    TweenHandle handle;
    detail::TweenSlot* slot = detail::NewTween(duration, handle);
    void* mem = detail::DriverStorage(slot, sizeof(D), alignof(D));
    detail::AttachDriver(slot, ::new (mem) D(std::forward<Args>(args)...));
    return handle;
}

}  // namespace Tween
}  // namespace eng
