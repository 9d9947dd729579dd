// The match host's fish in the arena: the master's spawns of the handshake, the fish the
// other clients make when the master's events name them, and the master's bot records.
#include <algorithm>

#include "arena/bots/BotManager.h"
#include "arena/fish/FishSpawner.h"
#include "data/config/GameConfigManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "online/net/BotOnlineController.h"
#include "online/net/PlayerOnlineController.h"
#include "online/net/PlayerOnlineManager.h"

namespace {

// The fish is not entered in PlayerList here; whoever calls SpawnPlayer or MakeLocalPlayer does
// that with the returned pointer. OwnerUserId has to be set before the fish is used, because
// IsMine, the raised events and OnDestroy all go by it.
PlayerOnlineController* NewPlayerFish(PlayerOnlineManager& host, const std::string& owner) {
    auto* go = FishSpawner::BuildFishObjectWith(true, [](engine::GameObject* g) { g->AddComponent<PlayerOnlineController>(); });
    go->transform().SetParent(&host.transform(), false);
    auto* fish = go->GetComponent<PlayerOnlineController>();
    fish->OwnerUserId = owner;
    return fish;
}

// Unlike a player fish, a bot registers itself with the host. BotID is set before RegisterBot,
// which may at once report that the last needed bot exists.
BotOnlineController* NewBot(PlayerOnlineManager& host, const std::string& id) {
    auto* go = FishSpawner::BuildFishObjectWith(false, [](engine::GameObject* g) { g->AddComponent<BotOnlineController>(); });
    go->transform().SetParent(&host.transform(), false);
    auto* bot = go->GetComponent<BotOnlineController>();
    bot->BotID = id;
    host.RegisterBot(id, bot);
    return bot;
}

}  // namespace

// Fills the host's creation hooks, which PollHandshake and HandleEvent call and skip when they are
// not set, so this has to run before the handshake spawns anything. The hooks hold a Ref and test
// it on each call, so one that is called without a live host makes no fish.
void PlayerOnlineManager::UseArenaFish() {
    engine::Ref<PlayerOnlineManager> self(this);
    SpawnPlayer = [self](const online::RoomPlayer& p, const FishBaseMultiplayer&) -> OnlineFish* {
        auto* h = self.Get();
        return h ? NewPlayerFish(*h, p.userId) : nullptr;
    };
    MakeLocalPlayer = [self](const std::string& owner) -> OnlineFish* {
        auto* h = self.Get();
        return h ? NewPlayerFish(*h, owner) : nullptr;
    };
    MakeLocalBot = [self](const std::string& id) -> OnlineFish* {
        auto* h = self.Get();
        return h ? NewBot(*h, id) : nullptr;
    };
    // Bot ids are the master's view ids: its actor number × 1000 + n.
    SpawnBot = [self](int index) {
        auto* h = self.Get();
        if (!h) return;
        int actor = 0;
        for (const online::RoomPlayer& p : h->Room()->Players())
            if (p.userId == h->Room()->LocalUserId()) actor = p.actorNumber;
        NewBot(*h, std::to_string(actor * 1000 + index + 1));
    };
    // Runs on the master once all bots exist. Without the configuration, or for a fish that is not
    // a bot, it leaves the fish uninitialised.
    InitBotOnMaster = [](OnlineFish& fish, engine::Vector2 position) {
        auto* bot = dynamic_cast<BotOnlineController*>(&fish);
        auto* cfg = GameConfigManager::TryInstance();
        if (!bot || !cfg) return;
        const auto& levels = cfg->BotLevelConfig.BotLevels;
        BotLevelBase level;
        if (!levels.empty()) {
            // The draw starts at the sixth level from the end: 10 levels give a lower bound of 4,
            // while 4 levels give max(0, -2) = 0. An empty list skips the draw and keeps a default
            // BotLevelBase.
            int n = static_cast<int>(levels.size());
            level = levels[engine::Random::Global().Range(std::max(0, n - 6), n)];
        }
        const FishDataConfig& cat = cfg->FishDataConfig;
        FishBase rec;
        rec.Id = bot->BotID;
        // A random id that the catalogue does not know falls back to the default fish, and the
        // blade below is chosen in the same way.
        if (auto f = cat.GetFishById(cfg->BotLevelConfig.RandomBotId())) rec.FishData = *f;
        else if (auto d = cat.GetDefaultFish()) rec.FishData = *d;
        if (auto b = cat.GetBladeById(cfg->BotLevelConfig.RandomBladeId())) rec.BladeData = *b;
        else if (auto d = cat.GetDefaultBlade()) rec.BladeData = *d;
        // The name and country come from a BotManager in the scene; without one both fields stay
        // as constructed.
        if (auto* names = engine::GameObject::FindObjectOfType<BotManager>()) {
            NameInfo name = names->GetBotName();
            rec.Name = name.Name;
            rec.CountryCode = name.Country;
        }
        rec.ListMiniFishId = std::vector<std::string>{};
        bot->InitBot(level, rec, position);
        engine::log::Error("Bot Init: {} - {} - {}", rec.Id, rec.FishData.Id, rec.BladeData.Id);
    };
}
