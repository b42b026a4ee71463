#pragma once
// Service doubles for SDK tests: an analytics service and plain services that
// report ready when the test says (or at once, when asked to), recording what
// reaches them in a shared journal, plus a registration of their type names
// so a registry asset written by a test can list them.
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "sdk/analytics/VeltraFirebase.h"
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

// The recording shared by the doubles, over the service base they stand on.
template <class Base>
class RecordingService : public Base {
public:
    RecordingService(ServiceJournal* journal, std::string name) : name(std::move(name)), journal_(journal) {}

    void Initialize(IVeltraService::InitializedCallback onInitialized) override {
        // The analytics double takes only the start every analytics service
        // makes first; it reports ready when the test says.
        if constexpr (std::is_base_of_v<VeltraFirebase, Base>)
            this->BeginInitialize(std::move(onInitialized));
        else
            Base::Initialize(std::move(onInitialized));
        ++initializeCount;
        Note("init " + name);
        if (onInitialize) onInitialize();
        if (reportAtOnce) ReportReady();
    }
    void OnApplicationFocus(bool focus) override { Note("focus " + name + (focus ? " 1" : " 0")); }
    void OnApplicationPause(bool pause) override { Note("pause " + name + (pause ? " 1" : " 0")); }
    void OnApplicationQuit() override { Note("quit " + name); }

    // Ready is set, then the ready callbacks run.
    void ReportReady() {
        this->SetReady(true);
        Note("ready " + name);
        this->OnInitialized.Invoke(this);
    }

    std::string name;
    // Reports ready inside Initialize.
    bool reportAtOnce = false;
    // Runs inside Initialize, after the base start.
    std::function<void()> onInitialize;
    int initializeCount = 0;

private:
    void Note(std::string line) {
        if (journal_) journal_->Write(std::move(line));
    }
    ServiceJournal* journal_;
};

class TestAnalyticsService : public RecordingService<VeltraFirebase> {
public:
    explicit TestAnalyticsService(ServiceJournal* journal = nullptr, std::string name = "analytics")
        : RecordingService(journal, std::move(name)) {}
};

class TestService : public RecordingService<VeltraService> {
public:
    explicit TestService(ServiceJournal* journal = nullptr, std::string name = "service",
                         VeltraServiceType type = VeltraServiceType::AdsService)
        : RecordingService(journal, std::move(name)), type_(type) {}

    VeltraServiceType ServiceType() const override { return type_; }
    bool Ready() const override { return ready_; }
    void SetReady(bool ready) override { ready_ = ready; }

private:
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
// for registry assets. Each entry may give "name" (text), "serviceType" (int)
// and "reportAtOnce" (bool). The made services write to `journal`.
class TestServiceTypes {
public:
    static void Register(ServiceJournal& journal);
    static void Unregister();
    // The analytics double made last, or null.
    static TestAnalyticsService* Analytics();
    // The made plain service named `name`, or null.
    static TestService* Find(const std::string& name);
};

}  // namespace Veltra::Testing
