// Loading a save is linear in its size: a hand-edited or foreign file with many keys the record
// does not have must not stall the launch (the ordered parse used to compare each key with
// every key before it).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/SaveDataMgr.h"
#include "economy/PLData.h"
#include "engine/Application.h"

namespace {
// A line record followed by n keys it does not have.
std::string RecordWithUnknownKeys(int64_t n) {
    std::string text = R"({"m_productLineDic":{"0":{"LineNo":0,"LineLv":12}})";
    for (int64_t i = 0; i < n; ++i) text += ",\"unknown" + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

// One data folder for the run: the save service keeps the folder it was first made with.
struct BenchFolder {
    BenchFolder() {
        path = (std::filesystem::temp_directory_path() / "warden-bench-XXXXXX").string();
        if (!::mkdtemp(path.data())) path.clear();
        engine::Application::SetPersistentDataPath(path);
    }
    ~BenchFolder() {
        if (!path.empty()) std::filesystem::remove_all(path);
    }
    std::string path;
};

void BM_LoadSaveWithUnknownKeys(benchmark::State& state) {
    static const BenchFolder folder;
    if (folder.path.empty()) {
        state.SkipWithError("no temporary folder");
        return;
    }
    SaveDataMgr* saves = SaveDataMgr::getInstance();
    std::ofstream(saves->savePath + "pldata.json") << RecordWithUnknownKeys(state.range(0));
    for (auto _ : state) {
        std::optional<PLData> loaded = saves->LoadByJson<PLData>("pldata.json");
        if (!loaded) {
            state.SkipWithError("the record did not load");
            break;
        }
        benchmark::DoNotOptimize(loaded);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LoadSaveWithUnknownKeys)->RangeMultiplier(10)->Range(100, 100000)->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// The same text through the library's own ordered parse, for comparison (quadratic: kept small).
void BM_LibraryOrderedParse(benchmark::State& state) {
    const std::string text = RecordWithUnknownKeys(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::ordered_json::parse(text));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LibraryOrderedParse)->RangeMultiplier(10)->Range(100, 10000)->Complexity()->Unit(benchmark::kMillisecond);
}  // namespace
