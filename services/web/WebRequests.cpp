#include "services/web/WebRequests.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "services/InjectedInstance.h"
#include "services/analytics/ServiceTask.h"

namespace svc {

namespace {

struct State {
    std::map<std::string, WebResponse, std::less<>> served;
    std::vector<std::string> requests;
};

State& S() {
    static State state;
    // The engine's reset clears the request list alone; served responses last until
    // WebRequests::Reset.
    static const int resetHook = eng::FrameHooks::Add(eng::FramePhase::Reset, [](float) { state.requests.clear(); });
    (void)resetHook;
    return state;
}

struct FileSettings {
    double latency = 0;
    std::optional<std::string> file;  // the file the address maps to
};

// Reads the file anew for each request that reaches it, so edits count from the next one. Without
// a usable file the result has no latency and no mapping, and the address counts as unreachable.
FileSettings ReadSettings(const std::string& address) {
    FileSettings settings;
    const std::string path = eng::DataFolder::PathOf(WebRequests::kSettingsFileName);
    if (!eng::File::Exists(path)) return settings;
    auto text = eng::File::ReadAllText(path);
    auto json = text ? eng::ParseJson(*text, path) : std::nullopt;
    if (!json || !json->is_object()) {
        eng::Log::Warning("WebRequests: " + path + " is not a settings object; it is ignored");
        return settings;
    }
    // A negative latency counts as 0, and one that isn't a number is passed over.
    if (auto it = json->find("latency"); it != json->end() && it->is_number())
        settings.latency = std::max(0.0, it->get<double>());
    if (auto files = json->find("files"); files != json->end() && files->is_object())
        if (auto it = files->find(address); it != files->end() && it->is_string()) {
            std::string file = it->get<std::string>();
            // A path starting with "/" is used as it is; another, such as "pages/a.json", is taken
            // from the data folder.
            settings.file = (!file.empty() && file.front() == '/') ? file : eng::DataFolder::PathOf(file);
        }
    return settings;
}

WebResponse Answer(const std::string& address, double& latency) {
    // Leaves `latency` at the caller's 0, so the settings file can't delay a response set in code.
    if (auto it = S().served.find(address); it != S().served.end()) return it->second;
    FileSettings settings = ReadSettings(address);
    // Set before the checks below, so unreachable and 404 answers wait just as long as a found
    // file.
    latency = settings.latency;
    WebResponse response;
    if (!settings.file) {
        response.error = WebRequests::kUnreachable;
        return response;
    }
    // An address that is mapped to an unreadable file gives a 404, unlike an unmapped one, which
    // gives the unreachable error.
    auto body = eng::File::ReadAllText(*settings.file);
    if (!body) {
        response.status = 404;
        response.error = "HTTP/1.1 404 Not Found";
        return response;
    }
    response.status = 200;
    response.body = std::move(*body);
    return response;
}

}  // namespace

void WebRequests::Get(const std::string& address, std::function<void(const WebResponse&)> done) {
    S().requests.push_back(address);
    double latency = 0;
    // Decided before the delay: a Serve, Fail or Reset made after this call doesn't alter or
    // cancel the pending answer.
    WebResponse response = Answer(address, latency);
    DeliverOnMainThread(
        [done = std::move(done), response = std::move(response)] {
            if (done) done(response);
        },
        latency);
}

void WebRequests::Serve(const std::string& address, std::string body) {
    WebResponse response;
    response.status = 200;
    response.body = std::move(body);
    // Replaces what an earlier Serve or Fail set for the address. The entry isn't used up, so
    // repeated requests get the same response.
    S().served[address] = std::move(response);
}

void WebRequests::Fail(const std::string& address, std::string error, long status) {
    WebResponse response;
    response.error = std::move(error);
    response.status = status;
    S().served[address] = std::move(response);
}

const std::vector<std::string>& WebRequests::Requests() { return S().requests; }

// Forgets the served responses as well as the request list.
void WebRequests::Reset() { S() = State{}; }

namespace {

class StandInWebRequests final : public IWebRequests {
public:
    void Get(const std::string& address, std::function<void(const WebResponse&)> done) override {
        WebRequests::Get(address, std::move(done));
    }
};

}  // namespace

IWebRequests& WebRequestsInstance() {
    static StandInWebRequests standIn;
    auto& injected = InjectedInstance<IWebRequests>();
    return injected ? *injected : standIn;
}

void SetWebRequestsInstance(std::shared_ptr<IWebRequests> instance) {
    InjectedInstance<IWebRequests>() = std::move(instance);
}

}  // namespace svc
