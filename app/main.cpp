// skewersea: command line, back-end choice, the frame loop.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>

#include "Boot.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"

namespace {

struct Options {
    bool headless = false;
    int frames = -1;
    std::optional<uint64_t> seed;
    std::string dataDir;
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App cli{"skewersea: steer a fish with a blade through the ocean"};
    cli.add_flag("--headless", opt.headless, "Run without a window, at a fixed 1/60 s step");
    cli.add_option("--frames", opt.frames, "Stop after N frames");
    cli.add_option("--seed", opt.seed, "Seed of the random source, for repeatable runs");
    cli.add_option("--data-dir", opt.dataDir, "Folder of the saved data (default: the user's data folder)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return cli.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "skewersea: " << e.what() << "\n" << "Run with --help for the options.\n";
        return 2;
    }
    if (cli.count("--frames") && opt.frames < 0) {
        std::cerr << "skewersea: --frames must be 0 or more, got " << opt.frames << "\n";
        return 2;
    }

    engine::log::Init();
    engine::Device::SetAppVersion(SKEWERSEA_VERSION);
    auto dataDir = engine::Device::ResolveDataFolder(opt.dataDir);
    engine::Device::SetDataFolder(dataDir);
    engine::Settings::Instance().Open(dataDir / "settings.db");
    if (opt.seed) engine::Random::Global().Seed(*opt.seed);

    engine::EngineConfig config;
    config.virtualClock = opt.headless;
    auto& eng = engine::Engine::Instance();
    eng.Init(config);

    BootOptions boot;
    boot.headless = opt.headless;
    Boot(boot);

    int frames = opt.frames;
    if (frames < 0 && opt.headless) frames = 600;
    if (frames >= 0) {
        eng.RunFrames(frames);
    } else {
        eng.Run();
    }
    eng.Quit();
    eng.Shutdown();
    engine::Settings::Instance().Close();
    return 0;
}
