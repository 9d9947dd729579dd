/*
 * Catalogue rows are plain value structs gathered in one configuration singleton, and the player,
 * bot and upgrade components each hold a row of their own. The game controller keeps the board's
 * objects and takes taps as world points, with separate private steps for meeting a bot and for
 * taking an upgrade. The gameplay manager refers to that controller, the tutorial overlay and the
 * end screen, and its two ending sequences share one routine handle. The camera has its own
 * singleton, so its follow and zoom state stays apart from the board's.
 */
#pragma once
// The column-hop game: a board of slots in columns; the fish taps a reachable opponent to eat
// it (or be eaten), an upgrade to multiply its strength, and the boss to reach the chest.
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "framework/util/SingletonMono.h"

namespace engine::draw {
// Both draw types appear below just as arguments of engine::Ref, so the declarations are enough
// here. A source file that uses their members must include their full headers.
class Camera;
class TextMesh;
}  // namespace engine::draw
class FishBody;
class UI_Win_Lose_Controller;

// One row type serves ordinary fish and bosses alike. isBoss starts false, so a boss row has to
// set it explicitly.
struct FishData_Minigame05 {
    std::string Id;
    std::string AssetId;
    float CurHeal = 0;
    float Damage = 0;
    bool isBoss = false;
    // The strings are copied along with the numbers, so changing Damage or an id on the clone
    // leaves the source row as it was.
    FishData_Minigame05 Clone() const { return *this; }
};

struct UpgradeData_Minigame05 {
    std::string Id;
    std::string AssetId;
    // 1 is the neutral factor: a strength of 6 multiplied by it stays 6, while a default of 0
    // would wipe the strength out.
    int numberUpgrade = 1;
    UpgradeData_Minigame05 Clone() const { return *this; }
};

// The three _Lv2 lists use the same row types as the three before them, so a change to a row
// struct affects both sets.
struct FishDataConfig_Minigame05 {
    std::vector<FishData_Minigame05> FishDatas_Minigame05;
    std::vector<FishData_Minigame05> FishBossDatas_Minigame05;
    std::vector<UpgradeData_Minigame05> UpgradeDatas_Minigame05;
    std::vector<FishData_Minigame05> FishDatas_Minigame05_Lv2;
    std::vector<FishData_Minigame05> FishBossDatas_Minigame05_Lv2;
    std::vector<UpgradeData_Minigame05> UpgradeDatas_Minigame05_Lv2;

    // The optional result can be empty, so test it before reading. A value inside it is a separate
    // object, and editing it does not edit the list.
    std::optional<FishData_Minigame05> RandomFish() const;
    std::optional<FishData_Minigame05> GetDefaultFish() const;
    std::optional<FishData_Minigame05> GetFishById(const std::string& id) const;
    // Unlike the optional lookups, this gives a writable pointer, so an edit made through it lands
    // on the row it points to. It is also the only lookup here that is not const.
    FishData_Minigame05* GetFishShopById(const std::string& id);
    // The index is signed: check that it is not negative before subscripting a vector, because -1
    // would convert to a huge unsigned position.
    int GetFishIndexById(const std::string& id) const;
    std::optional<FishData_Minigame05> RandomBoss() const;
    std::optional<FishData_Minigame05> GetBossById(const std::string& id) const;
};

// Body looks by fish asset id of the main catalogue (entry 0 of the bot list is not used).
struct FishAssetConfig_MiniGame05 {
    std::vector<std::string> FishAssetMiniGame05s;
    std::vector<std::string> FishBossAssetsMiniGame05;
    std::vector<std::string> FishUpgradeAssetsMiniGame05;
};

class GameConfig_Minigame05_Manager : public SingletonMono<GameConfig_Minigame05_Manager> {
public:
    FishAssetConfig_MiniGame05 FishAssetConfig;
    FishDataConfig_Minigame05 FishDataConfig;
    // Reads assets/minigames/minigame5.json's "data" and "assets"; a bad file logs and keeps empty lists.
    bool Load(const std::string& path);
};

class PlayerController_Minigame05 : public engine::Component {
public:
    // Held by value, so strength gained on the board stays with this component and does not alter
    // the catalogue row it was assigned from.
    FishData_Minigame05 Data;
    engine::Ref<engine::GameObject> playerBody;
    engine::Ref<engine::draw::TextMesh> txt_Damage;
protected:
    void Start() override;
};

class BotController_Minigame05 : public engine::Component {
public:
    FishData_Minigame05 Data;
    engine::Ref<engine::GameObject> body;
    engine::Ref<engine::draw::TextMesh> txt_Damage;
protected:
    void Start() override;
};

class UpgradeController_Minigame05 : public engine::Component {
public:
    UpgradeData_Minigame05 Data;
    engine::Ref<engine::draw::TextMesh> txt_numUpgrade;
protected:
    void Start() override;
};

// The slots of one level, in board order.
struct BoardLayout_Minigame05 {
    engine::Vector3 PlayerPos;
    engine::Vector3 Boss_Pos;
    engine::Vector3 ChestPos;
    std::vector<engine::Vector3> list_Pos_Bots;
    std::vector<engine::Vector3> list_Pos_Upgrades;
};

class GameController_Minigame05 : public engine::Component {
public:
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::GameObject> EffectFight, EffectDie;
    engine::Ref<engine::GameObject> Hand_Tutorial;
    engine::Ref<engine::GameObject> Line_Tutorial;  // its parent is moved and turned
    engine::Ref<engine::GameObject> Chest;
    engine::Ref<engine::GameObject> target;
    bool canEatBot = false, canMoving = false, isSameColums = false;
    // Handles live in the object because a tween goes on after the function that started it has
    // returned, and later code needs a way to reach it.
    engine::TweenHandle mySequence;
    engine::TweenHandle SequenceHand1, SequenceHand2;
    bool isCanClick = true;
    int colums = 0;
    float timeShowHandTutorial = 4;
    float curtimeShowHandTutorial = 0;
    bool isStartTimeTutorial = false;
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::GameObject> PlayerParen, BotParen, UpgradeParen, BossParen;
    engine::Ref<engine::GameObject> Boss;
    BoardLayout_Minigame05 layout;
    std::vector<engine::Ref<engine::GameObject>> list_Bots, list_Upgrades;
    float lineMultiple = 20;
    // Under an unscaled parent, a look 5 units wide appears 1 unit wide at 0.2.
    float bodyScale = 0.2f;  // the look's scale on the board

    void Init_All(int level);
    void Restart();

    bool Check_CanEatBot(engine::GameObject* player, engine::GameObject* bot);
    bool Check_CanMoving(engine::GameObject* player, engine::GameObject* bot);
    bool Check_CanMoving_Upgrade(engine::GameObject* player, engine::GameObject* upgrade);
    bool Check_IsSameColums(engine::GameObject* player, engine::GameObject* bot);
    // Static, so neither helper can read this controller's fields: the points, or the item count,
    // must carry everything the result depends on.
    static float CalculatingAngle(engine::Vector3 from, engine::Vector3 to);
    static int ColumnsFor(int count);

    // A tap at a world point, as the pointer handler delivers it.
    void TapAt(engine::Vector3 world);
    void UpdateTextColorAll(float wait);
    void StopCountTime();

protected:
    void Update() override;

private:
    void InitPlayer();
    void InitBot(int level);
    void InitUpgrade(int level);
    void InitBoss(int level);
    void OnTapBot(engine::GameObject* bot);
    void OnTapUpgrade(engine::GameObject* upgrade);
    // The three moves differ in outcome: the fish eats a bot, is eaten by one, or takes an
    // upgrade. Only the losing move also receives the `same` flag.
    void MoveAndEatBot(engine::GameObject* bot, float angle);
    void MoveAndWaitBotEat(engine::GameObject* bot, float angle, bool same);
    void MoveAndEatUpgrade(engine::GameObject* upgrade, float angle);
    // The outcome arrives as flags, so the caller must have settled who wins before the effects
    // start.
    void PlayAllEffectInTime(engine::GameObject* player, engine::GameObject* bot, bool boss, bool playerWins,
                             bool bossEatsPlayer);
    void DrawLinePlayerToBot(engine::Vector3 from, engine::Vector3 to);
    void ResetRotate(float duration);
    void ShowHint();
    void ApplyColours();
    engine::Transform* BodyOf(engine::GameObject* fish) const;
    // A delayed callback outlives the locals of the function that scheduled it, so capture those
    // by copy, not by reference.
    void Later(float seconds, std::function<void()> f);
};

class CameraControl_Minigame05 : public SingletonMono<CameraControl_Minigame05> {
public:
    engine::Ref<engine::GameObject> Player;
    engine::Ref<engine::draw::Camera> mCamera;
    float offset = 2;
    float offsetSmoothing = 4;
    bool SnapWithBoundEnvironment = true;
    engine::TweenHandle ZoomSequence;
    engine::Vector3 v;
    // A view of orthographic size 0 has no height, so a real size must be stored here before any
    // zoom is worked out from it.
    float orthographicSize = 0;
    float originCameraY = 0;
    bool isFollow = false;
    bool isZoomOutCamera = true;
    int number_colums = 0;

    void UpdatePos(engine::Vector3 position, bool force);
    void My_ZoomCamera(float duration, float zoomFactor, float valueDoMoveY);
    void ResetZoom();
    void CustomZoomOutCamera();

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
};

class UITutorial_Minigame05 : public engine::Component {
public:
    engine::Ref<engine::GameObject> step1, step2;
    int count = 0;
    int closedFrame = -1;  // the tap that closes the overlay is not also a tap on the board
    void OnClickTutorial();
    // The guard needs no reset because closedFrame names a single frame: an overlay closed in
    // frame 120 no longer matches in frame 121. The starting -1 stands for no closing tap yet.
    bool TookTapThisFrame() const;
};

class GamePlayManager_Minigame05 : public SingletonMono<GamePlayManager_Minigame05> {
public:
    int level = 1;
    std::string curFishId;
    engine::Ref<UI_Win_Lose_Controller> UIMinigame5;
    engine::Ref<UITutorial_Minigame05> UITutorial;
    std::vector<engine::Ref<engine::GameObject>> List_GameLevels;
    engine::Ref<GameController_Minigame05> gameController_Minigame05;
    int openedScreen = -1;  // the end popup this game opened, -1 before the end

    void Win();
    void Lose();
    // Being static, its address is a plain void (*)(), the callback type that MiniGameEnd's popup
    // openers accept. A non-static member would not convert to it.
    static void OnClickHome();
    void OnClickBtnReset();

protected:
    void Start() override;
    void Update() override;

private:
    // Shared by both endings: storing a second sequence here replaces the handle of the first, so
    // start just one of them per game.
    engine::RoutineHandle endRoutine;
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
};

namespace minigame5 {
// Registers scene "Minigame5".
void Register();
// Building is separate from registering: Register has to run first, as the boot code does, before
// the scene can be found by its name.
void BuildScene();
}  // namespace minigame5
