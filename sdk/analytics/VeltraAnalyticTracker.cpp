#include "sdk/analytics/VeltraAnalyticTracker.h"

#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

float VeltraAnalyticTracker::vt_ltv_iaa() { return eng::PlayerPrefs::GetFloat(kLtvIaaKey, 0); }

}  // namespace Veltra
