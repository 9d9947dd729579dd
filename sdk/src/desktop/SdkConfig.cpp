/*
 * Holds the desktop SDK's settings: built-in defaults, overlaid by an optional JSON file, plus the
 * lookup that turns a placement into an ad outcome. Load starts from a default object, reads the
 * file over it, then bounds the times, checks the channel length and fills in absent remote
 * switches. A missing, unreadable or invalid file gives the plain defaults.
 */
#include "sdk/desktop/SdkConfig.h"

#include <fstream>
#include <sstream>

#include "engine/Device.h"
#include "engine/JsonRange.h"
#include "engine/Log.h"

SdkConfig::SdkConfig() {
    // AB_PvP2 opens the online doors: `make run` serves rooms on loopback.
    remote = {{"isShowMore", "True"},
              {"OpenCyclicAd", "False"},
              {"extrawinTimer", "90"},
              {"Email", "support@skewersea.local"},
              {"AB_PvP2", "True"}};
}

SdkConfig::AdOutcome SdkConfig::OutcomeOf(const std::string& placement) const {
    auto it = ads.placements.find(placement);
    // A placement's own word wins over the general ads.result. Matching is exact, so "Success"
    // with a capital counts as unknown and becomes Failure.
    const std::string& word = it == ads.placements.end() ? ads.result : it->second;
    if (word == "success") return AdOutcome::Success;
    if (word == "notready") return AdOutcome::NotReady;
    if (word != "failure") engine::log::Error("sdk.json: unknown ad result '{}' for '{}', taken as failure", word, placement);
    return AdOutcome::Failure;
}

SdkConfig SdkConfig::Load(const std::filesystem::path& file) {
    std::error_code ec;
    // This overload reports errors through ec instead of throwing; a failed lookup is treated as a
    // missing file.
    if (!std::filesystem::exists(file, ec)) {
        engine::log::Info("SDK: no {}, using the default behaviour", file.string());
        return SdkConfig{};
    }
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // A file that exists but cannot be opened ends up here, with the stream failed and not at its
    // end.
    if (!in.good() && !in.eof()) {
        engine::log::Error("SDK: cannot read {}, using the default behaviour", file.string());
        return SdkConfig{};
    }
    SdkConfig cfg;
    engine::json::ReadScope scope(file.string(), true);
    if (!engine::json::FromJsonOverwrite(text.str(), cfg, file.string())) {
        engine::log::Error("SDK: {} is not a valid settings file, using the default behaviour", file.string());
        // Returns a fresh object, because cfg may already be partly overwritten.
        return SdkConfig{};
    }
    const std::string source = file.string();
    engine::json::KeepAtLeast(cfg.ads.readySeconds, 0.0f, source, "ads.readySeconds");
    engine::json::KeepAtLeast(cfg.ads.showSeconds, 0.0f, source, "ads.showSeconds");
    if (cfg.channel.size() > kMaxChannelLength) {
        engine::log::Error("SDK: {}: channel is {} characters long, more than {}; using '{}'", source,
                           cfg.channel.size(), kMaxChannelLength, SdkConfig{}.channel);
        // Too long a name is replaced by the default channel, not cut to length.
        cfg.channel = SdkConfig{}.channel;
    }
    // A file that lists some remote switches keeps the defaults of the others.
    for (auto& [k, v] : SdkConfig{}.remote) cfg.remote.emplace(k, v);
    return cfg;
}

SdkConfig SdkConfig::LoadFromDataFolder() { return Load(engine::Device::DataFolder() / kFileName); }
