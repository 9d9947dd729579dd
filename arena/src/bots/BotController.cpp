/*
 * Runs one bot fish from the pool to its death and back. InitBot starts a life, Update lets the
 * brain choose a heading and then moves the fish along it, and Killed or ForceKilled reports the
 * death to BotManager, which removes the bot by its BotID. With isAI off, Update, Move and
 * AddScale do nothing.
 */
#include "arena/bots/BotController.h"

#include "arena/bots/BotManager.h"
#include "arena/fish/ArenaMatch.h"
#include "engine/Pool.h"
#include "engine/Time.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"

using engine::Vector2;

void BotController::InitBot(const BotLevelBase& level, const FishBase& data, Vector2 position) {
    transform().SetPosition({position.x, position.y, 0});
    Init(data, position);
    brain.Init(level, position);
    timeDelayInput = 0;
    isAI = true;
    distanceMoved = 0;
    movesLogged_ = false;
}

// Writes at most one line a life: Killed and ReturnToPool both call it, and movesLogged_ stops the
// second.
void BotController::LogMoves() {
    if (movesLogged_ || !isAI) return;
    movesLogged_ = true;
    MatchLog::Write("bot_moves", {{"id", BotID}, {"moved", distanceMoved}, {"path_failures", brain.pathFailures}});
}

void BotController::Update() {
    if (!isAI || !isInited || isDead) return;
    engine::NavMeshAgent2D* a = agent.Get();
    if (!CanMove()) {
        if (a) a->isStopped = true;
        brain.Stop();
        return;
    }
    float dt = engine::Time::deltaTime();
    BaseUpdate();
    // Read again in case BaseUpdate ended this fish's life, so that a dead bot is not steered.
    if (!isInited || isDead) return;
    brain.Tick(*this, dt);
    const Vector2 before = transform().position();
    StepAlongHeading(dt);
    distanceMoved += Vector2::Distance(before, transform().position());
}

void BotController::ForceKilled() {
    isDead = true;
    isInited = false;
    // Comes before ReturnToPool, because BotDead still reads the bot's Data to give its name back.
    if (BotManager* m = BotManager::Live()) m->BotDead(BotID);
    ReturnToPool();
}

void BotController::Move(Vector2 direction, std::optional<float> angle) {
    if (isAI) FishBehavior::Move(direction, angle);
}

bool BotController::CanCatchFish(FishBehavior* victim) { return !(victim->Data.IsBoss || victim->Data.IsFishEvent); }

void BotController::UpdateEnergy(float value) {
    FishBehavior::UpdateEnergy(value);
    // A change of energy ends a chase after food, so the next scan weighs the new energy.
    brain.CheckAndResetTarget(TargetEnum::Collectable);
}

void BotController::UpdateKill(FishBehavior* victim) {
    FishBehavior::UpdateKill(victim);
    Rush(false);
    brain.CheckAndResetTarget(TargetEnum::Fish);
}

void BotController::Killed(MatchFish* killer) {
    CheckSkillBladeEffect(1000);
    FishBehavior::Killed(killer);
    if (BotManager* m = BotManager::Live()) m->BotDead(BotID);
    LogMoves();
}

void BotController::UpdatePoint(int point) {
    FishBehavior::UpdatePoint(point);
    if (GamePlayManager* gm = ArenaMatch::Manager())
        gm->NotifyPointChanged(Data.Id, static_cast<int>(Data.Point), false);
}

void BotController::AddScale(float scale) {
    if (isAI) FishBehavior::AddScale(scale);
}

void BotController::ReturnToPool() {
    if (isInited || isDead) LogMoves();
    CheckSkillBladeEffect(1000);
    isUseSkillInGamePlay = false;
    relicSkills.useSkillBladeFirtTime = false;
    if (Data.BladeData.skillInfo) Data.BladeData.skillInfo.reset();
    FishBehavior::ReturnToPool();
    engine::PoolManager::Instance().Return(gameObject());
}
