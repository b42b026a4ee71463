// JSON text, JSON records and the content records: any text that parses
// writes back and parses to the same value; a record read from it writes
// back and reads to the same record.
#include "engine/storage/JsonRecord.h"
#include "fuzz/FuzzTarget.h"
#include "game/core/AdBreakModel.h"
#include "game/core/ContentRecord.h"
#include "game/core/DataConfig.h"
#include "game/core/HintModel.h"
#include "game/core/LevelModel.h"
#include "game/core/TimeModel.h"

namespace fuzzrec {

enum class Mode { Off = 0, On = 1 };

// Every kind a record member can have.
struct Inner {
    eng::Vector2 pos;
    std::vector<int> order;
};
VELTRA_JSON_RECORD(Inner, pos, order)

struct Everything {
    int i = 0;
    int64_t big = 0;
    float f = 0;
    double d = 0;
    bool b = false;
    std::string s;
    std::optional<std::string> maybe;
    eng::Vector3 v;
    eng::Color c;
    Mode mode = Mode::Off;
    std::vector<Inner> list;
    Inner one;
    eng::Json raw;
};
VELTRA_JSON_RECORD(Everything, i, big, f, d, b, s, maybe, v, c, mode, list, one, raw)

}  // namespace fuzzrec

namespace {

template <eng::JsonRecordType T>
void RoundTrip(const eng::Json& json, const char* what) {
    T record{};
    if (!eng::OverwriteFromJson(json, record)) return;
    const std::string text = eng::ToJson(record);
    // Written straight to text, a record reads as its value tree writes. The
    // tree is built only for small records: building it is what a long list
    // of small records made slow.
    if (text.size() < 4096)
        fuzz::Check(eng::DumpJson(eng::ToJsonValue(record)) == text, "a record's text is not its tree's text", text);
    auto back = eng::FromJson<T>(text);
    fuzz::Check(back.has_value(), "a record's own text does not read", text);
    fuzz::Check(eng::ToJson(*back) == text, what, text);
}

}  // namespace

void fuzz::Run(std::string_view input) {
    auto json = eng::TryParseJson(input);
    if (!json) return;
    const std::string text = eng::DumpJson(*json);
    auto again = eng::TryParseJson(text);
    fuzz::Check(again.has_value(), "written JSON does not parse", text);
    fuzz::Check(*again == *json, "written JSON parses to another value", text);
    fuzz::Check(eng::DumpJson(*again) == text, "JSON is written two ways", text);

    RoundTrip<fuzzrec::Everything>(*json, "a record of every kind changes on a round trip");
    RoundTrip<DataConfig>(*json, "the player record changes on a round trip");
    RoundTrip<HintModel>(*json, "the hint record changes on a round trip");
    RoundTrip<LevelModel>(*json, "the level record changes on a round trip");
    RoundTrip<TimeModel>(*json, "the time record changes on a round trip");
    RoundTrip<AdBreakModel>(*json, "the ad break record changes on a round trip");

    // A remote text merged into a content record.
    HintModel hints;
    MergeRemoteJson(input, hints);
}
