/*
 * Appends three texts to the head in a fixed order, even when they are empty.
 */
#include "sdk/analytics/VeltraLogShowInterstitial.h"

namespace Veltra {

std::vector<LogParameter> VeltraLogShowInterstitial::GetParameters() {
    auto list = BaseLogs();
    list.emplace_back("placement", placement);
    list.emplace_back("location", location);
    list.emplace_back("screen", screen);
    return list;
}

}  // namespace Veltra
