#pragma once
// The fish of a bot, a boss, a mini-boss clone or an event bot: a fish driven by the bot
// brain instead of a joystick.
#include <string>

#include "arena/bots/BotBrain.h"
#include "arena/fish/FishBehavior.h"

class BotController : public FishBehavior {
public:
    std::string BotID;
    BotBrain brain;
    bool isAI = true;
    float timeDelayInput = 0;
    bool isUseSkillInGamePlay = false;
    // Set by the spawner: a mini-boss clone (clones never clone) or an event bot.
    bool isClone = false;
    bool isEventBot = false;
    // Path length swum since InitBot (the match log's "bot_moves" line reports it).
    float distanceMoved = 0;

    BotLevelBase& BotLevel() { return brain.BotLevel; }
    bool IsAI() const { return isAI; }
    void SetIsAI(bool on) { isAI = on; }

    virtual void InitBot(const BotLevelBase& level, const FishBase& data, engine::Vector2 position);
    // Removed at once without death effects (the map modes use it).
    void ForceKilled();

    void Move(engine::Vector2 direction, std::optional<float> angle = std::nullopt) override;
    // Bots never kill bosses or event fish.
    bool CanCatchFish(FishBehavior* fishKilled) override;
    void UpdateEnergy(float value) override;
    void UpdateKill(FishBehavior* fishKilled) override;
    void Killed(MatchFish* killer) override;
    void UpdatePoint(int point) override;
    void AddScale(float scale) override;
    void ReturnToPool() override;
    Kind ViewKind() const override { return Kind::Bot; }

protected:
    void Update() override;

private:
    bool movesLogged_ = false;
    // One "bot_moves" line a bot life: how far it swam and how many paths failed.
    void LogMoves();
};
