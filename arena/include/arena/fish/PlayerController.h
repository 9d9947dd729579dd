#pragma once
// The local player's fish: turns the joystick into movement (or, under autoplay, lets the
// bot brain steer), reports energy, coins, kills and points to the match controller, keeps
// the head and companion tallies the end screens read, plays the player's sounds, and hands
// its death to the match controller.
#include <map>
#include <string>
#include <vector>

#include "arena/bots/BotBrain.h"
#include "arena/fish/FishBehavior.h"

class PlayerController : public FishBehavior {
public:
    engine::Ref<engine::GameObject> CloneFishBeforeKilled;
    bool turnOnCustomTime = true;
    std::string SoundKillSnow;
    float timeDelayPush = 0;
    std::map<std::string, int> listFishHeadCollected;
    std::vector<std::string> listHeadInOrder;
    std::vector<std::string> listMiniFishId;
    std::string bladeID;
    // Autoplay: the bot brain on the joystick.
    bool selfDriven = false;
    BotBrain brain;

    virtual bool CanUpdateManager() const { return true; }
    int GetCoinCollect() const { return CurCoinCollected; }
    int GetHeadCollect() const { return CurHeadCollected; }

    void Init(const FishBase& data, engine::Vector2 position) override;
    void Continue(const FishData& fishData) override;
    void Revive(float timeImportal) override;
    void Rush(bool isActive) override;
    // Grabs only once the short block after a release is over.
    void SpawnSnowBall(bool isActive) override;
    void UpdateEnergy(float value) override;
    void CollectSushi(Collectable* collectable) override;
    void CollectCoin(int coinValue, engine::Vector3 position) override;
    void OnCollideGoldenFish(GoldenFish* goldenFish) override;
    void UpdateKill(FishBehavior* fishKilled) override;
    void UpdateBladeLevel(int level) override;
    void SetNewParentForMinifish(MinifishBehavior* minifish) override;
    void Killed(MatchFish* killer) override;
    void UpgradeFishSword() override;
    void UpdatePoint(int point) override;
    void UpdateCoin(int coin) override;
    void CheckSkillList() override {}
    // The player's skill objects always wear the player's look.
    void SpawnDartFloating(bool isFromPlayer) override;
    void SpawnChillyWaveFloating(bool isFromPlayer) override;
    void SpawnTrailBuffSpeedFloating(bool isFromPlayer) override;
    void SpawnGiftBoxTrapFloating(bool isFromPlayer) override;
    void OnFishGotInk() override;
    void CheckVisionOnBladeLevel(int bladeLevel) override;
    void ActiveBladeSkill(int skill) override;
    void ReturnToPool() override;
    void ReturnToPool2() override;
    void CloneFish() override;
    void HideCloneCrown() override;
    bool IsSelfDriven() const override { return selfDriven; }
    Kind ViewKind() const override { return Kind::Player; }

    void SetMove(engine::Vector2 direction, bool isOnHandle) override;
    void SetActive(bool isActive);
    void MultipleCoin(int multiple);
    void MultipleHead(int multiple);
    void ApplySnowBallChoice(int level) override;
    // The snowball map's kill sound of a snow buff level (0 for none).
    static const char* SnowKillSound(int level);
    // The kill sound of a blade by its shop record.
    static std::string KillSound(const std::string& bladeId, const std::string& snowSound, bool snowMap);

protected:
    void Update() override;

private:
    void PlaySound(const std::string& name);
};
