// skewersea: command line, back-end choice, the frame loop.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

#include "Boot.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FrameStats.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/draw/DrawSystem.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "engine/platform/Platform.h"
#include "game/flow/AutoplayRoad.h"
#include "game/match/MatchRunOptions.h"
#include "online/RoomAutoplay.h"
#include "online/net/ZentrelRegion.h"

namespace {

// Turns a command line into one run of the game: the options are parsed and cross-checked, then
// settings, platform, engine and app come up in that order, and one of four loops drives the
// frames. main fills this struct and passes its values on to the run options, the room options and
// the autoplay road before the first frame. An option left off keeps the default given here.
// Teardown goes the other way round, with the engine stopped before the app's services and the
// settings closed last.
struct Options {
    bool headless = false;
    // -1 stands for "not given": the self-ending loops in main run only while this is negative, so
    // an explicit count always takes the plain Run branch.
    int frames = -1;
    // Optional rather than a plain number, so that 0 remains a usable seed.
    std::optional<uint64_t> seed;
    std::string dataDir;
    std::string screenshot;
    bool autoplay = false;
    std::string matchLog;
    int matches = 1;
    std::string room;
    int players = 2;
    std::string roomService;
    bool roomPlay = false;
    int roomPingAdd = 0;
    float roomLeaveAfter = 0;
    std::string map;
    bool frameStats = false;
    std::string shots;
    std::string walk;
    bool untilMiniGame = false;
};

// --headless: null back ends, or offscreen drawing when a screenshot is wanted.
// Otherwise a window when there is a display; without one, the headless choice.
engine::PlatformMode PickMode(const Options& opt, bool& headless) {
    headless = opt.headless;
    if (!opt.headless) {
        if (engine::Platform::HasDisplay()) return engine::PlatformMode::Window;
        engine::log::Info("No display (DISPLAY and WAYLAND_DISPLAY unset): running headless");
        headless = true;
    }
    // A wanted picture needs real pixels, so either --screenshot or --shots is enough to pick
    // offscreen drawing over the null back end.
    return opt.screenshot.empty() && opt.shots.empty() ? engine::PlatformMode::Null : engine::PlatformMode::Offscreen;
}

}  // namespace

// Exit codes: 0 for a completed run (or --help), 1 for a run that fell short of its goal or a
// --screenshot that could not be saved, 2 for a bad command line, 3 for autoplay stalled on a
// screen.
int main(int argc, char** argv) {
    Options opt;
    // Each option is bound to a field of opt by reference; the fields change, and the range checks
    // run, in cli.parse below.
    CLI::App cli{"skewersea: steer a fish with a blade through the ocean"};
    cli.add_flag("--headless", opt.headless, "Run without a window, at a fixed 1/60 s step");
    cli.add_option("--frames", opt.frames, "Stop after N frames");
    cli.add_option("--seed", opt.seed, "Seed of the random source, for repeatable runs");
    cli.add_option("--data-dir", opt.dataDir, "Folder of the saved data (default: the user's data folder)");
    cli.add_option("--screenshot", opt.screenshot, "Save the last frame as PNG to FILE when the run ends");
    cli.add_flag("--autoplay", opt.autoplay,
                 "The bot brain steers the player's fish and the run presses the screens' buttons");
    cli.add_option("--match-log", opt.matchLog, "Write every match's events to FILE, one JSON object a line");
    // At least 1 is required: the frame cap of the autoplay loop is multiplied by this number, and
    // 0 would end it before its first frame.
    cli.add_option("--matches", opt.matches,
                   "With --autoplay: matches to play; a headless run without --frames stops after them")
        ->check(CLI::PositiveNumber);
    cli.add_option("--room", opt.room, "With --autoplay: meet in the room CODE (joined, or created when absent)");
    cli.add_option("--players", opt.players, "With --room: the host presses Play once N players are in")
        ->check(CLI::Range(1, 8));
    cli.add_flag("--room-play", opt.roomPlay,
                 "With --room: play the room match to its end and go back to the lobby (a --screenshot is taken "
                 "10 s into the match)");
    cli.add_option("--room-ping-add", opt.roomPingAdd, "With --room: add MS to this client's measured ping")
        ->check(CLI::Range(0, 5000));
    cli.add_option("--room-leave-after", opt.roomLeaveAfter,
                   "With --room-play: press Pause, then Home, SECONDS into the room match")
        ->check(CLI::Range(0.0f, 600.0f));
    cli.add_option("--room-service", opt.roomService, "Room service address for this run, e.g. ws://127.0.0.1:2567");
    cli.add_option("--shots", opt.shots,
                   "With --autoplay: also open the home screen's doors once, and save a PNG in DIR of the first "
                   "sight of every map in play, mini-game, the online lobby and the passes");
    cli.add_option("--walk", opt.walk,
                   "With --autoplay: press these buttons in turn, comma-separated (\"@NAME\" saves the picture NAME "
                   "in the --shots DIR), instead of playing matches; the run ends after the last");
    cli.add_flag("--until-minigame", opt.untilMiniGame,
                 "With --autoplay: end the run as a mini-game opens after one of its matches, leaving it unplayed");
    cli.add_option("--map", opt.map, "Select the catalogue map ID for the run's matches (e.g. xmas, the snowball map)");
    cli.add_flag("--frame-stats", opt.frameStats,
                 "Print frame-time percentiles (p50, p90, p99, max) on the real clock when the run ends");
    // CLI11 derives its help and version signals from ParseError, so they must be caught first;
    // otherwise --help would be reported as an error with code 2.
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
    if ((!opt.walk.empty() || opt.untilMiniGame) && (!opt.autoplay || !opt.room.empty())) {
        std::cerr << "skewersea: --walk and --until-minigame need --autoplay (and no --room)\n";
        return 2;
    }
    // An @ step is saved under the --shots folder, so without that folder there is nowhere to put
    // it.
    if (opt.walk.find('@') != std::string::npos && opt.shots.empty()) {
        std::cerr << "skewersea: the pictures of --walk need --shots DIR\n";
        return 2;
    }
    // The count tells a typed negative from the default -1, which has to stay legal. --frames 0
    // passes.
    if (cli.count("--frames") && opt.frames < 0) {
        std::cerr << "skewersea: --frames must be 0 or more, got " << opt.frames << "\n";
        return 2;
    }

    engine::log::Init();
    engine::Device::SetAppVersion(SKEWERSEA_VERSION);
    // The folder must be resolved before the settings open, as the database path is built from it.
    auto dataDir = engine::Device::ResolveDataFolder(opt.dataDir);
    engine::Device::SetDataFolder(dataDir);
    engine::Settings::Instance().Open(dataDir / "settings.db");
    // Seeded ahead of the engine's Init and Boot, so that draws from the global source during
    // start-up repeat too.
    if (opt.seed) engine::Random::Global().Seed(*opt.seed);

    // Kept apart from opt.headless because it can still turn true below, when there is no display
    // or the window fails to open. Later code asks this one.
    bool headless = opt.headless;
    engine::PlatformConfig platform;
    platform.mode = PickMode(opt, headless);
    // Pictures are saved after their frame has finished, so the platform is told to keep it.
    platform.keepLastFrame = !opt.screenshot.empty() || !opt.shots.empty();
    // Only a failed window is retried, this time without one; the clock and the loop choice below
    // then follow the headless rules.
    if (!engine::Platform::Init(platform) && platform.mode == engine::PlatformMode::Window) {
        engine::log::Info("No window: running headless");
        headless = true;
        platform.mode = opt.screenshot.empty() ? engine::PlatformMode::Null : engine::PlatformMode::Offscreen;
        engine::Platform::Init(platform);
    }

    // The null back end shows nothing: collecting sprites and particles for it is wasted work.
    if (platform.mode == engine::PlatformMode::Null) engine::draw::DrawSystem::Instance().drawEnabled = false;

    engine::EngineConfig config;
    // Headless time advances by a fixed step per frame instead of following the real clock, which
    // lets a run go faster than real time and repeat.
    config.virtualClock = headless;
    auto& eng = engine::Engine::Instance();
    eng.Init(config);
    engine::FrameStats frameStats;
    // The engine gets a bare pointer to a local of main, so it is taken back before main ends.
    if (opt.frameStats) eng.frameStats = &frameStats;

    // Filled before Boot, which already starts loading the first scene.
    MatchRunOptions& run = MatchRunOptions::Current();
    run.autoplay = opt.autoplay;
    run.matchLogPath = opt.matchLog;
    run.autoplayMatches = opt.matches;
    run.mapId = opt.map;
    run.printSummaries = headless || !opt.shots.empty();

    RoomAutoplay::Options& roomRun = RoomAutoplay::Current();
    if (!opt.roomService.empty()) ZentrelRegion::SetRunEndpoint(opt.roomService);
    // Both options are needed. With --room alone roomRun.room stays empty, and the tests further
    // down treat the run as having no room.
    if (opt.autoplay && !opt.room.empty()) {
        roomRun.room = opt.room;
        roomRun.players = opt.players;
        roomRun.addedPingMs = opt.roomPingAdd;
        roomRun.leaveAfterSeconds = opt.roomLeaveAfter;
        RoomAutoplay::Prepare();
    }

    BootOptions boot;
    boot.headless = headless;
    Boot(boot);
    // Autoplay presses the screens' buttons as a player would (the room run has its own road).
    AutoplayRoad* road = opt.autoplay && roomRun.room.empty() ? AutoplayRoad::Create() : nullptr;
    // The frame closure and most later checks fetch the road through this reference and test it
    // for null, since frames run in between.
    engine::Ref<AutoplayRoad> roadRef = road;
    if (road && !opt.walk.empty()) {
        for (std::size_t from = 0; from < opt.walk.size();) {
            // With no comma left, find gives the largest size_t; min cuts it to the length.
            // Without that, comma + 1 would wrap to 0 and the loop would start over.
            const std::size_t comma = std::min(opt.walk.find(',', from), opt.walk.size());
            // Empty steps are dropped. "Play,,@home" (11 characters) gives "Play" from 0 to 4,
            // nothing at 5, then "@home" from 6 to 11; from becomes 12 and the loop ends.
            if (comma > from) road->walk.push_back(opt.walk.substr(from, comma - from));
            from = comma + 1;
        }
    }
    if (road) road->stopAtNextMiniGame = opt.untilMiniGame;
    if (road && !opt.shots.empty()) {
        // A walk names its own buttons, so the tour of the home screen's doors is left out when
        // there is one.
        road->visitDoors = road->walk.empty();
        std::error_code ec;
        // The error_code form does not throw; if the folder cannot be made, the failure shows when
        // a picture is saved.
        std::filesystem::create_directories(opt.shots, ec);
    }
    // One frame; with --shots, the frame a picture is asked for is drawn and saved (headless,
    // only those frames are drawn).
    auto& drawSystem = engine::draw::DrawSystem::Instance();
    const bool shotsOffscreen = !opt.shots.empty() && headless;
    if (shotsOffscreen) drawSystem.drawEnabled = false;
    auto frame = [&] {
        AutoplayRoad* r = roadRef.Get();
        if (!r || opt.shots.empty() || r->shotRequest.empty()) {
            eng.Frame();
            return;
        }
        // Copied before the frame runs, so the file name does not depend on what the road does to
        // its request meanwhile.
        const std::string name = r->shotRequest;
        drawSystem.drawEnabled = true;
        eng.Frame();
        const auto file = std::filesystem::path(opt.shots) / (name + ".png");
        if (!engine::Platform::SaveScreenshot(file.string()))
            std::cerr << "skewersea: the picture " << file.string() << " could not be saved\n";
        else
            std::cout << "picture " << name << ": " << file.string() << std::endl;
        if (!r->shotShows.empty()) std::cout << "shows " << name << ": " << r->shotShows << std::endl;
        if (shotsOffscreen) drawSystem.drawEnabled = false;
        // Clearing the request is what stops the next frame from saving the same picture again.
        // The road is fetched anew because the frame has run since the first look.
        if (AutoplayRoad* again = roadRef.Get()) again->shotRequest.clear();
    };

    int rc = 0;
    int frames = opt.frames;
    // The room run, headless or in a window with --room-play.
    if (!roomRun.room.empty() && frames < 0 && (headless || opt.roomPlay)) {
        // Until the room match has launched (a cap keeps a stuck run from spinning forever).
        const int cap = 60 * 60 * 10;
        // Frames keep pace with real time: the other players and the service run on it.
        for (int i = 0; i < cap && !roomRun.launched && roomRun.failure.empty() && !eng.IsQuitting(); ++i) {
            eng.Frame();
            // The sleep alone makes the cap of 36000 frames last at least 576 seconds.
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        if (!roomRun.failure.empty()) {
            std::cerr << "skewersea: the room run of room " << roomRun.room << " gave up: " << roomRun.failure << "\n";
            rc = 1;
        } else if (!roomRun.launched) {
            std::cerr << "skewersea: the room match of room " << roomRun.room << " did not launch within " << cap
                      << " frames\n";
            rc = 1;
        } else if (opt.roomPlay) {
            // Until the player is back in the lobby or home, after the match or when it broke off.
            // A screenshot asked for is taken 10 s into the match.
            const double shotAt = engine::Time::realtimeSinceStartup() + 10;
            // Ends when returnedTo is filled in, the game quits or the cap is reached; the last
            // two leave it empty, which gives exit code 1 below.
            for (int i = 0; i < cap && roomRun.returnedTo.empty() && !eng.IsQuitting(); ++i) {
                eng.Frame();
                if (!opt.screenshot.empty() && engine::Time::realtimeSinceStartup() >= shotAt) {
                    if (!engine::Platform::SaveScreenshot(opt.screenshot)) {
                        std::cerr << "skewersea: the screenshot " << opt.screenshot << " could not be saved\n";
                        rc = 1;
                    }
                    // An empty path keeps later frames from taking the picture again and makes the
                    // save at the end of main skip it. If the match ends before the 10 seconds are
                    // up, the path remains and the last frame is saved there instead.
                    opt.screenshot.clear();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
            std::cout << "room match ended: " << run.matchesEnded << std::endl;
            if (roomRun.returnedTo.empty()) rc = 1;
        }
    } else if (road && !road->walk.empty() && frames < 0) {
        // Until the walk's last step (a cap keeps a stuck run from spinning forever).
        const int cap = 60 * 60 * 10;
        // The walk has no end test of its own here: apart from the cap, the loop waits for the
        // engine to be quitting.
        for (int i = 0; i < cap && !eng.IsQuitting(); ++i) frame();
        if (!road->stalledOn.empty()) {
            // walkStep counts from 0 and is printed from 1; the index is held to the last step, as
            // walkStep may equal the size of the list.
            std::cerr << "skewersea: the walk stopped at step " << road->walkStep + 1 << " ("
                      << road->walk[std::min(road->walkStep, road->walk.size() - 1)] << ") on " << road->stalledOn
                      << "\n";
            rc = 3;
        } else if (!road->walkDone) {
            std::cerr << "skewersea: the walk ended at step " << road->walkStep + 1 << " of " << road->walk.size()
                      << " (on top: " << AutoplayRoad::TopScreenName() << ")\n";
            rc = 1;
        } else {
            std::cout << "walk done: " << road->walk.size() << " steps" << std::endl;
        }
    } else if (opt.autoplay && frames < 0 && (headless || !opt.shots.empty())) {
        // Until the matches are played (a cap keeps a stuck run from spinning forever).
        const int cap = 60 * 60 * 10 * opt.matches;
        // The cap grows with the matches: --matches 3 allows 108000 frames, or 30 minutes of game
        // time at 60 frames a second.
        for (int i = 0; i < cap && run.matchesEnded < opt.matches && !eng.IsQuitting(); ++i) frame();
        // The order matters: a stall is reported even when enough matches ended, and a stop at a
        // mini-game's door counts as success although matches may be left over.
        if (AutoplayRoad* r = roadRef.Get(); r && !r->stalledOn.empty()) {
            std::cerr << "skewersea: autoplay stalled on " << r->stalledOn << " after " << run.matchesEnded
                      << " matches\n";
            rc = 3;
        } else if (AutoplayRoad* stopped = roadRef.Get(); stopped && !stopped->stoppedAtMiniGame.empty()) {
            std::cout << "stopped at the door of " << stopped->stoppedAtMiniGame << " after " << run.matchesEnded
                      << " matches" << std::endl;
        } else if (run.matchesEnded < opt.matches) {
            std::cerr << "skewersea: " << run.matchesEnded << " of " << opt.matches << " matches ended within "
                      << cap << " frames (" << (eng.IsQuitting() ? "the game quit" : "still running") << ", on top: "
                      << AutoplayRoad::TopScreenName() << ")\n";
            rc = 1;
        }
    } else {
        // 600 frames are ten seconds at the headless step of 1/60 s. In a window the negative
        // count goes to Run unchanged.
        if (frames < 0 && headless) frames = 600;
        // Headless, only the saved frame is drawn: the software renderer would draw them all.
        auto& draw = engine::draw::DrawSystem::Instance();
        // The total stays the same: 600 becomes 599 undrawn frames and one drawn. The test for
        // frames > 0 keeps --frames 0 from turning into Run(-1).
        if (headless && !opt.screenshot.empty() && frames > 0) {
            const bool wasEnabled = draw.drawEnabled;
            draw.drawEnabled = false;
            eng.Run(frames - 1);
            draw.drawEnabled = wasEnabled;
            frames = 1;
        }
        eng.Run(frames);
        if (AutoplayRoad* r = roadRef.Get(); r && !r->stalledOn.empty()) {
            std::cerr << "skewersea: autoplay stalled on " << r->stalledOn << "\n";
            rc = 3;
        }
    }
    // Reached from all four branches, so this saves the last frame of whichever loop ran.
    if (!opt.screenshot.empty() && !engine::Platform::SaveScreenshot(opt.screenshot)) {
        std::cerr << "skewersea: the screenshot " << opt.screenshot << " could not be saved\n";
        rc = 1;
    }
    if (opt.frameStats) {
        // Detached first, so that the engine holds no pointer to the local during shutdown.
        eng.frameStats = nullptr;
        std::cout << frameStats.Report() << std::endl;
    }
    eng.Quit();
    eng.Shutdown();
    // The app's services outlive every object that may ask them something.
    Unboot();
    engine::Platform::Shutdown();
    // Closed last, so the store stays open while the engine, the services and the platform are
    // torn down.
    engine::Settings::Instance().Close();
    return rc;
}
