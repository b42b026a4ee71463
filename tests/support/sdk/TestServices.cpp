/*
 * Registers factories for test services under fixed type names and remembers what they make, so a
 * test can reach services that the SDK code owns. Register comes first; each factory then reads
 * its JSON fields, builds a service that shares the journal, and notes its raw pointer in one
 * static record. Unregister removes the types and empties that record.
 */
#include "support/sdk/TestServices.h"

#include <memory>

#include "sdk/core/VeltraSdkServices.h"

namespace Veltra::Testing {

// Matches only at the start of a line and keeps journal order; an empty prefix returns every line.
std::vector<std::string> ServiceJournal::With(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

namespace {

// These pointers own nothing: the services belong to whoever called the factory, and an entry is
// valid only while its service lives.
struct Made {
    TestAnalyticsService* analytics = nullptr;
    std::vector<TestService*> services;
};

Made& MadeServices() {
    static Made made;
    return made;
}

// A missing name, or one that is not a string, gives the fallback.
std::string NameOf(const eng::Json& fields, const char* fallback) {
    auto it = fields.find("name");
    return it != fields.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Fields of the wrong JSON type are ignored like absent ones: the service type stays AdsService
// and reportAtOnce keeps the value the service was built with.
template <typename T>
VeltraSdkServices::ServiceFactory PlainFactory(ServiceJournal* journal) {
    return [journal](const eng::Json& fields) -> std::unique_ptr<VeltraService> {
        auto type = VeltraServiceType::AdsService;
        if (auto it = fields.find("serviceType"); it != fields.end() && it->is_number_integer())
            type = static_cast<VeltraServiceType>(it->get<int>());
        auto service = std::make_unique<T>(journal, NameOf(fields, "service"), type);
        if (auto it = fields.find("reportAtOnce"); it != fields.end() && it->is_boolean())
            service->reportAtOnce = it->get<bool>();
        MadeServices().services.push_back(service.get());
        return service;
    };
}

// Unregister walks this list, so a type added in Register needs its name here too, or its factory
// outlives the test with a pointer to the journal.
constexpr const char* kTypeNames[] = {"TestAnalyticsService", "TestService", "OtherTestService",
                                      "TestService1",         "TestService2", "TestService3"};

}  // namespace

// The factories keep the journal's address, so it must outlive their use. Pointers left by an
// earlier test are dropped first.
void TestServiceTypes::Register(ServiceJournal& journal) {
    MadeServices() = {};
    ServiceJournal* j = &journal;
    VeltraSdkServices::RegisterServiceType("TestAnalyticsService", [j](const eng::Json& fields) {
        auto service = std::make_unique<TestAnalyticsService>(j, NameOf(fields, "analytics"));
        // Only the latest analytics service is kept, and it stays out of the list that Find
        // searches.
        MadeServices().analytics = service.get();
        return std::unique_ptr<VeltraService>(std::move(service));
    });
    VeltraSdkServices::RegisterServiceType("TestService", PlainFactory<TestService>(j));
    VeltraSdkServices::RegisterServiceType("OtherTestService", PlainFactory<OtherTestService>(j));
    VeltraSdkServices::RegisterServiceType("TestService1", PlainFactory<TestServiceOf<1>>(j));
    VeltraSdkServices::RegisterServiceType("TestService2", PlainFactory<TestServiceOf<2>>(j));
    VeltraSdkServices::RegisterServiceType("TestService3", PlainFactory<TestServiceOf<3>>(j));
}

void TestServiceTypes::Unregister() {
    for (const char* name : kTypeNames) VeltraSdkServices::UnregisterServiceType(name);
    MadeServices() = {};
}

TestAnalyticsService* TestServiceTypes::Analytics() { return MadeServices().analytics; }

// With duplicate names, the service made first wins.
TestService* TestServiceTypes::Find(const std::string& name) {
    for (auto* s : MadeServices().services)
        if (s->name == name) return s;
    return nullptr;
}

}  // namespace Veltra::Testing
