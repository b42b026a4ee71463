// The key-value store's hot paths: reads by key, the end-of-frame commit of
// many changed keys, and a frame that changed nothing.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"

namespace {

using eng::PlayerPrefs;

// A store on a real file in a fresh folder, with the game's kind of keys.
class StoreOnDisk {
public:
    // Fills the store with Level0, Level1 and so on, each holding its own index, and saves, so
    // that a benchmark starts with these keys already written. The calls are static ones on
    // PlayerPrefs, so only one StoreOnDisk may be in use at a time.
    explicit StoreOnDisk(int keys) {
        std::string pattern = (std::filesystem::temp_directory_path() / "veltra-bench-XXXXXX").string();
        // mkdtemp replaces the XXXXXX inside the buffer it is given, so after the call pattern
        // holds the real folder name.
        folder_ = ::mkdtemp(pattern.data()) ? pattern : "";
        PlayerPrefs::Open(folder_ + "/prefs.sqlite");
        for (int i = 0; i < keys; ++i) {
            names.push_back("Level" + std::to_string(i));
            PlayerPrefs::SetInt(names.back(), i);
        }
        PlayerPrefs::Save();
    }
    ~StoreOnDisk() {
        // Takes the store off the file before its folder is removed.
        PlayerPrefs::OpenInMemory();
        std::error_code ec;
        // With ec a failed removal is reported there and not thrown, since an exception leaving a
        // destructor would end the program.
        std::filesystem::remove_all(folder_, ec);
    }
    std::vector<std::string> names;

private:
    std::string folder_;
};

void EndFrame() { eng::FrameHooks::Run(eng::FramePhase::Commit, 0); }

void BM_GetInt(benchmark::State& state) {
    StoreOnDisk store(2000);
    const std::string& key = store.names[1234];
    // Done outside the loop so that one-off costs of a first lookup are not timed.
    PlayerPrefs::GetInt(key);  // the first read
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetInt(key, -1));
}
BENCHMARK(BM_GetInt);

void BM_GetIntBuiltKey(benchmark::State& state) {
    // As game code reads it: "StarLevel" + index built on every call.
    StoreOnDisk store(0);
    for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt("StarLevel" + std::to_string(i), 3);
    PlayerPrefs::Save();
    int i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("StarLevel" + std::to_string(i), 0));
        i = (i + 1) % 200;
    }
}
BENCHMARK(BM_GetIntBuiltKey);

void BM_GetString(benchmark::State& state) {
    StoreOnDisk store(0);
    PlayerPrefs::SetString("remote_value_time_game_play", std::string(120, 'x'));
    PlayerPrefs::Save();
    for (auto _ : state) benchmark::DoNotOptimize(PlayerPrefs::GetString("remote_value_time_game_play"));
}
BENCHMARK(BM_GetString);

void BM_CommitChangedKeys(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    StoreOnDisk store(changed);
    int round = 0;
    for (auto _ : state) {
        // Setting the keys is kept out of the timing, which leaves only the commit.
        state.PauseTiming();
        ++round;
        // A new round number makes each key differ from the round before; from the second round
        // on, no key is written with the value it already has.
        for (const auto& key : store.names) PlayerPrefs::SetInt(key, round);
        state.ResumeTiming();
        EndFrame();
    }
    state.counters["keys"] = changed;
}
BENCHMARK(BM_CommitChangedKeys)->Arg(1)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_FrameWithoutChange(benchmark::State& state) {
    StoreOnDisk store(1000);
    // Read after the constructor's own save, so the counter covers the unchanged frames alone, as
    // a total over all iterations.
    const auto calls = PlayerPrefs::DatabaseCallCount();
    for (auto _ : state) EndFrame();
    state.counters["sqlite_calls"] = static_cast<double>(PlayerPrefs::DatabaseCallCount() - calls);
}
BENCHMARK(BM_FrameWithoutChange);

}  // namespace

int main(int argc, char** argv) {
    eng::Log::SetEcho(false);
    // Initialize removes the flags it knows from argv, so what the next line finds is unknown and
    // ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
