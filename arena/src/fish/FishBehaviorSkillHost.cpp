// The fish's side of FishSkillHost: each helper a skill part may use, in terms of the fish.
#include "arena/fish/FishBehavior.h"
#include "arena/fish/ArenaMatch.h"
#include "arena/visuals/FishBody.h"
#include "arena/visuals/FishRenderer.h"
#include "engine/GameObject.h"
#include "game/match/GamePlayManager.h"

// Lets skill code act on one fish through the FishSkillHost interface. The host keeps nothing but
// a reference, so every getter reads the fish as it is at that moment. Calls that need more than a
// forward are the scale and combo setters, which write fields and then run the fish's own refresh,
// and ScheduleSkillRevive, which must outlast the fish's object being put away.
class FishBehaviorSkillHost final : public FishSkillHost {
public:
    explicit FishBehaviorSkillHost(FishBehavior& fish) : f_(fish) {}

    // Hands out the fish's own list, not a copy: a skill that adds or removes entries here edits
    // the record that Record() returns.
    std::vector<SkillEnum>& Skills() override { return f_.Data.FishData.Skills; }
    const FishData& Record() const override { return f_.Data.FishData; }
    float SpeedScale() const override { return f_.SpeedScale(); }
    float Energy() const override { return f_.CurEnergy; }
    float Speed() const override { return f_.CurSpeed; }
    float Angle() const override { return f_.CurAngle; }
    int Combo() const override { return f_.CurCombo; }
    int BladeLevel() const override { return f_.CurBladeLevel; }
    bool KillFromDart() const override { return f_.isFromDart; }
    bool EngineHeartRunning() const override { return f_.relicSkills.isUseEngineHeart; }

    void UpdateEnergy(float value) override { f_.UpdateEnergy(value); }
    void SetEnergyCost(float percent) override { f_.percentEnergyComsume = percent; }
    // CurSpeed is rebuilt from the record instead of being added to, so repeated calls replace the
    // bonus rather than stack it. With RushSpeed 6 and scale 1, a bonus of 2 gives 8, and a later
    // bonus of 0 gives 6 again.
    void SetRushBonus(float bonus) override {
        f_.plusSpeedRush = bonus;
        f_.CurSpeed = f_.Data.FishData.RushSpeed * f_.SpeedScale() + f_.plusSpeedRush;
    }
    // Adds onto the running total with no key, so the caller has to undo it by adding the same
    // amount negated.
    void AddSpeed(float amount) override { f_.plusSpeed += amount; }
    float SpeedShare(std::string_view key) const override { return f_.plusSpeedShares.Get(key); }
    void SetSpeedDelta(std::string_view key, float amount) override { f_.SetSpeedDelta(key, amount); }
    void TakeSpeedDelta(std::string_view key) override { f_.TakeSpeedDelta(key); }
    void SetSlowDelta(std::string_view key, float amount) override { f_.SetSlowDelta(key, amount); }
    void TakeSlowDelta(std::string_view key) override { f_.TakeSlowDelta(key); }

    void AddBodyScale(float delta) override {
        f_.CurScale += delta;
        f_.ResetCurScale();
    }
    void AddExtraScale(float delta) override {
        f_.plusScale += delta;
        f_.ResetCurScale();
    }
    // With asMinimum the floor is written first, so ResetCurScale runs with both new values in
    // place. Passing false leaves an earlier minScale as it was.
    void SetBodyScale(float scale, bool asMinimum) override {
        if (asMinimum) f_.minScale = scale;
        f_.CurScale = scale;
        f_.ResetCurScale();
    }
    void SetBladeScaleShare(std::string_view key, float amount) override { f_.SetBladeScaleShare(key, amount); }
    void TakeBladeScaleShare(std::string_view key) override { f_.TakeBladeScaleShare(key); }
    void ShieldAtLeast(float seconds) override { f_.ShieldAtLeast(seconds); }
    void SetShieldActive(bool isActive) override { f_.SetShieldActive(isActive); }
    void AddOwnHeads(int count) override { f_.AddOwnHeads(count); }

    // The timer is zeroed before UpdateCombo runs, so that the update starts from the given combo
    // with no time already spent on it.
    void RestartComboAt(int combo) override {
        f_.CurCombo = combo;
        f_.timeCombo = 0;
        f_.UpdateCombo();
    }
    void UpdateCoin(int coin) override { f_.UpdateCoin(coin); }
    void CheckVisionOnBladeLevel(int bladeLevel) override { f_.CheckVisionOnBladeLevel(bladeLevel); }
    void SwapFishBody() override { f_.SwapFishBody(); }

    void ScheduleSkillRevive(float seconds) override {
        // The dead fish's own object is put away 0.2 s after the death, which would drop a
        // delayed call of its own: the match controller keeps the call instead.
        engine::Ref<FishBehavior> self(&f_);
        // The lambda holds a Ref and looks the fish up when the delay ends; if the fish is gone by
        // then, nothing happens.
        auto revive = [self] {
            if (FishBehavior* f = self.Get()) f->ReviveAndResetCurrentBladeProgress();
        };
        if (GamePlayManager* gm = ArenaMatch::Manager()) gm->Invoke("ReviveAndResetCurrentBladeProgress", seconds, revive);
        else f_.Invoke("ReviveAndResetCurrentBladeProgress", seconds, revive);
    }

    // The flag passed to the dart, wave, trail and gift box calls is false here; PlayerController
    // has its own versions of those four that ignore it and pass true on.
    void Spawn(SkillSpawn what) override {
        switch (what) {
            case SkillSpawn::DartFloating: f_.SpawnDartFloating(false); break;
            case SkillSpawn::DartForward: f_.SpawnDartForward(); break;
            case SkillSpawn::InkFloating: f_.SpawnInkFloating(); break;
            case SkillSpawn::ChillyWaveFloating: f_.SpawnChillyWaveFloating(false); break;
            case SkillSpawn::TrailBuffSpeedFloating: f_.SpawnTrailBuffSpeedFloating(false); break;
            case SkillSpawn::GiftBoxTrapFloating: f_.SpawnGiftBoxTrapFloating(false); break;
            case SkillSpawn::VacuumAlgae: f_.SpawnVacuumAlgae(); break;
            case SkillSpawn::FrontShield: f_.SpawnFrontShield(); break;
            case SkillSpawn::TrailBuffSpeedSelf: f_.SpawnTrailBuffSpeedSelf(); break;
            case SkillSpawn::Clone: f_.SpawnClone(); break;
        }
    }

    const std::string& Id() const override { return f_.Data.Id; }
    bool IsPlayer() const override { return f_.isPlayer; }
    const BladeData& Blade() const override { return f_.Data.BladeData; }
    // Changes the base speed in the record and leaves CurSpeed alone, unlike SetRushBonus, which
    // writes the current speed at once.
    void SetMoveSpeed(float speed) override { f_.Data.FishData.MoveSpeed = speed; }
    void SetRushFactor(float factor) override { f_.percentSpeedRush = factor; }
    // Sets the field directly instead of going through UpdateEnergy, so this call does not itself
    // report the new value to the match controller.
    void FillEnergy() override { f_.CurEnergy = static_cast<float>(f_.Data.FishData.MaxEnergy); }
    // Null when the fish has no renderer or the renderer has no body, so a caller must check
    // before attaching a blade. BladeHome has the same rule but gives the body's own transform.
    engine::Transform* BladeAnchor() override {
        FishBody* body = Body();
        return body ? body->GetBladeParent() : nullptr;
    }
    engine::Transform* BladeHome() override {
        FishBody* body = Body();
        return body ? &body->transform() : nullptr;
    }
    engine::Transform* LookRoot() override {
        ::FishRenderer* fr = f_.fishRenderer.Get();
        engine::GameObject* root = fr ? fr->Root.Get() : nullptr;
        return root ? &root->transform() : nullptr;
    }
    // The routine is moved into the fish, which then runs it as its own coroutine; the host keeps
    // no handle to it.
    void StartRoutine(engine::Routine routine) override { f_.StartCoroutine(std::move(routine)); }
    void StartDemonWave() override { f_.StartCoroutine(f_.SkillDemon()); }
    void ActiveBladeSkill(int skill) override { f_.ActiveBladeSkill(skill); }
    void SpawnRelicAura(int skill) override { f_.SpawnRelicAura(skill); }

private:
    // Looked up afresh on every call instead of being cached, so a body replaced through the
    // renderer is picked up. Either reference may be empty, which gives null.
    FishBody* Body() const {
        ::FishRenderer* fr = f_.fishRenderer.Get();
        return fr ? fr->fishBody.Get() : nullptr;
    }

    // Not owned: the fish has to outlive the host.
    FishBehavior& f_;
};

// The caller owns the returned host, which still refers back to the fish passed in.
std::unique_ptr<FishSkillHost> FishBehavior::MakeSkillHost(FishBehavior& fish) {
    return std::make_unique<FishBehaviorSkillHost>(fish);
}
