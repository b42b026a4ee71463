/*
 * Runs the timed parts of a simulated ad network: its start report and one full-screen show at a
 * time. Delayed work goes through LaterAnswers, which drops it if Clear came first, and a show's
 * closing also carries a token, so it cannot end a later show.
 */
#include "services/ads/NetworkRun.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "services/ads/AdStandIn.h"
#include "services/analytics/ServiceTask.h"

namespace svc::adstandin {

void LaterAnswers::Later(double seconds, std::function<void()> fn) {
    if (!fn) return;
    DeliverOnMainThread(
        [this, generation = generation_, fn = std::move(fn)] {
            // Work queued at generation 0 does nothing once DropPending has made it 1.
            if (generation_ == generation) fn();
        },
        seconds);
}

void NetworkRun::Start(std::function<void()> onStarted, bool startsByItself, double latency) {
    onStarted_ = std::move(onStarted);
    if (startsByItself) Later(latency, [this] { ReportStart(); });
}

void NetworkRun::ReportStart() {
    // After a report, a further Start stays silent until Clear resets started_.
    if (started_ || !onStarted_) return;
    started_ = true;
    // Runs a copy, since the callback may itself call Start or Clear and replace onStarted_.
    auto done = onStarted_;
    done();
}

bool NetworkRun::NextLoadFills(int format, double fill) {
    return adstandin::NextLoadFills(fill, loadsAnswered_[format]);
}

void NetworkRun::BeginShow(eng::GameObject* panel, double seconds, std::function<void()> onShown,
                           std::function<void(bool)> onClose) {
    // Call only when nothing is showing: the previous panel and onClose_ are overwritten, not
    // closed.
    showToken_ = NextNumber();
    showPanel_ = panel;
    onClose_ = std::move(onClose);
    // Queued first: a show of no seconds still opens before it closes.
    Later(0, std::move(onShown));
    Later(seconds, [this, token = showToken_] { EndShow(token, true); });
}

void NetworkRun::CloseShow(bool grantReward) {
    if (!Showing()) return;
    Later(0, [this, token = showToken_, grantReward] { EndShow(token, grantReward); });
}

void NetworkRun::EndShow(int token, bool grantReward) {
    if (!Showing() || showToken_ != token) return;
    // The show's state is emptied before the callback runs, so onClose can begin the next show.
    showToken_ = 0;
    DropPanel(showPanel_);
    auto onClose = std::move(onClose_);
    onClose_ = nullptr;
    if (onClose) onClose(grantReward);
}

void NetworkRun::Clear() {
    DropPanel(showPanel_);
    showToken_ = 0;
    onClose_ = nullptr;
    onStarted_ = nullptr;
    started_ = false;
    loadsAnswered_.clear();
    answers_.DropPending();
}

}  // namespace svc::adstandin
