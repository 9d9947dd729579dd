#pragma once
// Bubble-slicing game: the fish floats in a bubble with bonuses and enemies. Each step the
// player makes a given number of swipes; a swipe across a bubble splits it into its two
// halves, each taking the contents on its side. When the cuts are used up, the bubble that
// holds the fish makes it eat its bonuses and fight one enemy; the fish then swims on to the
// next step, and the last step holds the boss.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/physics/Physics2D.h"
#include "framework/util/SingletonMono.h"

namespace engine {
class CircleCollider2D;
namespace draw {
class Camera;
class TextMesh;
}  // namespace draw
namespace ui {
class Text;
}  // namespace ui
}  // namespace engine
class FishBody;
class Mini8Bubble;
class Mini8LevelControler;
class Mini8PlayerControl;

enum class Mini8State { DrawCut = 0, Check = 1, Decide = 2, Lose = 3, Win = 4 };
const char* Mini8StateName(Mini8State s);

enum class Emotion { Normal = 0, Sad = 1, Happy = 2 };
enum class Mini8ItemType { Enemy = 0, Buff = 1 };

// One step of a level.
struct Mini8LevelData {
    int Bubble = 0;
    int CountLine = 1;
    engine::Ref<engine::GameObject> PostionStart;
    engine::Ref<engine::GameObject> PosCam;
    int CameraSize = 9;
    bool isFinal = false;
};

// ---- fish ----

class Mini8BotControler final : public engine::Component {
public:
    Mini8ItemType Type = Mini8ItemType::Enemy;
    float MoveTime = 1;
    bool isBoss = false;
    int currentPoint = 0;
    int Multiple = 0;  // a bonus's multiplier; 0: the bonus adds currentPoint
    engine::Ref<engine::GameObject> BodyRenderer;
    engine::Ref<engine::GameObject> BotBody;
    engine::Ref<FishBody> fishBody;  // the look inside BotBody, when dressed
    engine::Ref<engine::draw::TextMesh> textPoint;
    engine::Ref<engine::GameObject> taget;
    engine::Vector2 dir{};
    engine::Vector3 rootAngle{}, rendererAngle{};
    std::function<void()> onFinishCombat;
    engine::Ref<Mini8PlayerControl> player;
    engine::TweenHandle tCountPoint;
    int lastPoint = 0;

    void Combat(std::function<void()> onCompleteCombat, Mini8PlayerControl* opponent);
    void MoveToPos();
    void UpdateTaget(engine::Transform* t);
    void ScaleBody(float scale, float time);
    void AddPointToPlayer();
    void AddPointToBot();
    bool IsPlayerPointLarger() const;
    // The text of a bonus or enemy number ("+3", "x2", "7").
    std::string PointText() const;

protected:
    void Start() override;

private:
    void Turn();
    engine::Routine KillItsSefl(bool isCombatBoss);
    engine::Routine KillPlayer(bool isCombatBoss);
    engine::RoutineHandle combat;
};

class Mini8PlayerControl final : public engine::Component {
public:
    engine::Ref<engine::GameObject> sadEye, happyEye;
    engine::Ref<engine::GameObject> boneEffect;
    engine::Ref<engine::GameObject> effectUpgrade, effectCombat;
    engine::Ref<engine::draw::TextMesh> textPoint;
    engine::Ref<engine::GameObject> bodyRenderer;
    engine::Ref<FishBody> fishBody;
    engine::Ref<engine::GameObject> fishPicture;  // the object that takes rendererAngle
    float MoveTime = 1;
    bool isDead = false;
    int currentPoint = 1;
    int lastPoint = 1;
    std::function<void()> onFinishMoving;
    engine::TweenHandle tCountPoint;
    std::vector<engine::Ref<Mini8BotControler>>* listBuff = nullptr;  // the bubble's own list
    engine::Ref<engine::GameObject> taget;
    engine::Vector2 dir{};
    engine::Vector3 rootAngle{}, rendererAngle{};
    bool isMoveToOtherBubble = false;

    void MoveToPos(std::function<void()> completeMoveing, std::vector<engine::Ref<Mini8BotControler>>* listObject,
                   bool moveToOtherBubble);
    void PrepareAddPoint();
    void UpdatePoint();
    void ShowFishDead();
    void PlayEffecUpgrade(bool isPlay);
    void PlayEffecCombat(bool isPlay);
    void FishEmotion(Emotion emotion);
    void UpdateTaget(engine::Transform* t);
    void UpdateDirection() {}
    // Shows the number and the look at once (0 hides them, 1 shows them).
    void ScaleBodyNow(float scale);
    void ShrinkBody(float time);

protected:
    void Start() override;

private:
    void Turn();
    engine::Routine CheckBuff();
    engine::RoutineHandle eating;
    engine::TweenHandle swim;
};

// ---- bubbles ----

class Mini8Bubble : public engine::Component {
public:
    int Index = 0;
    bool CanCut = true;
    bool isMainBubble = false;  // retired: split or popped
    engine::Ref<engine::CircleCollider2D> circleCollider;
    engine::Ref<engine::GameObject> BubbleBrakeEffect;
    engine::Ref<engine::GameObject> BubbleRender;
    std::vector<engine::Ref<Mini8BotControler>> ListEnemy, ListBuff;
    std::vector<engine::Ref<engine::GameObject>> ListPosInbubble;
    engine::Ref<Mini8Bubble> SubBubble1, SubBubble2;
    std::vector<engine::Ref<engine::GameObject>> GroupOb_1, GroupOb_2;
    engine::Vector2 startCut{}, endCut{};
    engine::Vector2 findPos{}, perpendicularVector{};
    engine::Ref<Mini8PlayerControl> player;
    engine::Event<void()> completeSplit;
    bool isCompleteBuff = false, isCompleteCommbat = false;
    bool isCutFromLeft = true;

    virtual void Split(engine::Vector2 start, engine::Vector2 end, engine::Vector2 mousePosStart,
                       engine::Vector2 mousePosEnd, engine::Delegate<void()> onCompleteSplit);
    bool IsInside(engine::Vector2 point) const;
    bool IsPlayerInside();
    Mini8PlayerControl* GetPlayer();
    void CheckBubble(Mini8State state);
    void CompleteEatBuff() { isCompleteBuff = true; }
    void CompleteCombat() { isCompleteCommbat = true; }
    void OffMainBubble();
    static void UpdatePubbleSize(Mini8Bubble* bubble, int count);
    static float BubbleScaleFor(int count);
    // Slots used for a group of n objects, in order.
    static std::vector<int> SlotsFor(int n);
    void UpdateItemPos();
    void CheckWhereItCut() { isCutFromLeft = startCut.x <= endCut.x; }
    void ResetSubBubblePos(engine::Vector2) {}
    // Which group the side test puts a world point in (1 or 2).
    int SideOf(engine::Vector2 point);
    float Radius() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CheckGroup();
    void CheckSide(engine::GameObject* object);
    void RunAnimSplitBubble();
    void CallComplete();
    engine::Routine RunAnimSplit();
    engine::Routine ICheck();
    engine::Routine IEatBuff();
    engine::Routine ICombat();
    engine::RoutineHandle split, check;
};

class Mini8SubBubble final : public Mini8Bubble {};

// ---- cut input ----

class Mini8InputManager final : public engine::Component {
public:
    engine::Ref<engine::draw::Camera> Cam8;
    engine::Vector3 GetMouseWoldPosition() const;
};

class Mini8DotPools final : public engine::Component {
public:
    std::function<engine::GameObject*(engine::Transform*)> PreFabs;  // builds one dot
    engine::Ref<engine::GameObject> tempGo;
    bool isInit = false;
    std::vector<engine::Ref<engine::GameObject>> lisPRefabs;

    engine::GameObject* GetDotfromPool();
    void ReturnDotToPool(engine::GameObject* dot);
};

class Mini8DottedLine final : public engine::Component {
public:
    float Size = 0.2f;
    float Delta = 0.5f;
    engine::Ref<Mini8DotPools> DotPools;
    engine::Ref<engine::GameObject> HeadLine, EndLine;
    std::vector<engine::Vector2> positions;
    std::vector<engine::Ref<engine::GameObject>> dots;

    void DrawDottedLine(engine::Vector2 start, engine::Vector2 end);
    void DestroyAllDots();

private:
    engine::GameObject* GetOneDot();
    void Render();
};

class Mini8BaldeManager final : public engine::Component {
public:
    static constexpr float kMinCutLength = 2.0f;
    static constexpr float kRedrawDistance = 0.2f;

    engine::Ref<Mini8DottedLine> DottedLine;
    std::vector<engine::RaycastHit2D> results_1, results_2;
    engine::Event<void()> OnEndDraw;
    int contactFilter2D = engine::Physics2D::kAllLayers;  // layer mask of the casts
    engine::Vector3 endPos{}, startPos{}, tempPos{};
    bool canDraw = false;
    bool isDrawing = false;
    // Counted cuts (ignored ones are not), for the display and the tests.
    int countedCuts = 0;

    engine::Vector3 StartPos() const { return startPos; }
    void SetStartPos(engine::Vector3 p) { startPos = p; }
    engine::Vector3 EndPos() const { return endPos; }
    void SetEndPos(engine::Vector3 p) { endPos = p; }

    void ChangeState(Mini8State state);
    void CheckLineCount();
    void ClearLine();
    static bool CheckDistance(engine::Vector2 a, engine::Vector2 b, float d);
    // The gesture at world points, as the frame callback drives it from the pointer.
    void BeginDraw(engine::Vector3 world);
    void Draw(engine::Vector3 world);
    void EndDraw(engine::Vector3 world);
    void CheckHit();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    bool Blocked() const;
};

// ---- flow ----

class Mini8CameraControl final : public engine::Component {
public:
    engine::Ref<engine::draw::Camera> Cam8;
    void MoveCam(engine::Transform* taget, float orthoSize, float time, std::function<void()> onComplete);
};

class Mini8LevelControler final : public engine::Component {
public:
    int Level = 1;
    engine::Ref<Mini8PlayerControl> Player;
    engine::Ref<Mini8CameraControl> CamCotrol;
    std::vector<Mini8LevelData> LevelDatas;
    std::vector<engine::Ref<engine::GameObject>> ListBubbleParent;
    Mini8LevelData currentLevelDatas;
    int currentLineCount = 0;
    int currentLevelDatasIndex = 0;
    bool isBossDead = false;
    bool isTheLastBubble = false;

    void Init();
    void UpdataLevelDatas(int index);
    void UpdateLineCount();
    void Decide();
    void NextBubble();
    void OnplayerCompeleteMove();

private:
    engine::Routine IMoveToNextBubble();
    engine::RoutineHandle moving;
};

class Mini8Tutorial final : public engine::Component {
public:
    engine::Ref<engine::GameObject> Step1, Step2, StepMidgame;
    bool isMidGameShowing = false;
    engine::Ref<Mini8LevelControler> script;

    void ShowStep1();
    void OnClickStep1();
    void OnClickStep2();
    void ShowStepMidgame();
    void OnClickMidGame();

private:
    void ShowStep2_1();
    void ShowStep2_2();
};

class Mini8UIControler final : public engine::Component {
public:
    engine::Ref<engine::GameObject> victoryGo, loseGo, BossAppear, CountLine;
    engine::Ref<engine::ui::Text> TxtCountLine;
    engine::RoutineHandle winEffect, loseEffect, bossAppearEffect;
    // The end popup this game opened (GUIName id), 0 while none.
    int openedScreen = 0;

    void UpdateCountLine(int count);
    void OffCountLine();
    void StarWinEffect();
    void StarLoseEffect();
    void StartBossAppearEffect();
    static void OnClickHome();
    static void OnClickSkip();

private:
    engine::Routine IWinEffect();
    engine::Routine ILoseEffect();
    engine::Routine IBossAppearEffect();
    engine::TweenHandle punch;
};

class Mini8Manager final : public SingletonMono<Mini8Manager> {
public:
    static engine::Event<void(Mini8State)> OnMini8StateChanged;

    engine::Ref<Mini8UIControler> UiControl;
    engine::Ref<Mini8InputManager> InputManager;
    engine::Ref<Mini8BaldeManager> LineDrawer;
    engine::Ref<Mini8Tutorial> TutorialControl;
    std::vector<engine::Ref<Mini8LevelControler>> ListLevelControlers;
    float TimeDelay = 5;
    int CurrentLevel = 1;
    Mini8State CurrentState = Mini8State::DrawCut;
    engine::Ref<Mini8LevelControler> CurenLevelScript;
    float timeCount = 0;
    int currentBubble = 0;
    bool isShowMidGameTutorial = false;
    int countDraw = 0;

    void UpdateMini8State(Mini8State newState);
    void Win();
    void Lose();
    void Decide();
    Mini8LevelControler* Level() const { return CurenLevelScript.Get(); }
    // GameService's stored flag; a run without the service counts as finished.
    static bool TutorialFinished();

protected:
    void Start() override;
    void Update() override;
};

namespace minigame8 {
// Builds the "Minigame8" scene from assets/minigames/minigame8.json.
void BuildScene();
void Register();
}  // namespace minigame8
