/*
 * Draws the pools that bot, blade and fish ids are picked from, and rolls a number of minifish.
 * RandomBotAppear fills the four pools and the id getters then pick from them with repeats
 * allowed, so it has to run before them. Its short overload collects the inputs from the
 * configuration and user data singletons and passes them to the long one.
 */
#include "data/config/BotLevelConfig.h"

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace {
// Up to `count` distinct picks, each a uniform index among the candidates left.
std::vector<std::string> Draw(std::vector<std::string> candidates, int count) {
    std::vector<std::string> out;
    auto& rnd = engine::Random::Global();
    // The candidates came in by value, so erasing picks leaves the caller's list whole. With 3
    // candidates and a count of 10 the loop ends after 3 picks.
    for (int i = 0; i < count && !candidates.empty(); ++i) {
        auto k = rnd.Below(static_cast<uint32_t>(candidates.size()));
        out.push_back(candidates[k]);
        candidates.erase(candidates.begin() + k);
    }
    return out;
}

std::string Pick(const std::vector<std::string>& list, const char* what) {
    if (list.empty()) {
        engine::log::Error("BotLevelConfig:: {} is empty", what);
        return {};
    }
    return list[engine::Random::Global().Below(static_cast<uint32_t>(list.size()))];
}
}  // namespace

void BotLevelConfig::RandomBotAppear(int userPlayedCount) {
    auto* cfg = GameConfigManager::Instance();
    auto* svc = UserDataService::Instance();
    std::vector<std::string> locked;
    for (const auto& f : cfg->FishDataConfig.FishDatas)
        if (!svc->IsFishUnlocked(f.Id)) locked.push_back(f.Id);
    // Without user data the progression index counts as 0.
    RandomBotAppear(userPlayedCount, svc->userData ? svc->userData->CurrentIndexProgression : 0, cfg->FishDataConfig,
                    cfg->FishAssetsConfig, locked);
}

void BotLevelConfig::RandomBotAppear(int userPlayedCount, int currentIndexProgression, const FishDataConfig& fish,
                                     const FishAssetsConfig& art, const std::vector<std::string>& lockedFishIds) {
    std::vector<std::string> cands;
    // The index is zero-based and the level one-based: index 4 meets a ProgressionLevel of 5 but
    // not 6.
    for (const auto& r : BotAppears)
        if (userPlayedCount >= r.Session && currentIndexProgression + 1 >= r.ProgressionLevel) cands.push_back(r.Id);
    botList = Draw(cands, 10);
    std::vector<std::string> blades;
    for (const auto& b : art.BladeAssets) blades.push_back(b.Id);
    bladeList = Draw(blades, 10);
    std::vector<std::string> legends;
    for (const auto& b : fish.BladeDatas)
        if (b.ShopData && b.ShopData->Rate == ItemRate::Legend) legends.push_back(b.Id);
    bladeLegendList = Draw(legends, 10);
    // At most one locked fish is kept, so RandomFishIdLocked repeats the same id until the next
    // draw.
    botLockedList = Draw(lockedFishIds, 1);
}

std::string BotLevelConfig::RandomBotId() const { return Pick(botList, "botList"); }
std::string BotLevelConfig::RandomBladeId() const { return Pick(bladeList, "bladeList"); }
std::string BotLevelConfig::RandomBladeLegendId() const { return Pick(bladeLegendList, "bladeLegendList"); }
std::string BotLevelConfig::RandomFishIdLocked() const {
    // No locked fish is a normal state, so unlike Pick this logs no error.
    if (botLockedList.empty()) return "";
    return botLockedList[engine::Random::Global().Below(static_cast<uint32_t>(botLockedList.size()))];
}

int BotLevelConfig::NumberOfMinifishByPercent() const {
    float sum = 0;
    for (const auto& r : BotMinifishs) sum += r.PercentMinifish;
    // Too large a sum is only logged; the roll stays within 100, so rows starting beyond that are
    // not reached.
    if (sum > 100) engine::log::Error("Sum should < 100");
    return NumberOfMinifishByRoll(engine::Random::Global().Value01() * 100.0f);
}

// Walks a running sum. With rows of 20 and 30 percent, a roll of 19 gives the first row's number,
// 20 up to just below 50 the second's, and 50 or more gives 0.
int BotLevelConfig::NumberOfMinifishByRoll(float roll) const {
    float running = 0;
    for (const auto& r : BotMinifishs) {
        running += r.PercentMinifish;
        if (roll < running) return r.NumberMinifish;
    }
    return 0;
}
