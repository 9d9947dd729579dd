#pragma once
// What a fish's visuals may read of their fish: a small read-only view the fish provides
// (FishBehavior and its subclasses), so the visuals need none of the fish's logic. The
// visuals find it on the fish object among the components.
#include <string>

class FishRenderer;

class FishView {
public:
    enum class Kind { Other, Player, Bot };

    virtual ~FishView() = default;
    // The player's own fish (its relic blade skill runs on the HUD's timer), a bot, or neither.
    virtual Kind ViewKind() const = 0;
    virtual const std::string& ViewBladeId() const = 0;
    virtual bool ViewBladeHasSkill() const = 0;
    // The relic blade skill: running; cooling down before it may run again.
    virtual bool ViewSkillBladeActive() const = 0;
    virtual bool ViewSkillBladeCoolingDown() const = 0;
    virtual FishRenderer* ViewRenderer() const = 0;
};
