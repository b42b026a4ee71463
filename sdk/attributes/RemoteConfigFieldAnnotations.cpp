/*
 * Keeps one fixed table of conditional annotations and searches it by record and field name. The
 * pointers that Find returns point into that table, so they stay valid and must not be deleted.
 */
#include "sdk/attributes/RemoteConfigFieldAnnotations.h"

#include "sdk/remoteconfig/BaseRemoteConfigDefault.h"

namespace Veltra {

namespace {

ConditionalFieldAttribute ForType(DataType type) {
    // The cast picks the int32_t alternative of AttributeValue.
    return ConditionalFieldAttribute("dataType", AttributeValue(static_cast<int32_t>(type)), false, false);
}

}  // namespace

const std::vector<FieldAnnotation>& RemoteConfigFieldAnnotations::All() {
    // Built once, on the first call. "key" and "keyEnum" test opposite values of "customKey", so
    // one value never matches both.
    static const std::vector<FieldAnnotation> all = {
        {"BaseRemoteConfigDefault", "defaultString", ForType(DataType::String)},
        {"BaseRemoteConfigDefault", "defaultInt", ForType(DataType::Int)},
        {"BaseRemoteConfigDefault", "defaultFloat", ForType(DataType::Float)},
        {"BaseRemoteConfigDefault", "defaultBoolean", ForType(DataType::Boolean)},
        {"BaseRemoteConfigDefault", "jsonTextAsset", ForType(DataType::Json)},
        {"RemoteConfigDefaultByString", "key", ConditionalFieldAttribute("customKey", AttributeValue(true), false, false)},
        {"RemoteConfigDefaultByString", "keyEnum",
         ConditionalFieldAttribute("customKey", AttributeValue(false), false, false)},
    };
    return all;
}

const ConditionalFieldAttribute* RemoteConfigFieldAnnotations::Find(std::string_view record, std::string_view field) {
    // Both names must match exactly, including case.
    for (const auto& a : All())
        if (a.record == record && a.field == field) return &a.attribute;
    return nullptr;
}

}  // namespace Veltra
