#pragma once
// Web requests as the SDK sees them: an HTTPS GET of an address whose
// answer is a text body, or an error (no connection, an error status).
//
// The stand-in is the default instance, and it never touches a network: an
// address answers only when a setting gives it a body. The settings file
// "web_requests.json" in the data folder maps addresses to local files
// (a relative path is taken in the data folder):
//
//   {"latency": 0.2,
//    "files": {"https://storage.example/v0/b/bucket/o/list.json?alt=media": "required_libs.json"}}
//
// A test may serve a body or an error in code instead. Every other address
// fails as an unreachable host; a listed file that does not exist answers
// the status 404. Answers run on the main thread, never inside the call
// that asked, after "latency" seconds of real engine time (0: the next
// frame).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace svc {

struct WebResponse {
    // Empty when the request succeeded; otherwise the error's text.
    std::string error;
    long status = 0;  // the HTTP status; 0 without a connection
    std::string body;
    bool Failed() const { return !error.empty(); }
};

class IWebRequests {
public:
    virtual ~IWebRequests() = default;
    virtual void Get(const std::string& address, std::function<void(const WebResponse&)> done) = 0;
};

// The instance the SDK talks to: the one set here, else the stand-in.
IWebRequests& WebRequestsInstance();
// Null goes back to the stand-in.
void SetWebRequestsInstance(std::shared_ptr<IWebRequests> instance);

// The stand-in, the default instance; its settings and records are static.
class WebRequests {
public:
    static void Get(const std::string& address, std::function<void(const WebResponse&)> done);

    // In-code answers for one address, ahead of the settings file.
    static void Serve(const std::string& address, std::string body);
    static void Fail(const std::string& address, std::string error, long status = 0);
    // The addresses asked for since the last reset, in order.
    static const std::vector<std::string>& Requests();
    // In-code answers gone, no requests.
    static void Reset();

    static constexpr const char* kSettingsFileName = "web_requests.json";
    static constexpr const char* kUnreachable = "Cannot resolve destination host";
};

}  // namespace svc
