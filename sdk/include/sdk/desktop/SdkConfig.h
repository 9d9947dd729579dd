#pragma once
// What the desktop stand-in of the publisher SDK answers, read from "sdk.json" in the data
// folder. A missing file gives the defaults; a file that does not parse is logged and the
// defaults kept. Ad results per placement: "success", "failure" or "notready".
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "engine/Json.h"

struct SdkAdBehaviour {
    float readySeconds = 2.0f;  // placements are not ready until this long after start-up
    float showSeconds = 4.0f;   // a full-screen ad closes itself after this long
    std::string result = "success";                   // every placement not listed below
    std::map<std::string, std::string> placements;    // placement -> result
};
ENGINE_JSON_FIELDS(SdkAdBehaviour, readySeconds, showSeconds, result, placements);

// Pages the channel services open in the system browser (empty: only logged).
struct SdkPages {
    std::string exitGame;
    std::string moreGames;
    std::string userAgreement;
    std::string privacyPolicy;
};
ENGINE_JSON_FIELDS(SdkPages, exitGame, moreGames, userAgreement, privacyPolicy);

struct SdkConfig {
    SdkConfig();

    std::string channel = "common";
    std::string projectId = "10001";
    std::string appName = "skewersea";
    std::string appId = "skewersea.desktop";
    bool supportExit = false;  // the channel shows its own exit dialog
    // Remote switches answered by getConfigBrumetValue.
    std::map<std::string, std::string> remote;
    // Remote configuration values answered by getConfigValue.
    std::map<std::string, std::string> gameConfig;
    SdkPages pages;
    SdkAdBehaviour ads;

    enum class AdOutcome { Success, Failure, NotReady };
    // The configured result of a placement; an unknown word counts as failure (logged once per load).
    AdOutcome OutcomeOf(const std::string& placement) const;

    static constexpr const char* kFileName = "sdk.json";
    // Channel names are short words; a longer text is logged and the default channel kept.
    static constexpr std::size_t kMaxChannelLength = 64;
    // Reads the file; missing -> defaults; malformed -> logged, defaults. Negative ad timings
    // are logged and set to 0.
    static SdkConfig Load(const std::filesystem::path& file);
    static SdkConfig LoadFromDataFolder();
};
ENGINE_JSON_FIELDS(SdkConfig, channel, projectId, appName, appId, supportExit, remote, gameConfig, pages, ads);
