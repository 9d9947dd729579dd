/*
 * Each fake turns the commands it gets into short strings "<area>.<action>" and appends them to a
 * log it holds by reference. Queries such as HasMatch() or MainStepCount() leave no entry; they
 * return a public field the test fills in beforehand. FakePorts owns the log and the fakes, and
 * its Provide methods plug them in one port at a time, so a test chooses which ports stay on their
 * defaults.
 */
#pragma once
// Recording stand-ins for the game's ports. Every call lands in one shared log, in order, so
// a test can check a sequence that crosses ports; answers are fields a test sets. A test
// provides the fakes it needs; ResetPorts() (every fixture's TearDown) unplugs them all.
#include <stdexcept>
#include <string>
#include <vector>

#include "data/config/FirebaseConfig.h"
#include "data/ports/GameServicePort.h"
#include "data/ports/LadderPort.h"
#include "data/ports/LeaderboardPort.h"
#include "data/ports/MatchPort.h"
#include "data/ports/SdkPort.h"
#include "data/ports/ShopPort.h"
#include "engine/Port.h"
#include "framework/ports/AudioSwitchesPort.h"
#include "game/ports/FishArtPort.h"
#include "game/ports/FishPreviewPort.h"
#include "game/ports/FishSpawnPort.h"
#include "game/ports/MultiplayerPort.h"
#include "game/ports/PopupSchedulePort.h"

using CallLog = std::vector<std::string>;

struct FakeMatch : MatchPort {
    explicit FakeMatch(CallLog& l) : log(l) {}
    // A reference, so the log must outlive the fake.
    CallLog& log;
    bool match = false;
    bool throwOnInit = false;
    bool HasMatch() override { return match; }
    // Logged before the throw, so a failed start still shows as "match.init" in the sequence.
    void Init() override {
        log.push_back("match.init");
        if (throwOnInit) throw std::runtime_error("no player");
    }
    void ClearAll() override { log.push_back("match.clear"); }
    void Pause() override { log.push_back("match.pause"); }
    void Resume() override { log.push_back("match.resume"); }
    void End() override { log.push_back("match.end"); }
    // The flag is part of the entry: true gives "match.ui+", false "match.ui-".
    void ToggleUIInput(bool isOn) override { log.push_back(isOn ? "match.ui+" : "match.ui-"); }
};

struct FakeLadder : LadderPort {
    explicit FakeLadder(CallLog& l) : log(l) {}
    CallLog& log;
    int steps = 0;
    std::vector<EventLadderEnd> active;
    // Only the true case has a suffix, so a test comparing whole entries can tell
    // "ladder.refresh+" from "ladder.refresh".
    void RefreshMainProgress(bool moveNext) override { log.push_back(moveNext ? "ladder.refresh+" : "ladder.refresh"); }
    int MainStepCount() override { return steps; }
    void SetMainCatchUp(bool catchUp) override { log.push_back(catchUp ? "ladder.catchup" : "ladder.nocatchup"); }
    void SetMainFinished(bool finished) override { log.push_back(finished ? "ladder.finished" : "ladder.unfinished"); }
    // Hands out a copy, so changing `active` later does not touch a list the caller already holds.
    std::vector<EventLadderEnd> ActiveEventLadders() override { return active; }
    // The event goes in as its number: a MapEvent of value 2 is logged as "ladder.event2".
    void FinishEventLadder(MapEvent e) override { log.push_back("ladder.event" + std::to_string(int(e))); }
};

struct FakeShop : ShopPort {
    explicit FakeShop(CallLog& l) : log(l) {}
    CallLog& log;
    void InitActiveDailyPackage() override { log.push_back("shop.daily"); }
    void ClassifyActivePack() override { log.push_back("shop.classify"); }
};

struct FakeLeaderboard : LeaderboardPort {
    explicit FakeLeaderboard(CallLog& l) : log(l) {}
    CallLog& log;
    // The entry is named for the upload, not the method: look for "leaderboard.upload".
    void UpdateHighestPoint() override { log.push_back("leaderboard.upload"); }
};

struct FakeGameService : GameServicePort {
    explicit FakeGameService(CallLog& l) : log(l) {}
    CallLog& log;
    FirebaseConfig remote;
    // Points at the fake's own field, never null: a test may edit `remote` at any time, and a
    // caller that reads through the pointer again sees the change.
    const FirebaseConfig* RemoteConfig() override { return &remote; }
    void Home() override { log.push_back("flow.home"); }
    void SetIsFinishTutorial(bool value) override { log.push_back(value ? "flow.tutorial+" : "flow.tutorial-"); }
    // The level follows after a space, so level "7" is logged as "flow.minigame 7".
    void PlayMiniGame(const std::string& levelId) override { log.push_back("flow.minigame " + levelId); }
};

struct FakeSdk : SdkPort {
    explicit FakeSdk(CallLog& l) : log(l) {}
    CallLog& log;
    void HideBannerAds() override { log.push_back("sdk.banner"); }
};

// One of each fake over one log; Provide<P>() plugs the matching fake in.
struct FakePorts {
    // Declared first because members are built in order and the fakes below bind to it. A copied
    // FakePorts would have fakes still writing to the original's log.
    CallLog calls;
    FakeMatch match{calls};
    FakeLadder ladder{calls};
    FakeShop shop{calls};
    FakeLeaderboard leaderboard{calls};
    FakeGameService flow{calls};
    FakeSdk sdk{calls};

    // The port is given the address of a member, so this object has to stay alive for as long as
    // the game may call the port.
    void ProvideMatch() { engine::Port<MatchPort>::Provide(&match); }
    void ProvideLadder() { engine::Port<LadderPort>::Provide(&ladder); }
    void ProvideShop() { engine::Port<ShopPort>::Provide(&shop); }
    void ProvideLeaderboard() { engine::Port<LeaderboardPort>::Provide(&leaderboard); }
    void ProvideFlow() { engine::Port<GameServicePort>::Provide(&flow); }
    void ProvideSdk() { engine::Port<SdkPort>::Provide(&sdk); }
};

// Every port back on its null default.
inline void ResetPorts() {
    // The list is kept by hand and also names ports that have no fake here, such as audio switches
    // and fish art. A port added to the game needs its own line, or what one test plugged in would
    // still be there in the next.
    engine::Port<AudioSwitchesPort>::Reset();
    engine::Port<MatchPort>::Reset();
    engine::Port<LadderPort>::Reset();
    engine::Port<ShopPort>::Reset();
    engine::Port<LeaderboardPort>::Reset();
    engine::Port<GameServicePort>::Reset();
    engine::Port<SdkPort>::Reset();
    engine::Port<MultiplayerPort>::Reset();
    engine::Port<PopupSchedulePort>::Reset();
    engine::Port<FishSpawnPort>::Reset();
    engine::Port<FishArtPort>::Reset();
    engine::Port<FishPreviewPort>::Reset();
}
