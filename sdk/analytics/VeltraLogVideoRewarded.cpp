#include "sdk/analytics/VeltraLogVideoRewarded.h"

namespace Veltra {

std::vector<LogParameter> VeltraLogVideoRewarded::GetParameters() {
    auto list = BaseLogs();
    list.emplace_back("placement", placement);
    if (!item_type.empty()) list.emplace_back("item_type", item_type);
    if (!item_id.empty()) list.emplace_back("item_id", item_id);
    list.emplace_back("location", location);
    list.emplace_back("screen", screen);
    return list;
}

}  // namespace Veltra
