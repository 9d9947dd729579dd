#pragma once
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "game/match/Collectable.h"

// A chest on the sea floor; caught, it opens and leaves 0.55 s later.
class ChestCollect : public Collectable {
public:
    static constexpr float kOpenSeconds = 0.55f;

    // The chest's animator: the lid object, turned by the animation states.
    engine::Ref<engine::GameObject> ChestAnim;
    const std::string& animState() const { return animState_; }

    void InitPos(engine::Vector3 pos);
    void Destroy() override;
    void DestroyInMinigame();

protected:
    void OnEnable() override;

private:
    void Play(const std::string& state);
    std::string animState_;
};
