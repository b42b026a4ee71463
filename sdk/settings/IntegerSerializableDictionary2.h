#pragma once
// An int-to-int map kept as two parallel lists and saved as one JSON text
// {"keys":[...],"items":[...]} under a store key.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Veltra {

class BaseSerializableDictionary2 {
public:
    virtual ~BaseSerializableDictionary2() = default;

    virtual void ClearDict() = 0;
    virtual bool Exist(int key);

    const std::vector<int>& Keys() const { return keys; }

protected:
    std::vector<int> keys;
};

class IntegerSerializableDictionary2 : public BaseSerializableDictionary2 {
public:
    IntegerSerializableDictionary2() = default;
    IntegerSerializableDictionary2(int currValue, int defaultVal);

    // The map saved under `key`; an empty one when nothing is stored or the
    // text does not parse. Either way the result remembers `key`.
    static IntegerSerializableDictionary2 Load(const std::string& key);
    // Stores the JSON text under Key; nothing when Key is empty.
    void Save() const;

    // The value of `key`, or the default value when the key is absent.
    int operator[](int key);
    // Adds the key at the end, or replaces its value.
    void Set(int key, int value);

    bool Exist(int key) override;
    void ClearDict() override;

    int Count() const { return static_cast<int>(items.size()); }
    int64_t CountValue() const { return Sum(); }
    int64_t Sum() const;
    bool AnyValue() const { return Sum() > 0; }
    // The largest key, or -1 when there is none.
    int Max() const;

    int Current() const { return _currentValue; }
    void SetCurrent(int value) { _currentValue = value; }

    const std::string& Key() const { return key_; }
    void SetKey(std::string key) { key_ = std::move(key); }

    // Copies of the keys and values only.
    IntegerSerializableDictionary2 Clone() const;

    std::string ToJson() const;

    std::vector<int> items;

private:
    int _currentValue = 0;
    int _defaultValue = 0;
    std::unordered_map<int, size_t> _dictionary;
    std::string key_;
};

}  // namespace Veltra
