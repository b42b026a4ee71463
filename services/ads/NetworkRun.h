#pragma once
// What the ad network stand-ins run the same way: answers given later and
// dropped when the stand-in was cleared in between, and a network's start,
// numbers, load count and one full-screen show.
#include <functional>
#include <map>
#include <utility>

#include "engine/core/Ref.h"

namespace eng {
class GameObject;
}

namespace svc::adstandin {

// Answers a stand-in gives later, on the main thread. An answer queued
// before the stand-in was cleared belongs to a world that is gone and is
// dropped. The queue must outlive what it queues: keep it in static state.
class LaterAnswers {
public:
    // Runs `fn` on the main thread `seconds` of real engine time from now,
    // unless DropPending came in between (an empty `fn` queues nothing).
    void Later(double seconds, std::function<void()> fn);
    void DropPending() { ++generation_; }

private:
    int generation_ = 0;
};

// The part of a network stand-in's run that is the same for every network:
// its start, its later answers, the numbers that tell a current ad, view,
// show or preloader from one replaced since, how many loads of each format
// it has answered, and the one full-screen ad it shows at a time. What a
// network answers, and what it calls back, stays with the network.
class NetworkRun {
public:
    void Later(double seconds, std::function<void()> fn) { answers_.Later(seconds, std::move(fn)); }
    // A number not handed out before in this process: tokens and handles.
    int NextNumber() { return ++next_; }

    // The network was asked to start: `onStarted` runs at the start report,
    // which comes by itself after `latency` seconds when `startsByItself`.
    void Start(std::function<void()> onStarted, bool startsByItself, double latency);
    // Runs the start callback, once per run, if the network was asked to start.
    void ReportStart();

    // Whether the next load of this format (the network's enum as a number)
    // fills, by the share `fill` spread evenly over the format's loads.
    bool NextLoadFills(int format, double fill);

    // ---- the full-screen ad on screen ----
    bool Showing() const { return showToken_ != 0; }
    // Puts an ad on screen with its panel (null: none). `onShown` runs at the
    // next drain; the ad closes by itself after `seconds` (never before
    // `onShown`), granting its reward, and `onClose(grantReward)` runs once,
    // when it closes, after its panel is gone.
    void BeginShow(eng::GameObject* panel, double seconds, std::function<void()> onShown,
                   std::function<void(bool grantReward)> onClose);
    // The ad on screen, if any, closes at the next drain.
    void CloseShow(bool grantReward);

    // The start, pending answers, loads answered and the show forgotten, the
    // show's panel destroyed; numbers keep counting, so an old token never
    // matches a new one.
    void Clear();

private:
    void EndShow(int token, bool grantReward);

    LaterAnswers answers_;
    int next_ = 0;
    std::function<void()> onStarted_;
    bool started_ = false;
    std::map<int, long> loadsAnswered_;
    int showToken_ = 0;
    eng::Ref<eng::GameObject> showPanel_;
    std::function<void(bool)> onClose_;
};

}  // namespace svc::adstandin
