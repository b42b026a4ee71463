// The skeletal-animation stand-in: data from JSON or code, tracks,
// completions at the duration, loops, events, time scales, skins, bones.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// Mixes the accepted forms: skins as a bare string or an object, events with and without values.
// "Hit" is listed before the earlier "Start" to test sorting, and both named skins fill the "hat"
// slot to test merging. Each bone follows its parent, as the parser demands.
constexpr const char* kHeroJson = R"({
  "skeleton": {"name": "hero"},
  "bones": [
    {"name": "root"},
    {"name": "body", "parent": "root", "x": 0, "y": 2},
    {"name": "arm", "parent": "body", "x": 1, "y": 0, "rotation": 90},
    {"name": "hand", "parent": "arm", "x": 2, "y": 0}
  ],
  "skins": [
    "default",
    {"name": "hero-base", "attachments": {"body": "body_base", "hat": "none"}},
    {"name": "hat-red", "attachments": {"hat": "red"}}
  ],
  "animations": {
    "Idle": {"duration": 1.0, "events": [{"name": "Smile", "time": 0.5}]},
    "Action": {"duration": 0.8, "events": [
      {"name": "Hit", "time": 0.4, "int": 3, "float": 1.5, "string": "left"},
      {"name": "Start", "time": 0}
    ]},
    "Appear": {"duration": 0.5}
  }
})";

// Parses afresh for each caller. A failed parse is reported here, but the null pointer is still
// returned, so a test that must not go on asserts it again.
std::shared_ptr<SkeletonData> Hero() {
    auto data = SkeletonData::Parse(kHeroJson, "hero");
    EXPECT_TRUE(data);
    return data;
}

// Records every notification of a state as "<kind>:<animation>[:<event>]".
struct Recorder {
    // Notifications in arrival order, so tests can compare sequences as well as counts.
    std::vector<std::string> log;
    // The listeners capture this recorder's address, so it must not move or go away while the
    // state can still notify.
    void Attach(AnimationState& s) {
        s.OnStart += [this](TrackEntry& e) { log.push_back("start:" + e.animationName()); };
        s.OnEnd += [this](TrackEntry& e) { log.push_back("end:" + e.animationName()); };
        s.OnComplete += [this](TrackEntry& e) { log.push_back("complete:" + e.animationName()); };
        s.OnEvent += [this](TrackEntry& e, const SkeletonEvent& ev) {
            log.push_back("event:" + e.animationName() + ":" + ev.name);
        };
    }
    // Counts exact matches of the whole line, so event lines need their event name too.
    int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

// Runs the span as whole updates, with the count rounded. The default 0.1 s is not exact in
// binary, so tests that must land right on a boundary pass 0.125 s instead.
void Step(AnimationState& s, float seconds, float dt = 0.1f) {
    for (long i = std::lround(seconds / dt); i > 0; --i) s.Update(dt);
}

TEST(SkeletonData, ParsesAnimationsEventsSkinsAndBones) {
    auto data = Hero();
    ASSERT_TRUE(data);
    EXPECT_EQ(data->name, "hero");
    EXPECT_FLOAT_EQ(data->Duration("Action"), 0.8f);
    const SkeletonClip* action = data->FindAnimation("Action");
    ASSERT_TRUE(action);
    // Asserted because the indexing below needs both events.
    ASSERT_EQ(action->events.size(), 2u);
    EXPECT_EQ(action->events[0].name, "Start");  // kept in time order
    EXPECT_EQ(action->events[1].intValue, 3);
    EXPECT_FLOAT_EQ(action->events[1].floatValue, 1.5f);
    EXPECT_EQ(action->events[1].stringValue, "left");
    ASSERT_TRUE(data->FindSkin("hero-base"));
    EXPECT_EQ(data->FindSkin("hero-base")->FindAttachment("body")->name, "body_base");
    EXPECT_EQ(data->bones.size(), 4u);
    // Parents are stored as indexes into the bone list: "hand" hangs on "arm", the third bone, at
    // index 2.
    EXPECT_EQ(data->bones[3].parent, 2);
}

TEST(SkeletonData, RejectsMalformedAssetsWithAConsoleLine) {
    // Each row pairs an asset that must be refused with a part of the expected message. The int
    // rows lie outside the 32-bit range: 1e10 is above 2147483647, and -2147483649 is one below
    // the minimum.
    const struct {
        const char* json;
        const char* fault;
    } cases[] = {
        {"{ not json", "not valid JSON"},
        {"[1, 2]", "not a JSON object"},
        {R"({"animations": {"Idle": {}}})", "has no duration"},
        {R"({"animations": {"Idle": {"duration": -1}}})", "negative duration"},
        {R"({"animations": {"Idle": {"duration": "long"}}})", "is not a number"},
        {R"({"animations": {"Idle": {"duration": 1, "events": [{"time": 0.2}]}}})", "without a name"},
        {R"({"animations": {"Idle": {"duration": 1, "events": [{"name": "Hit", "time": -0.5}]}}})", "before the start"},
        {R"({"bones": [{"name": "hand", "parent": "arm"}, {"name": "arm"}]})", "not listed before it"},
        {R"({"bones": [{"name": "a"}, {"name": "a"}]})", "listed twice"},
        {R"({"skins": [{"attachments": {}}]})", "a skin without a name"},
        // Finite as a double, infinite as a float: the clip would never end.
        {R"({"animations": {"Idle": {"duration": 1e39}}})", "is not a number"},
        {R"({"bones": [{"name": "a", "x": -1e39}]})", "is not a number"},
        {R"({"animations": {"Idle": {"duration": 1e-30}}})", "shorter than a microsecond"},
        {R"({"animations": {"Idle": {"duration": 1, "events": [{"name": "Hit", "int": 1e10}]}}})",
         "not a number in int range"},
        {R"({"animations": {"Idle": {"duration": 1, "events": [{"name": "Hit", "int": -2147483649}]}}})",
         "not a number in int range"},
    };
    Log::SetEcho(false);
    for (const auto& c : cases) {
        // Captured anew for each row, so that a message is looked for among that row's own output;
        // the JSON streamed below tells which row failed.
        Log::StartCapture();
        EXPECT_EQ(SkeletonData::Parse(c.json, "bad"), nullptr) << c.json;
        EXPECT_TRUE(Log::Contains(c.fault)) << c.json;
        Log::StopCapture();
    }
    Log::SetEcho(true);
}

TEST(SkeletonData, BuiltInCodeAndLoadedFromAFile) {
    SkeletonData data;
    // The later event is added first: events built in code must be put in time order too, which
    // makes "Click" the front one.
    data.AddAnimation("Open", 0.6f).AddEvent("Pop", 0.3f).AddEvent("Click", 0.1f);
    data.AddSkin("M1");
    EXPECT_TRUE(data.AddBone("root", "", 0, 0));
    // A bone whose parent is not there yet is refused, and the caller learns it from the return
    // value.
    EXPECT_FALSE(data.AddBone("hand", "missing", 1, 1));
    EXPECT_FLOAT_EQ(data.Duration("Open"), 0.6f);
    EXPECT_EQ(data.FindAnimation("Open")->events.front().name, "Click");
    Log::SetEcho(false);
    // Unknown names and unreadable files give 0 and null rather than stopping the program; echo is
    // off because these are expected failures.
    EXPECT_EQ(data.Duration("Nope"), 0);
    EXPECT_EQ(SkeletonData::LoadFile("/nonexistent/hero.json"), nullptr);
    Log::SetEcho(true);
}

TEST(AnimationState, NonLoopingAnimationCompletesOnceAtItsDuration) {
    auto data = Hero();
    AnimationState state(data);
    Recorder rec;
    rec.Attach(state);
    int entryCompletes = 0;
    auto entry = state.SetAnimation(0, "Appear", false);
    // Listens on the entry while the recorder listens on the state, so the test covers both levels
    // of notification.
    entry->OnComplete += [&](TrackEntry&) { ++entryCompletes; };
    // 0.375 and 0.125 are exact in binary and sum to exactly 0.5, so the completion is tested on
    // the boundary itself, not just past it.
    state.Update(0.375f);
    EXPECT_EQ(entryCompletes, 0);
    state.Update(0.125f);  // exactly at the duration
    EXPECT_EQ(entryCompletes, 1);
    // Two more seconds, four times the clip's length, must not complete it again.
    Step(state, 2);
    EXPECT_EQ(entryCompletes, 1);
    EXPECT_TRUE(entry->IsComplete());
    EXPECT_EQ(state.GetCurrent(0), entry);  // holds its last pose until replaced
    // The pose time stays at the duration however long the entry is held.
    EXPECT_FLOAT_EQ(entry->animationTime(), 0.5f);
    EXPECT_EQ(rec.Count("complete:Appear"), 1);
}

TEST(AnimationState, LoopingAnimationCompletesEveryLoopAndRefiresEvents) {
    auto data = Hero();
    AnimationState state(data);
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "Idle", true);
    // 21 updates to 2.625 s: completions at 1 and 2 s, and Smile at 0.5, 1.5 and 2.5 s.
    Step(state, 2.625f, 0.125f);
    EXPECT_EQ(rec.Count("complete:Idle"), 2);
    EXPECT_EQ(rec.Count("event:Idle:Smile"), 3);
    // A single long update crosses loops in order: completion, then the
    // next loop's events.
    rec.log.clear();
    state.Update(1.0f);  // from 2.625 to 3.625: completion at 3.0, Smile at 3.5
    EXPECT_EQ(rec.log, (std::vector<std::string>{"complete:Idle", "event:Idle:Smile"}));
}

TEST(AnimationState, ALoopFarShorterThanAFrameStillCompletes) {
    // Counting 1e-30 s loops in half a second overflowed the loop counter.
    auto data = std::make_shared<SkeletonData>();
    // Built in code because the JSON parser refuses durations shorter than a microsecond.
    data->AddAnimation("Blink", 1e-30f);
    AnimationState state(data);
    Recorder rec;
    rec.Attach(state);
    state.SetAnimation(0, "Blink", true);
    state.Update(0.5f);
    state.Update(0.5f);
    // Only a lower bound is checked, since the loops crossed are far too many to notify one by
    // one: at least one completion for each of the two updates.
    EXPECT_GE(rec.Count("complete:Blink"), 2);
}

TEST(AnimationState, EventsFireWithTheirValuesIncludingOneAtTimeZero) {
    auto data = Hero();
    AnimationState state(data);
    std::vector<std::string> names;
    int hitInt = 0;
    auto e = state.SetAnimation(0, "Action", false);
    e->OnEvent += [&](TrackEntry&, const SkeletonEvent& ev) {
        names.push_back(ev.name);
        if (ev.name == "Hit") hitInt = ev.intValue;
    };
    // The first update starts at time 0 and must include the event sitting exactly there.
    state.Update(0.125f);
    EXPECT_EQ(names, std::vector<std::string>{"Start"});
    // Moves from 0.125 to 0.5 s, across Hit at 0.4 s.
    state.Update(0.375f);
    EXPECT_EQ(names, (std::vector<std::string>{"Start", "Hit"}));
    EXPECT_EQ(hitInt, 3);
    // Well past the 0.8 s end: an animation that does not loop never fires its events again.
    Step(state, 1);
    EXPECT_EQ(names.size(), 2u);
}

TEST(AnimationState, EntryAndStateTimeScalesMultiply) {
    auto data = Hero();
    AnimationState state(data);
    int completes = 0;
    auto e = state.SetAnimation(0, "Idle", false);
    // The scales are set after the entry starts but before any update, so they apply to its whole
    // run. 2 x 0.5 gives normal speed, and the 1 s clip ends on the eighth update.
    e->timeScale = 2;
    state.timeScale = 0.5f;
    e->OnComplete += [&](TrackEntry&) { ++completes; };
    Step(state, 0.875f, 0.125f);
    EXPECT_EQ(completes, 0);
    state.Update(0.125f);
    EXPECT_EQ(completes, 1);
    auto slow = state.SetAnimation(0, "Action", false);  // 0.8 s at 0.5 x 0.5
    slow->timeScale = 0.5f;
    // At a quarter speed 3.125 s plays 0.78125 s of the clip, just short of 0.8; one more update
    // makes it 0.8125.
    Step(state, 3.125f, 0.125f);
    EXPECT_FALSE(slow->IsComplete());
    state.Update(0.125f);
    EXPECT_TRUE(slow->IsComplete());
}

TEST(AnimationState, ReplacingEndsTheOldEntryAndListenersMaySetAnimations) {
    auto data = Hero();
    AnimationState state(data);
    Recorder rec;
    rec.Attach(state);
    auto first = state.SetAnimation(0, "Appear", false);
    // Chain from the completion callback, as game code does.
    first->OnComplete += [&](TrackEntry&) { state.SetAnimation(0, "Idle", true); };
    // Appear completes on the fourth of five updates, so the listener replaces the track in the
    // middle of an update and the state then carries on with Idle.
    Step(state, 0.625f, 0.125f);
    EXPECT_TRUE(first->IsEnded());
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Idle");
    // The old entry's completion comes before its end, and its end before the new entry's start,
    // even though the switch is made inside the completion callback.
    EXPECT_EQ(rec.log, (std::vector<std::string>{"start:Appear", "complete:Appear", "end:Appear", "start:Idle"}));
    // Clearing ends the running entry with a notification and leaves the track empty.
    state.ClearTrack(0);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(rec.log.back(), "end:Idle");
}

TEST(AnimationState, QueuedAnimationStartsAfterThePreviousOneAndTracksAreIndependent) {
    auto data = Hero();
    AnimationState state(data);
    state.SetAnimation(0, "Appear", false);
    // With a delay of 0 the queued entry starts right where Appear ends, at 0.5 s.
    auto queued = state.AddAnimation(0, "Idle", true, 0);
    auto other = state.SetAnimation(1, "Action", false);
    Step(state, 0.4f);
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "Appear");
    // Now at 0.6 s, 0.1 s beyond Appear's end. Action on track 1 lasts 0.8 s and is not disturbed
    // by the change on track 0.
    Step(state, 0.2f);
    EXPECT_EQ(state.GetCurrent(0), queued);
    EXPECT_NEAR(queued->trackTime(), 0.1f, 1e-5);  // the time past Appear's end carried over
    EXPECT_EQ(state.GetCurrent(1), other);
    EXPECT_EQ(state.TrackCount(), 2);
}

TEST(AnimationState, UnknownAnimationGivesAnInertEntryAndKeepsTheTrack) {
    auto data = Hero();
    AnimationState state(data);
    auto idle = state.SetAnimation(0, "Idle", true);
    Log::SetEcho(false);
    Log::StartCapture();
    auto none = state.SetAnimation(0, "Dance", true);
    EXPECT_TRUE(Log::Contains("no animation named Dance"));
    Log::StopCapture();
    Log::SetEcho(true);
    // The entry is never null, so callers can set fields or add listeners without checking;
    // IsValid tells that it plays nothing.
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->IsValid());
    none->timeScale = 3;  // harmless
    EXPECT_EQ(state.GetCurrent(0), idle);
}

TEST(Skeleton, SkinsSetAndMerged) {
    auto data = Hero();
    Skeleton sk(data);
    // A new skeleton wears the skin called "default" until told otherwise.
    EXPECT_EQ(sk.skin().name(), "default");
    EXPECT_TRUE(sk.SetSkin("hero-base"));
    EXPECT_EQ(sk.skin().FindAttachment("hat")->name, "none");
    Skin combined("hero-combined");
    // Merge returns the skin it was called on, which allows the chain. The order matters: both
    // parts fill "hat", while "body" comes from the first alone.
    combined.Merge(*data->FindSkin("hero-base")).Merge(*data->FindSkin("hat-red"));
    sk.SetSkin(combined);
    EXPECT_EQ(sk.skin().name(), "hero-combined");
    EXPECT_EQ(sk.skin().FindAttachment("body")->name, "body_base");
    EXPECT_EQ(sk.skin().FindAttachment("hat")->name, "red");  // the later part wins its slot
    EXPECT_TRUE(sk.skin().Contains("hat-red"));
    // A merged skin remembers its parts in the order they were merged.
    EXPECT_EQ(sk.skin().parts(), (std::vector<std::string>{"hero-base", "hat-red"}));
    Log::SetEcho(false);
    EXPECT_FALSE(sk.SetSkin("missing"));
    Log::SetEcho(true);
    // A failed SetSkin keeps the skin already worn.
    EXPECT_EQ(sk.skin().name(), "hero-combined");
}

TEST(Skeleton, BoneWorldPositionsFollowTheChainAndResetToSetupPose) {
    auto data = Hero();
    Skeleton sk(data);
    // World positions are valid straight after construction. The pointer is kept through the pose
    // changes below and reads the new values each time.
    const Bone* hand = sk.FindBone("hand");
    ASSERT_TRUE(hand);
    // body at (0, 2); arm 1 to the right, turned 90 degrees; hand 2 along the arm.
    EXPECT_NEAR(hand->worldX(), 1, 1e-5);
    EXPECT_NEAR(hand->worldY(), 4, 1e-5);
    sk.FindBone("body")->x = 3;
    sk.FindBone("arm")->rotation = 0;
    // Bone fields are plain values, so world positions follow only after this call. Body at (3,
    // 2), arm 1 further right, hand 2 further with no turn: (6, 2).
    sk.UpdateWorldTransform();
    EXPECT_NEAR(hand->worldX(), 6, 1e-5);
    EXPECT_NEAR(hand->worldY(), 2, 1e-5);
    sk.scaleX = -1;  // flipped
    // Restores the bones' own values and recomputes the world positions, but leaves the skeleton's
    // scale alone: the first result (1, 4) comes back mirrored as (-1, 4).
    sk.SetToSetupPose();
    EXPECT_NEAR(hand->worldX(), -1, 1e-5);
    EXPECT_NEAR(hand->worldY(), 4, 1e-5);
    EXPECT_EQ(sk.FindBone("nope"), nullptr);
}

}  // namespace
