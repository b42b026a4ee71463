// Parsing outside input: JSON objects with many members (loading must grow
// linearly with the text: 5 times the members, about 5 times the time),
// remote integer lists made of many ranges, and a list of thousands of small
// records written and read back (a remote hint list of zeros becomes one).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/storage/JsonRecord.h"
#include "sdk/core/VeltraSdkHelper.h"

namespace {

std::string ObjectOf(int members) {
    std::string text = "{";
    for (int i = 0; i < members; ++i) {
        if (i) text += ',';
        text += "\"member" + std::to_string(i) + "\":" + std::to_string(i);
    }
    return text + "}";
}

void BM_ParseObjectMembers(benchmark::State& state) {
    const std::string text = ObjectOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(eng::ParseJson(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseObjectMembers)->Arg(10000)->Arg(50000)->Unit(benchmark::kMillisecond);

void BM_IntListOfRanges(benchmark::State& state) {
    eng::Log::SetEcho(false);
    std::string text;
    for (int i = 0; i < state.range(0); ++i) text += (i ? ",[1-10000]" : "[1-10000]");
    for (auto _ : state) benchmark::DoNotOptimize(Veltra::VeltraSdkHelper::GetIntListFromRegex(text));
    eng::Log::SetEcho(true);
}
BENCHMARK(BM_IntListOfRanges)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);

struct BenchCaption {
    std::string Description;
    eng::Vector2 pos;
    eng::Vector2 size;
    int sizeFont = 0;
};
VELTRA_JSON_RECORD(BenchCaption, Description, pos, size, sizeFont)
struct BenchCaptions {
    std::vector<BenchCaption> txtHints;
};
VELTRA_JSON_RECORD(BenchCaptions, txtHints)

BenchCaptions CaptionsOf(int64_t n) {
    BenchCaptions list;
    list.txtHints.resize(static_cast<size_t>(n));
    return list;
}

// Straight to text, as records are written.
void BM_WriteRecordList(benchmark::State& state) {
    const BenchCaptions list = CaptionsOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(eng::ToJson(list));
}
BENCHMARK(BM_WriteRecordList)->Arg(2000)->Unit(benchmark::kMillisecond);

// Through a value tree first, as records were written before.
void BM_WriteRecordListThroughTree(benchmark::State& state) {
    const BenchCaptions list = CaptionsOf(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(eng::DumpJson(eng::ToJsonValue(list)));
}
BENCHMARK(BM_WriteRecordListThroughTree)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ReadRecordList(benchmark::State& state) {
    const std::string text = eng::ToJson(CaptionsOf(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(eng::FromJson<BenchCaptions>(text));
}
BENCHMARK(BM_ReadRecordList)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
