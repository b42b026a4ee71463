/*
 * Keeps events that cannot be posted yet, and turns ad network names into the fixed names used for
 * reporting. Enqueue holds a bounded queue that gives up its oldest event when full;
 * TryToPostQueues empties it, oldest first, once FirebaseReady is set. GetNetworkName searches a
 * table of fragments and falls back to the platform's own name. The cross-promotion calls go
 * straight to the AppsFlyer SDK and do not use the queue.
 */
#include "sdk/analytics/VeltraTrackingHelper.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "sdk/analytics/VeltraAnalyticTracker.h"
#include "sdk/core/VeltraSdkUtils.h"
#include "services/attribution/AppsFlyerSdk.h"

namespace Veltra {

void VeltraTrackingHelper::Enqueue(std::shared_ptr<VeltraLogBase> event) {
    // Null is turned away here, so the posting loop can use each entry without a check.
    if (!event) return;
    queue.push_back(std::move(event));
    // The new event is already in, so it is the oldest that goes; at most one is over the limit,
    // and one pop restores it.
    if (queue.size() <= kMaxQueued) return;
    queue.pop_front();
    ++dropped;
    // The first drop, then one line per further kMaxQueued, so the console
    // stays readable when the service never starts.
    if (dropped % kMaxQueued == 1)
        eng::Log::Warning("VeltraTrackingHelper: the not-ready queue holds its " + std::to_string(kMaxQueued) +
                          " newest events; " + std::to_string(dropped) + " older events dropped so far");
}

bool VeltraTrackingHelper::TryToPostQueues() {
    // Not ready leaves the queue untouched, so the caller can simply try again later.
    if (!VeltraAnalyticTracker::FirebaseReady) return false;
    // Taken out first: what the posts do cannot reach the list being posted.
    auto posting = std::move(queue);
    // A moved-from container has no guaranteed content, so it is cleared explicitly. Events queued
    // by the posts below wait here for the next call.
    queue.clear();
    for (auto& event : posting) event->Post(event->PostAf);
    if (dropped > 0)
        eng::Log::Warning("VeltraTrackingHelper: posted " + std::to_string(posting.size()) +
                          " queued events; " + std::to_string(dropped) + " older ones were dropped before");
    // Starts a new count, so the next drop is again a first one and gets its warning.
    dropped = 0;
    return true;
}

const std::vector<std::pair<std::string, std::string>>& VeltraTrackingHelper::mediationDict() {
    // The order matters, as the first fragment found wins: "googleadmanager" stands before the
    // bare "google", which would otherwise turn it into "admob". Fragments must be lower case,
    // like the text they are searched in.
    static const std::vector<std::pair<std::string, std::string>> table = {
        {"googleadmanager", "googleadmanager"}, {"admob", "admob"},         {"applovin", "applovinmax"},
        {"max", "applovinmax"},                 {"fyber", "fyber"},         {"appodeal", "appodeal"},
        {"inmobi", "inmobi"},                   {"vungle", "vungle"},       {"admost", "admost"},
        {"topon", "topon"},                     {"tradplus", "tradplus"},   {"chartboost", "chartboost"},
        {"facebook", "facebook"},               {"meta", "facebook"},       {"mintegral", "mintegral"},
        {"mtg", "mintegral"},                   {"ironsource", "ironsource"}, {"unity", "unity"},
        {"pangle", "pangle"},                   {"bytedance", "bytedance"}, {"bidmachine", "bidmachine"},
        {"liftoff", "liftoff"},                 {"mytarget", "mytarget"},   {"smaato", "smaato"},
        {"tapjoy", "tapjoy"},                   {"verve", "verve"},         {"yahoo", "yahoo"},
        {"yandex", "yandex"},                   {"google", "admob"},
    };
    return table;
}

std::optional<std::string> VeltraTrackingHelper::FindNetworkName(std::string_view splitLower) {
    for (const auto& [fragment, name] : mediationDict())
        if (splitLower.find(fragment) != std::string_view::npos) return name;
    return std::nullopt;
}

std::string VeltraTrackingHelper::GetNetworkName(std::string_view fullNetworkName, AdsPlatform platform) {
    if (!fullNetworkName.empty()) {
        std::string_view last = fullNetworkName;
        // Only the part after the last dot is searched, so a package name cannot decide the match:
        // "com.google.ads.FacebookAdapter" becomes "facebookadapter" and gives "facebook", not
        // "admob". A name ending in a dot leaves an empty part, which matches nothing.
        if (size_t dot = last.rfind('.'); dot != std::string_view::npos) last = last.substr(dot + 1);
        if (auto name = FindNetworkName(VeltraSdkUtils::ToLowerAscii(std::string(last)))) return *name;
    }
    // Reached for an empty name or one without a known fragment.
    switch (platform) {
        case AdsPlatform::applovinmax: return "applovinmax";
        case AdsPlatform::googleadmob: return "admob";
        case AdsPlatform::ironsource: return "ironsource";
    }
    // The mapping from mediations only ever gives the three platforms.
    throw std::out_of_range("platform");
}

void VeltraTrackingHelper::ResetForTesting() {
    // Waiting events are discarded, not posted.
    queue.clear();
    dropped = 0;
}

void VeltraTrackingHelper::CrossAppPromotionClick(std::string_view appId, std::string_view campaign,
                                                  const TextMap& parameters, eng::Component* go) {
    svc::AppsFlyerSdkInstance().AttributeAndOpenStore(appId, campaign, parameters, go);
}

void VeltraTrackingHelper::CrossAppPromotionImpression(std::string_view promotedAppID, std::string_view campaign,
                                                       const TextMap& parameters) {
    svc::AppsFlyerSdkInstance().RecordCrossPromoteImpression(promotedAppID, campaign, parameters);
}

}  // namespace Veltra
