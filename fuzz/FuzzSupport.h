#pragma once
// Shared helpers of the fuzz programs: quiet logs, one engine run per input, the input as
// text, a private scratch folder for readers that take a file, and the seed inputs.
//
// Each program defines fuzz::Seeds(): the inputs its corpus starts from. Started with
// SKEWERSEA_FUZZ_WRITE_SEEDS=<folder>, a program writes them there and exits.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "engine/Time.h"

namespace fuzz {

// Logging costs more than most readers; SKEWERSEA_FUZZ_LOG=1 shows it when replaying a crash.
inline void QuietLogs() {
    static const bool done = [] {
        const char* v = std::getenv("SKEWERSEA_FUZZ_LOG");
        engine::log::Init(v && *v == '1' ? spdlog::level::debug : spdlog::level::off);
        return true;
    }();
    (void)done;
}

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// The first byte picks one of `count` cases; the rest is the input of that case.
inline size_t Pick(const uint8_t*& data, size_t& size, size_t count) {
    if (size == 0) return 0;
    size_t k = data[0] % count;
    ++data;
    --size;
    return k;
}

// A fresh engine on the virtual clock and an empty in-memory settings store for the life
// of the object.
class EngineRun {
public:
    EngineRun() {
        QuietLogs();
        engine::EngineConfig c;
        c.virtualClock = true;
        engine::Engine::Instance().Init(c);
        auto& s = engine::Settings::Instance();
        if (s.IsOpen()) s.Close();
        s.DeleteAll();
    }
    ~EngineRun() {
        engine::Time::SetTimeScale(1);
        engine::Engine::Instance().Shutdown();
        engine::Settings::Instance().DeleteAll();
    }
    EngineRun(const EngineRun&) = delete;
    EngineRun& operator=(const EngineRun&) = delete;

    static void Frames(int n) { engine::Engine::Instance().RunFrames(n); }
};

// One engine run for the whole process, for programs that keep their services between
// inputs. Call KeepUntilExit once its first objects exist: the engine is then shut down at
// exit before its object registry (made with the first object) is destroyed.
inline EngineRun& KeptEngine() {
    static EngineRun* run = new EngineRun;
    return *run;
}
inline void KeepUntilExit() {
    std::atexit([] {
        delete &KeptEngine();
    });
}

// A manager on a kept object, made once for the whole process on the kept engine run.
template <class T>
T* KeptManager(const char* objectName) {
    KeptEngine();
    static engine::Ref<T> kept;
    if (!kept) {
        auto* go = engine::GameObject::Create(objectName);
        engine::DontDestroyOnLoad(go);
        kept = go->template AddComponent<T>();
        KeepUntilExit();
    }
    return kept.Get();
}

// A folder of this process under the temporary folder, made on first use.
inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        auto d = std::filesystem::temp_directory_path() / ("skewersea-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(d);
        std::filesystem::create_directories(d);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch(), ec);
        });
        return d;
    }();
    return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

struct Seed {
    std::string name;
    std::string bytes;
};
std::vector<Seed> Seeds();

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path Asset(const std::string& relative) {
    return std::filesystem::path(SKEWERSEA_ASSETS_DIR) / relative;
}

// Every file of a folder with the given extension, each behind `prefix`.
inline void AddFiles(std::vector<Seed>& out, const std::filesystem::path& folder, const std::string& ext,
                     const std::string& prefix = {}) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (e.path().extension() == ext) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (const auto& f : files) out.push_back({f.stem().string(), prefix + ReadFile(f)});
}

inline void AddAssetFiles(std::vector<Seed>& out, const std::string& folder, const std::string& ext,
                          const std::string& prefix = {}) {
    AddFiles(out, Asset(folder), ext, prefix);
}
// Hand-made seeds under fuzz/seeds/<folder>.
inline void AddSeedFiles(std::vector<Seed>& out, const std::string& folder, const std::string& ext) {
    AddFiles(out, std::filesystem::path(SKEWERSEA_FUZZ_SEEDS_DIR) / folder, ext);
}

// The selector byte of Pick for case k.
inline std::string Case(size_t k) { return std::string(1, static_cast<char>(k)); }

// JSON shapes every JSON reader must survive (deep nesting, extreme numbers, odd texts),
// each behind `prefix`.
inline void AddJsonShapes(std::vector<Seed>& out, const std::string& prefix = {}, const std::string& tag = {}) {
    std::vector<Seed> shapes;
    AddSeedFiles(shapes, "json", ".json");
    for (auto& s : shapes) out.push_back({"shape-" + s.name + tag, prefix + s.bytes});
}

}  // namespace fuzz

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* dir = std::getenv("SKEWERSEA_FUZZ_WRITE_SEEDS");
    if (!dir || !*dir) return 0;
    std::filesystem::create_directories(dir);
    for (const auto& seed : fuzz::Seeds()) fuzz::WriteFile(std::filesystem::path(dir) / seed.name, seed.bytes);
    std::exit(0);
}
