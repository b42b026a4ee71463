/*
 * Lowers the remote-ready flag before the base start, so an earlier start's flag cannot count for
 * this one.
 */
#include "sdk/core/VeltraFirebase.h"

#include <utility>

namespace Veltra {

VeltraFirebaseRemoteConfig VeltraFirebase::remote;

void VeltraFirebase::Initialize(InitializedCallback onInitialized) {
    instance = this;
    FirebaseRemoteReady = false;
    VeltraService::Initialize(std::move(onInitialized));
}

}  // namespace Veltra
