#pragma once
// Service doubles for SDK tests: an analytics service and plain services that
// report ready when the test says (or at once, when asked to), recording what
// reaches them in a shared journal, plus a registration of their type names
// so a registry asset written by a test can list them.
#include <functional>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraFirebase.h"
#include "sdk/core/VeltraService.h"

namespace Veltra::Testing {

// What reached the doubles, in order: "init <name>", "ready <name>",
// "focus <name> 1", "pause <name> 0", "quit <name>".
struct ServiceJournal {
    std::vector<std::string> lines;
    void Write(std::string line) { lines.push_back(std::move(line)); }
    // The lines that begin with `prefix`.
    std::vector<std::string> With(const std::string& prefix) const;
};

class TestAnalyticsService : public VeltraFirebase {
public:
    explicit TestAnalyticsService(ServiceJournal* journal = nullptr, std::string name = "analytics");

    void Initialize(InitializedCallback onInitialized) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    // Ready is set, then the ready callbacks run.
    void ReportReady();

    std::string name;
    int initializeCount = 0;

private:
    ServiceJournal* journal_;
};

class TestService : public VeltraService {
public:
    explicit TestService(ServiceJournal* journal = nullptr, std::string name = "service",
                         VeltraServiceType type = VeltraServiceType::AdsService);

    VeltraServiceType ServiceType() const override { return type_; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }
    void Initialize(InitializedCallback onInitialized) override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationPause(bool pause) override;
    void OnApplicationQuit() override;

    void ReportReady();

    std::string name;
    // Reports ready inside Initialize.
    bool reportAtOnce = false;
    // Runs at the start of Initialize, after the base start.
    std::function<void()> onInitialize;
    int initializeCount = 0;

private:
    ServiceJournal* journal_;
    VeltraServiceType type_;
    bool ready_ = false;
};

// A subclass, for look-ups by exact class.
class OtherTestService : public TestService {
public:
    using TestService::TestService;
};

// Distinct classes, since a registry holds one service per class.
template <int N>
class TestServiceOf : public TestService {
public:
    using TestService::TestService;
};

// Registers "TestAnalyticsService", "TestService", "OtherTestService" and
// "TestService1" to "TestService3" (TestServiceOf<1> to <3>) as service types
// for registry assets. Each entry may give "name" (text),
// "serviceType" (int) and "reportAtOnce" (bool). The made services write to
// `journal` and are listed in made order.
class TestServiceTypes {
public:
    static void Register(ServiceJournal& journal);
    static void Unregister();
    static TestAnalyticsService* Analytics();
    // The made plain service named `name`, or null.
    static TestService* Find(const std::string& name);
};

}  // namespace Veltra::Testing
