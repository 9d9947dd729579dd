#pragma once
// Shape-shield game: the player picks a shield shape, drags it over the fish and lets go;
// the shape falls and the attackers that spawn after a countdown must not reach the fish
// before the attack countdown ends.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/physics/TriggerHandler2D.h"

namespace engine {
class Rigidbody2D;
class Collider2D;
namespace draw {
class SpriteRenderer;
class TextMesh;
class Camera;
}  // namespace draw
}  // namespace engine

enum class MiniGame2State { InitPlayer = 0, InitLevel = 1, PlayerChoseShape = 2, PrepareAttack = 3, EnemyAttack = 4,
                            Decide = 5, win = 6, lose = 7 };

class MiniGame2LevelControl;
class UiMiniGame2;

class MiniGame2Shape final : public engine::Component, public engine::ICollisionHandler2D {
public:
    int ShapeNumber = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::draw::SpriteRenderer> ShapeRender;
    engine::Vector3 offsetDrag{};
    bool firstTouch = false;
    bool isplayingSound = false;
    bool landed = false;
    engine::Ref<MiniGame2LevelControl> levelControl;
    int dropSounds = 0;
    int hitSounds = 0;

    bool isCaninterac() const;
    void OnPress(engine::Vector3 pointerWorld);
    void OnDrag(engine::Vector3 pointerWorld);
    void OnRelease();
    void CheckIsValid();
    // Any collider other than the shape's own overlaps it.
    bool OverlapsSomething() const;
    void OnCollisionEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;
    void FixedUpdate() override;
};

// An on-screen shape button: pressing it brings its shape under the pointer, dragging on
// carries the shape, letting go after a drag drops it.
class MiniGame2ShapeButton final : public engine::Component {
public:
    int ShapeNumber = 0;
    engine::Vector2 size{2, 2};
    bool Contains(engine::Vector3 world) const;
};

class MiniGame2PlayerControl final : public engine::Component, public engine::ICollisionHandler2D {
public:
    enum class Eyes { SadEye = 0, HappyEye = 1 };
    engine::Ref<engine::draw::SpriteRenderer> bodyRenderer;
    engine::Ref<engine::draw::SpriteRenderer> eyeHappyRenderer;
    engine::Ref<engine::draw::SpriteRenderer> eyeSadRenderer;
    engine::Ref<engine::GameObject> fishBone;
    engine::Ref<engine::Rigidbody2D> rb;
    bool isdead = false;
    engine::Color originColor{};
    bool delay = false;
    MiniGame2State gameState = MiniGame2State::InitPlayer;

    void ShowAction(MiniGame2State state);
    void EyeControl(Eyes eye, bool open);
    void ChangerColor(engine::Color color, float time);
    void OnCollisionEnter2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
};

class MiniGame2BotControl final : public engine::Component, public engine::ICollisionHandler2D {
public:
    enum class BotState { Start = 0, PushObstacle = 1, MoveToEntrance = 2, Attack = 3 };
    float Speed = 6;
    float beginForce = 4;
    float delayTime = 0.4f;
    float delayTimeAtBegin = 0.5f;
    float stimePushObstacle = 0.5f;
    engine::Ref<engine::Rigidbody2D> Rb;
    engine::Ref<engine::GameObject> botRenderer;  // the picture, turned apart from the body
    engine::Vector3 taget{};
    bool hasTaget = false;
    engine::Vector3 dir{};
    engine::Vector3 rootAngle{}, rendererAngle{};
    BotState botCurState = BotState::Start;
    bool delay = true;
    bool canMoveToEntrance = false;

    void Init();
    void UpDateBotState(BotState s);
    void StopBot(MiniGame2State state);
    void OnCollisionEnter2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void HandleStart();
    void HandleMoveToEntrance();
    void HandleAttack();
};

class MiniGame2LevelControl final : public engine::Component {
public:
    int Level = 1;
    int Maxbot = 3;
    int CorrectShape = 0;
    float CountdowBegin = 2;
    float CountdowAttack = 10;
    float TimeBetweenSpawn = 1;
    engine::Vector3 StartPosition{}, SpawnShapePosition{}, ShapeEndPosition{}, Entrance{};
    engine::Ref<engine::GameObject> EyeEffect;
    engine::Ref<engine::GameObject> EffectSpawn;
    engine::Ref<MiniGame2Shape> SelectedShapeGo;
    bool isCorrectShape = false;
    engine::Ref<engine::GameObject> botParent;  // the attackers spawn under it
    std::vector<engine::Ref<MiniGame2Shape>> ListShapes;
    engine::Ref<engine::Rigidbody2D> playerRb;
    int countBot = 0;
    bool startSpawn = false;
    float countSpawnTime = 0;
    std::vector<engine::Ref<engine::GameObject>> spawned;

    void Init();
    void CreateShape(int shapeNumber);
    bool IsRightPlace(engine::Vector3 position) const;
    engine::Vector3 RandomPosAllow() const;
    void ShowEyeEffect(bool show);
    void Prepare(MiniGame2State state);
    void EnemyAttack(MiniGame2State state);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SpawnBot();
};

class UiMiniGame2 final : public engine::Component {
public:
    engine::Ref<engine::GameObject> popupCountdown;
    engine::Ref<engine::GameObject> victoryGo;
    engine::Ref<engine::GameObject> loseGo;
    std::vector<engine::Ref<engine::GameObject>> listButtons;
    float curCountdown = 0;
    float countdownLength = 0;
    std::string countdownLabel;
    float slider = 1;
    engine::TweenHandle tCountdown;
    // The end screen opened at the end of the game (GUIName id), 0 while none.
    int openedScreen = 0;
    void DisaBleItem(MiniGame2State s);
    void ShowCountDown(MiniGame2State s);
    void ShowEndGame(MiniGame2State s);
    static void OnClickHome();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Count(float d);
    void BindRefs();
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::RoutineHandle winEffect, loseEffect;
};

// The first-play hint in two pages: "pick a shape" while choosing, and after a tap on that
// page a shape is brought out and "drag it over the fish" shows. Runs until the first drop.
class MiniGame2Tutorial final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Step1;
    engine::Ref<engine::GameObject> Step2;

    void OnLickStep_1();
    void ShowTutorial(MiniGame2State s);

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class MiniGame2Manager final : public engine::Component {
public:
    static MiniGame2Manager* Instance();
    static engine::Event<void(MiniGame2State)> OnGameStateChange;

    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::draw::Camera> GPCamera2;
    std::vector<engine::Ref<engine::GameObject>> ListLevel;
    engine::Ref<UiMiniGame2> uiMiniGame2;
    engine::Ref<MiniGame2Tutorial> tutorial;
    engine::Ref<MiniGame2LevelControl> LevelSript;
    MiniGame2State CurSate = MiniGame2State::InitPlayer;
    int curLevel = 1;
    engine::Ref<MiniGame2Shape> dragged;
    // The press began on a shape button at pressStart.
    bool dragFromButton = false;
    engine::Vector3 pressStart{};

    void UpDateGameState(MiniGame2State newState);
    engine::Vector3 PointerWorld() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    MiniGame2Shape* PressButton(engine::Vector3 world);
    void HandleInitLevel();
    void HandleDecide();
};

namespace engine::ui {
class Button;
}

namespace minigame2 {
// A board game's screen layer: a home button, a skip button when asked, and a hint panel
// (hidden) carrying the localised text of `hintKey`.
struct Overlay {
    engine::GameObject* canvas = nullptr;
    engine::GameObject* hint = nullptr;
    engine::ui::Button* home = nullptr;
    engine::ui::Button* skip = nullptr;
};
Overlay BuildOverlay(const std::string& name, const std::string& hintKey, bool withSkip);
// Another hint page on the overlay's canvas, hidden.
engine::GameObject* HintPage(const Overlay& o, const char* name, const std::string& hintKey);

// Builds the "Minigame2" scene from assets/minigames/minigame2.json.
void BuildScene();
// Dresses the fish in a catalogue fish and blade (the player's selection, else the first of
// each); false when the catalogue has no art for them and the drawn fish stays.
bool DressFish(engine::GameObject* fish, const std::string& fishId, const std::string& bladeId);
void Register();
}  // namespace minigame2
