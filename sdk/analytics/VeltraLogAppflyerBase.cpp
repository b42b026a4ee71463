/*
 * Builds the text map inside Post, so fields must be filled beforehand.
 */
#include "sdk/analytics/VeltraLogAppflyerBase.h"

#include "sdk/analytics/VeltraAppsFlyer.h"

namespace Veltra {

void VeltraLogAppflyerBase::Post() { VeltraAppsFlyer::SendEvent(EventName(), GetParameters()); }

}  // namespace Veltra
