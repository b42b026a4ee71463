#include "sdk/analytics/VeltraLogVideoRewarded.h"

#include <string>

#include "sdk/analytics/AnalyticsNames.h"
#include "sdk/analytics/VeltraFirebase.h"
#include "sdk/settings/PlayerPrefInt.h"

namespace Veltra {

std::vector<LogParameter> VeltraLogVideoRewarded::GetParameters() {
    // The parameters are built as the event is sent (for a queued one, at
    // the flush), so the count is of rewarded views actually sent.
    PlayerPrefInt sent(RewardedCountKey, 0);
    const int count = sent.Value() + 1;
    sent.SetValue(count);
    VeltraFirebase::analytic.SetUserProperty(ToString(UserPropertyName::rwd_count), std::to_string(count));
    auto list = BaseLogs();
    list.emplace_back("placement", placement);
    if (!item_type.empty()) list.emplace_back("item_type", item_type);
    if (!item_id.empty()) list.emplace_back("item_id", item_id);
    list.emplace_back("location", location);
    list.emplace_back("screen", screen);
    return list;
}

}  // namespace Veltra
