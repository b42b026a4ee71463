#pragma once
// A list of ints under one key of the persistent store, kept as the ints in
// decimal joined by "," (the empty text for an empty list). Every read goes
// to the store and every change rewrites the whole list, so two objects of
// the same key always agree. The list keeps its order and may hold
// duplicates; until the first change the default list answers.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Teardown.h"

namespace Veltra {

class PlayerPrefListInt {
public:
    explicit PlayerPrefListInt(std::string key) : key(std::move(key)) {}
    PlayerPrefListInt(std::string key, std::vector<int> value) : defaultValue(std::move(value)), key(std::move(key)) {}

    // A new list: the stored one (empty when its text does not parse), or
    // the default while the store has none.
    std::vector<int> Current() const;
    int Count() const { return static_cast<int>(Current().size()); }
    bool Contains(int value) const;

    // Appends `add` unless it is already there; whether it did.
    bool AddDistinct(int add);
    // Appends `add`, also when it is already there.
    void Add(int add);
    // Removes the first element equal to `remove`.
    void Remove(int remove);
    void RemoveAll(int remove);
    void Clear();
    // Stores the list, then raises OnChangedValue.
    void Save(const std::vector<int>& temp);

    // Raised after every save of any list with its key and the saved list.
    static inline eng::Event<const std::string&, const std::vector<int>&> OnChangedValue;
    static inline const int OnChangedValueTeardown = eng::AtTeardown([] { OnChangedValue.Clear(); });

private:
    std::vector<int> defaultValue;
    std::string key;
};

}  // namespace Veltra
