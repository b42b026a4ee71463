// The stand-in server's file: whatever it holds, a fetch ends without a
// crash; after a successful one every value reads as its JSON text, and a
// value that is not a string parses back from that text to the same value.
#include <string>

#include "engine/platform/Clock.h"
#include "engine/storage/File.h"
#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzTarget.h"
#include "services/remoteconfig/FileRemoteConfig.h"

void fuzz::Run(std::string_view input) {
    static const std::string path = fuzz::Scratch() + "/remote_config.json";
    fuzz::Check(eng::File::WriteAllText(path, input), "cannot write the server file");
    eng::Clock::Pin(*eng::DateTime::FromParts(2026, 12, 26, 12));

    double now = 0;
    bool completed = false;
    {
        svc::FileRemoteConfig service(path, [&now] { return now; });
        service.FetchAsync(0, [&](svc::FetchOutcome o) { completed = o == svc::FetchOutcome::Completed; });
        now = 1e6;
        service.Update();
        // A throttled answer holds later fetches back without reading the file.
        service.FetchAsync(0, {});
        now = 2e6;
        service.Update();
        if (completed) {
            service.ActivateAsync();
            auto json = eng::TryParseJson(input);
            fuzz::Check(json && json->is_object(), "a fetch succeeded on a file that is not an object", input);
            auto values = json->find("values");
            if (values != json->end() && values->is_object()) {
                for (const auto& [key, value] : values->items()) {
                    const std::string text = service.GetValue(key).StringValue();
                    if (value.is_string()) {
                        fuzz::Check(text == value.get<std::string>(), "a text value reads changed", key);
                    } else {
                        auto back = eng::TryParseJson(text);
                        fuzz::Check(back && *back == value, "a value's text does not parse to the value", text);
                    }
                    svc::ConfigValue v = service.GetValue(key);
                    (void)v.LongValue();
                    (void)v.DoubleValue();
                    (void)v.BooleanValue();
                }
            }
        }
    }
    eng::Clock::Release();
}
