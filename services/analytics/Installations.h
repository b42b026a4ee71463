#pragma once
// The stand-in installation-id service: one id per install (per data
// folder, see StoredIds), answered on the main thread with the outcome a
// test scripted (completed when none is scripted).
#include <functional>
#include <string>

#include "services/analytics/ServiceTask.h"

namespace svc {

class Installations {
public:
    static Installations& DefaultInstance();

    // Only a completed request carries the id.
    void GetIdAsync(std::function<void(TaskOutcome, const std::string& id)> done);

    OutcomeScript& Outcomes() { return outcomes_; }
    int RequestCount() const { return requests_; }
    // Scripts and counts cleared (also at every runtime reset).
    void ClearRecords();

private:
    Installations() = default;
    OutcomeScript outcomes_;
    int requests_ = 0;
};

}  // namespace svc
