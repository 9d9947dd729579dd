#pragma once
// Line-barrier game: a corridor of rooms behind doors. In each room a group of attackers
// swims in, the player draws one line between them and the fish, and after a countdown the
// attackers charge; an untouched fish swims through the next door. The boss waits at the end.
#include <functional>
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
class EdgeCollider2D;
class GameObject;
namespace draw {
class LineRenderer;
class SpriteRenderer;
class TextMesh;
class Camera;
}  // namespace draw
}  // namespace engine

enum class Mini3State { Init = 0, CreateBot = 1, DrawShape = 2, FishAttack = 3, Decide = 4, Win = 5 };

class Mini3Line final : public engine::Component, public engine::ICollisionHandler2D {
public:
    engine::Ref<engine::draw::LineRenderer> lineRender;
    engine::Ref<engine::Rigidbody2D> lineRb;
    engine::Ref<engine::EdgeCollider2D> lineEdgeCollider;
    int pointCount = 0;
    float pointMinDistance = 0.1f;
    float circleCollider2DRadius = 0.1f;
    std::vector<engine::Vector2> points;
    bool isplayingSound = false;
    int hitSounds = 0;

    void AddPoint(engine::Vector2 p);
    engine::Vector2 GetLastPoint() const;
    void SetLineWidth(float w);
    void UsePhysic(bool on);
    void OnCollisionEnter2D(engine::Collider2D* other) override;
};

class Mini3LineDrawer final : public engine::Component {
public:
    engine::Ref<engine::draw::Camera> GPcam;
    engine::Color lineColor = engine::Color::FromHex("#ffffff");
    float linePointMinDistance = 0.1f;
    float lineWidth = 0.3f;
    int canDrawOverLayer = 0;  // layer mask
    int canDrawOverLayerIndex = -1;
    engine::Ref<Mini3Line> currentLine;
    std::vector<engine::Ref<engine::GameObject>> lineCLone;
    bool canDraw = false;

    void BeginDraw();
    // Extends the current line to the pointer, or to `world` when given.
    void Draw();
    void Draw(engine::Vector2 world);
    void EndDraw();
    void DestroyLine();
    void ChangeState(Mini3State s);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

class Mini3Collectable;

class Mini3PlayerControl final : public engine::Component,
                                 public engine::ICollisionHandler2D,
                                 public engine::ITriggerHandler2D {
public:
    enum class Emotion { Normal = 0, Sad = 1, Happy = 2 };
    std::vector<engine::Ref<engine::draw::SpriteRenderer>> sprites;
    engine::Ref<engine::GameObject> sadEye;
    engine::Ref<engine::GameObject> happyEye;
    engine::Ref<engine::Rigidbody2D> rb;
    float Speed = 5;
    engine::Ref<engine::draw::TextMesh> textPoint;
    engine::Ref<engine::GameObject> boneEffect;
    engine::Ref<engine::GameObject> bodyRenderer;
    engine::Vector3 taget{};
    bool isDead = false;
    bool delay = false;
    bool isReachTaget = true;
    engine::Color originColor{};
    engine::Vector2 dir{};
    std::function<void()> OnReachTaget;
    int currentPoint = 100;
    int lastPoint = 100;
    float timeCountToDes = 0;
    // The body's bite flag: set by a sushi, cleared when the bite animation ends.
    bool isBite = false;

    void SetNewTaget(engine::Vector3 target, std::function<void()> onReachTaget);
    // Adds a pickup's points (or, without one, the boss's) and counts the shown number up.
    void UpdatePoint(const Mini3Collectable* collect, int bossPoin);
    void SetBite(bool on);
    void EndAnimBite();
    void ChangeFishEmotion(Mini3State s);
    void FishEmotion(Emotion e);
    void ChangeFishColor(engine::Color c);
    void OnCollisionEnter2D(engine::Collider2D* other) override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void CountUp();
    engine::Routine DeathSequence();
    engine::RoutineHandle death;
};

// On the fish's animated body: ends the bite when the body's bite animation is over.
class Mini3BiteAnimCallback final : public engine::Component {
public:
    engine::Ref<Mini3PlayerControl> playerControl;
    // Length of the bite on a body without its own animator.
    float biteLength = 0.35f;
    void EndAnim();

protected:
    void Update() override;

private:
    float biteTime_ = 0;
};

// A sushi (adds its points, floats in place) or a treasure chest (multiplies the points,
// pays 100 coins and opens with its coins flying up).
class Mini3Collectable final : public engine::Component, public engine::ITriggerHandler2D {
public:
    enum class CollectType { Sushi = 0, Treasure = 1 };
    CollectType type = CollectType::Sushi;
    int point = 50;
    int multiplePoin = 2;
    engine::Ease ease = engine::Ease::InOutSine;
    // The chest's lid, turned open by "ChestOpenMiniGame".
    engine::Ref<engine::GameObject> chesAnim;  // the chest picture, shaken when opened
    engine::Ref<engine::Collider2D> cirCollider;
    std::vector<engine::Ref<engine::draw::SpriteRenderer>> ListReward;
    bool collected = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;

private:
    void OpenChest();
};

class Mini3BotControl final : public engine::Component, public engine::ICollisionHandler2D {
public:
    enum class BotState { Begin = 0, MoveToPos = 1, Attack = 2, Stop = 3 };
    engine::Ref<engine::Rigidbody2D> Rb;
    float Speed = 5;
    float delayTime = 0.4f;
    float foreAtBegin = 4;
    // Water drag on the entering drift, per second.
    float drag = 2;
    engine::Ref<engine::GameObject> botRenderer;  // the picture, turned apart from the body
    engine::Vector3 taget{};
    engine::Vector3 dir{};
    bool delay = false;
    BotState currentBotState = BotState::Begin;
    std::vector<engine::Vector3> listTarget;

    void Init(const std::vector<engine::Vector3>& targets, const std::function<void()>& onComplete);
    void AddForeAtBegin();
    void ChangeState(Mini3State s);
    void OnCollisionEnter2D(engine::Collider2D* other) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void FixedUpdate() override;
};

struct Mini3BotGroup {
    int DefendingDoor = 1;
    std::vector<engine::Ref<Mini3BotControl>> ListBot;
    std::vector<engine::Vector3> ListRandomTaget;
};

class Mini3BotManager final : public engine::Component {
public:
    engine::Ref<engine::GameObject> BossGo;
    engine::Ref<engine::GameObject> FightEffect;
    engine::Ref<engine::draw::TextMesh> bossScore;
    int BossPoin = 500;
    std::vector<Mini3BotGroup> ListBotInfor;
    int currentStep = 1;
    int botCount = 0;
    bool bossDead = false;

    void BotAppear();
    void BossAppear();

private:
    engine::Routine BossFight();
    engine::RoutineHandle fight;
};

class Mini3DoorControl final : public engine::Component {
public:
    int doorNumber = 1;
    std::function<void()> completeOpen;
    bool opened = false;
    void Opendoor(int door, std::function<void()> onComplete);
};

class Mini3LevelControl final : public engine::Component {
public:
    int Level = 1;
    float moveCamTime = 1;
    engine::Ref<Mini3BotManager> botManager;
    std::vector<engine::Ref<Mini3DoorControl>> listdoor;
    std::vector<engine::Vector3> LisCamPos;
    int currentDoor = 1;
    engine::Ref<engine::draw::Camera> _cam;

    int CurrentDoor() const { return currentDoor; }
    void Init();
    void CamFollow(engine::Vector3 endPos);
    void OpenDoor();
    void CompleteOpen();
    void OnPlayerReachTaget();
    void CreateBot();
};

class Mini3UIControl final : public engine::Component {
public:
    engine::Ref<engine::GameObject> victoryGo;
    engine::Ref<engine::GameObject> loseGo;
    engine::Ref<engine::GameObject> popupCountdown;
    engine::Ref<engine::draw::TextMesh> txtCountdown;
    float sliderCountdown = 1;
    float curCountdown = 0;
    float countdownLength = 0;
    // The end screen opened at the end of the game (GUIName id), 0 while none.
    int openedScreen = 0;

    void ShowCountDown(float seconds);
    void StarWinEffect();
    void StarLoseEffect();
    static void OnClickHome();
    static void OnClickSkip();

private:
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    engine::RoutineHandle winEffect, loseEffect;
};

class Mini3Manager final : public engine::Component {
public:
    static Mini3Manager* Instance();
    static engine::Event<void(Mini3State)> OnMini3StateChanged;

    engine::Ref<Mini3PlayerControl> Player;
    engine::Ref<Mini3UIControl> UiControl;
    engine::Ref<engine::draw::Camera> GpCamMini3;
    engine::Ref<Mini3LineDrawer> lineDrawer;
    std::vector<engine::Ref<Mini3LevelControl>> ListLevelcontrol;
    engine::Ref<Mini3LevelControl> CurrentLevelScrt;
    Mini3State CurrentState = Mini3State::Init;
    bool isFinishTutorial = true;
    int CurrentLevel = 1;
    // The first-play hint, shown 1 s after start until a line is begun; shown again in the
    // second room after WaitTutorialTime idle seconds unless the screen was touched.
    engine::Ref<engine::GameObject> tutorialStep1;
    float WaitTutorialTime = 5;
    bool isShowTutorialStep2 = false;
    float countTime = 0;

    void UpdateMini3State(Mini3State s);
    engine::Vector3 PointerWorld() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HandleInit();
    void HandleDecide();
};

namespace minigame3 {
// Builds the "Minigame3" scene from assets/minigames/minigame3.json.
void BuildScene();
void Register();
}  // namespace minigame3
