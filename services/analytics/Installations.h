#pragma once
// The stand-in installation-id service: one id per install (per data
// folder, see StoredIds), answered on the main thread with the outcome a
// test scripted (completed when none is scripted).
#include <functional>
#include <memory>
#include <string>

#include "services/analytics/ServiceTask.h"

namespace svc {

class IInstallations {
public:
    virtual ~IInstallations() = default;
    // Only a completed request carries the id.
    virtual void GetIdAsync(std::function<void(TaskOutcome, const std::string& id)> done) = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in's
// DefaultInstance().
IInstallations& InstallationsInstance();
// Null goes back to the stand-in.
void SetInstallationsInstance(std::shared_ptr<IInstallations> instance);

class Installations final : public IInstallations {
public:
    static Installations& DefaultInstance();

    void GetIdAsync(std::function<void(TaskOutcome, const std::string& id)> done) override;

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
