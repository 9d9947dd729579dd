/*
 * Fills a match with bot fish, bosses, clones and event bots. At ReadyToPlay it builds the map's
 * lists of fish and blades and creates the first bots; Update then starts a top-up round when
 * CurBot is below maxBot. The creators take an object from the pool through TakeBot, start it with
 * InitBot and, apart from the ruins giant, enter it with RegisterBot; BotDead takes it out again.
 * playerKillCount and accountLevel decide how strong new bots are. Bosses come at certain kill
 * counts and at the map's boss times.
 */
#include "arena/bots/BotManager.h"

#include <algorithm>
#include <cmath>

#include "arena/bots/BotController.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/golden/GoldenFishController.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserRecord.h"
#include "data/ports/LadderPort.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Pool.h"
#include "engine/Random.h"
#include "framework/services/AudioController.h"
#include "framework/services/LocalizedManager.h"
#include "game/flow/GameService.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/EnvironmentManager.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"

using engine::Vector2;

namespace {
// Held inside a function so that it exists by the first call, whatever the order in which static
// objects are set up.
engine::Ref<BotManager>& LiveRef() {
    static engine::Ref<BotManager> live;
    return live;
}

GameConfigManager* Configs() { return GameConfigManager::IsInstanceValid() ? GameConfigManager::Instance() : nullptr; }

// Without a config manager callers get an empty catalogue that lasts for the whole run, so they
// may hold the reference and need no null test.
const FishDataConfig& Catalogue() {
    static const FishDataConfig empty;
    GameConfigManager* g = Configs();
    return g ? g->FishDataConfig : empty;
}
const BotLevelConfig& BotLevels() {
    static const BotLevelConfig empty;
    GameConfigManager* g = Configs();
    return g ? g->BotLevelConfig : empty;
}
const BotNameConfig& BotNames() {
    static const BotNameConfig empty;
    GameConfigManager* g = Configs();
    return g ? g->BotNameConfig : empty;
}

using user_record::cached::User;

int RandomIndex(size_t size) { return engine::Random::Global().Range(0, static_cast<int>(size)); }

// Null for an empty list, which has no valid index. The pointer aims into the list itself, so use
// it before the list changes.
template <class T>
const T* Pick(const std::vector<T>& list) {
    return list.empty() ? nullptr : &list[static_cast<size_t>(RandomIndex(list.size()))];
}

Vector2 SpawnPoint() {
    if (EnvironmentManager::IsInstanceValid()) return EnvironmentManager::Instance()->RandomPointNotInCamera();
    return engine::Random::Global().InsideUnitCircle() * 20.0f;
}

// A fish record by id, else the catalogue's default fish (logged).
std::optional<FishData> FishOrDefault(const std::string& id) {
    const FishDataConfig& cat = Catalogue();
    if (auto f = cat.GetFishById(id)) return f;
    engine::log::Error("BotManager: no fish \"{}\", the default fish stands in", id);
    // The default may be absent as well, so callers test the result before they use it.
    return cat.GetDefaultFish();
}
std::optional<BladeData> BladeOrDefault(const std::string& id) {
    const FishDataConfig& cat = Catalogue();
    if (auto b = cat.GetBladeById(id)) return b;
    engine::log::Error("BotManager: no blade \"{}\", the default blade stands in", id);
    return cat.GetDefaultBlade();
}
}  // namespace

BotManager* BotManager::Live() { return LiveRef().Get(); }

void BotManager::Awake() { LiveRef() = this; }

void BotManager::OnDestroy() {
    // Another manager may have taken the place already, and the old one must not clear it.
    if (LiveRef().Get() == this) LiveRef() = nullptr;
}

void BotManager::OnEnable() {
    if (!LiveRef().Get()) LiveRef() = this;
    Subscribe();
}

void BotManager::Start() { Subscribe(); }

void BotManager::OnDisable() { Unsubscribe(); }

// Called from OnEnable and again from Start, as the match's manager may not exist the first time.
// subscribed_ is set only once the delegates are added, so a failed attempt can be repeated and a
// successful one is not.
void BotManager::Subscribe() {
    GamePlayManager* gm = ArenaMatch::Manager();
    if (!gm || subscribed_) return;
    gm->OnGameStateChanged.AddUnique(ENGINE_DELEGATE(void(GameState), this, OnGameStateChanged));
    gm->PlayerUpdateSkillAction.AddUnique(ENGINE_DELEGATE(void(int), this, PlayerUpdateSkillAction));
    subscribed_ = true;
}

void BotManager::Unsubscribe() {
    if (!subscribed_) return;
    // The manager may be gone already. The flag is cleared all the same, so that the next OnEnable
    // subscribes afresh.
    if (GamePlayManager* gm = ArenaMatch::Manager()) {
        gm->OnGameStateChanged.Remove(ENGINE_DELEGATE(void(GameState), this, OnGameStateChanged));
        gm->PlayerUpdateSkillAction.Remove(ENGINE_DELEGATE(void(int), this, PlayerUpdateSkillAction));
    }
    subscribed_ = false;
}

// A quarter of a bot for each account level, cut down to whole bots and at most 4: level 6 gives
// 1.5 and so 1 more bot, level 16 and above give 4.
int BotManager::maxBot() const {
    int base = ArenaMatch::Config().MaxBot;
    float bonus = std::min(4.0f, static_cast<float>(accountLevel) * 0.25f);
    return base + static_cast<int>(bonus);
}

bool BotManager::PlayingOrEnd() const {
    GameState s = ArenaMatch::State();
    return s == GameState::Playing || s == GameState::End;
}

// ---------------------------------------------------------------- match start

void BotManager::OnGameStateChanged(GameState state) {
    if (state != GameState::ReadyToPlay) return;
    const MatchSetup& setup = ArenaMatch::Setup();
    // The map and the account level come first, because InitBotDatas reads CurrentMapData and
    // CreateBot works out its level from accountLevel.
    CurrentMapData = setup.map;
    if (UserData* u = User()) accountLevel = u->Level;
    InitBotDatas();
    if (setup.mode != GameMode::Multiplayer) {
        IsBotWithMiniFish = setup.IsEndless();
        isBotCreating = true;
        while (CurBot < kStartBots && AliveCount() < kMaxFishAlive) {
            // Raised before the attempt, so the loop ends even when CreateBot gives nothing.
            ++CurBot;
            int id = botIndex++;
            CreateBot(id, true);
        }
        isBotCreating = false;
    }
    if (CurrentMapData.MapMode == MapMode::GoldenFish) {
        auto* golden = gameObject()->GetComponent<GoldenFishController>();
        if (!golden) golden = gameObject()->AddComponent<GoldenFishController>();
        golden->Init(CurrentMapData);
    }
    if (!CurrentMapData.BossAppearInterval.empty()) bossWaves_ = StartCoroutine(IStartBossAppearInterval());
}

// An id that is on the map's ladder and also free in the shop goes in twice, so Pick draws it
// twice as often. Ids without a record in the catalogue are left out.
void BotManager::InitBotDatas() {
    botSpawnList.clear();
    fishCustomSpawnList.clear();
    bladeCustomSpawnList.clear();
    auto& fishList = botSpawnList[ShopItemType::Fish];
    auto& bladeList = botSpawnList[ShopItemType::Blade];
    // Indexing adds the key, so both rates have a list, if an empty one, even when the map has no
    // custom rows.
    fishCustomSpawnList[ItemRate::Rare];
    fishCustomSpawnList[ItemRate::Legend];
    bladeCustomSpawnList[ItemRate::Rare];
    bladeCustomSpawnList[ItemRate::Legend];
    const FishDataConfig& cat = Catalogue();
    // The ladder's fish and blades of this map first, in ladder order.
    for (const ProgressUnlockItem& item : engine::Port<LadderPort>::Get().GetAllItemInMap(CurrentMapData.Id)) {
        if (item.type == "fish" && cat.GetFishById(item.id)) fishList.push_back(item.id);
        else if (item.type == "blade" && cat.GetBladeById(item.id)) bladeList.push_back(item.id);
    }
    for (const FishData& f : cat.FishDatas) {
        if (!f.ShopData || f.ShopData->MapEvent == MapEvent::Hidden) continue;
        if (f.ShopData->UnlockType == FishUnlockType::Free || f.ShopData->UnlockType == FishUnlockType::VideoReward)
            fishList.push_back(f.Id);
    }
    for (const BladeData& b : cat.BladeDatas) {
        if (!b.ShopData || b.ShopData->MapEvent == MapEvent::Hidden) continue;
        if (b.ShopData->UnlockType == BladeUnlockType::VideoReward || b.ShopData->UnlockType == BladeUnlockType::Free)
            bladeList.push_back(b.Id);
    }
    for (const ListBotMapCustom& row : CurrentMapData.ListCustom) {
        // A Normal draw uses botSpawnList, so a custom list for it would not be read.
        if (row.ItemRate == ItemRate::Normal) continue;
        for (const auto& id : row.ListBotAppear)
            if (cat.GetFishById(id)) fishCustomSpawnList[row.ItemRate].push_back(id);
        for (const auto& id : row.ListBladeAppear)
            if (cat.GetBladeById(id)) bladeCustomSpawnList[row.ItemRate].push_back(id);
    }
    isInitBotDatas = true;
}

// A weighted draw over the map's custom rows. Weights of 70, 20 and 10 sum to 100; a draw of 75
// passes the first row at 70 and stops at the second at 90. A row of weight 0 or less never raises
// the running sum, so it is never chosen. With no rows or no weight at all the answer is Normal.
ItemRate BotManager::GetItemRate() {
    int sum = 0;
    for (const auto& row : CurrentMapData.ListCustom) sum += std::max(0, row.Wieght);
    if (sum <= 0) return ItemRate::Normal;
    int r = engine::Random::Global().Range(1, sum + 1);
    int running = 0;
    for (const auto& row : CurrentMapData.ListCustom) {
        running += std::max(0, row.Wieght);
        if (running >= r) return row.ItemRate;
    }
    return ItemRate::Normal;
}

BotLevelBase BotManager::LevelAt(const std::vector<BotLevelBase>& levels, int index) {
    if (levels.empty()) {
        engine::log::Error("BotManager: no bot levels, a default level stands in");
        BotLevelBase l;
        l.Level = "0";
        l.IntervalMin = 0.5f;
        l.IntervalMax = 1;
        l.IntervalScan = 1;
        l.Range = 10;
        return l;
    }
    // An index above the end takes the last level and is logged; a negative one takes the first
    // without a log line.
    int last = static_cast<int>(levels.size()) - 1;
    if (index > last) engine::log::Error("BotManager: level {} asked, only {} levels; the last stands in", index, last + 1);
    return levels[static_cast<size_t>(std::clamp(index, 0, last))];
}

// ---------------------------------------------------------------- regular bots

BotController* BotManager::CreateBot(int id, bool addHead) {
    const MatchSetup& setup = ArenaMatch::Setup();
    const GamePlayConfig& cfg = setup.config;
    // Fish and blade are drawn apart, so a rare fish may carry a normal blade.
    ItemRate fishRate = GetItemRate();
    ItemRate bladeRate = GetItemRate();

    UserData* user = User();
    bool showcase = false;
    if (user && user->isNeedSpawnMartBot && user->WinMatch >= 2 && user->CurrentIndexProgression >= 24)
        showcase = !user_record::required::Service()->CheckPackagePurchared("com.kelvane.newlegendary");

    const auto& levels = BotLevels().BotLevels;
    int n = static_cast<int>(levels.size());
    int cap = setup.tutorialSession >= 0 ? static_cast<int>(static_cast<float>(n) * 0.5f) : n;
    // The window of levels rises with the kills and half the account level. With 20 levels, 3
    // kills and account level 10, m is 8 and the index falls in 4 to 7; with no kills at account
    // level 1 it falls in 0 to 3. A tutorial halves the cap to 10. The inner max keeps the clamp's
    // limits in order when there are fewer than 4 levels.
    int m = std::clamp(playerKillCount + static_cast<int>(static_cast<float>(accountLevel) * 0.5f), 4, std::max(4, cap));
    int levelIndex = engine::Random::Global().Range(std::max(0, m - 4), m);
    if (user && user->isUpLevelInGameTestRevive) levelIndex = std::clamp(levelIndex, 0, cap);
    if (showcase) levelIndex = std::min(m, n - 1);
    BotLevelBase level = LevelAt(levels, levelIndex);

    auto pickFrom = [&](std::map<ItemRate, std::vector<std::string>>& custom, ShopItemType type, ItemRate rate) {
        const std::vector<std::string>& list = rate == ItemRate::Normal ? botSpawnList[type] : custom[rate];
        const std::string* picked = Pick(list);
        return picked ? *picked : std::string();
    };
    std::string fishId = pickFrom(fishCustomSpawnList, ShopItemType::Fish, fishRate);
    std::string bladeId = pickFrom(bladeCustomSpawnList, ShopItemType::Blade, bladeRate);
    // Both lists must hold something, because Pick gives null for an empty one and its result is
    // dereferenced here.
    if (showcase && !fishCustomSpawnList[ItemRate::Legend].empty() && !bladeCustomSpawnList[ItemRate::Legend].empty()) {
        fishId = *Pick(fishCustomSpawnList[ItemRate::Legend]);
        bladeId = *Pick(bladeCustomSpawnList[ItemRate::Legend]);
    }
    const BotLevelConfig& blc = BotLevels();
    if (fishId.empty()) fishId = blc.RandomBotId();
    // The map mode has the last word on the blade, over the draw and the showcase alike. An empty
    // draw on other maps is filled from the level config.
    if (setup.mapMode() == MapMode::SnowBall) bladeId = "winterfrost";
    else if (setup.mapMode() == MapMode::Relic) bladeId = blc.RandomBladeLegendId();
    else if (bladeId.empty()) bladeId = blc.RandomBladeId();

    auto fish = FishOrDefault(fishId);
    auto blade = BladeOrDefault(bladeId);
    BotController* bot = nullptr;
    if (!fish || !blade) {
        engine::log::Error("BotManager: no fish or blade for bot {}, skipped", id);
    } else {
        // Takes a name out of the roster, so it waits until fish and blade are known.
        NameInfo name = GetBotName();
        FishBase data;
        data.Id = std::to_string(id);
        // In debug the level follows the name after a blank; BotDead cuts it off before the name
        // goes back to the roster.
        data.Name = name.Name + (cfg.IsDebug ? " " + level.Level : std::string());
        data.FishData = std::move(*fish);
        data.BladeData = std::move(*blade);
        data.TrailData = Catalogue().RandomTrail();
        data.CountryCode = name.Country;
        data.WeaponRate = bladeRate;
        std::vector<std::string> companions;
        if (IsBotWithMiniFish) {
            int count = blc.NumberOfMinifishByPercent();
            auto& cat = const_cast<FishDataConfig&>(Catalogue());
            for (int i = 0; i < count; ++i)
                if (MiniFishData* mf = cat.GetMiniFishRandom()) companions.push_back(mf->Id);
        }
        data.ListMiniFishId = companions;
        bot = InstanceBot(data, level);
        if (bot) {
            RegisterBot(bot, data.Id);
            if (addHead) {
                // The starting heads stay near the player's kills: 5 kills give 2 to 4 heads, none
                // gives 0 or 1. The size grows with them, so with a ScalePerKill of 0.1 three
                // heads add 0.33.
                int lo = std::max(0, playerKillCount - 3);
                int hi = std::max(2, playerKillCount);
                int h = engine::Random::Global().Range(lo, hi);
                bot->AddFishHeadByGenerate(h);
                bot->AddScale(cfg.ScalePerKill * static_cast<float>(h) * 1.1f);
            }
            // Comes after the registration, heads and scale, so that listeners receive the
            // finished bot.
            OnSpawnBotAction.Invoke(bot);
        }
    }
    // One creation uses up the request, whether or not the showcase conditions held.
    if (user && user->isNeedSpawnMartBot) {
        user->isNeedSpawnMartBot = false;
        user_record::required::Service()->Save(false);
    }
    return bot;
}

// A bot object from the pool, under the spawner, named and active; none (logged) when the
// pool has no bot to give.
BotController* BotManager::TakeBot(const std::string& name, const char* missingLog) {
    auto& pm = engine::PoolManager::Instance();
    engine::GameObject* go = pm.HasPool(BotPool) ? pm.Get(BotPool, &transform()) : nullptr;
    BotController* bot = go ? go->GetComponent<BotController>() : nullptr;
    if (!bot) {
        engine::log::Error("{}", missingLog);
        // An object without a BotController goes back, so that it is not lost to the pool.
        if (go) pm.Return(go);
        return nullptr;
    }
    go->transform().SetParent(&transform(), false);
    go->SetName(name);
    go->SetActive(true);
    return bot;
}

BotController* BotManager::InstanceBot(const FishBase& data, const BotLevelBase& level) {
    if (AliveCount() >= kMaxFishAlive) {
        engine::log::Error("BotManager: {} fish alive, no more spawn", AliveCount());
        return nullptr;
    }
    BotController* bot = TakeBot(data.Name, "InstanceBot is nulll !! : bot");
    if (!bot) return nullptr;
    // A pooled bot still carries the flags of its last life, and BotDead reads them to decide
    // whether CurBot goes down.
    bot->isClone = false;
    bot->isEventBot = false;
    bot->InitBot(level, data, SpawnPoint());
    return bot;
}

// The id must be unique among the living: FindBot answers the first match and BotDead erases all
// entries that carry it. Callers take it from botIndex, which they raise each time.
void BotManager::RegisterBot(BotController* bot, const std::string& id) {
    bot->BotID = id;
    botList.emplace_back(id, engine::Ref<BotController>(bot));
    MatchLog::Write("spawn", {{"id", id}, {"fish", bot->Data.FishData.Id}, {"boss", bot->Data.IsBoss}});
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->AddPlayer(id, bot);
}

BotController* BotManager::FindBot(const std::string& id) const {
    for (const auto& [key, ref] : botList)
        if (key == id) return ref.Get();
    return nullptr;
}

// ---------------------------------------------------------------- top-up

void BotManager::Update() {
    // isBotCreating stays set until ITopUp ends, so one round runs at a time and the same gap is
    // not filled twice.
    if (!PlayingOrEnd() || !isInitBotDatas || isBotCreating) return;
    if (ArenaMatch::Setup().mode == GameMode::Multiplayer) return;
    if (CurBot >= maxBot()) return;
    isBotCreating = true;
    topUp_ = StartCoroutine(ITopUp(maxBot() - CurBot));
}

engine::Routine BotManager::ITopUp(int count) {
    for (int i = 0; i < count; ++i) {
        auto wait = engine::WaitForSeconds(static_cast<float>(ArenaMatch::Config().SpawnBotInterval));
        co_await wait;
        // A turn that finds the match not running or the arena full is skipped, not repeated.
        // Update measures the gap anew once the round is over.
        if (!PlayingOrEnd()) continue;
        if (AliveCount() >= kMaxFishAlive) continue;
        ++CurBot;
        int id = botIndex++;
        CreateBot(id, true);
    }
    isBotCreating = false;
}

void BotManager::BotDead(const std::string& id) {
    // Looked up before the entry is erased below. A second call for the same id finds nothing, so
    // CurBot is not lowered twice.
    BotController* bot = FindBot(id);
    // Only regular bots raise CurBot, so only they lower it.
    if (bot && !bot->Data.IsBoss && !bot->isClone && !bot->isEventBot) CurBot = std::max(0, CurBot - 1);
    if (bot && !bot->Data.IsBoss) {
        std::string name = bot->Data.Name;
        if (ArenaMatch::Config().IsDebug)
            if (auto blank = name.find(' '); blank != std::string::npos) name = name.substr(0, blank);
        botNameList.push_back({name, bot->Data.CountryCode});
    }
    std::erase_if(botList, [&](const auto& e) { return e.first == id; });
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->RemovePlayer(id);
}

// Draws without putting back: an entry leaves the roster until its bot dies, or until the roster
// runs out and is filled again. Countries are kept only in the two online modes, and an empty
// roster gives the plain name "Bot".
NameInfo BotManager::GetBotName() {
    if (botNameList.empty()) {
        GameMode mode = ArenaMatch::Setup().mode;
        bool keepCountry = mode == GameMode::Online || mode == GameMode::EndlessOnline;
        for (const NameInfo& n : BotNames().botNameList) botNameList.push_back({n.Name, keepCountry ? n.Country : ""});
        if (botNameList.empty()) {
            // No drawn roster: draw from the country lists directly.
            for (const BotName& country : BotNames().BotNameList)
                for (const auto& name : country.NameList)
                    botNameList.push_back({name, keepCountry ? country.Country : ""});
        }
        if (botNameList.empty()) {
            engine::log::Error("BotManager: the bot name roster is empty");
            return {"Bot", ""};
        }
    }
    size_t i = static_cast<size_t>(RandomIndex(botNameList.size()));
    NameInfo picked = botNameList[i];
    botNameList.erase(botNameList.begin() + static_cast<std::ptrdiff_t>(i));
    return picked;
}

// ---------------------------------------------------------------- bosses

void BotManager::PlayerUpdateSkillAction(int kills) {
    // Stored before the returns below, because CreateBot needs the count on maps without a boss
    // phase too. Kill counts of 6, 12, 18 and so on go on to call a boss.
    playerKillCount = kills;
    if (CurrentMapData.SkipBossPhase || kills <= 0 || kills % 6 != 0) return;
    if (CurrentMapData.MapMode == MapMode::Ruins) return;
    bossOnKills_ = StartCoroutine(IBossOnKills());
}

engine::Routine BotManager::IBossOnKills() {
    if (ArenaMatch::State() != GameState::Playing) co_return;
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX("siren");
    auto banner = engine::WaitForSeconds(0.5f);
    co_await banner;
    // Fetched after the wait, during which the match may have been taken down.
    if (GamePlayManager* gm = ArenaMatch::Manager())
        if (UIGamePlay* ui = gm->UIGame.Get()) ui->StartBossAppearEffect();
    auto arrive = engine::WaitForSeconds(3);
    co_await arrive;
    // A match that ended or was cleared meanwhile gets no boss.
    if (!PlayingOrEnd() || ArenaMatch::IsClearAll()) co_return;
    SpawnBoss();
}

std::string BotManager::TranslateBossName(const std::string& name) {
    // The names shown in the player's language; anything unknown is the great shark.
    static const std::pair<const char*, const char*> table[] = {
        {"Kraken", "KRAKEN"},     {"Rahab", "RAHAB"},         {"Leviathan", "LEVIATHAN"},
        {"Ahuizotl", "AHUIZOTL"}, {"Seven Great Monsters", "SEVEN_GREAT_MONSTERS"}, {"Midgardsorm", "MIDGARDSORM"},
        {"Karkinos", "KARKINOS"}, {"Charybdis", "CHARYBDIS"},
    };
    const char* id = "DEFAULT";
    for (const auto& [from, key] : table)
        if (name == from) id = key;
    return LocalizedManager::GetText(std::string("ID_BOSS_NAME_") + id);
}

// Hands out the names in list order and starts over at the end. The empty name from an empty list
// ends up as the default entry in TranslateBossName.
std::string BotManager::GetBossName() {
    if (bossNameList.empty()) bossNameList = BotNames().BossNameList;
    if (bossNameList.empty()) return {};
    if (bossNameIndex >= static_cast<int>(bossNameList.size())) bossNameIndex = 0;
    return bossNameList[static_cast<size_t>(bossNameIndex++)];
}

BotController* BotManager::SpawnBoss() {
    const MatchSetup& setup = ArenaMatch::Setup();
    // A room match's fish are the master's alone: no client spawns a boss of its own.
    if (setup.mode == GameMode::Multiplayer) return nullptr;
    const GamePlayConfig& cfg = setup.config;
    const auto& bossLevels = BotLevels().BossLevels;
    int count = static_cast<int>(bossLevels.size());
    // One boss level for six kills: 13 / 6 is 2, so the index is 1, and below 12 kills it is 0.
    // The inner max keeps the clamp's limits in order when there are no boss levels, and LevelAt
    // handles an index past the end.
    int index = setup.mapMode() == MapMode::Ruins ? 3 : std::clamp(playerKillCount / 6, 1, std::max(1, count)) - 1;
    BotLevelBase level = LevelAt(bossLevels, index);

    const FishDataConfig& cat = Catalogue();
    std::optional<FishData> fish = cat.GetBossById(CurrentMapData.BossId.empty() ? setup.map.BossId : CurrentMapData.BossId);
    if (!fish) {
        engine::log::Error("BotManager: map \"{}\" has no boss record, the first boss stands in", setup.map.Id);
        if (!cat.BossDatas.empty()) fish = cat.GetBossById(cat.BossDatas.front().Id);
    }
    std::string bladeId = BotLevels().RandomBladeId();
    if (setup.map.Id == "midautumn") bladeId = "starlantern";
    else if (setup.mapMode() == MapMode::Relic) bladeId = "demon";
    auto blade = BladeOrDefault(bladeId);
    if (!fish || !blade) {
        engine::log::Error("BotManager: no boss fish or blade, no boss");
        return nullptr;
    }
    // Taken once the records are found. CurBot is left alone, so a boss does not take a regular
    // bot's place, though the alive limit in InstanceBot still applies to it.
    int id = botIndex++;
    std::string bossName = CurrentMapData.Id.empty() ? GetBossName() : CurrentMapData.BossName;
    FishBase data;
    data.Id = std::to_string(id);
    data.Name = LocalizedManager::GetText("ID_GUI_GAME_BOSS_PREFIX") + TranslateBossName(bossName) + (cfg.IsDebug ? " " + level.Level : std::string());
    data.IsBoss = true;
    data.FishData = std::move(*fish);
    data.BladeData = std::move(*blade);
    data.TrailData = cat.RandomTrail();
    std::vector<std::string> companions;
    if (IsBotWithMiniFish) {
        auto& mcat = const_cast<FishDataConfig&>(cat);
        for (int i = 0; i < 3; ++i)
            if (MiniFishData* mf = mcat.GetMiniFishRandom()) companions.push_back(mf->Id);
    }
    data.ListMiniFishId = companions;
    BotController* boss = InstanceBot(data, level);
    if (!boss) return nullptr;
    RegisterBot(boss, data.Id);
    boss->AddFishHeadByGenerate(playerKillCount);
    float playerScale = 1;
    if (GamePlayManager* gm = ArenaMatch::Manager())
        if (auto* p = dynamic_cast<FishBehavior*>(gm->Player())) playerScale = p->CurScale;
    // AddScale gets the difference from 1: a player at 1.6 gives the boss 0.6 more. Without a
    // player nothing is added.
    boss->AddScale(playerScale - 1);
    OnSpawnBotAction.Invoke(boss);
    return boss;
}

// Works through the rows in list order, so a row cannot start before the one ahead of it is done.
// Each waits for the Playing state and for the match time to fall to its Time: a row with Time 60
// starts once left is 60 or less.
engine::Routine BotManager::IStartBossAppearInterval() {
    for (const BossAppearIntervalData row : CurrentMapData.BossAppearInterval) {
        while (true) {
            GamePlayManager* gm = ArenaMatch::Manager();
            bool playing = ArenaMatch::State() == GameState::Playing;
            float left = gm ? gm->TimeGamePlay() : 0;
            if (playing && left <= static_cast<float>(row.Time)) break;
            auto frame = engine::NextFrame();
            co_await frame;
        }
        UserData* user = User();
        int luck = user ? user->EventBossAppearLucky : 0;
        int roll = engine::Random::Global().Range(0, 100);
        // The stored luck widens the winning part of the roll: with Ratio 50 and luck 5, a roll of
        // 55 still brings the boss.
        if (roll <= row.Ratio + luck) {
            if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX("siren");
            auto banner = engine::WaitForSeconds(0.5f);
            co_await banner;
            if (GamePlayManager* gm = ArenaMatch::Manager())
                if (UIGamePlay* ui = gm->UIGame.Get()) ui->StartBossAppearEffect();
            auto arrive = engine::WaitForSeconds(3);
            co_await arrive;
            if (ArenaMatch::IsClearAll()) co_return;
            // The first BossCount fish get 0.5 more scale and the rest keep the usual boss size:
            // counts of 1 and 2 make three spawns, of which the first is enlarged. A failed spawn
            // is passed over and the others still come.
            for (int i = 0; i < row.BossCount + row.BossChildCount; ++i) {
                BotController* boss = SpawnBoss();
                if (!boss) continue;
                if (i < row.BossCount) boss->AddScale(0.5f);
                boss->Data.CoinPlus = row.CoinPlus;
                boss->SetFishNameColor(engine::Color{1, 0.92f, 0.016f, 1});
            }
            if (UserDataService::IsInstanceValid()) UserDataService::Instance()->SetEventBossAppearLucky(0, true);
        } else if (UserDataService::IsInstanceValid()) {
            UserDataService::Instance()->SetEventBossAppearLucky(5, false);
        }
    }
}

BotController* BotManager::CreateCloneBoss(FishBehavior* boss) {
    // Used up even when the clone is refused below, so the ids can have gaps.
    int id = botIndex++;
    if (!boss || !boss->Data.IsBoss) return nullptr;
    // Clones never clone again, and only a few live at once.
    if (auto* bc = dynamic_cast<BotController*>(boss); bc && bc->isClone) return nullptr;
    int clones = 0;
    for (const auto& [key, ref] : botList)
        if (BotController* b = ref.Get(); b && b->isClone) ++clones;
    if (clones >= kMaxClones) return nullptr;

    const GamePlayConfig& cfg = ArenaMatch::Config();
    const auto& levels = BotLevels().BotLevels;
    // The upper end is left out, so a setting of 3 gives 0 to 2; the max makes a setting of 0 give
    // 0.
    int li = engine::Random::Global().Range(0, std::max(1, cfg.CloneRushSpawnAILevel));
    BotLevelBase level = LevelAt(levels, li);
    const FishDataConfig& cat = Catalogue();
    auto fish = cat.GetBossById(boss->Data.FishData.Id);
    auto blade = cat.GetBladeById(boss->Data.BladeData.Id);
    if (!fish || !blade) {
        engine::log::Error("BotManager: no record for the clone of {}", boss->Data.Id);
        return nullptr;
    }
    // fish is this call's own copy of the record, so the added skill stays with the clone and does
    // not reach the catalogue.
    auto& skills = fish->Skills;
    if (std::find(skills.begin(), skills.end(), SkillEnum::FishClonePassive) == skills.end())
        skills.push_back(SkillEnum::FishClonePassive);
    FishBase data;
    data.Id = std::to_string(id);
    data.Name = LocalizedManager::GetText("ID_GUI_GAME_SMALL_BOSS_PREFIX") + TranslateBossName(boss->Data.Name);
    data.IsBoss = true;
    data.CountryCode = boss->Data.CountryCode;
    data.FishData = std::move(*fish);
    data.BladeData = std::move(*blade);
    data.TrailData = cat.RandomTrail();
    data.ListMiniFishId = std::vector<std::string>{};
    // The clone starts at the boss's place and not at a spawn point, so it bypasses InstanceBot
    // and repeats its alive limit here.
    if (AliveCount() >= kMaxFishAlive) {
        engine::log::Error("CloneSmallBot is nulll !! : bot");
        return nullptr;
    }
    BotController* clone = TakeBot(data.Name, "CloneSmallBot is nulll !! : bot");
    if (!clone) return nullptr;
    // Read by the count against kMaxClones and by the check above that keeps a clone from cloning.
    clone->isClone = true;
    clone->isEventBot = false;
    clone->InitBot(level, data, boss->transform().position());
    RegisterBot(clone, data.Id);
    return clone;
}

BotController* BotManager::CreateBotEvent() {
    int id = botIndex++;
    const auto& levels = BotLevels().BotLevels;
    int n = static_cast<int>(levels.size());
    // Draws from the upper half of the levels: with 10 of them, index 5 to 9. With none the draw
    // is 0 and LevelAt supplies its default level.
    BotLevelBase level = LevelAt(levels, engine::Random::Global().Range(std::max(0, n / 2), std::max(1, n)));
    const BotLevelConfig& blc = BotLevels();
    auto fish = FishOrDefault(blc.RandomBotId());
    auto blade = BladeOrDefault(blc.RandomBladeId());
    if (!fish || !blade) return nullptr;
    FishBase data;
    data.Id = std::to_string(id);
    data.Name = std::string("赏金猎人") + (ArenaMatch::Config().IsDebug ? " " + level.Level : std::string());
    data.FishData = std::move(*fish);
    data.BladeData = std::move(*blade);
    data.TrailData = Catalogue().RandomTrail();
    // CanCatchFish in BotController refuses a victim with this mark, as it does a boss.
    data.IsFishEvent = true;
    data.CoinPlus = 50;
    data.ListMiniFishId = std::vector<std::string>{};
    BotController* bot = InstanceBot(data, level);
    if (!bot) return nullptr;
    // Set after InstanceBot, which clears the flag. Without it BotDead would lower CurBot for a
    // fish that never raised it.
    bot->isEventBot = true;
    RegisterBot(bot, data.Id);
    return bot;
}

// Uses neither InstanceBot nor RegisterBot: the giant gets no id, does not enter botList and is
// not added to the match's players, so MoveBotAwayfromPlayer passes it by.
BotController* BotManager::InstanceRuinsGiant(engine::Transform* parent, Vector2 position) {
    const FishDataConfig& cat = Catalogue();
    auto fish = cat.GetBossById("sheikBigBoss");
    auto blade = BladeOrDefault("enchanted");
    if (!fish || !blade) {
        engine::log::Error("InstanceRuinsGiant:: no \"sheikBigBoss\" or blade record");
        return nullptr;
    }
    FishBase data;
    data.IsBoss = true;
    data.Name = RuinsGiantName;
    data.FishData = std::move(*fish);
    data.BladeData = std::move(*blade);
    data.TrailData = cat.GetTrailById("skull");
    BotLevelBase level = LevelAt(BotLevels().BotLevels, 1);
    BotController* giant = TakeBot(data.Name, "InstanceBot is nulll !! : bot");
    if (!giant) return nullptr;
    // TakeBot put it under the spawner. It changes parent before InitBot sets its position, so
    // that the change does not shift it afterwards.
    giant->transform().SetParent(parent, false);
    giant->isClone = false;
    giant->isEventBot = false;
    giant->InitBot(level, data, position);
    // It faces across the map: toward +x from the left side, toward -x from the right.
    giant->transform().SetLocalScale({position.x < 0 ? RuinsGiantScale : -RuinsGiantScale, RuinsGiantScale, 1});
    giant->CurBladeLevel = 3;
    if (::FishRenderer* fr = giant->FishRenderer()) {
        fr->CreateBlade(data.BladeData.AssetId, 3, false);
        fr->SetFishState(FishState::Rush);
        fr->currentAngles = -90;
    }
    if (auto* a = giant->agent.Get()) a->SetEnabled(false);
    // Must follow InitBot, which turns isAI on. From here the brain no longer steers the giant,
    // and AddScale leaves the size set above alone.
    giant->SetIsAI(false);
    return giant;
}

// Bosses, clones and event bots are moved too, as botList holds them beside the regular bots.
void BotManager::MoveBotAwayfromPlayer() {
    if (!EnvironmentManager::IsInstanceValid()) return;
    for (const auto& [key, ref] : botList)
        if (BotController* b = ref.Get()) b->TeleportFishToPos(EnvironmentManager::Instance()->RandomPointNotInCamera());
}

// Answers the origin when there is no environment to ask.
Vector2 BotManager::RandomFromCenter() const {
    if (!EnvironmentManager::IsInstanceValid()) return {};
    EnvironmentManager* env = EnvironmentManager::Instance();
    return env->RandomPointWithLength(env->BoundsCenter(), 50);
}
