/*
 * Turns calls on tween handles, sequences and the library into reads and writes of slots in the
 * one shared TweenPool. Creation goes through NewTween, which takes a slot that the caller then
 * fills with a driver, callback or sequence steps; the pool's Update moves it through time from
 * there. Handle calls resolve to a live slot first, so a stale handle changes nothing and queries
 * return false, zero or null. Settings that a running tween's frame record copies go through
 * Changing, while the rest are written straight to the slot.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/core/FrameHooks.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenPool.h"

namespace eng {

using detail::TweenPool;
using detail::TweenSlot;

namespace {
TweenPool& Pool() { return TweenPool::Get(); }
// The slot of a running tween, for a call that changes what its frame reads:
// a tween running from its frame record goes back to its slot first.
TweenSlot* Changing(const TweenHandle& h) {
    TweenSlot* s = Pool().Resolve(h);
    // Cool saves the record's elapsed time in the slot, so no progress is lost. A later slot frame
    // may promote the tween again, copying the changed settings into a fresh record.
    if (s) Pool().Cool(*s);
    return s;
}
}  // namespace

// ---------------------------------------------------------------------------
// The extension point

namespace detail {

// Puts the tween update on the frame's tween phase (scaled time from the
// frame, unscaled from the clock) and ends every tween, running nothing,
// when the runtime quits or is torn down, so no tween outlives its runtime.
// Once.
void EnsureTweenFrameHook() {
    static const bool hooked = [] {
        FrameHooks::Add(FramePhase::Tweens, [](float dt) { TweenPool::Get().Update(dt, Time::unscaledDeltaTime()); });
        FrameHooks::Add(FramePhase::Quit, [](float) { TweenPool::Get().KillAll(); });
        FrameHooks::Add(FramePhase::Reset, [](float) { TweenPool::Get().KillAll(); });
        return true;
    }();
    (void)hooked;
}

// The slot is on the active list as soon as this returns, so the caller must finish setting it up
// before the next update. A negative duration becomes 0, which finishes on the first step after
// any delay.
TweenSlot* NewTween(float duration, TweenHandle& out) {
    EnsureTweenFrameHook();
    TweenSlot* s = Pool().Allocate(out);
    s->duration = std::max(0.0f, duration);
    return s;
}

void* DriverStorage(TweenSlot* slot, std::size_t size, std::size_t align) {
    if (size <= kDriverCapacity && align <= alignof(std::max_align_t)) return slot->storage;
    // Recycle needs this alignment for the matching aligned delete. A null heapDriver tells it
    // that the driver sits inside the slot and needs only its destructor run.
    slot->heapAlign = align;
    slot->heapDriver = ::operator new(size, std::align_val_t(align));
    return slot->heapDriver;
}

// The slot owns the driver from here: Recycle destroys it through this pointer.
void AttachDriver(TweenSlot* slot, TweenDriver* driver) { slot->driver = driver; }

}  // namespace detail

// ---------------------------------------------------------------------------
// Handles

bool TweenHandle::IsActive() const { return Pool().Resolve(*this) != nullptr; }

// Also true while the tween is still waiting out its delay.
bool TweenHandle::IsPlaying() const {
    const TweenSlot* s = Pool().Resolve(*this);
    return s && !s->paused;
}

bool TweenHandle::IsStarted() const {
    const TweenSlot* s = Pool().Resolve(*this);
    return s && s->started;
}

TweenHandle TweenHandle::SetEase(Ease ease, float overshoot) const {
    if (TweenSlot* s = Changing(*this)) {
        s->ease = ease;
        s->overshoot = overshoot;
        // Eased looks at the curve first, so a leftover flag would hide the new ease.
        s->useCurve = false;
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(const AnimationCurve& curve) const {
    if (TweenSlot* s = Changing(*this)) {
        s->curve = curve;  // copy-assignment reuses the slot's key storage
        s->useCurve = true;
    }
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    TweenSlot* s = Pool().Resolve(*this);
    // A step's delay is already counted in its sequence's duration, so changing it after the step
    // is added would leave that total wrong.
    if (s && !s->started && s->parent == detail::kNoSlot) s->delay = std::max(0.0f, seconds);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int loops, LoopType type) const {
    TweenSlot* s = Pool().Resolve(*this);
    if (s && !s->started && s->parent == detail::kNoSlot) {
        // Zero becomes one run and -5 becomes -1, the endless mark; AddToSequence later turns
        // endless into one run.
        s->loops = loops < 0 ? -1 : std::max(1, loops);
        s->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUpdate(bool ignoreTimeScale) const {
    if (TweenSlot* s = Changing(*this)) s->unscaled = ignoreTimeScale;
    return *this;
}

TweenHandle TweenHandle::SetRelative(bool relative) const {
    TweenSlot* s = Pool().Resolve(*this);
    // The driver receives this flag once, in Start, so a later change could have no effect.
    if (s && !s->started) s->relative = relative;
    return *this;
}

TweenHandle TweenHandle::SetTarget(const void* target) const {
    if (TweenSlot* s = Pool().Resolve(*this)) s->target = target;
    return *this;
}

TweenHandle TweenHandle::SetLink(const Object& object) const {
    if (TweenSlot* s = Changing(*this)) s->link = object.id();
    return *this;
}

TweenHandle TweenHandle::OnStart(TweenCallback fn) const {
    if (TweenSlot* s = Pool().Resolve(*this)) s->onStart = std::move(fn);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(TweenCallback fn) const {
    // A closed steady window sends each frame through Goto, which fires onUpdate, and keeps
    // Promote from making a record. Passing an empty callback does not reopen the window.
    if (TweenSlot* s = Changing(*this)) {
        // Its frames now go the way that calls back.
        if (fn) s->steadyUntil = -std::numeric_limits<double>::infinity();
        s->onUpdate = std::move(fn);
    }
    return *this;
}

TweenHandle TweenHandle::OnComplete(TweenCallback fn) const {
    if (TweenSlot* s = Pool().Resolve(*this)) s->onComplete = std::move(fn);
    return *this;
}

void TweenHandle::Kill(bool complete) const {
    TweenSlot* s = Pool().Resolve(*this);
    if (!s) return;
    if (complete) Pool().Complete(*s);
    // If Complete already ended the tween, its slot is dead but not yet recycled, and this does
    // nothing. An endless tween, which Complete skips, is still ended here.
    Pool().Kill(*s);
}

void TweenHandle::Complete() const {
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().Complete(*s);
}

void TweenHandle::Pause() const {
    // The frame record has no paused flag, so the tween must be back in its slot for the pause to
    // be seen.
    if (TweenSlot* s = Changing(*this)) s->paused = true;
}

void TweenHandle::Play() const {
    // No cooling is needed: Pause took the tween off its record and Promote skips paused tweens.
    if (TweenSlot* s = Pool().Resolve(*this)) s->paused = false;
}

float TweenHandle::Duration() const {
    const TweenSlot* s = Pool().Resolve(*this);
    return s ? static_cast<float>(s->duration) : 0;
}

float TweenHandle::FullDuration() const {
    const TweenSlot* s = Pool().Resolve(*this);
    // Three loops of 0.5 s give 1.5; an endless tween gives -1.
    return s ? static_cast<float>(Pool().FullLength(*s)) : 0;
}

float TweenHandle::Elapsed() const {
    const TweenSlot* s = Pool().Resolve(*this);
    return s ? static_cast<float>(Pool().Position(*s)) : 0;
}

const void* TweenHandle::Target() const {
    const TweenSlot* s = Pool().Resolve(*this);
    return s ? s->target : nullptr;
}

// ---------------------------------------------------------------------------
// Sequences

Sequence Sequence::Create() {
    TweenHandle h;
    TweenSlot* s = detail::NewTween(0, h);
    s->isSequence = true;
    // Another ease would bend the sequence's own time and shift when its steps run.
    s->ease = Ease::Linear;
    return Sequence(h);
}

Sequence& Sequence::Append(TweenHandle tween) {
    // The current duration is the end of the timeline: after a 0.5 s tween and a 0.4 s interval,
    // the next step starts at 0.9.
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().AddToSequence(*s, s->duration, tween, false);
    return *this;
}

Sequence& Sequence::Join(TweenHandle tween) {
    // The 0 is ignored when joining; the pool uses the last tween step's start, which intervals
    // and callbacks leave alone.
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().AddToSequence(*s, 0, tween, true);
    return *this;
}

Sequence& Sequence::Insert(float time, TweenHandle tween) {
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().AddToSequence(*s, std::max(0.0f, time), tween, false);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    TweenSlot* s = Pool().Resolve(*this);
    if (s && !s->locked && s->parent == detail::kNoSlot) s->duration += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback fn) {
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().AddCallback(*s, s->duration, std::move(fn));
    return *this;
}

Sequence& Sequence::InsertCallback(float time, TweenCallback fn) {
    if (TweenSlot* s = Pool().Resolve(*this)) Pool().AddCallback(*s, time, std::move(fn));
    return *this;
}

// ---------------------------------------------------------------------------
// Library-wide calls

namespace Tween {

// The tween has no driver, so it only counts time until onComplete. Even with 0 seconds, fn does
// not run inside this call.
TweenHandle DelayedCall(float seconds, TweenCallback fn, bool ignoreTimeScale) {
    TweenHandle h;
    TweenSlot* s = detail::NewTween(seconds, h);
    s->onComplete = std::move(fn);
    s->unscaled = ignoreTimeScale;
    s->ease = Ease::Linear;
    return h;
}

// With complete set, only top-level matches are completed; matching steps inside a sequence are
// just ended. A null target ends nothing.
int KillTarget(const void* target, bool complete) { return Pool().KillTarget(target, complete); }

bool IsTweening(const void* target) {
    // Slots without a target hold null, so null would match unrelated tweens.
    if (!target) return false;
    bool found = false;
    // A cheap scan: KillTarget's walk without killing.
    for (uint32_t i = 0; i < Pool().SlotCount() && !found; ++i) {
        const TweenSlot& s = Pool().At(i);
        // Walking slots rather than the active list also finds sequence steps; a step already done
        // in the current loop does not count.
        found = s.state == TweenSlot::State::Active && s.target == target && !s.done;
    }
    return found;
}

// During an update the slots are only marked dead, and are recycled once the outermost pass ends.
void KillAll() { Pool().KillAll(); }

int TotalActive() { return Pool().ActiveCount(); }

void Update(float scaledDt, float unscaledDt) { Pool().Update(scaledDt, unscaledDt); }

}  // namespace Tween
}  // namespace eng
