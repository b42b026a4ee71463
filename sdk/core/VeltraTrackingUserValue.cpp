/*
 * Initialize has an empty body, so calling it has no effect.
 */
#include "sdk/core/VeltraTrackingUserValue.h"

namespace Veltra {

void VeltraTrackingUserValue::Initialize() {}

}  // namespace Veltra
