#include "Boot.h"

#include "arena/fish/FishSpawner.h"
#include "arena/visuals/FishArtProvider.h"
#include "engine/Port.h"
#include "meta/AppBoot.h"
#include "sdk/MatchSdkPorts.h"

void Boot(const BootOptions&) {
    // The SDK layer's answers to the match, for the whole run.
    static SdkAdsPort ads;
    static SdkStatsPort stats;
    engine::Port<AdsPort>::Provide(&ads);
    engine::Port<StatsPort>::Provide(&stats);
    // The arena: the match's fish and the pool templates drawn from the art records.
    static FishSpawner fishSpawner;
    static FishArtProvider fishArt;
    engine::Port<FishSpawnPort>::Provide(&fishSpawner);
    engine::Port<FishArtPort>::Provide(&fishArt);
    AppBoot();
}
