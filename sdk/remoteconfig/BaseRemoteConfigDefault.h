#pragma once
// One in-app default of remote configuration: the key, the type of its value
// and the default of that type. Its cached copy, the value of the key's last
// successful fetch, lives in the persistent store under "remote_value_" + key
// for the start of the next run.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/TextAsset.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/remoteconfig/RemoteConfigKey.h"

namespace Veltra {

class VeltraFirebaseRemoteConfig;

// Which default field holds the default, and how a fetched value is cached.
enum class DataType : int32_t {
    String = 0,
    Int = 1,
    Float = 2,
    Boolean = 3,
    Json = 4,
};

// The member's name; a value outside the enumeration gives its decimal text.
std::string ToString(DataType type);

class BaseRemoteConfigDefault {
public:
    virtual ~BaseRemoteConfigDefault() = default;

    // Kept in the asset; no lookup consults it.
    bool active = true;
    DataType dataType = DataType::String;
    std::string defaultString;
    int32_t defaultInt = 0;
    float defaultFloat = 0;
    bool defaultBoolean = false;
    // The default of a Json entry: the asset's whole text. May be none.
    std::shared_ptr<const eng::TextAsset> jsonTextAsset;

    virtual std::string GetKey() const = 0;

    // The default, with the cached copy first when `useCache` is set and the
    // store holds one of the entry's type.
    int GetDefaultInt(bool useCache) const;
    float GetDefaultFloat(bool useCache) const;
    bool GetDefaultBoolean(bool useCache) const;
    // For text: the text asset's whole text for a Json entry that has one,
    // else defaultString.
    std::string GetDefaultString(bool useCache) const;

    // After a successful fetch that brought a value for the key, stores that
    // value as the cached copy, in the entry's type. A value that does not
    // convert to the type, or a text longer than the store keeps
    // (VeltraFirebaseRemoteConfig::kMaxCachedTextBytes), leaves the copy as
    // it was.
    void SavePlayerPref(const VeltraFirebaseRemoteConfig& remote) const;

    // The store key of the cached copy ("remote_value_time_gap_interstitial").
    std::string PlayerPrefKey() const { return "remote_value_" + GetKey(); }
};

// The kind the configuration asset lists.
class RemoteConfigDefaultByString : public BaseRemoteConfigDefault {
public:
    std::string key;
    RemoteConfigKey keyEnum = RemoteConfigKey::None;
    // Chooses `key` (true) or the name of `keyEnum` (false).
    bool customKey = false;

    std::string GetKey() const override { return customKey ? key : ToString(keyEnum); }

    // An entry of the asset:
    //   {"key": "add_time_booster", "customKey": true, "dataType": "Int", "defaultInt": 30}
    //   {"keyEnum": "log_ads_state", "dataType": "Boolean", "defaultBoolean": false}
    //   {"key": "mediation_placement", "customKey": true, "dataType": "Json",
    //    "jsonTextAsset": "RemoteDefaults/mediation_placement"}
    // "keyEnum" and "dataType" are member names or numbers; "jsonTextAsset" is
    // the path of a text asset of the content store. Members left out keep
    // the values above; members of the wrong kind are reported.
    static RemoteConfigDefaultByString FromJson(const eng::Json& json, std::string_view where);
};

// An entry made in code.
class RemoteConfigDefaultByKey : public BaseRemoteConfigDefault {
public:
    RemoteConfigDefaultByKey(RemoteConfigKey key, int defaultValue);
    RemoteConfigDefaultByKey(RemoteConfigKey key, std::string defaultValue);
    RemoteConfigDefaultByKey(RemoteConfigKey key, const char* defaultValue)
        : RemoteConfigDefaultByKey(key, std::string(defaultValue)) {}
    RemoteConfigDefaultByKey(RemoteConfigKey key, bool defaultValue);
    RemoteConfigDefaultByKey(RemoteConfigKey key, float defaultValue);

    RemoteConfigKey key;

    std::string GetKey() const override { return ToString(key); }
};

}  // namespace Veltra
