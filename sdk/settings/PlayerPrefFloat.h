#pragma once
// A float under one key of the persistent store, read once at construction.
// A write stores only a value that is not approximately the held one.
#include <string>

#include "engine/core/Event.h"

namespace Veltra {

class PlayerPrefFloat {
public:
    explicit PlayerPrefFloat(std::string name, float defaultValue = 0);

    float Value() const { return _currentValue; }
    void SetValue(float value);

    eng::Event<float> OnChanged;

private:
    float _currentValue;
    std::string _name;
};

}  // namespace Veltra
