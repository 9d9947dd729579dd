#pragma once
// Fills a match with opponents: six bots when the match becomes ReadyToPlay, a top-up to a
// ceiling that grows with the account level, a boss after every sixth kill of the player,
// the map's timed boss waves, mini-boss clones and bounty-hunter event bots on request.
// Regular bots get a level, a fish, a blade, a trail, a name with its country, companions,
// heads and growth that follow the player's progress.
#include <map>
#include <string>
#include <vector>

#include "data/config/BotLevelConfig.h"
#include "data/config/BotNameConfig.h"
#include "data/config/MapData.h"
#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/match/GameState.h"

class BotController;
class FishBehavior;
class FishBase;
class FishDataConfig;
struct GamePlayConfig;

class BotManager : public engine::Component {
public:
    static constexpr const char* BotPool = "bot";
    // Regular bots placed at ReadyToPlay, ids from 100.
    static constexpr int kStartBots = 6;
    static constexpr int kFirstBotId = 100;
    // Hard ceilings: every fish of the spawner alive at once, and the clones among them.
    static constexpr int kMaxFishAlive = 60;
    static constexpr int kMaxClones = 8;
    static constexpr const char* RuinsGiantName = "Big Boss Sheik";
    static constexpr float RuinsGiantScale = 4;

    engine::Event<void(FishBehavior*)> OnSpawnBotAction;
    int CurBot = 0;
    float TimeResetBot = 3;
    bool isBotCreating = false;
    int botIndex = kFirstBotId;
    int killBossCount = 0;
    std::vector<std::pair<std::string, engine::Ref<BotController>>> botList;  // insertion order
    std::vector<NameInfo> botNameList;
    std::vector<std::string> bossNameList;
    int playerKillCount = 0;
    int bossNameIndex = 0;
    MapData CurrentMapData;
    bool IsBotWithMiniFish = false;
    bool isInitBotDatas = false;
    std::map<ShopItemType, std::vector<std::string>> botSpawnList;
    std::map<ItemRate, std::vector<std::string>> fishCustomSpawnList;
    std::map<ItemRate, std::vector<std::string>> bladeCustomSpawnList;
    // The account level (UserData.Level), read at ReadyToPlay.
    int accountLevel = 1;

    // The live spawner of the match, or null.
    static BotManager* Live();

    int maxBot() const;
    void OnGameStateChanged(GameState state);
    void PlayerUpdateSkillAction(int kills);
    void BotDead(const std::string& id);
    BotController* SpawnBoss();
    BotController* CreateCloneBoss(FishBehavior* boss);
    BotController* CreateBotEvent();
    // The ruins map's giant: "sheikBigBoss" with the blade "enchanted" and the trail
    // "skull", the second bot level, placed under parent facing across the map.
    BotController* InstanceRuinsGiant(engine::Transform* parent, engine::Vector2 position);
    void MoveBotAwayfromPlayer();
    NameInfo GetBotName();
    std::string GetBossName();
    static std::string TranslateBossName(const std::string& name);
    engine::Vector2 RandomFromCenter() const;

    void InitBotDatas();
    ItemRate GetItemRate();
    BotController* CreateBot(int id, bool addHead);
    BotController* InstanceBot(const FishBase& data, const BotLevelBase& level);
    BotController* TakeBot(const std::string& name, const char* missingLog);
    // Living fish this spawner made.
    int AliveCount() const { return static_cast<int>(botList.size()); }
    BotController* FindBot(const std::string& id) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;

private:
    void Subscribe();
    void Unsubscribe();
    engine::Routine ITopUp(int count);
    engine::Routine IBossOnKills();
    engine::Routine IStartBossAppearInterval();
    bool PlayingOrEnd() const;
    void RegisterBot(BotController* bot, const std::string& id);
    static BotLevelBase LevelAt(const std::vector<BotLevelBase>& levels, int index);

    bool subscribed_ = false;
    engine::RoutineHandle topUp_, bossOnKills_, bossWaves_;
};
