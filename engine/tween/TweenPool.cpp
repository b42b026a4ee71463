#include "engine/tween/TweenPool.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace eng::detail {
namespace {

// Frame times are floats summed in double; a tween counts as having reached
// a time within this margin of it, so a run of simulated frames that adds up
// to a duration ends the tween on that frame and not one later.
constexpr double kEps = 1e-5;
// A frame that crosses more loop ends than this (an endless loop far shorter
// than the frame) skips the oldest ones.
constexpr int64_t kMaxLoopsPerStep = 64;
// How many tweens ahead the frame fetches slots.
constexpr std::size_t kAhead = 16;

using State = TweenSlot::State;

// The ease of a tween's frame: the two most common ones worked out in place,
// the same bits as EaseValue. The overshoot is read only by the others.
inline float EaseFast(Ease ease, float t, const float& overshoot) {
    if (t > 0 && t < 1) {
        if (ease == Ease::OutQuad) {
            const float u = 1 - t;
            return 1 - u * u;
        }
        if (ease == Ease::Linear) return t;
    }
    return EaseValue(ease, t, overshoot);
}

// Linear progress through its loop of a tween `pos` seconds into a run it
// stays inside: Goto's loop arithmetic with the duration's inverse. pos is
// not negative, so the truncation is its floor.
inline double SteadyFrac(double pos, double invDuration, bool yoyo) {
    const double q = pos * invDuration;  // loops run so far
    const auto loop = static_cast<int64_t>(q);
    const double frac = std::min(q - static_cast<double>(loop), 1.0);
    return yoyo && (loop & 1) ? 1 - frac : frac;
}

// The object an id read from a live object names, or null once it is gone
// or waiting for its destruction: ResolveKept without its range check, as
// the slot table only grows (so such an id stays inside it) and a slot whose
// generation still matches holds its object.
inline Object* LiveObject(ObjectId id) {
    const eng::detail::ObjectSlot& s = eng::detail::gObjectSlots.data()[id.slot];
    return s.generation == id.generation && !s.destroying ? s.object : nullptr;
}

bool Same(const TweenSlot& s, uint32_t generation) {
    return s.generation == generation && s.state == State::Active;
}

// Runs one of a tween's callbacks. The callable is moved out while it runs,
// so the callback may replace it or end the tween safely; it is put back
// unless replaced (a step of a looping sequence fires it again). False when
// the callback ended the tween.
bool Fire(TweenSlot& s, TweenCallback TweenSlot::*which) {
    if (!(s.*which)) return true;
    const uint32_t gen = s.generation;
    TweenCallback fn = std::move(s.*which);
    fn();
    if (!Same(s, gen)) return false;
    if (!(s.*which)) s.*which = std::move(fn);
    return true;
}

}  // namespace

TweenPool& TweenPool::Get() {
    static TweenPool pool;
    return pool;
}

TweenSlot* TweenPool::Allocate(TweenHandle& out) {
    if (free_.empty()) {
        const auto base = static_cast<uint32_t>(chunks_.size() * kChunk);
        chunks_.push_back(std::make_unique<TweenSlot[]>(kChunk));
        free_.reserve(free_.size() + kChunk);
        // Lowest index on top, so slots fill in order.
        for (uint32_t i = kChunk; i-- > 0;) {
            At(base + i).index = base + i;
            free_.push_back(base + i);
        }
    }
    const uint32_t idx = free_.back();
    free_.pop_back();
    TweenSlot& s = At(idx);
    s.state = State::Active;
    s.run = static_cast<uint32_t>(active_.size());
    active_.emplace_back().slot = idx;
    out = TweenHandle(idx, s.generation);
    return &s;
}

TweenSlot* TweenPool::Resolve(const TweenHandle& h) {
    if (h.generation() == 0 || h.index() >= SlotCount()) return nullptr;
    TweenSlot& s = At(h.index());
    return Same(s, h.generation()) ? &s : nullptr;
}

uint32_t TweenPool::IndexOf(const TweenSlot* s) const { return s->index; }

bool TweenPool::Alive(const TweenSlot& s) const {
    if (s.link) {
        // Ends once the object is destroyed, or is waiting for its end-of-frame destruction.
        if (!eng::detail::ResolveKept(s.link)) return false;
    }
    return !s.driver || s.driver->IsAlive();
}

double TweenPool::FullLength(const TweenSlot& s) const {
    if (s.loops < 0) return -1;
    return s.duration * std::max(1, s.loops);
}

double TweenPool::Position(const TweenSlot& s) const {
    if (s.parent != kNoSlot) return s.position;
    // A top-level tween's frame moves only its elapsed time, which its
    // record holds while it runs from there.
    double elapsed = s.elapsed;
    if (s.run < active_.size()) {
        const TweenRun& r = active_[s.run];
        if (r.slot == s.index && r.kind != TweenRun::Kind::Slot) elapsed = r.elapsed;
    }
    const double pos = std::max(0.0, elapsed - s.delay);
    return s.loops < 0 ? pos : std::min(pos, FullLength(s));
}

float TweenPool::Eased(const TweenSlot& s, double linear) const {
    const auto t = static_cast<float>(linear);
    if (s.useCurve) return s.curve.Evaluate(t);
    return EaseFast(s.ease, t, s.overshoot);
}

int TweenPool::ActiveCount() const {
    int n = 0;
    for (const TweenRun& r : active_) {
        const TweenSlot& s = At(r.slot);
        if (s.state == State::Active && s.parent == kNoSlot) ++n;
    }
    return n;
}

// ---------------------------------------------------------------------------
// Ending and recycling

void TweenPool::Cool(TweenSlot& s) {
    if (s.parent != kNoSlot || s.run >= active_.size()) return;
    TweenRun& r = active_[s.run];
    if (r.slot != s.index || r.kind == TweenRun::Kind::Slot) return;
    s.elapsed = r.elapsed;
    r.kind = TweenRun::Kind::Slot;
}

void TweenPool::Retire(TweenSlot& s) {
    if (s.state != State::Active) return;
    Cool(s);
    s.state = State::Dead;
    compactDue_ = true;
    if (++s.generation == 0) s.generation = 1;
    if (s.isSequence)
        for (auto& e : s.entries)
            if (e.child != kNoSlot) {
                TweenSlot& c = At(e.child);
                if (Same(c, e.childGeneration)) Retire(c);
            }
}

void TweenPool::Kill(TweenSlot& s) { Retire(s); }

void TweenPool::Recycle(TweenSlot& s) {
    if (s.driver) {
        s.driver->~TweenDriver();
        if (s.heapDriver) ::operator delete(s.heapDriver, std::align_val_t(s.heapAlign));
    }
    for (auto& e : s.entries)
        if (e.child != kNoSlot) Recycle(At(e.child));
    s.entries.clear();  // keeps its capacity for the next sequence in this slot
    s.onStart = nullptr;
    s.onUpdate = nullptr;
    s.onComplete = nullptr;
    s.curve.Clear();
    const uint32_t generation = s.generation, index = s.index;
    // Reset every plain field; the containers above keep their storage.
    s.state = State::Free;
    s.started = s.done = s.paused = s.unscaled = s.relative = s.isSequence = s.locked = s.useCurve = false;
    s.steadyUntil = -std::numeric_limits<double>::infinity();
    s.loopType = LoopType::Restart;
    s.ease = kDefaultEase;
    s.overshoot = kDefaultOvershoot;
    s.loops = 1;
    s.duration = s.invDuration = s.delay = s.elapsed = s.position = 0;
    s.parent = kNoSlot;
    s.driver = nullptr;
    s.heapDriver = nullptr;
    s.heapAlign = 0;
    s.describeDirect = nullptr;
    s.target = nullptr;
    s.link = {};
    s.seqLoop = 0;
    s.lastStart = 0;
    s.generation = generation;
    s.index = index;
    free_.push_back(index);
}

void TweenPool::Compact() {
    if (!compactDue_) return;
    compactDue_ = false;
    std::size_t w = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenSlot* s = &At(active_[i].slot);
        if (s->parent != kNoSlot) continue;  // a step of a sequence: its sequence owns it now
        // A step freed with its sequence earlier in this pass: its record
        // goes too, or a tween that takes the slot next would run twice.
        if (s->state == State::Free) continue;
        if (s->state == State::Dead) {
            Recycle(*s);
            continue;
        }
        s->run = static_cast<uint32_t>(w);
        if (w != i) active_[w] = active_[i];
        ++w;
    }
    active_.resize(w);
}

// ---------------------------------------------------------------------------
// Moving through time

bool TweenPool::Goto(TweenSlot& s, double pos, bool callbacks) {
    const uint32_t gen = s.generation;
    if (!s.started) {
        s.started = true;
        OpenSteady(s);
        if (s.driver) s.driver->Start(s.relative);
        if (callbacks && !Fire(s, &TweenSlot::onStart)) return false;
    }

    const double d = s.duration;
    const bool endless = s.loops < 0;
    const int loops = std::max(1, s.loops);
    bool finished = false;
    int64_t loop = 0;
    double frac = 1;
    if (d <= kEps) {
        // A loop of no length cannot repeat: it lands where its last loop ends.
        finished = true;
        loop = endless ? 0 : loops - 1;
    } else if (!endless && pos >= d * loops - kEps) {
        finished = true;
        loop = loops - 1;
    } else {
        loop = static_cast<int64_t>(std::floor(pos / d));
        frac = std::clamp((pos - static_cast<double>(loop) * d) / d, 0.0, 1.0);
    }
    s.position = finished ? std::max(0.0, FullLength(s)) : pos;
    const bool backward = s.loopType == LoopType::Yoyo && (loop & 1);
    if (backward) frac = 1 - frac;

    if (s.isSequence) {
        if (!callbacks) {
            s.seqLoop = loop;
            SeqScrub(s, std::clamp(static_cast<double>(Eased(s, frac)), 0.0, 1.0) * d);
        } else if (!SeqGoto(s, loop, frac, backward)) {
            return false;
        }
    } else if (s.driver) {
        s.driver->Apply(Eased(s, frac));
    }

    if (callbacks && !Fire(s, &TweenSlot::onUpdate)) return false;
    if (finished && callbacks) {
        s.done = true;
        if (!Fire(s, &TweenSlot::onComplete)) return false;
    }
    return Same(s, gen);
}

void TweenPool::OpenSteady(TweenSlot& s) {
    const double d = s.duration;
    if (s.isSequence || !s.driver || s.onUpdate || d <= kEps) return;
    s.invDuration = 1 / d;
    s.steadyUntil = s.loops < 0 ? std::numeric_limits<double>::infinity() : d * std::max(1, s.loops) - kEps;
}

inline int TweenPool::Steady(TweenSlot& s, double pos) {
    // The common frame of a started plain tween in the middle of its run,
    // with no per-frame callback: Goto's work without its start, end and
    // callback cases (each of which goes through Goto, as does every frame
    // outside the steady window).
    if (!(pos < s.steadyUntil)) return 0;
    const double frac = SteadyFrac(pos, s.invDuration, s.loopType == LoopType::Yoyo);
    return s.driver->ApplyIfAlive(Eased(s, frac)) ? 1 : -1;
}

inline bool TweenPool::RunHot(TweenRun& r, double sdt, double udt) {
    // The slot frame's arithmetic, as Update and Steady do it for a started
    // tween (whose delay is behind it), on the copies.
    if (r.linked && !eng::detail::ResolveKept(r.link)) {
        Retire(At(r.slot));
        return true;
    }
    const double elapsed = r.elapsed + (r.unscaled ? udt : sdt);
    // Without a delay the position is the elapsed time itself (which is
    // never negative): the subtraction and the second line are skipped.
    const double pos = r.delayed ? std::max(0.0, elapsed - r.delay) : elapsed;
    if (!(pos < r.steadyUntil)) return false;
    r.elapsed = elapsed;
    const float k = EaseFast(r.ease, static_cast<float>(SteadyFrac(pos, r.invDuration, r.yoyo)), r.overshoot);
    switch (r.kind) {
        case TweenRun::Kind::LocalMove: {
            Object* o = LiveObject(r.transform);
            if (!o) {
                Retire(At(r.slot));
                break;
            }
            static_cast<Transform*>(o)->SetLocalPosition(
                {TweenLerp(r.from.x, r.to.x, k), TweenLerp(r.from.y, r.to.y, k), TweenLerp(r.from.z, r.to.z, k)});
            break;
        }
        case TweenRun::Kind::Float: (*r.setter)(TweenLerp(r.from.x, r.to.x, k)); break;
        default:
            if (!r.driver->ApplyIfAlive(k)) Retire(At(r.slot));
            break;
    }
    return true;
}

void TweenPool::Promote(std::size_t i, TweenSlot& s) {
    // The steady window is open only for a started plain tween with a
    // driver and no update callback.
    if (!(s.steadyUntil > -std::numeric_limits<double>::infinity()) || s.state != State::Active || s.done ||
        s.paused || s.useCurve || s.parent != kNoSlot)
        return;
    TweenRun& r = active_[i];
    r.kind = TweenRun::Kind::Driver;
    r.driver = s.driver;
    if (s.describeDirect) s.describeDirect(*s.driver, r);
    r.link = s.link;
    r.linked = static_cast<bool>(s.link);
    r.elapsed = s.elapsed;
    r.delay = s.delay;
    r.delayed = s.delay != 0;
    r.steadyUntil = s.steadyUntil;
    r.invDuration = s.invDuration;
    r.ease = s.ease;
    r.yoyo = s.loopType == LoopType::Yoyo;
    r.unscaled = s.unscaled;
    r.overshoot = s.overshoot;
}

bool TweenPool::SeqGoto(TweenSlot& s, int64_t loop, double frac, bool backward) {
    const uint32_t gen = s.generation;
    const bool yoyo = s.loopType == LoopType::Yoyo;
    if (loop < s.seqLoop) s.seqLoop = loop;
    if (loop - s.seqLoop > kMaxLoopsPerStep) s.seqLoop = loop - kMaxLoopsPerStep;
    // Finish each loop this step crosses, then set up the next one.
    while (s.seqLoop < loop) {
        const bool wasBackward = yoyo && (s.seqLoop & 1);
        if (wasBackward) SeqScrub(s, 0);
        else if (!SeqForward(s, s.duration)) return false;
        ++s.seqLoop;
        if (!yoyo) {
            SeqScrub(s, 0);
            ResetFlags(s);
        } else if (!(s.seqLoop & 1)) {
            ResetFlags(s);
        }
        if (!Same(s, gen)) return false;
    }
    const double t = std::clamp(static_cast<double>(Eased(s, frac)), 0.0, 1.0) * s.duration;
    if (backward) {
        SeqScrub(s, t);
        return true;
    }
    return SeqForward(s, t);
}

bool TweenPool::SeqForward(TweenSlot& s, double t) {
    const uint32_t gen = s.generation;
    // Steps run in the order they were added, so in a long frame a step ends
    // (and its callback runs) before the next one reads its start value.
    for (std::size_t i = 0; i < s.entries.size(); ++i) {
        SeqEntry& e = s.entries[i];
        if (e.child == kNoSlot) {
            if (!e.fired && t + kEps >= e.time) {
                e.fired = true;
                if (e.callback) {
                    e.callback();
                    if (!Same(s, gen)) return false;
                }
            }
            continue;
        }
        TweenSlot& c = At(e.child);
        if (!Same(c, e.childGeneration) || c.done) continue;
        const double local = t - e.time - c.delay;
        if (local < -kEps) continue;
        if (!Alive(c)) {
            Retire(c);
            continue;
        }
        Goto(c, std::max(0.0, local), true);
        if (!Same(s, gen)) return false;
    }
    return true;
}

void TweenPool::SeqScrub(TweenSlot& s, double t) {
    // Where steps overlap on one property, the value at `t` comes from the
    // step running at `t`, else the latest finished one, else the earliest
    // one still to come: so write the finished steps first, then the ones to
    // come (latest first), then the running ones.
    auto each = [&](int pass) {
        const std::size_t n = s.entries.size();
        for (std::size_t k = 0; k < n; ++k) {
            const std::size_t i = pass == 1 ? n - 1 - k : k;
            SeqEntry& e = s.entries[i];
            if (e.child == kNoSlot) continue;
            TweenSlot& c = At(e.child);
            if (!Same(c, e.childGeneration) || !c.started) continue;
            const double len = FullLength(c);
            const double local = t - e.time - c.delay;
            const int kind = local >= len ? 0 : (local < 0 ? 1 : 2);
            if (kind != pass) continue;
            if (!Alive(c)) {
                Retire(c);
                continue;
            }
            Goto(c, std::clamp(local, 0.0, len), false);
        }
    };
    each(0);
    each(1);
    each(2);
}

void TweenPool::ResetFlags(TweenSlot& s) {
    for (auto& e : s.entries) {
        e.fired = false;
        if (e.child == kNoSlot) continue;
        TweenSlot& c = At(e.child);
        if (!Same(c, e.childGeneration)) continue;
        c.done = false;
        if (c.isSequence) {
            c.seqLoop = 0;
            ResetFlags(c);
        }
    }
}

// ---------------------------------------------------------------------------
// The frame

void TweenPool::Update(float scaledDt, float unscaledDt) {
    ++busy_;
    const double sdt = std::max(0.0f, scaledDt), udt = std::max(0.0f, unscaledDt);
    // Tweens created by callbacks during this pass start on the next frame.
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A callback may start tweens and so move the list: read it afresh.
        TweenRun& r = active_[i];
        // What the tweens a few steps ahead read is on its way while this
        // one runs.
        if (i + kAhead < n) {
            const TweenRun& next = active_[i + kAhead];
            switch (next.kind) {
                case TweenRun::Kind::Slot: {
                    const TweenSlot& ns = At(next.slot);
                    __builtin_prefetch(&ns);
                    __builtin_prefetch(ns.storage);
                    break;
                }
                case TweenRun::Kind::LocalMove: {
                    // A move writes the transform's second and third lines.
                    // Its id was read from a live object, so its slot is in
                    // the table (the object may be gone since: a fetch of
                    // memory since freed is harmless).
                    if (const auto* t = reinterpret_cast<const char*>(
                            eng::detail::gObjectSlots.data()[next.transform.slot].object)) {
                        __builtin_prefetch(t + 64);
                        __builtin_prefetch(t + 128);
                    }
                    break;
                }
                default:
                    // A driver or a setter: both live in the slot's driver storage.
                    __builtin_prefetch(next.driver);
                    break;
            }
        }
        if (r.kind != TweenRun::Kind::Slot) {
            if (RunHot(r, sdt, udt)) continue;
            Cool(At(r.slot));
        }
        TweenSlot& s = At(r.slot);
        if (s.state != State::Active || s.parent != kNoSlot) continue;
        // A tween whose object or target is gone ends silently. The driver is
        // asked together with its write on the usual frame, and apart
        // otherwise.
        if (s.link && !eng::detail::ResolveKept(s.link)) {
            Retire(s);
            continue;
        }
        if (s.paused) {
            if (!DriverAlive(s)) Retire(s);
            continue;
        }
        const double elapsed = s.elapsed + (s.unscaled ? udt : sdt);
        if (elapsed + kEps < s.delay) {
            if (DriverAlive(s)) {
                s.locked = true;
                s.elapsed = elapsed;
            } else {
                Retire(s);
            }
            continue;
        }
        s.locked = true;
        s.elapsed = elapsed;
        const double pos = std::max(0.0, elapsed - s.delay);
        const int steady = Steady(s, pos);
        if (steady > 0) {
            Promote(i, s);
            continue;
        }
        if (steady < 0 || !DriverAlive(s)) {
            Retire(s);
            continue;
        }
        const uint32_t gen = s.generation;
        Goto(s, pos, true);
        if (!Same(s, gen)) continue;
        if (s.done) Retire(s);
        else Promote(i, s);
    }
    --busy_;
    if (busy_ == 0) Compact();
}

void TweenPool::Complete(TweenSlot& s) {
    if (s.state != State::Active || s.parent != kNoSlot || s.loops < 0 || s.done) return;
    Cool(s);
    if (!Alive(s)) {
        Retire(s);
        return;
    }
    ++busy_;
    s.locked = true;
    const uint32_t gen = s.generation;
    s.elapsed = std::max(s.elapsed, s.delay);
    Goto(s, FullLength(s), true);
    if (Same(s, gen) && s.done) Retire(s);
    --busy_;
}

int TweenPool::KillTargetIn(TweenSlot& seq, const void* target) {
    int count = 0;
    for (auto& e : seq.entries) {
        if (e.child == kNoSlot) continue;
        TweenSlot& c = At(e.child);
        if (!Same(c, e.childGeneration)) continue;
        if (c.target == target) {
            Retire(c);
            ++count;
        } else if (c.isSequence) {
            count += KillTargetIn(c, target);
        }
    }
    return count;
}

int TweenPool::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    ++busy_;
    int count = 0;
    const std::size_t n = active_.size();
    for (std::size_t i = 0; i < n; ++i) {
        TweenSlot& s = At(active_[i].slot);
        if (s.state != State::Active || s.parent != kNoSlot) continue;
        if (s.target == target) {
            if (complete) Complete(s);
            Retire(s);
            ++count;
        } else if (s.isSequence) {
            count += KillTargetIn(s, target);
        }
    }
    --busy_;
    return count;
}

void TweenPool::KillAll() {
    for (std::size_t i = 0; i < active_.size(); ++i) Retire(At(active_[i].slot));
    if (busy_ == 0) Compact();
}

// ---------------------------------------------------------------------------
// Sequences

bool TweenPool::AddToSequence(TweenSlot& seq, double time, TweenHandle child, bool join) {
    if (seq.locked || seq.parent != kNoSlot) {
        Log::Warning("Tween: a sequence that has started or is nested takes no more steps");
        return false;
    }
    TweenSlot* c = Resolve(child);
    if (!c) return false;
    if (c == &seq || c->parent != kNoSlot || c->started || c->locked || c->elapsed > 0) {
        Log::Warning("Tween: only a new tween that is in no sequence can be added to one");
        return false;
    }
    if (c->loops < 0) c->loops = 1;  // a step of a sequence must end
    SeqEntry e;
    e.time = join ? seq.lastStart : time;
    e.child = c->index;
    e.childGeneration = c->generation;
    seq.lastStart = e.time;
    seq.duration = std::max(seq.duration, e.time + c->delay + FullLength(*c));
    seq.entries.push_back(std::move(e));
    c->parent = seq.index;
    compactDue_ = true;
    return true;
}

void TweenPool::AddCallback(TweenSlot& seq, double time, TweenCallback fn) {
    if (seq.locked || seq.parent != kNoSlot) {
        Log::Warning("Tween: a sequence that has started or is nested takes no more steps");
        return;
    }
    SeqEntry e;
    e.time = std::max(0.0, time);
    e.callback = std::move(fn);
    seq.duration = std::max(seq.duration, e.time);
    seq.entries.push_back(std::move(e));
}

}  // namespace eng::detail
