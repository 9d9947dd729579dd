/*
 * Times writes, reads and flushes on the settings singleton. Each benchmark holds a TempStore,
 * which opens the singleton on its own temporary directory and must live until the loop has ended.
 */
#include "engine/Settings.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;
using engine::Settings;

namespace {

// Opens a fresh file store for one benchmark and removes it afterwards.
struct TempStore {
    fs::path dir;
    TempStore() {
        // The process id keeps two benchmark processes running at once out of each other's
        // directory.
        dir = fs::temp_directory_path() / ("skewersea_bench_" + std::to_string(::getpid()));
        fs::remove_all(dir);
        Settings::Instance().Open(dir / "settings.db");
    }
    ~TempStore() {
        // The store is closed before its files are deleted.
        Settings::Instance().Close();
        fs::remove_all(dir);
    }
};

void BM_SettingsSetInt(benchmark::State& state) {
    TempStore store;
    auto& s = Settings::Instance();
    int i = 0;
    // The value rises each time, so no write repeats the one before.
    for (auto _ : state) s.SetInt("player.coins", ++i);
}
BENCHMARK(BM_SettingsSetInt);

void BM_SettingsSetString(benchmark::State& state) {
    TempStore store;
    auto& s = Settings::Instance();
    const std::string value(200, 'v');
    for (auto _ : state) s.SetString("USER_DATA_PREF_like_key", value);
}
BENCHMARK(BM_SettingsSetString);

void BM_SettingsGetInt(benchmark::State& state) {
    TempStore store;
    auto& s = Settings::Instance();
    s.SetInt("player.level", 5);
    // Flushes the pending write before the loop, leaving reads alone to be timed.
    s.Flush();
    for (auto _ : state) benchmark::DoNotOptimize(s.GetInt("player.level"));
}
BENCHMARK(BM_SettingsGetInt);

void BM_SettingsWriteThenFlush(benchmark::State& state) {
    TempStore store;
    auto& s = Settings::Instance();
    int i = 0;
    for (auto _ : state) {
        s.SetInt("player.coins", ++i);
        // Flushing inside the loop charges each iteration for one write and its flush.
        benchmark::DoNotOptimize(s.Flush());
    }
}
BENCHMARK(BM_SettingsWriteThenFlush);

}  // namespace
