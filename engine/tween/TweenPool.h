#pragma once
// Internal to the tween library: the pooled tween slots and the update that
// drives them. Not for game code; use Tween.h.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "engine/tween/TweenDriver.h"

namespace eng::detail {

inline constexpr uint32_t kNoSlot = 0xFFFFFFFFu;
inline constexpr std::size_t kDriverCapacity = 160;

// One step of a sequence: a nested tween, or a callback when child is kNoSlot.
struct SeqEntry {
    double time = 0;
    uint32_t child = kNoSlot;
    uint32_t childGeneration = 0;
    TweenCallback callback;
    bool fired = false;
};

struct TweenRun;
// A kind whose frames the pool can write without calling its driver (a
// plain local move, a float value) gives its slot this, to set a started
// tween's record to its direct kind and fill in what it writes. It may leave
// the record as it is (kind Driver) when it cannot run that way.
using DescribeDirect = void (*)(const TweenDriver& driver, TweenRun& run);

// One pooled tween. A running plain tween's frame reads the first cache
// line (timing and flags) and the driver stored in the next ones; what a
// tween needs only when it starts, ends, loops a sequence or calls back
// lives after the driver. Slots are cache-line aligned so that this holds
// for every slot of a chunk.
struct alignas(64) TweenSlot {
    enum class State : uint8_t { Free, Active, Dead };

    // Hot: one cache line.
    uint32_t generation = 1;
    uint32_t parent = kNoSlot;
    ObjectId link;  // the object whose destruction ends the tween; none when unlinked
    // The steady window of a started plain tween without an update
    // callback: the frame's short path runs while its position is below
    // `steadyUntil` (its end less the end margin); -inf until it starts and
    // for every other tween. `invDuration` spares that path a division.
    double steadyUntil = -std::numeric_limits<double>::infinity();
    double invDuration = 0;
    double delay = 0;
    double elapsed = 0;  // top-level tweens: seconds since creation, delay included
    TweenDriver* driver = nullptr;
    int loops = 1;
    State state = State::Free;
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool started : 1 = false;
    bool done : 1 = false;    // reached its end (a step inside a sequence stays allocated)
    bool paused : 1 = false;
    bool unscaled : 1 = false;
    bool isSequence : 1 = false;
    bool locked : 1 = false;  // sequences: updated once, no more steps may be added
    bool useCurve : 1 = false;

    alignas(64) unsigned char storage[kDriverCapacity];

    // Cold data: read when a tween starts, ends, is a sequence or calls back.
    uint32_t index = 0;
    uint32_t run = 0;  // top-level tweens: its place in the pool's run list
    DescribeDirect describeDirect = nullptr;
    double duration = 0;
    // Steps of a sequence: seconds since start, delay excluded (a top-level
    // tween's follows from `elapsed`, see Position).
    double position = 0;
    float overshoot = kDefaultOvershoot;
    bool relative = false;  // read once, when the tween starts
    const void* target = nullptr;
    void* heapDriver = nullptr;  // set when the driver did not fit in `storage`
    std::size_t heapAlign = 0;
    TweenCallback onUpdate, onStart, onComplete;

    // Sequences.
    int64_t seqLoop = 0;
    double lastStart = 0;
    std::vector<SeqEntry> entries;

    AnimationCurve curve;
};
static_assert(offsetof(TweenSlot, storage) == 64, "a tween's timing and flags fit its first cache line");

// The frame's record of one top-level tween; the pool keeps them in creation
// order, so where tweens of different kinds write one property the later one
// still wins. A started plain tween in its steady window (no callback to run,
// not paused, no curve) runs from its record alone: its timing, and
// for a direct kind what it writes, are copied here when it starts, so its
// frame reads this record and its target, and never its slot. Its elapsed
// time then lives here (see TweenPool::Cool). Every other tween, and every
// frame outside the window, goes through the slot (kind Slot).
struct alignas(64) TweenRun {
    enum class Kind : uint8_t {
        Slot,       // the slot holds the state: the full frame
        Driver,     // timing here, the driver writes
        LocalMove,  // timing and the move here: a transform's local position
        Float,      // timing and the ends here: the value goes to the setter
    };
    // First line: all that the frame of a move or a float without a delay
    // reads. Copies of the slot's fields of the same names.
    double elapsed = 0;
    double steadyUntil = 0;
    double invDuration = 0;
    union {
        TweenDriver* driver;                     // Driver
        ObjectId transform;                      // LocalMove
        const SmallFn<void(float), 32>* setter;  // Float (kept by the driver)
    };
    // LocalMove: where the move runs from and to; Float: from.x and to.x.
    Vector3 from, to;
    uint32_t slot = kNoSlot;  // the slot's index
    Kind kind = Kind::Slot;
    Ease ease = kDefaultEase;
    bool yoyo : 1 = false;
    bool unscaled : 1 = false;
    bool linked : 1 = false;   // `link` is set
    bool delayed : 1 = false;  // `delay` is not zero

    // Second line: read by tweens with a delay, by linked tweens, and by
    // eases other than the two common ones.
    double delay = 0;
    float overshoot = kDefaultOvershoot;
    ObjectId link;
    TweenRun() : driver(nullptr) {}
};
static_assert(offsetof(TweenRun, delay) == 64, "the frame of a move or a float reads one cache line of its record");

class TweenPool {
public:
    static TweenPool& Get();

    TweenSlot* Allocate(TweenHandle& out);
    // The slot a handle names, or null when that tween has ended.
    TweenSlot* Resolve(const TweenHandle& h);
    TweenSlot& At(uint32_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const TweenSlot& At(uint32_t index) const { return chunks_[index / kChunk][index % kChunk]; }
    uint32_t IndexOf(const TweenSlot* s) const;

    void Update(float scaledDt, float unscaledDt);
    void Kill(TweenSlot& s);
    // Hands a tween that runs from its record back to its slot (its elapsed
    // time copied back), before anything reads or changes what the record
    // copied. Anything that pauses, ends or reconfigures a running tween
    // calls it; the tween may run from its record again after a slot frame.
    void Cool(TweenSlot& s);
    void Complete(TweenSlot& s);
    int KillTarget(const void* target, bool complete);
    void KillAll();

    bool Alive(const TweenSlot& s) const;
    double FullLength(const TweenSlot& s) const;  // delay excluded; negative when endless
    double Position(const TweenSlot& s) const;    // seconds since start, delay excluded

    int ActiveCount() const;
    std::size_t SlotCount() const { return chunks_.size() * kChunk; }

    // Sequence building.
    bool AddToSequence(TweenSlot& seq, double time, TweenHandle child, bool join);
    void AddCallback(TweenSlot& seq, double time, TweenCallback fn);

private:
    static constexpr std::size_t kChunk = 256;

    // Moves a tween to `pos` seconds after its start. Returns false when the
    // tween was killed (or its sequence was) by a callback it ran.
    bool Goto(TweenSlot& s, double pos, bool callbacks);
    // Moves a started plain tween that stays inside its run to `pos`: 1
    // when done, 0 (nothing done) when the tween needs Goto's full
    // treatment, -1 (nothing written) when its target is gone.
    [[gnu::always_inline]] inline int Steady(TweenSlot& s, double pos);
    // The frame of a tween that runs from its record: false (nothing done)
    // when it leaves its steady window, so the slot's frame must run.
    [[gnu::always_inline]] inline bool RunHot(TweenRun& r, double sdt, double udt);
    // Lets a tween that has just had a slot frame run from its record from
    // the next frame on, when it may.
    void Promote(std::size_t i, TweenSlot& s);
    // Opens the steady window of a tween that has just started.
    static void OpenSteady(TweenSlot& s);
    // Alive as far as the driver can tell (the link is checked apart).
    static bool DriverAlive(const TweenSlot& s) { return !s.driver || s.driver->IsAlive(); }
    bool SeqGoto(TweenSlot& s, int64_t loop, double frac, bool backward);
    bool SeqForward(TweenSlot& s, double t);
    // Sets every started step to its value at `t`, running no callback.
    void SeqScrub(TweenSlot& s, double t);
    void ResetFlags(TweenSlot& s);
    void Retire(TweenSlot& s);
    float Eased(const TweenSlot& s, double linear) const;
    void Recycle(TweenSlot& s);
    void Compact();
    int KillTargetIn(TweenSlot& seq, const void* target);

    std::vector<std::unique_ptr<TweenSlot[]>> chunks_;
    std::vector<uint32_t> free_;
    std::vector<TweenRun> active_;  // top-level tweens in creation order (chunks never move)
    int busy_ = 0;  // > 0 while callbacks may run: slots are recycled only at 0
    bool compactDue_ = false;  // a tween ended or joined a sequence since the last compaction
};

}  // namespace eng::detail
