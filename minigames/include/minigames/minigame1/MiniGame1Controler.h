/*
 * Holds the state of one board game in a single component: the level list, the fish and blade
 * objects, the score and the camera stops. Dressing the fish has one path, since InitPlayer passes
 * both ids unchanged to ChangeFish. The ending coroutine takes the result as a flag, so one
 * signature covers both outcomes.
 */
#pragma once
// The scene controller of "Minigame1": picks the level, dresses the player's fish in the
// selected body and blade, drives the camera, and runs the win and lose roads.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::draw {
// Forward declarations suffice because the types are named only through Ref or a pointer; code
// that uses their members needs the full headers.
class Camera;
class TextMesh;
}  // namespace engine::draw
class LevelControler;
class UIMiniGame1;

class MiniGame1Controler : public engine::Component {
public:
    // One slot for the whole program, so two live controllers would share it.
    static engine::Ref<MiniGame1Controler> instance;

    float moveDuration = 0.6f;
    float rotateDuration = 0.15f;
    engine::Ref<engine::draw::Camera> GPCamera;
    engine::Ref<UIMiniGame1> UIMinigame1;
    engine::Ref<engine::GameObject> UITutorial;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> fightEffect;
    engine::Ref<engine::GameObject> revolutionEffect;
    engine::Ref<engine::draw::TextMesh> pointText;
    engine::Ref<engine::draw::TextMesh> CoinPoinShow;
    std::vector<engine::Ref<LevelControler>> ListLevel;
    // Starts at 1 while ListLevel indices start at 0: with a single level in the list,
    // ListLevel[1] is already past the end.
    int _curLevel = 1;
    std::string _curFishID;
    engine::Ref<engine::GameObject> fishGo;
    engine::Ref<engine::GameObject> bladeGo;
    int PlayerScore = 10;

    void ChangeFish(const std::string& fishId, const std::string& bladeId);
    void InitPlayer(const std::string& fishId, const std::string& bladeId) { ChangeFish(fishId, bladeId); }
    void CameraFollow(int pos);
    void Win();
    void Lose();
    void OnclickReload();
    LevelControler* ActiveLevel() const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine EndRoutine(bool won);
    engine::Routine WaitZoomCam();
    std::vector<engine::Vector3> camStops_;
};
