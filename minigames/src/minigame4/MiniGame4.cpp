#include "minigames/minigame4/MiniGame4.h"

#include <algorithm>
#include <cmath>

#include "arena/visuals/FishBody.h"
#include "common/SceneKit.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/ScrollRect.h"
#include "framework/gui/GUIName.h"
#include "framework/services/AudioController.h"
#include "framework/util/Utils.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/common/UI_Win_Lose_Controller.h"

using engine::GameObject;
using engine::Vector3;
using minigames::kit::Number;
using minigames::kit::AnyOf;
using minigames::kit::FindById;
using minigames::kit::FirstWith;
using minigames::kit::IndexOfId;

namespace {
const engine::Color kGreen{0.1131f, 0.9192f, 0.091f, 1};
const engine::Color kRed{0.95f, 0.18f, 0.15f, 1};

// The stored first-play flag; without the flow service (a bare scene) the hint is skipped.
bool TutorialDone() {
    GameService* gs = GameService::TryInstance();
    return gs ? gs->IsFinishMinigame04Tutorial() : true;
}
void SetTutorialDone() {
    if (GameService* gs = GameService::TryInstance()) gs->SetIsFinishMinigame04Tutorial(true);
}
}  // namespace

// ---- data ----

std::optional<FishData_Minigame04> FishDataConfig_Minigame04::RandomFish() const { return AnyOf(FishDatas_Minigame04); }
std::optional<FishData_Minigame04> FishDataConfig_Minigame04::RandomBoss() const {
    return AnyOf(FishBossDatas_Minigame04);
}
std::optional<FishData_Minigame04> FishDataConfig_Minigame04::GetDefaultFish() const {
    if (FishDatas_Minigame04.empty()) return std::nullopt;
    return FishDatas_Minigame04[0].Clone();
}
std::optional<FishData_Minigame04> FishDataConfig_Minigame04::GetFishById(const std::string& id) const {
    return FirstWith(FishDatas_Minigame04, id);
}
FishData_Minigame04* FishDataConfig_Minigame04::GetFishShopById(const std::string& id) {
    return FindById(FishDatas_Minigame04, id);
}
int FishDataConfig_Minigame04::GetFishIndexById(const std::string& id) const {
    return IndexOfId(FishDatas_Minigame04, id);
}
std::optional<FishData_Minigame04> FishDataConfig_Minigame04::GetBossById(const std::string& id) const {
    return FirstWith(FishBossDatas_Minigame04, id);
}

const FishAsset* FishAssetConfig_Minigame04::FindFishAssetById(const std::string& id) const {
    return FindById(FishAssetMiniGame04, id);
}
const FishAsset* FishAssetConfig_Minigame04::FindBossAssetById(const std::string& id) const {
    return FindById(FishBossAssetsMiniGame04, id);
}
const FishAsset* FishAssetConfig_Minigame04::FindUpgradeAssetById(const std::string& id) const {
    return FindById(FishUpgradeAssetsMiniGame04, id);
}
const FishAsset* FishAssetConfig_Minigame04::FindMagnetAssetById(const std::string& id) const {
    return FindById(FishMagnetAssetsMiniGame04, id);
}

bool GameConfig_Minigame04::Load(const std::string& path) {
    auto file = engine::json::LoadFile(path);
    if (!file || !file->is_object()) {
        engine::log::Error("{}", "minigame4: data missing or malformed (" + path + ")");
        return false;
    }
    engine::json::ReadScope scope(path, true);
    bool ok = true;
    if (file->contains("data")) ok &= engine::json::FromJsonValue((*file)["data"], FishDataConfig);
    if (file->contains("assets")) ok &= engine::json::FromJsonValue((*file)["assets"], FishAssetConfig);
    return ok;
}

// ---- bots ----

void BotController_Minigame04::Start() {
    if (auto* t = txt_Damage.Get()) t->text = Number(Data.Damage);
    if (auto* body = botBody.Get()) {
        animator = body->GetComponentInChildren<FishBody>();
        if (Data.isBoss) skeletonAnim = animator;
    }
    if (auto* s = skeletonAnim.Get()) s->SetState(FishState::Idle, true);
}

// ---- board ----

PlayerController_Minigame04* GameController_Minigame04::PlayerFish() const {
    GameObject* p = Player.Get();
    return p ? p->GetComponent<PlayerController_Minigame04>() : nullptr;
}

void GameController_Minigame04::SpawnPosBot(std::vector<Vector3>& list, Vector3 corner, float spacing, int rows,
                                            int columns) {
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j)
            list.push_back({corner.x + float(i) * spacing, corner.y + float(j) * spacing, 0});
}

void GameController_Minigame04::CalculatingPosOfBot(int level, int tier) {
    struct Grid {
        float spacing;
        int rows, columns;
    };
    static const Grid kLevel1[5] = {{2, 7, 8}, {3, 5, 5}, {6, 3, 11}, {7, 2, 11}, {8, 1, 3}};
    static const Grid kLevel2[5] = {{1, 7, 15}, {2, 5, 8}, {2.5f, 5, 6}, {3, 6, 5}, {8, 1, 3}};
    if (tier < 1 || tier > 5) {
        engine::log::Error("{}", "Can't Caculating with this level_bot");
        return;
    }
    const Grid& g = (level == 2 ? kLevel2 : kLevel1)[tier - 1];
    SpawnPosBot(list_Pos_Bots[tier - 1], layout.Bot_1stPos[tier - 1], g.spacing, g.rows, g.columns);
}

void GameController_Minigame04::CheckBotSamePosWithMagnet() {
    for (const Vector3& m : layout.list_Pos_Magnets)
        for (auto& ref : list_Bots) {
            GameObject* bot = ref.Get();
            if (!bot || !bot->activeSelf()) continue;
            const Vector3 p = bot->transform().position();
            if (std::fabs(p.x - m.x) < 1e-5f && std::fabs(p.y - m.y) < 1e-5f) bot->SetActive(false);
        }
}

void GameController_Minigame04::Init_All(int level) {
    InitPlayer();
    InitBot(level);
    InitMagnet(level);
    InitBoss(level);
    touchPhase = TouchPhase_Minigame04::Start;
    auto* cam = CameraController_Minigame04::TryInstance();
    if (cam) {
        lefttopPos = cam->LeftTop;
        rightbottomPos = level == 2 ? cam->BottomRight_lv2 : cam->BottomRight;
        if (level == 2) cam->offsets = 5;
        cam->rightEnd = std::max(lefttopPos.x, rightbottomPos.x) + 2;
    }
    if (level == 2) SetTutorialDone();
    UpdateTextColorAll();
    Intro();
}

void GameController_Minigame04::Intro() {
    GameObject* fish = Player.Get();
    GameObject* camGo = MainCamera.Get();
    if (!fish || !camGo) return;
    auto* cam = CameraController_Minigame04::TryInstance();
    if (cam) cam->isFollow = false;
    Vector3 camTo = camGo->transform().position();
    camTo.x = fish->transform().position().x;
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().Move(camGo->transform(), camTo, 2));
    s.AppendCallback([] {
        if (auto* c = CameraController_Minigame04::TryInstance()) c->isFollow = true;
    });
    s.Append(engine::tweens().Move(fish->transform(), layout.PlayerPos_StartGame, 2));
    s.AppendCallback([this] {
        auto* pc = PlayerFish();
        if (pc) pc->IsEndMovedStartPos = true;
        const bool done = TutorialDone();
        engine::log::Error("{}", std::string(" completet tutorial: ") + (done ? "True" : "False"));
        auto* gm = GamePlayManager_Minigame04::TryInstance();
        UITutorial_Minigame04* tut = gm ? gm->UITutorial.Get() : nullptr;
        if (done) {
            if (tut) tut->gameObject()->SetActive(false);
            isCanClick = true;
            if (GameObject* skip = gm ? gm->btnSkip.Get() : nullptr) skip->SetActive(true);
        } else {
            if (tut) {
                tut->gameObject()->SetActive(true);
                if (auto* step = tut->step1.Get()) step->SetActive(true);
            }
            Moving_HandTutorial(Player.Get(), Hand_Tutorial.Get());
        }
    });
    s.SetLink(this);
    introSequence = s.Handle();
}

void GameController_Minigame04::Moving_HandTutorial(GameObject* player, GameObject* hand) {
    if (!player || !hand) return;
    hand->SetActive(true);
    mySequence.Kill();
    hand->transform().SetPosition(player->transform().position());
    hand->transform().SetLocalScale({1, 1, 1});
    auto& s = engine::tweens().NewSequence();
    s.Append(engine::tweens().Move(hand->transform(), {4, 3, 0}, 1));
    s.Append(engine::tweens().Move(hand->transform(), {8, 3, 0}, 1));
    s.Append(engine::tweens().Scale(hand->transform(), 0.f, 0.5f));
    s.SetLoops(-1).SetLink(this);
    mySequence = s.Handle();
    waitHandOff = true;
}

void GameController_Minigame04::ResetBody() {
    auto* pc = PlayerFish();
    if (GameObject* body = pc ? pc->playerBody.Get() : nullptr) {
        body->transform().SetLocalRotation(0);
        body->transform().SetLocalScale({1, 1, 1});
    }
}

void GameController_Minigame04::Update() {
    auto* gm = GamePlayManager_Minigame04::TryInstance();
    UITutorial_Minigame04* tut = gm ? gm->UITutorial.Get() : nullptr;
    if (waitHandOff && tut && tut->isOffHandTutorial) {
        mySequence.Kill();
        if (GameObject* hand = Hand_Tutorial.Get()) hand->SetActive(false);
        tut->isOffHandTutorial = false;
        waitHandOff = false;
        isCanClick = true;
    }
    GameObject* camGo = MainCamera.Get();
    auto* cam = camGo ? camGo->GetComponent<engine::draw::Camera>() : nullptr;
    if (cam) {
        const engine::Vector2 p = engine::Input::mousePosition();
        mousesPos = cam->ScreenToWorldPoint({p.x, p.y, 0});
        mousesPos.z = 0;
    }
    if (!isCanClick) {
        touchPhase = TouchPhase_Minigame04::Start;
    } else {
        if (engine::Input::GetMouseButton(0)) touchPhase = TouchPhase_Minigame04::Moved;
        if (engine::Input::GetMouseButtonUp(0)) {
            touchPhase = TouchPhase_Minigame04::End;
            end_mousePos = mousesPos;
        }
    }
    GameObject* fish = Player.Get();
    auto* pc = PlayerFish();
    if (!fish || !pc) return;
    const Vector3 at = fish->transform().position();
    if (touchPhase == TouchPhase_Minigame04::Moved) {
        isEndMoved = false;
        isCanMove = true;
        direction = {mousesPos.x - at.x, mousesPos.y - at.y, 0};
        const float angle = Utils::ToAngle({direction.x, direction.y}) + 90;
        if (GameObject* body = pc->playerBody.Get()) {
            body->transform().SetLocalRotation(angle);
            body->transform().SetLocalScale(angle > 90 && angle < 260 ? Vector3{1, -1, 1} : Vector3{1, 1, 1});
        }
    } else if (touchPhase == TouchPhase_Minigame04::End && at.x >= end_mousePos.x - 1.5f) {
        if (auto* body = rb.Get()) body->velocity = {};
        ResetBody();
        touchPhase = TouchPhase_Minigame04::Start;
    }
}

void GameController_Minigame04::FixedUpdate() {
    auto* pc = PlayerFish();
    engine::Rigidbody2D* body = rb.Get();
    if (!pc || !body) return;
    if (pc->IsStopMove) {
        body->velocity = {};
        if (GameObject* look = pc->playerBody.Get()) look->transform().SetLocalRotation(0);
    }
    if (touchPhase != TouchPhase_Minigame04::Moved || !isCanMove || isEndMoved || pc->IsStopMove) return;
    const Vector3 at = pc->transform().position();
    if (Vector3::Distance(at, mousesPos) < 0.5f) {
        body->velocity = {};
        return;
    }
    const Vector3 d = direction.Normalized();
    body->velocity = {d.x * moveSpeed, d.y * moveSpeed};
}

void GameController_Minigame04::UpdateTextColorAll() {
    auto* pc = PlayerFish();
    if (!pc) return;
    if (auto* t = pc->txt_Damage.Get()) t->text = Number(pc->Data.Damage);
    for (auto& ref : list_Bots) {
        GameObject* bot = ref.Get();
        auto* bc = bot && bot->activeInHierarchy() ? bot->GetComponent<BotController_Minigame04>() : nullptr;
        auto* t = bc ? bc->txt_Damage.Get() : nullptr;
        if (!t) continue;
        t->color = bc->Data.Damage <= pc->Data.Damage ? kGreen : kRed;
        t->outline = engine::Color::White();
    }
    auto* boss = Boss.Get() ? Boss.Get()->GetComponent<BotController_Minigame04>() : nullptr;
    if (auto* t = boss ? boss->txt_Damage.Get() : nullptr) {
        if (boss->Data.Damage <= pc->Data.Damage) {
            t->color = kGreen;
        } else {
            t->color = kRed;
            t->outline = engine::Color::White();
        }
    }
}

// ---- camera ----

void CameraController_Minigame04::Start() {
    mCamera = gameObject()->GetComponent<engine::draw::Camera>();
    if (auto* c = mCamera.Get()) orthographicSize = c->orthographicSize;
    originCameraY = transform().localPosition().y;
}

engine::Rect CameraController_Minigame04::CameraBound() const {
    const Vector3 p = transform().position();
    return {p.x, p.y, PixelScale() * orthographicSize, orthographicSize};
}

float CameraController_Minigame04::FollowX(float fishX) const {
    auto* c = mCamera.Get();
    const float halfWidth = (c ? c->aspect() : 1) * (c ? c->orthographicSize : orthographicSize);
    return std::min(fishX + offsets, rightEnd - halfWidth);
}

float CameraController_Minigame04::PixelScale() const {
    auto* c = mCamera.Get();
    return c ? c->aspect() : 1;
}

void CameraController_Minigame04::UpdatePos(Vector3 position, bool isForce) {
    const Vector3 cur = transform().position();
    GameObject* fish = Player.Get();
    if (SnapWithBoundEnvironment) v = {FollowX(fish ? fish->transform().position().x : position.x), cur.y, cur.z};
    else v = {position.x, position.y, v.z};
    if (isForce) {
        transform().SetPosition(v);
        return;
    }
    const float k = std::clamp(offsetSmoothing * engine::Time::deltaTime(), 0.f, 1.f);
    transform().SetPosition(cur + (v - cur) * k);
}

void CameraController_Minigame04::FixedUpdate() {
    GameObject* fish = Player.Get();
    if (!isFollow || !fish) return;
    Vector3 p = transform().position();
    const float dt = engine::Time::fixedDeltaTime();
    p.x = engine::ui::SmoothDamp(p.x, FollowX(fish->transform().position().x), velocity.x, smootTime, dt);
    transform().SetPosition(p);
}

// ---- tutorial and flow ----

void UITutorial_Minigame04::OnClickTutorial() {
    SetTutorialDone();
    if (auto* s = step1.Get()) s->SetActive(false);
    isOffHandTutorial = true;
}

void GamePlayManager_Minigame04::Start() {
    if (auto* a = AudioController::TryInstance()) a->PlayBgMusic("bgMusic");
    UserDataService* uds = UserDataService::TryInstance();
    const UserData* u = uds ? uds->UserData() : nullptr;
    curFishId = u ? u->FishIdSelected : "";
    const int stored = u ? u->CurrMiniGameLevel : 1;
    level = stored == 0 ? 1 : stored;
    if (auto* skip = btnSkip.Get()) skip->SetActive(false);
    if (auto* tut = UITutorial.Get()) tut->gameObject()->SetActive(false);
    gameController_Minigame04 = minigames::kit::ActivateLevel<GameController_Minigame04>(List_GameLevels, level, "minigame4");
    if (auto* gc = gameController_Minigame04.Get()) gc->Init_All(level);
}

void GamePlayManager_Minigame04::Update() {
    // While the hint shows, a tap dismisses it.
    UITutorial_Minigame04* tut = UITutorial.Get();
    if (tut && tut->gameObject()->activeInHierarchy() && tut->step1.Get() && tut->step1.Get()->activeSelf() &&
        engine::Input::GetMouseButtonDown(0))
        tut->OnClickTutorial();
}

void GamePlayManager_Minigame04::Win() {
    MiniGameRoad::Complete();
    StopCoroutine(endRoutine);
    endRoutine = StartCoroutine(WinSequence());
}

void GamePlayManager_Minigame04::Lose() {
    StopCoroutine(endRoutine);
    endRoutine = StartCoroutine(LoseSequence());
}

void GamePlayManager_Minigame04::OnClickHome() { MiniGameRoad::Home(); }

void GamePlayManager_Minigame04::OnClickSkip() {
    if (auto* gc = gameController_Minigame04.Get())
        if (auto* pc = gc->PlayerFish()) pc->IsStopMove = true;
    MiniGameRoad::Skip(true, &GamePlayManager_Minigame04::OnClickHome);
}

void GamePlayManager_Minigame04::PlaceBanner(GameObject* banner) {
    auto* text = banner ? banner->GetComponent<engine::draw::TextMesh>() : nullptr;
    GameController_Minigame04* gc = gameController_Minigame04.Get();
    PlayerController_Minigame04* fish = gc ? gc->PlayerFish() : nullptr;
    if (!text || !fish) return;
    // What must stay readable: the fish's number and the fish under it.
    std::vector<engine::Rect> keep;
    if (engine::draw::TextMesh* score = fish->txt_Damage.Get(); score && score->isActiveAndEnabled())
        keep.push_back(score->WorldBox());
    const Vector3 at = fish->transform().position(), s = fish->transform().lossyScale();
    const float hw = 1.4f * std::fabs(s.x), hh = 0.9f * std::fabs(s.y);
    keep.push_back({at.x - hw, at.y - hh, 2 * hw, 2 * hh});
    constexpr float kGap = 0.4f;
    auto clear = [&](const engine::Rect& b) {
        for (const engine::Rect& k : keep)
            if (b.xMin() < k.xMax() + kGap && k.xMin() < b.xMax() + kGap && b.yMin() < k.yMax() + kGap &&
                k.yMin() < b.yMax() + kGap)
                return false;
        return true;
    };
    // Its own place first, then low in the view, then high under the buttons.
    Vector3 p = banner->transform().localPosition();
    for (float y : {kBannerY, -4.5f, 5.2f}) {
        p.y = y;
        banner->transform().SetLocalPosition(p);
        if (clear(text->WorldBox())) return;
    }
    p.y = kBannerY;
    banner->transform().SetLocalPosition(p);
}

engine::Routine GamePlayManager_Minigame04::WinSequence() {
    co_await engine::WaitForSeconds(1);
    if (auto* ui = UIMinigame4.Get()) {
        PlaceBanner(ui->WinGo.Get());
        ui->StarWinEffect();
    }
    minigames::kit::PlayWinSounds();
    co_await engine::WaitForSeconds(2.6f);
    MiniGameRoad::OpenReward(&GamePlayManager_Minigame04::OnClickHome);
    openedScreen = GUIName::GUI_OfferMiniGameRewardHandler;
}

engine::Routine GamePlayManager_Minigame04::LoseSequence() {
    co_await engine::WaitForSeconds(1);
    if (auto* gc = gameController_Minigame04.Get())
        if (auto* fx = gc->EffectDie.Get()) fx->SetActive(false);
    if (auto* ui = UIMinigame4.Get()) {
        PlaceBanner(ui->GameOverGo.Get());
        ui->StarGameOverEffect();
    }
    minigames::kit::PlayLoseSounds();
    MiniGameRoad::OpenRetry(&GamePlayManager_Minigame04::OnClickHome);
    openedScreen = GUIName::GUI_OfferRetryMiniGameHandler;
}
