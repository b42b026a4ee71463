#pragma once
// An int under one key of the persistent key-value store, with a default.
// The first read fetches the stored value and caches it; later reads answer
// the cache, so a write made to the same key through another object is not
// seen. Every write stores and raises the change callbacks, also when the
// value is unchanged. A bool is kept as 0 or 1 and read as "not 0".
#include <string>

#include "engine/core/Event.h"

namespace Veltra {

class PlayerPrefInt {
public:
    explicit PlayerPrefInt(std::string name, int defaultValue = 0);

    int Value();
    void SetValue(int value);

    bool BoolValue();
    // Stores 1 or 0 only when the stored truth differs from `value`.
    void SetBoolValue(bool value);

    const std::string& Name() const { return _name; }

    // Raised after every write with the new value.
    eng::Event<int> OnChanged;
    // Raised after every write of any PlayerPrefInt with its key and value.
    static eng::Event<const std::string&, int> OnChangedValue;

private:
    bool cached = false;
    int currentValue;
    std::string _name;
};

}  // namespace Veltra
