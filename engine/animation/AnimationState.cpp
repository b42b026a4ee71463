/*
 * Moves each track's current entry through its clip, fires events and completions on the way, and
 * hands over to queued entries. SetAnimation and AddAnimation build entries with NewEntry, and
 * SetCurrent installs them; Update then drives Advance, which calls FireEvents. Listeners may
 * change tracks during any notification, so the playback code asks Still afterwards and stops
 * working on an entry that is no longer current. Entries are shared pointers, which keeps a
 * replaced one valid until the running call is done with it.
 */
#include "engine/animation/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace eng {
namespace {
// A frame that crosses more loop ends than this skips the oldest ones.
constexpr int64_t kMaxLoopsPerUpdate = 100;
}  // namespace

float TrackEntry::animationTime() const {
    const float d = clip_->duration;
    // Without this, fmod by a zero duration would give NaN.
    if (d <= 0) return 0;
    if (loop) return std::fmod(trackTime_, d);
    return std::min(trackTime_, d);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // data_ is never null after this; with an empty skeleton, names simply fail to resolve.
    if (!data_) data_ = std::make_shared<SkeletonData>();
}

TrackEntryPtr AnimationState::NewEntry(int track, std::string_view name, bool loop) {
    auto e = std::make_shared<TrackEntry>();
    e->track_ = track;
    e->loop = loop;
    const SkeletonClip* clip = track >= 0 ? data_->FindAnimation(name) : nullptr;
    if (!clip) {
        Log::Error("Skeleton " + data_->name + ": " +
                   (track < 0 ? "no track " + std::to_string(track) : "no animation named " + std::string(name)));
        e->ownClip_.name = std::string(name);
        // The inert entry points at its own empty clip, so its accessors work without a null
        // check. It counts as ended from the start.
        e->clip_ = &e->ownClip_;
        e->valid_ = false;
        e->ended_ = true;
        return e;
    }
    e->clip_ = clip;
    e->data_ = data_;
    return e;
}

bool AnimationState::Still(const TrackEntryPtr& e) const {
    const auto t = static_cast<std::size_t>(e->track_);
    return t < tracks_.size() && tracks_[t] == e;
}

void AnimationState::EndEntry(TrackEntry& e) {
    if (e.ended_) return;
    // Set before the listeners run, so a nested call for the same entry returns at once and OnEnd
    // is heard only once.
    e.ended_ = true;
    e.next_ = nullptr;  // what was queued after it will not play
    OnEnd(e);
    e.OnEnd(e);
}

void AnimationState::SetCurrent(int track, const TrackEntryPtr& entry) {
    const auto t = static_cast<std::size_t>(track);
    if (t >= tracks_.size()) tracks_.resize(t + 1);
    TrackEntryPtr old = std::move(tracks_[t]);
    // The new entry is in place before the old one's end listeners run, so they see it as current.
    // If one of them sets yet another animation, this entry gets OnEnd without ever getting
    // OnStart.
    tracks_[t] = entry;
    if (old) EndEntry(*old);
    if (!Still(entry)) return;  // an end listener has set another one
    OnStart(*entry);
    entry->OnStart(*entry);
}

TrackEntryPtr AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryPtr e = NewEntry(track, name, loop);
    if (e->valid_) SetCurrent(track, e);
    return e;
}

TrackEntryPtr AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryPtr e = NewEntry(track, name, loop);
    if (!e->valid_) return e;
    TrackEntryPtr last = GetCurrent(track);
    if (!last) {
        SetCurrent(track, e);
        return e;
    }
    while (last->next_) last = last->next_;
    // The delay counts from the start of the last queued entry. After a 2 s clip, -0.5 starts this
    // one at 1.5 s, 0 at 2 s, and -3 is held at 0.
    e->delay = delay > 0 ? delay : std::max(0.0f, last->duration() + delay);
    last->next_ = e;
    return e;
}

void AnimationState::ClearTrack(int track) {
    const auto t = static_cast<std::size_t>(track);
    if (track < 0 || t >= tracks_.size() || !tracks_[t]) return;
    // The track is emptied first, so an end listener may start a new animation on it.
    TrackEntryPtr old = std::move(tracks_[t]);
    tracks_[t] = nullptr;
    EndEntry(*old);
}

void AnimationState::ClearTracks() {
    for (int i = 0; i < TrackCount(); ++i) ClearTrack(i);
}

TrackEntryPtr AnimationState::GetCurrent(int track) const {
    const auto t = static_cast<std::size_t>(track);
    return track >= 0 && t < tracks_.size() ? tracks_[t] : nullptr;
}

bool AnimationState::FireEvents(const TrackEntryPtr& e, float from, float to) {
    for (const SkeletonEvent& ev : e->clip_->events) {
        // The range excludes from and includes to, so an event on the boundary of two updates
        // fires once. Starting from -1 lets events at time 0 fire.
        if (ev.time <= from || ev.time > to) continue;
        OnEvent(*e, ev);
        e->OnEvent(*e, ev);
        if (!Still(e)) return false;
    }
    e->firedTo_ = std::max(e->firedTo_, to);
    return true;
}

bool AnimationState::Advance(const TrackEntryPtr& e, float dt) {
    const float d = e->clip_->duration;
    const float prev = e->trackTime_;
    // A negative step counts as zero; the playhead does not run backwards.
    const float now = prev + std::max(0.0f, dt);
    e->trackTime_ = now;
    auto complete = [&] {
        e->completed_ = true;
        OnComplete(*e);
        e->OnComplete(*e);
        return Still(e);
    };
    if (d <= 0) {
        // Nothing to play: its events (all at 0) and its completion happen once.
        if (e->completed_) return true;
        return FireEvents(e, e->firedTo_, 0) && complete();
    }
    if (!e->loop) {
        // Events placed after the clip's duration do not fire.
        if (!FireEvents(e, e->firedTo_, std::min(now, d))) return false;
        if (!e->completed_ && now >= d) return complete();
        return true;
    }
    // Loop counts in double, clamped before they become integers: a tiny
    // duration (1e-30 s) gives more loops than an int64 holds.
    auto loops = [d](float t) {
        constexpr double kMaxLoops = 1e15;
        return static_cast<int64_t>(std::min(kMaxLoops, std::floor(static_cast<double>(t) / d)));
    };
    int64_t first = loops(prev);
    const int64_t last = loops(now);
    if (last - first > kMaxLoopsPerUpdate) {
        // With a 0.01 s clip and a 5 s step, about 500 loop ends are crossed; the last 100 are
        // played and the older ones lose their events and completions.
        first = last - kMaxLoopsPerUpdate;
        e->firedTo_ = -1;
    }
    for (int64_t k = first; k <= last; ++k) {
        // For a 1 s clip going from 0.5 to 2.25, loop 0 fires events in (0.5, 1], loop 1 fires all
        // of its events, and loop 2 fires those up to 0.25. Loops 0 and 1 complete.
        const float hi = k < last ? d : now - static_cast<float>(k) * d;
        if (!FireEvents(e, e->firedTo_, hi)) return false;
        if (k < last) {
            if (!complete()) return false;
            e->firedTo_ = -1;  // the next loop fires its events again, from time 0
        }
    }
    return true;
}

void AnimationState::Update(float dt) {
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        // A copy, because a listener may replace the entry or add a track and so resize tracks_.
        TrackEntryPtr e = tracks_[i];
        if (!e) continue;
        if (!Advance(e, dt * timeScale * e->timeScale)) continue;
        // Hand over to queued entries whose start time has come.
        for (int guard = 0; guard < 16 && e && Still(e) && e->next_ && e->trackTime_ >= e->next_->delay; ++guard) {
            TrackEntryPtr next = e->next_;
            // Time beyond the start point is carried over: at 2.25 s with a delay of 2, the next
            // entry begins 0.25 s in.
            const float extra = e->trackTime_ - next->delay;
            e->next_ = nullptr;
            SetCurrent(static_cast<int>(i), next);
            if (!Still(next) || !Advance(next, extra)) break;
            e = next;
        }
    }
}

}  // namespace eng
