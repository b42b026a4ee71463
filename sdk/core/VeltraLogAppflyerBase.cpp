/*
 * Hands the event's own name and parameters to VeltraAppsFlyer for sending.
 */
#include "sdk/core/VeltraLogAppflyerBase.h"

#include "sdk/core/VeltraAppsFlyer.h"

namespace Veltra {

void VeltraLogAppflyerBase::Post() { VeltraAppsFlyer::SendEvent(EventName(), GetParameters()); }

}  // namespace Veltra
