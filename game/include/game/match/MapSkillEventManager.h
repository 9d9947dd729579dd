#pragma once
// The skill-event map mode: at fixed points of the remaining match time a map-wide event is
// announced and then, for its duration, gives every ordinary fish a rush skill or sends a
// bounty bot or a boss. No kind repeats within a match. Inert outside skill-event maps.
#include <optional>
#include <vector>

#include "data/config/FirebaseConfig.h"
#include "data/config/SkillEnum.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "game/match/GameState.h"
#include "game/match/MapSkillEventEnum.h"

class GamePlayManager;
class MatchFish;
class UIMapSkillEvent;

class MapSkillEventManager : public engine::Component {
public:
    using MapSkillEventEnum = ::MapSkillEventEnum;

    engine::Ref<GamePlayManager> GamePlayManagerInstance;
    engine::Ref<UIMapSkillEvent> UIMapSkill;
    bool IsMapSkillEvent = false;
    std::vector<SkillEventData> EventList;
    std::vector<MapSkillEventEnum> MapSkillConfig{MapSkillEventEnum::DeadlyShadow, MapSkillEventEnum::SnowFall,
                                                  MapSkillEventEnum::UnlimitedRush, MapSkillEventEnum::FishHunting,
                                                  MapSkillEventEnum::BossKiller};
    std::optional<MapSkillEventEnum> curMapSkill;
    std::vector<MapSkillEventEnum> curMapSkillList;
    int curEventCount = 0;
    bool isEventRunning = false;
    // The bot the running event sent, and its id (a pooled bot may come back as another).
    engine::Ref<MatchFish> botController;
    std::string botControllerId;

    // The passive skill an event kind gives every fish, if any.
    static std::optional<SkillEnum> EventSkill(MapSkillEventEnum kind);

    void RunSkill(MapSkillEventEnum skill);
    void StopSkill(MapSkillEventEnum skill);
    void RunSkill(MapSkillEventEnum skill, MatchFish* fish);
    void OnSpawnBotAction(MatchFish* fish);
    void OnGameStateChanged(GameState state) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Schedule();
    float TimeLeft() const;
    std::vector<MatchFish*> OrdinaryFish() const;
    bool subscribed_ = false;
};
