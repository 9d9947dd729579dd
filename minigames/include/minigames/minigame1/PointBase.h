#pragma once
// One node of the mini-game 1 board: its authored record, its glass tube with crack overlays,
// and the defender with its score label.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "minigames/minigame1/Mini1Level.h"

namespace engine::draw {
class SpriteRenderer;
class TextMesh;
}  // namespace engine::draw

class PointBase : public engine::Component {
public:
    Mini1NodeData node;
    std::vector<engine::Ref<PointBase>> ListNextPosition;
    std::vector<engine::Ref<PointBase>> ListPrePosition;
    std::vector<engine::Ref<engine::draw::SpriteRenderer>> LisSpriteCrack;
    engine::Ref<engine::GameObject> tubeGo;
    engine::Ref<engine::GameObject> defender;
    engine::Ref<engine::draw::TextMesh> scoreText;
    bool isBreak = false;

    engine::Vector3 position() const;
    bool HasDefender() const { return defender.Get() != nullptr; }
    void UpdateScore();
    void KillDefender();
    void DoScaleDefender(float scale);
    void RunCrack();

protected:
    void Start() override;
};
