#pragma once
// A remote key with its default, read anew at every Value.
#include "sdk/core/VeltraSdkHelper.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

template <typename T>
class RemoteConfigManual {
public:
    RemoteConfigManual(RemoteConfigKey key, T defaultValue) : key(key), defaultValue(std::move(defaultValue)) {}

    T Value() const { return VeltraSdkHelper::Get<T>(key, defaultValue); }

    RemoteConfigKey key;
    T defaultValue;
};

}  // namespace Veltra
