// A running plain tween's frames are taken from a compact record of its
// timing and target, apart from its pooled slot. Every call that changes,
// pauses, reads or ends a running tween must see the same tween as on the
// full frame: each case here runs a tween that may take the short way beside
// a twin that cannot (an update callback keeps it on the full way), applies
// the same calls to both mid-run, and compares them frame by frame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "support/TestRuntime.h"
#include "PropTween.h"

using namespace eng;

namespace {

using eng::tweentest::Prop;
using eng::tweentest::PropDriver;

// Writes a transform's local position through a driver call, as a module's
// own kind would (it does not describe itself as a plain move).
class PlacementDriver final : public TweenDriver {
public:
    PlacementDriver(Transform& t, Vector3 to) : t_(t), to_(to) {}
    bool IsAlive() const override { return static_cast<bool>(t_); }
    void Start(bool) override { from_ = t_->localPosition(); }
    void Apply(float k) override {
        t_->SetLocalPosition({TweenLerp(from_.x, to_.x, k), TweenLerp(from_.y, to_.y, k), TweenLerp(from_.z, to_.z, k)});
    }

private:
    Ref<Transform> t_;
    Vector3 from_, to_;
};

// One tweened thing of a kind: how to start its tween, read it and lose it.
struct Subject {
    std::function<float()> read;
    std::function<void()> lose;  // its target goes away
    const void* target = nullptr;
    GameObject* linkObject = nullptr;
    TweenHandle handle;
};

enum class Kind { LocalMove, Driver, Value };
const char* KindName(Kind k) { return k == Kind::LocalMove ? "LocalMove" : k == Kind::Driver ? "Driver" : "Value"; }

// Keeps what a subject's tween writes alive for the test.
struct Store {
    std::vector<std::unique_ptr<Prop>> props;
    std::vector<std::unique_ptr<float>> floats;
};

Subject Make(Kind kind, Store& store, int which) {
    Subject s;
    s.linkObject = GameObject::Create("Link");
    const float end = 8.0f + static_cast<float>(which);
    switch (kind) {
        case Kind::LocalMove: {
            GameObject* go = GameObject::Create("Moved");
            Transform& t = *go->transform();
            t.SetLocalPosition({1, 2, 3});
            s.handle = Tween::LocalMoveTo(t, {end, -end, 0.5f}, 0.4f);
            s.read = [&t] { return t.localPosition().x - t.localPosition().y + t.localPosition().z; };
            s.lose = [go] { Destroy(go); };
            s.target = &t;
            break;
        }
        case Kind::Driver: {
            Prop& p = *store.props.emplace_back(std::make_unique<Prop>());
            p.value = 1;
            s.handle = Tween::Custom<PropDriver>(0.4f, p, end).SetTarget(&p);
            s.read = [&p] { return p.value; };
            s.lose = [&p] { p.alive = false; };
            s.target = &p;
            break;
        }
        case Kind::Value: {
            float& v = *store.floats.emplace_back(std::make_unique<float>(1.0f));
            s.handle = Tween::To([&v] { return v; }, [&v](float x) { v = x; }, end, 0.4f).SetTarget(&v);
            s.read = [&v] { return v; };
            // A value tween's target cannot go away: it ends only by a link.
            s.lose = [link = s.linkObject, h = s.handle] {
                h.SetLink(*link);
                Destroy(link);
            };
            s.target = &v;
            break;
        }
    }
    s.handle.SetLoops(3, LoopType::Yoyo);
    return s;
}

// The calls a case makes on both tweens: at frame 6 and at frame 10, and
// before the first frame.
struct RecordCase {
    const char* name;
    std::function<void(Subject&)> at6, at10, before;
};
void PrintTo(const RecordCase& c, std::ostream* os) { *os << c.name; }

const RecordCase kCases[] = {
    {"RunsUntouched", nullptr, nullptr},
    {"EaseChangedMidRun", [](Subject& s) { s.handle.SetEase(Ease::InOutBack, 2.5f); }, nullptr},
    {"TimeScaleIgnoredMidRun", [](Subject& s) { s.handle.SetUpdate(true); },
     [](Subject& s) { s.handle.SetUpdate(false); }},
    {"PausedThenPlayed", [](Subject& s) { s.handle.Pause(); }, [](Subject& s) { s.handle.Play(); }},
    {"Killed", [](Subject& s) { s.handle.Kill(); }, nullptr},
    {"Completed", [](Subject& s) { s.handle.Complete(); }, nullptr},
    {"KilledAndCompleted", nullptr, [](Subject& s) { s.handle.Kill(true); }},
    {"KilledByTarget", nullptr, [](Subject& s) { Tween::KillTarget(s.target); }},
    {"CompletedByTarget", [](Subject& s) { Tween::KillTarget(s.target, true); }, nullptr},
    {"TargetLost", [](Subject& s) { s.lose(); }, nullptr},
    {"LinkedThenLinkDestroyed", [](Subject& s) { s.handle.SetLink(*s.linkObject); },
     [](Subject& s) { Destroy(s.linkObject); }},
    {"EndDelayChangeRefused", [](Subject& s) { s.handle.SetDelay(5).SetLoops(-1).SetRelative(true); }, nullptr},
    // Starts a few frames in, then runs with its position behind its elapsed time.
    {"StartedAfterADelay", nullptr, nullptr, [](Subject& s) { s.handle.SetDelay(0.1f); }},
};

class TweenFrameRecord : public test::RuntimeTest,
                         public ::testing::WithParamInterface<std::tuple<RecordCase, Kind>> {
protected:
    void SetUp() override { Tween::KillAll(); }
    void TearDown() override { Tween::KillAll(); }
};

TEST_P(TweenFrameRecord, MatchesTheFullFrame) {
    const auto& [c, kind] = GetParam();
    Store store;
    int fillerWrites = 0;
    auto filler = [&] {
        return Tween::Value(0, 1, 10, [&fillerWrites](float) { ++fillerWrites; }).SetLoops(-1);
    };
    // Tweens around the two that end early, so that the pool's lists are
    // compacted and the two move within them while they run.
    std::vector<TweenHandle> fillers{filler()};
    Subject fast = Make(kind, store, 0);
    fillers.push_back(filler());
    Subject full = Make(kind, store, 0);
    fillers.push_back(filler());
    if (c.before) {
        c.before(fast);
        c.before(full);
    }
    int fastUpdates = 0, fullUpdates = 0;
    full.handle.OnUpdate([&fullUpdates] { ++fullUpdates; });

    for (int frame = 0; frame < 60; ++frame) {
        SCOPED_TRACE("frame " + std::to_string(frame));
        if (frame == 4) {
            fillers[0].Kill();
            fillers[2].Kill();
        }
        if (frame == 20) {
            // A callback given late moves the tween to the full frame too.
            fast.handle.OnUpdate([&fastUpdates] { ++fastUpdates; });
            fastUpdates = fullUpdates = 0;
        }
        if (frame == 6 && c.at6) {
            c.at6(fast);
            c.at6(full);
        }
        if (frame == 10 && c.at10) {
            c.at10(fast);
            c.at10(full);
        }
        if (frame == 24) {
            // Dropping it keeps the tween on the full frame.
            fast.handle.OnUpdate(nullptr);
            full.handle.OnUpdate([&fullUpdates] { ++fullUpdates; });
        }
        const float dt = 0.03f + 0.01f * static_cast<float>(frame % 3);
        Tween::Update(dt * 0.5f, dt);

        EXPECT_EQ(fast.handle.IsActive(), full.handle.IsActive());
        EXPECT_EQ(fast.handle.IsPlaying(), full.handle.IsPlaying());
        EXPECT_NEAR(fast.handle.Elapsed(), full.handle.Elapsed(), 1e-6);
        EXPECT_NEAR(fast.read(), full.read(), 1e-4);
        if (frame >= 20 && frame < 24) EXPECT_EQ(fastUpdates, fullUpdates);
    }
    EXPECT_GT(fillerWrites, 60);
}

INSTANTIATE_TEST_SUITE_P(Cases, TweenFrameRecord,
                         ::testing::Combine(::testing::ValuesIn(kCases),
                                            ::testing::Values(Kind::LocalMove, Kind::Driver, Kind::Value)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    KindName(std::get<1>(info.param));
                         });

// Where tweens of different kinds write one transform, the one created
// later wins on every frame, whichever way each of them runs.
enum class Way { Move, Driver, FullFrame };
struct OrderCase {
    Way first, second;
};

TweenHandle Start(Way way, Transform& t, Vector3 to) {
    switch (way) {
        case Way::Move: return Tween::LocalMoveTo(t, to, 1).SetEase(Ease::Linear);
        case Way::Driver: return Tween::Custom<PlacementDriver>(1, t, to).SetTarget(&t).SetEase(Ease::Linear);
        case Way::FullFrame: return Tween::LocalMoveTo(t, to, 1).SetEase(Ease::Linear).OnUpdate([] {});
    }
    return {};
}

class TweenKindsOrder : public test::RuntimeTest {
protected:
    void SetUp() override { Tween::KillAll(); }
    void TearDown() override { Tween::KillAll(); }
};

TEST_F(TweenKindsOrder, TheLaterTweenWinsAcrossKinds) {
    const OrderCase cases[] = {
        {Way::Move, Way::Driver},     {Way::Driver, Way::Move},   {Way::Move, Way::FullFrame},
        {Way::FullFrame, Way::Move},  {Way::Move, Way::Move},     {Way::Driver, Way::FullFrame},
        {Way::FullFrame, Way::Driver},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "first " << static_cast<int>(c.first) << ", second "
                                        << static_cast<int>(c.second));
        Transform& t = *GameObject::Create("Both")->transform();
        // The first heads along x, the second along -y from the first's
        // first write (x = 2), which it read as its start.
        Start(c.first, t, {20, 0, 0});
        Start(c.second, t, {0, -20, 0});
        for (int frame = 1; frame <= 9; ++frame) {
            Tween::Update(0.1f, 0.1f);
            const float k = static_cast<float>(frame) * 0.1f;
            EXPECT_NEAR(t.localPosition().x, TweenLerp(2, 0, k), 1e-4);
            EXPECT_NEAR(t.localPosition().y, TweenLerp(0, -20, k), 1e-4);
        }
        Tween::KillAll();
    }
}

}  // namespace
