/*
 * Lookups go through an index from key to list position that is filled lazily, so a loaded or
 * cloned map starts with an empty index and the first lookup of a present key scans the list.
 * Reads and writes both call Exist first, because it puts that position into the index. Only the
 * two lists are saved, and only when Save is called.
 */
#include "sdk/settings/IntegerSerializableDictionary2.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "engine/storage/PlayerPrefs.h"

namespace Veltra {

bool BaseSerializableDictionary2::Exist(int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

IntegerSerializableDictionary2::IntegerSerializableDictionary2(int currValue, int defaultVal)
    : _currentValue(currValue), _defaultValue(defaultVal) {}

IntegerSerializableDictionary2 IntegerSerializableDictionary2::Load(const std::string& key) {
    IntegerSerializableDictionary2 map;
    if (eng::PlayerPrefs::HasKey(key)) {
        if (auto json = eng::ParseJson(eng::PlayerPrefs::GetString(key), key); json && json->is_object()) {
            std::vector<int> keys, items;
            if (auto it = json->find("keys"); it != json->end()) eng::jsonrec::Take(*it, keys);
            if (auto it = json->find("items"); it != json->end()) eng::jsonrec::Take(*it, items);
            // A pair needs both halves: unmatched trailing entries are dropped.
            size_t n = std::min(keys.size(), items.size());
            // Keys [1,2,3] with items [10,20] give n = 2, so key 3 is dropped.
            keys.resize(n);
            items.resize(n);
            map.keys = std::move(keys);
            map.items = std::move(items);
        }
    }
    map.key_ = key;
    return map;
}

std::string IntegerSerializableDictionary2::ToJson() const {
    eng::Json j = eng::Json::object();
    eng::jsonrec::Put(j["keys"], keys);
    eng::jsonrec::Put(j["items"], items);
    return eng::DumpJson(j);
}

void IntegerSerializableDictionary2::Save() const {
    if (key_.empty()) return;
    eng::PlayerPrefs::SetString(key_, ToJson());
}

bool IntegerSerializableDictionary2::Exist(int key) {
    // The value list is public and can shrink below the index; this only logs the state, and the
    // lookup goes on.
    if (items.size() < _dictionary.size()) {
        eng::Log::Error("What the fuck 2");
        for (int item : items) eng::Log::Info("Item" + std::to_string(item));
        for (int k : keys) eng::Log::Info("Key" + std::to_string(k));
        for (const auto& [k, pos] : _dictionary) eng::Log::Info(std::to_string(k) + "/" + std::to_string(pos));
    }
    if (_dictionary.count(key)) return true;
    auto it = std::find(keys.begin(), keys.end(), key);
    if (it == keys.end()) return false;
    // The first match is indexed, so for loaded keys [5,5] the first pair answers and the second
    // is never reached by key.
    _dictionary[key] = static_cast<size_t>(it - keys.begin());
    return true;
}

int IntegerSerializableDictionary2::operator[](int key) {
    if (!Exist(key)) return _defaultValue;
    // Exist has just indexed the key, so this [] finds an entry and does not insert position 0.
    size_t pos = _dictionary[key];
    // The public value list may have been shortened behind the map's back.
    return pos < items.size() ? items[pos] : _defaultValue;
}

void IntegerSerializableDictionary2::Set(int key, int value) {
    if (!Exist(key)) {
        keys.push_back(key);
        items.push_back(value);
        _dictionary[key] = keys.size() - 1;
        return;
    }
    size_t pos = _dictionary[key];
    // With pos 3 and two items, slots 2 and 3 are created with the default, then slot 3 takes the
    // value.
    if (pos >= items.size()) items.resize(pos + 1, _defaultValue);
    if (items[pos] != value) items[pos] = value;
}

void IntegerSerializableDictionary2::ClearDict() {
    keys.clear();
    items.clear();
    // A stale index would make Exist report removed keys.
    _dictionary.clear();
}

int64_t IntegerSerializableDictionary2::Sum() const {
    // The int64_t seed keeps the running sum in 64 bits: two items of 2000000000 give 4000000000,
    // beyond a 32-bit int.
    return std::accumulate(items.begin(), items.end(), int64_t{0});
}

int IntegerSerializableDictionary2::Max() const {
    if (keys.empty()) return -1;
    return *std::max_element(keys.begin(), keys.end());
}

// The copy has no store key, so its Save does nothing until SetKey, and its absent keys read as 0.
IntegerSerializableDictionary2 IntegerSerializableDictionary2::Clone() const {
    IntegerSerializableDictionary2 copy;
    copy.keys = keys;
    copy.items = items;
    return copy;
}

}  // namespace Veltra
