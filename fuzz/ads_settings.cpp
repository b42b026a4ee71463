// The ad networks' settings file: whatever it holds, reading it ends without
// a crash, and every number it yields is one a network can answer with.
#include <cmath>
#include <string>

#include "engine/storage/File.h"
#include "fuzz/FuzzTarget.h"
#include "services/ads/AdmobSdk.h"
#include "services/ads/MaxSdk.h"

// Feeds the same bytes to both readers: MaxSettings through a file, AdmobSettings straight from
// the text. Neither result is tested for success, so the ranges must hold for refused input too.
void fuzz::Run(std::string_view input) {
    // Built once per process; each input then overwrites the same file.
    static const std::string path = fuzz::Scratch() + "/ads_settings.json";
    fuzz::Check(eng::File::WriteAllText(path, input), "cannot write the settings file");
    const svc::MaxSettings s = svc::MaxSettings::FromFile(path);
    // NaN already fails the comparison with 0; isfinite is there to catch infinity.
    fuzz::Check(s.startLatency >= 0 && std::isfinite(s.startLatency), "a start latency out of range", input);
    fuzz::Check(s.density > 0 && std::isfinite(s.density), "a density banners cannot divide by", input);
    for (const auto& [format, f] : s.formats) {
        // Both ends are allowed, so 0 and 1 pass. NaN fails, since its comparisons are false.
        fuzz::Check(f.fill >= 0 && f.fill <= 1, "a fill share outside 0..1", input);
        fuzz::Check(f.latency >= 0 && f.showSeconds >= 0 && f.refreshSeconds >= 0, "a negative time", input);
        fuzz::Check(f.revenue >= 0, "a negative revenue", input);
    }
    const svc::AdmobSettings a = svc::AdmobSettings::FromJsonText(input);
    fuzz::Check(a.startLatency >= 0 && std::isfinite(a.startLatency), "an Admob start latency out of range", input);
    fuzz::Check(a.density > 0 && std::isfinite(a.density), "an Admob density banners cannot divide by", input);
    // An empty format list passes, as the loop then checks nothing.
    for (const auto& [format, f] : a.formats) {
        fuzz::Check(f.fill >= 0 && f.fill <= 1, "an Admob fill share outside 0..1", input);
        fuzz::Check(f.latency >= 0 && f.showSeconds >= 0 && f.refreshSeconds >= 0, "a negative Admob time", input);
        fuzz::Check(f.valueMicros >= 0, "a negative Admob value", input);
    }
}
