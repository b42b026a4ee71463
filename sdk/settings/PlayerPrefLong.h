#pragma once
// A 64-bit int under one key of the persistent store, kept as its decimal
// text. It is read once, at construction; stored text that is not a decimal
// number reads as the default and is reported on the console. A write stores
// only a changed value.
#include <cstdint>
#include <string>

#include "engine/core/Event.h"

namespace Veltra {

class PlayerPrefLong {
public:
    explicit PlayerPrefLong(std::string name, int64_t defaultValue = 0);

    int64_t Value() const { return _currentValue; }
    void SetValue(int64_t value);

    eng::Event<int64_t> OnChanged;

private:
    int64_t _currentValue;
    std::string _name;
};

}  // namespace Veltra
