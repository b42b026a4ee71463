#include "support/sdk/TestServices.h"

#include <memory>
#include <utility>

#include "sdk/core/VeltraSdkServices.h"

namespace Veltra::Testing {

std::vector<std::string> ServiceJournal::With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

namespace {

void Write(ServiceJournal* journal, std::string line) {
    if (journal) journal->Write(std::move(line));
}

}  // namespace

TestAnalyticsService::TestAnalyticsService(ServiceJournal* journal, std::string name)
    : name(std::move(name)), journal_(journal) {}

void TestAnalyticsService::Initialize(InitializedCallback onInitialized) {
    VeltraFirebase::Initialize(std::move(onInitialized));
    ++initializeCount;
    Write(journal_, "init " + name);
}

void TestAnalyticsService::OnApplicationFocus(bool focus) { Write(journal_, "focus " + name + " " + (focus ? "1" : "0")); }
void TestAnalyticsService::OnApplicationPause(bool pause) { Write(journal_, "pause " + name + " " + (pause ? "1" : "0")); }
void TestAnalyticsService::OnApplicationQuit() { Write(journal_, "quit " + name); }

void TestAnalyticsService::ReportReady() {
    SetReady(true);
    Write(journal_, "ready " + name);
    OnInitialized.Invoke(this);
}

TestService::TestService(ServiceJournal* journal, std::string name, VeltraServiceType type)
    : name(std::move(name)), journal_(journal), type_(type) {}

void TestService::Initialize(InitializedCallback onInitialized) {
    VeltraService::Initialize(std::move(onInitialized));
    ++initializeCount;
    Write(journal_, "init " + name);
    if (onInitialize) onInitialize();
    if (reportAtOnce) ReportReady();
}

void TestService::OnApplicationFocus(bool focus) { Write(journal_, "focus " + name + " " + (focus ? "1" : "0")); }
void TestService::OnApplicationPause(bool pause) { Write(journal_, "pause " + name + " " + (pause ? "1" : "0")); }
void TestService::OnApplicationQuit() { Write(journal_, "quit " + name); }

void TestService::ReportReady() {
    SetReady(true);
    Write(journal_, "ready " + name);
    OnInitialized.Invoke(this);
}

namespace {

struct Made {
    TestAnalyticsService* analytics = nullptr;
    std::vector<TestService*> services;
};

Made& MadeServices() {
    static Made made;
    return made;
}

std::string NameOf(const eng::Json& fields, const char* fallback) {
    auto it = fields.find("name");
    return it != fields.end() && it->is_string() ? it->get<std::string>() : fallback;
}

template <typename T>
std::unique_ptr<VeltraService> MakePlain(ServiceJournal* journal, const eng::Json& fields) {
    auto type = VeltraServiceType::AdsService;
    if (auto it = fields.find("serviceType"); it != fields.end() && it->is_number_integer())
        type = static_cast<VeltraServiceType>(it->get<int>());
    auto service = std::make_unique<T>(journal, NameOf(fields, "service"), type);
    if (auto it = fields.find("reportAtOnce"); it != fields.end() && it->is_boolean())
        service->reportAtOnce = it->get<bool>();
    MadeServices().services.push_back(service.get());
    return service;
}

}  // namespace

void TestServiceTypes::Register(ServiceJournal& journal) {
    MadeServices() = {};
    ServiceJournal* j = &journal;
    VeltraSdkServices::RegisterServiceType("TestAnalyticsService", [j](const eng::Json& fields) {
        auto service = std::make_unique<TestAnalyticsService>(j, NameOf(fields, "analytics"));
        MadeServices().analytics = service.get();
        return std::unique_ptr<VeltraService>(std::move(service));
    });
    VeltraSdkServices::RegisterServiceType("TestService",
                                           [j](const eng::Json& fields) { return MakePlain<TestService>(j, fields); });
    VeltraSdkServices::RegisterServiceType(
        "OtherTestService", [j](const eng::Json& fields) { return MakePlain<OtherTestService>(j, fields); });
    VeltraSdkServices::RegisterServiceType(
        "TestService1", [j](const eng::Json& fields) { return MakePlain<TestServiceOf<1>>(j, fields); });
    VeltraSdkServices::RegisterServiceType(
        "TestService2", [j](const eng::Json& fields) { return MakePlain<TestServiceOf<2>>(j, fields); });
    VeltraSdkServices::RegisterServiceType(
        "TestService3", [j](const eng::Json& fields) { return MakePlain<TestServiceOf<3>>(j, fields); });
}

void TestServiceTypes::Unregister() {
    VeltraSdkServices::UnregisterServiceType("TestAnalyticsService");
    VeltraSdkServices::UnregisterServiceType("TestService");
    VeltraSdkServices::UnregisterServiceType("OtherTestService");
    for (const char* name : {"TestService1", "TestService2", "TestService3"}) VeltraSdkServices::UnregisterServiceType(name);
    MadeServices() = {};
}

TestAnalyticsService* TestServiceTypes::Analytics() { return MadeServices().analytics; }

TestService* TestServiceTypes::Find(const std::string& name) {
    for (auto* s : MadeServices().services)
        if (s->name == name) return s;
    return nullptr;
}

}  // namespace Veltra::Testing
