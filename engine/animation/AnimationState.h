#pragma once
// Plays a skeleton's named animations on numbered tracks. Each track has one
// current entry; setting a new animation ends the old one at once (there is
// no blending). Time advances by Update(dt) scaled by the state's and the
// entry's time scales. Notifications, on the entry and on the whole state:
//   OnStart    when the entry becomes current
//   OnEvent    when the playhead passes an event of the animation
//   OnComplete each time the playhead reaches the end (every loop of a looping one)
//   OnEnd      when the entry is replaced or its track cleared
// The state's listeners hear each notification before the entry's.
// A finished non-looping entry stays current, holding its last pose, until
// it is replaced. Listeners may set, add or clear animations freely.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Event.h"

namespace eng {

class TrackEntry {
public:
    const SkeletonClip& animation() const { return *clip_; }
    const std::string& animationName() const { return clip_->name; }
    float duration() const { return clip_->duration; }
    int trackIndex() const { return track_; }

    bool loop = false;
    float timeScale = 1;
    // For a queued entry: seconds of the previous entry's play after which it
    // starts.
    float delay = 0;

    // Seconds played, scaled by the time scales.
    float trackTime() const { return trackTime_; }
    // Where the playhead is inside the animation: wrapped for a looping one,
    // held at the end for a finished one.
    float animationTime() const;
    // Has played through to the end at least once.
    bool IsComplete() const { return completed_; }
    // False for the inert entry returned for an unknown animation name.
    bool IsValid() const { return valid_; }
    // Has ended (replaced or cleared).
    bool IsEnded() const { return ended_; }

    Event<TrackEntry&> OnStart, OnEnd, OnComplete;
    Event<TrackEntry&, const SkeletonEvent&> OnEvent;

private:
    friend class AnimationState;
    const SkeletonClip* clip_ = nullptr;
    std::shared_ptr<const SkeletonData> data_;  // keeps clip_ alive
    SkeletonClip ownClip_;                      // for the inert entry
    int track_ = 0;
    float trackTime_ = 0;
    float firedTo_ = -1;  // events up to this animation time have fired in the current loop
    bool completed_ = false;
    bool valid_ = true;
    bool ended_ = false;
    std::shared_ptr<TrackEntry> next_;  // queued by AddAnimation
};

using TrackEntryPtr = std::shared_ptr<TrackEntry>;

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    // Makes `name` the current animation of `track`, from its start. An
    // unknown name leaves the track as it was and gives an inert entry (and
    // a console line).
    TrackEntryPtr SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the track's current entry: it starts once that
    // entry has played `delay` seconds, or, for delay <= 0, its duration plus
    // `delay`. On an empty track it starts at once.
    TrackEntryPtr AddAnimation(int track, std::string_view name, bool loop, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    // The current entry of a track; null for an empty one.
    TrackEntryPtr GetCurrent(int track) const;
    int TrackCount() const { return static_cast<int>(tracks_.size()); }

    const SkeletonData& data() const { return *data_; }
    float timeScale = 1;

    void Update(float dt);

    Event<TrackEntry&> OnStart, OnEnd, OnComplete;
    Event<TrackEntry&, const SkeletonEvent&> OnEvent;

private:
    TrackEntryPtr NewEntry(int track, std::string_view name, bool loop);
    void SetCurrent(int track, const TrackEntryPtr& entry);
    void EndEntry(TrackEntry& e);
    // Advances one entry; false when a listener replaced it.
    bool Advance(const TrackEntryPtr& e, float dt);
    bool FireEvents(const TrackEntryPtr& e, float from, float to);
    bool Still(const TrackEntryPtr& e) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<TrackEntryPtr> tracks_;
};

}  // namespace eng
