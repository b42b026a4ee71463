#pragma once
// Plain content records read from JSON: from a content asset, and merged
// from a remote JSON-valued key. Members the text names replace the
// record's (a named list replaces the whole list); the others stay.
#include <optional>
#include <string_view>

#include "engine/content/Resources.h"
#include "engine/storage/JsonRecord.h"

// The record read from a loaded JSON asset; none when there is no asset or
// it is not a JSON object.
template <eng::JsonRecordType T>
std::optional<T> ReadContentRecord(const eng::AssetPtr<eng::Json>& asset) {
    if (!asset || !asset->is_object()) return std::nullopt;
    T record{};
    eng::OverwriteFromJson(*asset, record);
    return record;
}

// The content asset at `path` ("TimeModel") as a record.
template <eng::JsonRecordType T>
std::optional<T> LoadContentRecord(std::string_view path) {
    return ReadContentRecord<T>(eng::Resources::LoadJson(path));
}

// Merges a remote JSON text into the record. Empty, malformed or non-object
// text leaves the record as it was, silently (remote values are optional
// tuning); returns whether anything was merged.
// The text as a JSON object; none, silently, for anything else.
std::optional<eng::Json> ParseRemoteObject(std::string_view text);

template <eng::JsonRecordType T>
bool MergeRemoteJson(std::string_view text, T& record) {
    auto parsed = ParseRemoteObject(text);
    return parsed && eng::OverwriteFromJson(*parsed, record);
}
