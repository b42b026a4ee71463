// The SDK's remote JSON values: any text that parses writes back and parses
// to the same value; typed reads never crash, and a list or map that read
// writes back and reads to the same; tables by level and by segment build
// from any value.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzTarget.h"
#include "sdk/remoteconfig/RemoteDataByLevel.h"
#include "sdk/remoteconfig/RemoteJson.h"

namespace fuzzremote {

// The values have a gap between 1 and 7, so a number in range is not always a member.
enum class Network { Admob = 0, Applovin = 1, IronSource = 7 };
inline std::string ToString(Network n) {
    switch (n) {
        case Network::Admob: return "Admob";
        case Network::Applovin: return "Applovin";
        case Network::IronSource: return "IronSource";
    }
    // Reached only by a value that is no enumerator, such as 2.
    return {};
}
// The argument only selects the overload by its type. The array is static, so the span stays valid
// after the return.
inline std::span<const Network> EnumMembers(Network) {
    static constexpr Network all[] = {Network::Admob, Network::Applovin, Network::IronSource};
    return all;
}

}  // namespace fuzzremote

namespace {

// Compares values and not texts: the first read may convert the input, but what it yields must
// survive a write and a second read.
template <typename T>
void ReadAndWriteBack(const eng::Json& json, const char* what) {
    T value{};
    if (!Veltra::RemoteJson::Read(json, value)) return;
    eng::Json written;
    if constexpr (std::is_same_v<T, std::map<std::string, std::vector<int>>>) {
        // Starts as an object so that an empty map is still written as a map and can be read
        // again.
        written = eng::Json::object();
        for (const auto& [k, list] : value) eng::jsonrec::Put(written[k], list);
    } else {
        eng::jsonrec::Put(written, value);
    }
    T again{};
    fuzz::Check(Veltra::RemoteJson::Read(written, again) && again == value, what, eng::DumpJson(written));
}

// The value is dropped; the read only has to end without a crash, whether it succeeds or not.
template <typename T>
void ReadOnly(const eng::Json& json) {
    T value{};
    (void)Veltra::RemoteJson::Read(json, value);
}

// Levels cover a negative one, zero, small ones and the largest int, where adding one would
// overflow.
void Tables(const eng::Json& json) {
    if (auto table = Veltra::RemoteDataByLevel::FromJson(json))
        for (int level : {-1, 0, 1, 5, 100, 2147483647}) {
            (void)table->GetValueByLevel<int>(level, -1);
            (void)table->GetValueByLevel<std::string>(level, "");
        }
    // Treats each member as one segment's table, whatever its value's type; only building it is
    // tried.
    if (json.is_object())
        for (const auto& [segment, value] : json.items()) (void)Veltra::RemoteDataByLevel::FromJson(value);
}

}  // namespace

// Text that does not parse ends the run early. Otherwise the one parsed value goes through each
// read below, so most reads meet a type they were not meant for.
void fuzz::Run(std::string_view input) {
    auto json = Veltra::RemoteJson::Parse(input);
    if (!json) return;
    const std::string text = eng::DumpJson(*json);
    auto again = Veltra::RemoteJson::Parse(text);
    // Tests for a value first, since dereferencing a failed parse would be undefined.
    fuzz::Check(again && *again == *json, "written JSON parses to another value", text);

    ReadAndWriteBack<int>(*json, "an int changes on a round trip");
    ReadAndWriteBack<double>(*json, "a double changes on a round trip");
    ReadAndWriteBack<std::string>(*json, "a text changes on a round trip");
    ReadAndWriteBack<std::vector<int>>(*json, "a list of ints changes on a round trip");
    ReadAndWriteBack<std::vector<std::string>>(*json, "a list of texts changes on a round trip");
    ReadAndWriteBack<std::map<std::string, std::vector<int>>>(*json, "a map of lists changes on a round trip");
    ReadOnly<float>(*json);
    ReadOnly<bool>(*json);
    // Enum reads use the Network helpers above, alone, as list items and as map keys.
    ReadOnly<fuzzremote::Network>(*json);
    ReadOnly<std::vector<fuzzremote::Network>>(*json);
    ReadOnly<std::map<fuzzremote::Network, int>>(*json);
    ReadOnly<std::map<std::string, float>>(*json);
    Tables(*json);
}
