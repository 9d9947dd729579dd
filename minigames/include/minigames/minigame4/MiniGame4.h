#pragma once
// The eat-the-smaller-fish game: the player's fish swims toward the held pointer through a
// field of numbered fish; touching one whose number is not above its own eats it and adds
// the number, a bigger one pushes it back and eats it. Magnets pull the fish around them into
// the player; the boss at the end wins or loses the game.
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "data/config/FishAssetsConfig.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Tween.h"
#include "engine/physics/TriggerHandler2D.h"
#include "framework/util/SingletonMono.h"

namespace engine {
class Rigidbody2D;
namespace draw {
class Camera;
class TextMesh;
}  // namespace draw
}  // namespace engine
class FishBody;
class UI_Win_Lose_Controller;

// ---- data ----

struct FishData_Minigame04 {
    std::string Id;
    std::string AssetId;
    float Damage = 0;  // the fish's strength, shown as its number
    int level = 0;     // bot tier 1 to 4
    bool isBoss = false;
    FishData_Minigame04 Clone() const { return *this; }
};
ENGINE_JSON_FIELDS(FishData_Minigame04, Id, AssetId, Damage, level, isBoss);

struct MagnetData_Minigame04 {
    std::string Id;
    std::string AssetId;
    int RangeEffect = 0;  // 1: the magnet gathers the eight bots around it
    MagnetData_Minigame04 Clone() const { return *this; }
};
ENGINE_JSON_FIELDS(MagnetData_Minigame04, Id, AssetId, RangeEffect);

struct UpgradeData_Minigame04 {
    std::string Id;
    std::string AssetId;
    int numberUpgrade = 0;
    UpgradeData_Minigame04 Clone() const { return *this; }
};
ENGINE_JSON_FIELDS(UpgradeData_Minigame04, Id, AssetId, numberUpgrade);

// The numbers. Entry 0 of the fish list is the player, entries 1 to 4 the bot tiers; entry 0
// of the boss and magnet lists serves every boss and magnet.
struct FishDataConfig_Minigame04 {
    std::vector<FishData_Minigame04> FishDatas_Minigame04;
    std::vector<FishData_Minigame04> FishBossDatas_Minigame04;
    std::vector<UpgradeData_Minigame04> UpgradeDatas_Minigame04;
    std::vector<MagnetData_Minigame04> MagnetDatas_Minigame04;
    std::vector<FishData_Minigame04> FishDatas_Minigame04_Lv2;
    std::vector<FishData_Minigame04> FishBossDatas_Minigame04_Lv2;
    std::vector<UpgradeData_Minigame04> UpgradeDatas_Minigame04_Lv2;
    std::vector<MagnetData_Minigame04> MagnetDatas_Minigame04_Lv2;

    std::optional<FishData_Minigame04> RandomFish() const;
    std::optional<FishData_Minigame04> RandomBoss() const;
    std::optional<FishData_Minigame04> GetDefaultFish() const;
    std::optional<FishData_Minigame04> GetFishById(const std::string& id) const;
    FishData_Minigame04* GetFishShopById(const std::string& id);
    int GetFishIndexById(const std::string& id) const;
    std::optional<FishData_Minigame04> GetBossById(const std::string& id) const;
};
ENGINE_JSON_FIELDS(FishDataConfig_Minigame04, FishDatas_Minigame04, FishBossDatas_Minigame04, UpgradeDatas_Minigame04,
                   MagnetDatas_Minigame04, FishDatas_Minigame04_Lv2, FishBossDatas_Minigame04_Lv2,
                   UpgradeDatas_Minigame04_Lv2, MagnetDatas_Minigame04_Lv2);

// The models, as fish art records; only Body is drawn.
struct FishAssetConfig_Minigame04 {
    std::vector<FishAsset> FishAssetMiniGame04;
    std::vector<FishAsset> FishBossAssetsMiniGame04;
    std::vector<FishAsset> FishUpgradeAssetsMiniGame04;
    std::vector<FishAsset> FishMagnetAssetsMiniGame04;

    const FishAsset* FindFishAssetById(const std::string& id) const;
    const FishAsset* FindBossAssetById(const std::string& id) const;
    const FishAsset* FindUpgradeAssetById(const std::string& id) const;
    const FishAsset* FindMagnetAssetById(const std::string& id) const;
};
ENGINE_JSON_FIELDS(FishAssetConfig_Minigame04, FishAssetMiniGame04, FishBossAssetsMiniGame04,
                   FishUpgradeAssetsMiniGame04, FishMagnetAssetsMiniGame04);

class GameConfig_Minigame04 : public SingletonMono<GameConfig_Minigame04> {
public:
    FishAssetConfig_Minigame04 FishAssetConfig;
    FishDataConfig_Minigame04 FishDataConfig;
    // Reads the "data" and "assets" objects of assets/minigames/minigame4.json; a bad file
    // logs and keeps empty lists.
    bool Load(const std::string& path);
};

// ---- board objects ----

// A bot or the boss: its record, its number and its look (bite, and for the boss idle and dead).
class BotController_Minigame04 : public engine::Component {
public:
    FishData_Minigame04 Data;
    engine::Ref<engine::GameObject> botBody;
    engine::Ref<engine::GameObject> Txt_Pos;
    engine::Ref<engine::draw::TextMesh> txt_Damage;
    engine::Ref<FishBody> animator;
    engine::Ref<FishBody> skeletonAnim;  // the boss's look
protected:
    void Start() override;
};

class MagnetController_Minigame04 : public engine::Component {
public:
    MagnetData_Minigame04 Data;
    engine::Ref<engine::GameObject> botBody;
};

// What a magnet does to the fish, by level and magnet name.
struct MagnetEffect_Minigame04 {
    float distance = 0;  // of the eight gather points from the magnet
    float growth = 0;    // added to the fish's scale
    float effectSize = 0;
};

class GameController_Minigame04;

class PlayerController_Minigame04 : public engine::Component, public engine::ITriggerHandler2D {
public:
    FishData_Minigame04 Data;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::GameObject> playerBody;
    engine::Ref<engine::draw::TextMesh> txt_Damage;
    bool IsCanEat = false;
    bool IsStopMove = false;
    bool IsEndMovedStartPos = false;
    // Set once a contact has decided the game; later contacts are ignored.
    bool IsDecided = false;
    engine::Ref<FishBody> animator;
    engine::Vector3 lastPosCanEat{};
    engine::TweenHandle mySequence;
    engine::Ref<GameController_Minigame04> gameController_Minigame04;
    std::vector<engine::Vector3> list_MagnetTrigged;

    static MagnetEffect_Minigame04 MagnetEffectOf(int level, const std::string& magnetName);
    // The eight gather points around a magnet, in their fixed order.
    static std::vector<engine::Vector3> GatherPoints(engine::Vector3 magnet, float distance);
    // The sum of both damages goes to the fish (toFish) or to the other; the label follows.
    static void AddDamage(PlayerController_Minigame04& fish, BotController_Minigame04& bot, bool toFish);
    void ScaleUpPlayer(float n);

    void OnTriggerEnter2D(engine::Collider2D* other) override;

protected:
    void Start() override;
    void Update() override;

private:
    void OnBot(BotController_Minigame04& bot);
    void OnMagnet(MagnetController_Minigame04& magnet);
    void Bite();
    engine::Routine CanCulatingBotsWithMagnetRange(engine::Ref<engine::GameObject> magnet, int range, float distance,
                                                   float growth);
    engine::Routine PlayEffectMagnetWithSize(engine::Vector3 at, float size);
    engine::Routine PlayEffectDie_Bot(engine::Ref<engine::GameObject> target, bool boss);
    engine::Routine PlayEffectDie_Magnet(engine::Vector3 at, bool boss);
    engine::Routine PlayEffectFight(engine::Ref<engine::GameObject> bot, bool boss);
    engine::Routine PlayEffectFightAndDie(engine::Ref<engine::GameObject> bot, bool boss);
    engine::Routine SetAnim_BossLose_WithTime(engine::Ref<BotController_Minigame04> boss);
    engine::Routine SetAnim_BossWin_WithTime(engine::Ref<BotController_Minigame04> boss);
    engine::Routine RemoveEatenBot(engine::Ref<engine::GameObject> bot);
};

enum class TouchPhase_Minigame04 { Start = 0, Touched = 1, Moved = 2, End = 3 };

// The authored places of one level (world units; the level object sits at the origin).
struct BoardLayout_Minigame04 {
    engine::Vector3 PlayerPos_Spawn;
    engine::Vector3 PlayerPos_StartGame;
    engine::Vector3 Boss_Pos;
    engine::Vector3 Bot_1stPos[5];  // grid corner per tier
    std::vector<engine::Vector3> list_Pos_Magnets;
};

class GameController_Minigame04 : public engine::Component {
public:
    engine::Ref<engine::GameObject> MainCamera;
    engine::Ref<engine::GameObject> EffectMagnet, EffectDie, EffectFight, Hand_Tutorial;
    TouchPhase_Minigame04 touchPhase = TouchPhase_Minigame04::Start;
    bool isCanClick = false;
    bool isCanMove = true;
    bool isEndMoved = false;
    engine::Vector3 mousesPos{};
    engine::Vector3 end_mousePos{};
    engine::Vector3 direction{};
    float moveSpeed = 6;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Vector2 CurOffsetCollider{};
    float CurRadiusCollider = 0;
    engine::Vector3 lefttopPos{}, rightbottomPos{};
    engine::TweenHandle mySequence;

    BoardLayout_Minigame04 layout;
    engine::Ref<engine::GameObject> Player, PlayerParen, Boss, BossParen, BotParen, MagnetParen;
    engine::Ref<FishBody> fishBody;
    std::vector<engine::Vector3> list_Pos_Bots[5];
    std::vector<engine::Ref<engine::GameObject>> list_Bots;
    std::vector<engine::Ref<engine::GameObject>> list_Magnets;
    float bodyScale = 1;  // the authored look scale of the field (1 = the art's own size)

    void Init_All(int level);
    void UpdateTextColorAll();
    void Moving_HandTutorial(engine::GameObject* player, engine::GameObject* hand);
    void CalculatingPosOfBot(int level, int tier);
    // Adds (x0 + i * spacing, y0 + j * spacing) for i < rows (outer) and j < columns (inner).
    static void SpawnPosBot(std::vector<engine::Vector3>& list, engine::Vector3 corner, float spacing, int rows,
                            int columns);
    void CheckBotSamePosWithMagnet();
    PlayerController_Minigame04* PlayerFish() const;

protected:
    void Update() override;
    void FixedUpdate() override;

private:
    void InitPlayer();
    void InitBot(int level);
    void InitMagnet(int level);
    void InitBoss(int level);
    void Intro();
    void ResetBody();
    bool waitHandOff = false;
    engine::TweenHandle introSequence;
};

class CameraController_Minigame04 : public SingletonMono<CameraController_Minigame04> {
public:
    engine::Ref<engine::GameObject> Player;
    engine::Vector3 LeftTop{}, BottomRight{}, BottomRight_lv2{};
    engine::Ref<engine::draw::Camera> mCamera;
    float offsets = 10;
    float smootTime = 0.25f;
    float offsetSmoothing = 4;
    engine::Vector3 velocity{};
    bool SnapWithBoundEnvironment = true;
    bool isFollow = false;
    float orthographicSize = 0;
    float originCameraY = 0;
    engine::Vector3 v{};
    // The sea's right end for the level being played: the view stops there (with a strip of
    // sea past the last place the fish can swim) instead of running ahead into empty water.
    float rightEnd = std::numeric_limits<float>::infinity();

    engine::Rect CameraBound() const;
    float FollowX(float fishX) const;
    float PixelScale() const;
    void UpdatePos(engine::Vector3 position, bool isForce);

protected:
    void Start() override;
    void FixedUpdate() override;
};

class UITutorial_Minigame04 : public engine::Component {
public:
    engine::Ref<engine::GameObject> step1;
    bool isOffHandTutorial = false;
    void OnClickTutorial();
};

class GamePlayManager_Minigame04 : public SingletonMono<GamePlayManager_Minigame04> {
public:
    static constexpr float kBannerY = 3;  // the banners' own height over the view's middle
    int level = 1;
    std::string curFishId;
    engine::Ref<UI_Win_Lose_Controller> UIMinigame4;
    engine::Ref<UITutorial_Minigame04> UITutorial;
    engine::Ref<engine::GameObject> btnSkip;
    std::vector<engine::Ref<engine::GameObject>> List_GameLevels;
    engine::Ref<GameController_Minigame04> gameController_Minigame04;
    int openedScreen = -1;  // the end popup this game opened, -1 before the end

    void Win();
    void Lose();
    static void OnClickHome();
    void OnClickSkip();
    void OnClickBtnReset() {}

protected:
    void Start() override;
    void Update() override;

private:
    engine::RoutineHandle endRoutine;
    engine::Routine WinSequence();
    engine::Routine LoseSequence();
    // Moves a banner off the player's fish and its number, within the view.
    void PlaceBanner(engine::GameObject* banner);
};

namespace minigame4 {
// Registers scene "Minigame4".
void Register();
void BuildScene();
}  // namespace minigame4
