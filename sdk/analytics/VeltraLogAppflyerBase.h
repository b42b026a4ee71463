#pragma once
// An event for the attribution service alone: handed over at once, with no
// analytics copy, no readiness test and no queue.
#include <string>

#include "sdk/analytics/LogParameter.h"

namespace Veltra {

class VeltraLogAppflyerBase {
public:
    virtual ~VeltraLogAppflyerBase() = default;

    virtual std::string EventName() const = 0;
    void Post();

protected:
    virtual TextMap GetParameters() = 0;
};

}  // namespace Veltra
