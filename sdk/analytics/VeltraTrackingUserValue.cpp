#include "sdk/analytics/VeltraTrackingUserValue.h"

namespace Veltra {

void VeltraTrackingUserValue::Initialize() {}

}  // namespace Veltra
