/*
 * Adds to the shared fish behaviour what concerns the player's own fish: steering, sounds,
 * haptics, camera zoom, HUD reports and the lists of heads won. Most overrides run the
 * FishBehavior version first and then report the state it left. Killed is the main exception,
 * since it must copy the body before the base handles the death. That copy lasts until Revive,
 * Continue or the next death replaces it. In autoplay a bot brain steers the same fish through
 * Update.
 */
#include "arena/fish/PlayerController.h"

#include <algorithm>
#include <cmath>

#include "arena/bots/BotManager.h"
#include "arena/companions/MinifishBehavior.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/fish/FishSnowBall.h"
#include "arena/golden/GoldenFish.h"
#include "arena/visuals/FishDeathCopy.h"
#include "arena/visuals/FishRenderer.h"
#include "data/config/FirebaseConfig.h"
#include "data/config/GameConfigManager.h"
#include "data/config/RemoteConfig.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/nav/NavMeshAgent2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/services/AudioController.h"
#include "framework/services/TimeManager.h"
#include "framework/util/Utils.h"
#include "game/hud/UIGamePlay.h"
#include "game/match/CameraController.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchLog.h"
#include "game/match/MatchRunOptions.h"

using engine::Vector2;

namespace {
// The autoplay brain hunts: fish first while it has energy, a wide view, and rushes close in.
BotLevelBase AutoplayLevel() {
    BotLevelBase level;
    level.Level = "autoplay";
    level.IntervalMin = 0.3f;
    level.IntervalMax = 0.8f;
    level.IntervalScan = 1;
    level.Range = 12;
    level.TargetFirst = TargetEnum::Fish;
    level.PercentSwitchTarget = 0.3f;
    level.CanActiveRush = true;
    level.RushRate = 6;
    return level;
}
}  // namespace

void PlayerController::PlaySound(const std::string& name) {
    if (AudioController::IsInstanceValid()) AudioController::Instance()->PlaySFX(name);
}

// A custom sound in the blade's shop data wins over everything, even on the snow map. Without one,
// the snow map uses snowSound if it is not empty, and all other cases end in "fishSlash". So a
// plain blade with "Snow_kill_2" plays that on the snow map and "fishSlash" elsewhere.
std::string PlayerController::KillSound(const std::string& bladeId, const std::string& snowSound, bool snowMap) {
    ListSoundNameCustom custom = ListSoundNameCustom::None;
    // A missing config, an unknown blade id or a blade without shop data leaves custom at None, so
    // the fallback sound is used instead of failing.
    if (GameConfigManager::IsInstanceValid())
        if (const BladeData* b = GameConfigManager::Instance()->FishDataConfig.GetBladeShopById(bladeId);
            b && b->ShopData)
            custom = b->ShopData->CustomSound;
    switch (custom) {
        case ListSoundNameCustom::CinderSFX: return "cinderSFX";
        case ListSoundNameCustom::FrostbiteSFX: return "frostbiteSFX";
        case ListSoundNameCustom::DragonbladeSFX: return "dragonbladeSFX";
        case ListSoundNameCustom::EngineswordSFX: return "engineswordSFX";
        case ListSoundNameCustom::MjolnirSFX: return "mjolnirSFX";
        case ListSoundNameCustom::MoonsickleSFX: return "moonsickleSFX";
        case ListSoundNameCustom::EnchantedSFX: return "enchantedSFX";
        case ListSoundNameCustom::DemonSFX: return "demonSFX";
        case ListSoundNameCustom::PlasmaSFX: return "plasmaSFX";
        case ListSoundNameCustom::RivenSFX: return "rivenSFX";
        case ListSoundNameCustom::None:
        default: return snowMap && !snowSound.empty() ? snowSound : "fishSlash";
    }
}

void PlayerController::Init(const FishBase& data, Vector2 position) {
    // Set before the base Init, so that code run by it already sees this fish as the player.
    isPlayer = true;
    FishBehavior::Init(data, position);
    // The head and minifish lists belong to one run, so a second Init on the same object must not
    // carry them over.
    listFishHeadCollected.clear();
    listHeadInOrder.clear();
    listMiniFishId.clear();
    Data.AddPoint(0);
    bladeID = Data.BladeData.Id;
    selfDriven = MatchRunOptions::Current().autoplay;
    if (selfDriven) {
        brain.Init(AutoplayLevel(), position);
        brain.avoidBlades = true;
    }
}

// Runs the frame in a fixed order: base update, brain, then the step along the heading, so a
// heading the brain picks is used in the same frame. When the fish cannot move, the agent is held
// stopped until a later frame finds it able to move again.
void PlayerController::Update() {
    float dt = engine::Time::deltaTime();
    engine::NavMeshAgent2D* a = agent.Get();
    if (CanMove()) {
        BaseUpdate();
        // BaseUpdate may have ended the fish's life or its setup, so both flags are checked again
        // before it is moved.
        if (isDead || !isInited) return;
        if (a && a->isStopped) a->isStopped = false;
        if (selfDriven) brain.Tick(*this, dt);
        StepAlongHeading(dt);
        // The wait after a snowball push is counted here, so it advances just on frames in which
        // the fish can move. At 0.1 s a frame it takes about eight such frames before
        // SpawnSnowBall(true) is accepted again.
        if (ArenaMatch::Setup().mapMode() == MapMode::SnowBall && isDelayPushBall) {
            timeDelayPush += dt;
            if (timeDelayPush >= 0.8f) isDelayPushBall = false;
        }
    } else {
        if (a) a->isStopped = true;
        if (selfDriven) brain.Stop();
    }
}

// Input without a hand on the stick, or too small to have a direction, returns early and so leaves
// the current heading in place.
void PlayerController::SetMove(Vector2 direction, bool isOnHandle) {
    if (!isInited || !isOnHandle) return;
    if (direction.x == 0 && direction.y == 0) return;
    if (direction.SqrMagnitude() < 1e-10f) return;
    // The input is enlarged before normalising, so that a short but real vector is not flattened
    // to zero: length 0.00002 becomes 0.2. A usable result has length 1, and anything under 0.5
    // means that no direction came out.
    if ((direction * 10000.0f).Normalized().Magnitude() < 0.5f) return;
    Move(direction, Utils::ToAngle(direction));
}

// The death copy is destroyed here and in Revive, because from then on the live fish is shown
// again.
void PlayerController::Continue(const FishData& fishData) {
    if (auto* clone = CloneFishBeforeKilled.Get()) engine::Destroy(clone);
    CloneFishBeforeKilled = nullptr;
    FishBehavior::Continue(fishData);
}

void PlayerController::Revive(float timeImportal) {
    FishBehavior::Revive(timeImportal);
    ::FishRenderer* fr = fishRenderer.Get();
    if (fr) {
        // Just a revive with protection time shows the shield; zero or less brings the fish back
        // without it.
        if (timeImportal > 0) fr->SetShield(true, passiveSkills.CheckPassiveSkillWhenBreakShield());
        fr->SetActiveUsername(true);
        fr->SetFishState(FishState::Move);
    }
    if (auto* a = agent.Get()) a->SetEnabled(true);
    gameObject()->SetActive(true);
    if (auto* clone = CloneFishBeforeKilled.Get()) engine::Destroy(clone);
    CloneFishBeforeKilled = nullptr;
    // Restarts the brain with the level it already had, from where the fish now stands, so that it
    // does not go on with plans made before the death.
    if (selfDriven) brain.Init(brain.BotLevel, transform().position());
}

void PlayerController::Rush(bool isActive) {
    if (!isInited || isDead) return;
    // The sound below follows isRushing and not the request, because the base call may decide
    // otherwise, for instance by not starting a rush that was asked for.
    FishBehavior::Rush(isActive);
    if (!AudioController::IsInstanceValid()) return;
    if (isRushing) AudioController::Instance()->PlaySFX("fishRush", 1, true);
    else AudioController::Instance()->StopSFX();
}

// Letting go passes straight through and restarts the push timer, while a new push is dropped as
// long as isDelayPushBall is set. Update clears that flag after 0.8 s.
void PlayerController::SpawnSnowBall(bool isActive) {
    if (!isInited || isDead) return;
    if (!isActive) {
        FishBehavior::SpawnSnowBall(false);
        timeDelayPush = 0;
    } else if (!isDelayPushBall) {
        FishBehavior::SpawnSnowBall(true);
    }
}

// Levels 0 and 1 share a sound, and values outside 0-3 are pulled in, so 7 gives "Snow_kill_3".
// The names differ in letter case, so keep them exactly as written.
const char* PlayerController::SnowKillSound(int level) {
    static const char* kSounds[] = {"Snow_Kill", "Snow_Kill", "Snow_kill_2", "Snow_kill_3"};
    return kSounds[std::clamp(level, 0, 3)];
}

// Level 0 means no choice: the blade stays as it is and all three buff flags go false. For 1 to 3
// exactly one flag is true. CheckBuffSnowBall comes last because the level, sound and flags have
// to be settled before it runs.
void PlayerController::ApplySnowBallChoice(int level) {
    level = std::clamp(level, 0, 3);
    if (level > 0) {
        CurBladeLevel = level;
        if (::FishRenderer* fr = fishRenderer.Get()) fr->CreateBlade("winterfrost", level, false);
    }
    SoundKillSnow = SnowKillSound(level);
    isUseBuffSnowLv1 = level == 1;
    isUseBuffSnowLv2 = level == 2;
    isUseBuffSnowLv3 = level == 3;
    CheckBuffSnowBall();
}

void PlayerController::UpdateEnergy(float value) {
    FishBehavior::UpdateEnergy(value);
    if (!CanUpdateManager()) return;
    // The fraction is cut off for the report alone: 7.9 is sent as 7 while CurEnergy keeps 7.9.
    if (GamePlayManager* gm = ArenaMatch::Manager())
        gm->UpdatePlayerEnergy(std::trunc(CurEnergy), static_cast<float>(Data.FishData.MaxEnergy));
}

void PlayerController::UpdateCoin(int coin) {
    FishBehavior::UpdateCoin(coin);
    if (!CanUpdateManager()) return;
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->UpdatePlayerCoin(CurCoinCollected);
}

void PlayerController::UpdatePoint(int point) {
    FishBehavior::UpdatePoint(point);
    // Unlike the energy and coin reports, this one does not ask CanUpdateManager first, so points
    // are passed on whenever a match controller exists.
    if (GamePlayManager* gm = ArenaMatch::Manager())
        gm->NotifyPointChanged(Data.Id, static_cast<int>(Data.Point), false);
}

void PlayerController::CollectSushi(Collectable* c) {
    FishBehavior::CollectSushi(c);
    PlaySound("EatSushi");
}

void PlayerController::CollectCoin(int coinValue, engine::Vector3 position) {
    FishBehavior::CollectCoin(coinValue, position);
    PlaySound("CollectCoin");
}

void PlayerController::UpgradeFishSword() {
    FishBehavior::UpgradeFishSword();
    PlaySound("bladeUpgrade");
}

void PlayerController::OnCollideGoldenFish(GoldenFish* goldenFish) {
    // Killed marks the golden fish dead at once, so a second contact before it goes back to its
    // pool stops here and cannot grant the booster twice.
    if (!goldenFish || goldenFish->IsDead()) return;
    goldenFish->Killed();
    MatchLog::Write("golden_booster", {{"id", goldenFish->Id()}, {"booster", static_cast<int>(goldenFish->boosterType)}});
    switch (goldenFish->boosterType) {
        case GoldenFish::GoldenFishBooster::IncreaseBlade50Percent10s: passiveSkills.RunPassiveSkill(SkillEnum::GainBlade50Percent10s, true); break;
        case GoldenFish::GoldenFishBooster::X2SpeedAndEnergy10s: passiveSkills.RunPassiveSkill(SkillEnum::GainX2SpeedAndEnergy10s, true); break;
        case GoldenFish::GoldenFishBooster::Immortal10s: passiveSkills.RunPassiveSkill(SkillEnum::Immortal10s, true); break;
        case GoldenFish::GoldenFishBooster::None: break;
    }
    if (AudioController::IsInstanceValid()) AudioController::Instance()->HapticKill();
    PlaySound(KillSound(bladeID, SoundKillSnow, ArenaMatch::Setup().mapMode() == MapMode::SnowBall));
}

void PlayerController::SetNewParentForMinifish(MinifishBehavior* minifish) {
    FishBehavior::SetNewParentForMinifish(minifish);
    // The id is recorded after the base call has taken the minifish, and a null minifish adds
    // nothing to the list.
    if (minifish) listMiniFishId.push_back(minifish->MiniFishID());
}

// The victim must not be null, as it is read without a check. The boss count comes before the
// CanUpdateManager test, so it rises even when the head lists and HUD are not updated.
void PlayerController::UpdateKill(FishBehavior* victim) {
    FishBehavior::UpdateKill(victim);
    // Ruins map: every boss this fish kills counts toward the challenge.
    if (victim->Data.IsBoss && ArenaMatch::Setup().mapMode() == MapMode::Ruins)
        if (BotManager* bots = BotManager::Live()) {
            ++bots->killBossCount;
            engine::log::Info("kill count = {}", bots->killBossCount);
            MatchLog::Write("ruins_boss_killed", {{"count", bots->killBossCount}});
        }
    if (CanUpdateManager()) {
        const std::string& art = victim->Data.FishData.AssetId;
        // Bosses are left out of the tally per kind but still join the ordered list. Two fish of
        // one kind and one boss give a tally of 2, a list of 3 and CurHeadCollected 3.
        if (!victim->Data.IsBoss) ++listFishHeadCollected[art];
        listHeadInOrder.push_back(art);
        CurHeadCollected = static_cast<int>(listHeadInOrder.size());
        if (GamePlayManager* gm = ArenaMatch::Manager()) gm->UpdatePlayerKill(CurKill, CurCombo);
        if (AudioController::IsInstanceValid()) AudioController::Instance()->HapticKill();
        const bool snowMap = ArenaMatch::Setup().mapMode() == MapMode::SnowBall;
        PlaySound(KillSound(bladeID, SoundKillSnow, snowMap));
        if (snowMap && CameraController::IsInstanceValid()) CameraController::Instance()->SetZoomWithKillSnowBall(CurKill);
        // The flag is written and saved on the first kill alone, so later kills cost a lookup and
        // no write.
        if (PlayerPrefsHelper::GetInt("isFirstKill") == 0) {
            PlayerPrefsHelper::SetInt("isFirstKill", 1);
            PlayerPrefsHelper::Save();
        }
    }
}

void PlayerController::UpdateBladeLevel(int level) {
    FishBehavior::UpdateBladeLevel(level);
    // A relic skill that is already zooming the camera keeps control of it, so the zoom by blade
    // level is skipped meanwhile.
    if (relicSkills.isZoomCameraBySkill || !CameraController::IsInstanceValid()) return;
    const FirebaseConfig& remote = CurrentRemoteConfig();
    if (!remote.AB_ZoomCamera2) return;
    // The zoom grows in a straight line with the level: a configured value of 0.5 gives 0.5, 1.0
    // and 1.5 for levels 1, 2 and 3.
    CameraController::Instance()->SetZoom(remote.AB_ZoomCamera2_Value * static_cast<float>(level),
                                          remote.AB_ZoomCamera2_Time, remote.AB_ZoomCamera2_Delay, true);
}

// Takes the player through death in order: drop the snowball, copy the body, let the base handle
// the death, then sounds, slow motion and zoom, and last the loss. A null killer is allowed and
// leaves out the killer's sound and the legend timing.
void PlayerController::Killed(MatchFish* killerFish) {
    if (!CanUpdateManager()) return;
    auto* killer = dynamic_cast<FishBehavior*>(killerFish);
    if (ArenaMatch::Setup().mapMode() == MapMode::SnowBall) {
        if (FishSnowBall* ball = HeldSnowBall()) ball->ReturnToPool();
        UpdateSnowBar(0, 1);
    }
    // Must come before the base Killed, while the renderer still shows the body and blade that are
    // to be copied.
    CloneFish();
    FishBehavior::Killed(killerFish);
    if (AudioController::IsInstanceValid()) {
        // Ends a running rush sound, and is done before "fishDie" so that the stop does not cut
        // off the death sound as well.
        AudioController::Instance()->StopSFX();
        AudioController::Instance()->HapticDead();
    }
    PlaySound("fishDie");
    if (killer) {
        // The sound belongs to the killer here: on the snow map it follows the killer's snow
        // level, elsewhere the killer's blade. The empty string and false keep the snow fallback
        // out of the second case.
        if (ArenaMatch::Setup().mapMode() == MapMode::SnowBall) PlaySound(SnowKillSound(killer->SnowBuffLevel()));
        else PlaySound(KillSound(killer->Data.BladeData.Id, "", false));
    }
    if (PlayerPrefsHelper::GetInt("isFirstDie") == 0) PlayerPrefsHelper::SetInt("isFirstDie", 1);
    const auto& cfg = ArenaMatch::Config();
    // A legendary weapon in the killer's hands stretches the scene if turnOnCustomTime allows it.
    // With TimeDeadAnim 1 and a multiple of 2 the duration is 2; the zoom factor is multiplied in
    // the same way.
    bool legend = killer && killer->Data.WeaponRate == ItemRate::Legend && turnOnCustomTime;
    float duration = legend ? cfg.TimeDeadAnimMultiple * cfg.TimeDeadAnim : cfg.TimeDeadAnim;
    float factor = legend ? cfg.ZoomDeadFactorMultiple * cfg.ZoomDeadFactor : cfg.ZoomDeadFactor;
    if (TimeManager::IsInstanceValid()) TimeManager::Instance()->StartSlowdownWorld(duration, 0.05f, {});
    if (CameraController::IsInstanceValid()) CameraController::Instance()->ZoomCamera(duration, factor, false);
    // A skill is going to bring the fish back, so the match must not be reported as lost; the
    // return skips Lose while the death effects above have already run.
    if (isActiveBlockDead) {
        engine::log::Info("wait for revive from skill");
        return;
    }
    if (GamePlayManager* gm = ArenaMatch::Manager()) gm->Lose(true);
}

void PlayerController::CloneFish() {
    if (FishSnowBall* ball = HeldSnowBall()) ball->ReturnToPool();
    // The shield goes off before the renderer is copied, so that it is down when the copy is
    // built.
    SetShieldActive(false);
    // The copy of the body as it died, parked far away; the lose sequence and the end
    // screens read it until revive, continue or the end of the match.
    if (auto* old = CloneFishBeforeKilled.Get()) engine::Destroy(old);
    CloneFishBeforeKilled = nullptr;
    engine::GameObject* clone = nullptr;
    if (::FishRenderer* fr = fishRenderer.Get())
        clone = FishDeathCopy::Build(*fr, Data.FishData.AssetId, Data.BladeData.AssetId, CurBladeLevel,
                                     name() + "_clone", transform().parent());
    // An empty object stands in when there is no renderer or the copy fails, so
    // CloneFishBeforeKilled still refers to something after a death.
    if (!clone) clone = engine::GameObject::Create(name() + "_clone", transform().parent());
    clone->transform().SetLocalPosition({5000, 2000, 0});
    clone->SetActive(false);
    CloneFishBeforeKilled = clone;
}

void PlayerController::HideCloneCrown() { FishDeathCopy::HideCrown(CloneFishBeforeKilled.Get()); }

// The player's object is switched off here and not handed to a pool; its velocity is cleared first
// so that it does not drift on when it is activated again.
void PlayerController::ReturnToPool() {
    if (auto* body = rb.Get()) {
        body->velocity = {};
        body->angularVelocity = 0;
    }
    gameObject()->SetActive(false);
    ::FishRenderer* fr = fishRenderer.Get();
    if (!fr) {
        engine::log::Error("PlayerController::ReturnToPool: {} has no renderer", name());
        return;
    }
    fr->SetActiveUsername(false);
    fr->ResetFishBodyEffect();
    SetShieldActive(false);
}

// The fuller clean-up: skill objects and the renderer's parts are given back and the scale returns
// to 1. The agent is disabled here, and Revive enables it again.
void PlayerController::ReturnToPool2() {
    if (auto* a = agent.Get()) a->SetEnabled(false);
    engine::log::Info("----> ReturnToPool2");
    RecycleSkillObjects();
    if (::FishRenderer* fr = fishRenderer.Get()) fr->ReturnToPool();
    CurScale = 1;
    transform().SetLocalScale({1, 1, 1});
}

// The incoming flag is ignored in these four overrides: whatever the caller passes, the base
// receives true for the player's fish.
void PlayerController::SpawnDartFloating(bool) { FishBehavior::SpawnDartFloating(true); }
void PlayerController::SpawnChillyWaveFloating(bool) { FishBehavior::SpawnChillyWaveFloating(true); }
void PlayerController::SpawnTrailBuffSpeedFloating(bool) { FishBehavior::SpawnTrailBuffSpeedFloating(true); }
void PlayerController::SpawnGiftBoxTrapFloating(bool) { FishBehavior::SpawnGiftBoxTrapFloating(true); }

void PlayerController::OnFishGotInk() {
    FishBehavior::OnFishGotInk();
    if (!CanUpdateManager()) return;
    if (GamePlayManager* gm = ArenaMatch::Manager())
        if (UIGamePlay* ui = gm->UIGame.Get()) ui->StartInkEffect();
}

// The three known levels use their configured share times 4, so a value of 1.5 gives a zoom of 6,
// reached over the same time argument of 1. Level 0 or an unexpected level goes back to the
// camera's normal zoom.
void PlayerController::CheckVisionOnBladeLevel(int bladeLevel) {
    FishBehavior::CheckVisionOnBladeLevel(bladeLevel);
    if (!CanUpdateManager() || !CameraController::IsInstanceValid()) return;
    const GamePlayConfig& cfg = ArenaMatch::Config();
    CameraController* cam = CameraController::Instance();
    switch (bladeLevel) {
        case 1: cam->SetZoom(cfg.PercentVisionAtLevel1 * 4, 1, 0, false); break;
        case 2: cam->SetZoom(cfg.PercentVisionAtLevel2 * 4, 1, 0, false); break;
        case 3: cam->SetZoom(cfg.PercentVisionAtLevel3 * 4, 1, 0, false); break;
        default: cam->ResetZoom(); break;
    }
}

void PlayerController::ActiveBladeSkill(int skill) {
    if (!isInited || isDead) return;
    FishBehavior::ActiveBladeSkill(skill);
}

void PlayerController::SetActive(bool isActive) {
    if (::FishRenderer* fr = fishRenderer.Get()) fr->SetActiveUsername(isActive);
    gameObject()->SetActive(isActive);
}

// Multiplies in place, so two calls with 2 give four times the coins.
void PlayerController::MultipleCoin(int multiple) { CurCoinCollected *= multiple; }

// Adds the extra heads to the list as repeats of the first one. With 3 heads and a multiple of 3,
// won is 6 and the list grows from 3 to 9; a multiple of 1 adds none.
void PlayerController::MultipleHead(int multiple) {
    int won = static_cast<int>(listHeadInOrder.size()) * (multiple - 1);
    CurHeadCollected = won;
    if (listHeadInOrder.empty()) {
        CurHeadCollected = 0;
        return;
    }
    // Taken as a copy because the list may move its storage while growing, which would leave a
    // reference to the front element dangling.
    std::string first = listHeadInOrder.front();
    for (int i = 0; i < won; ++i) listHeadInOrder.push_back(first);
}
