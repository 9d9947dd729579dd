/*
 * Sets up and ends a round of mini-game 1. Start reads the player's level, fish and blade, builds
 * the fish with ChangeFish, activates the board for that level and calls its Init; from then on
 * the board drives play and calls back through CameraFollow, Win and Lose. Awake publishes the
 * controller in instance, which has to happen before the board's Init reads it. Win and Lose both
 * lead to EndRoutine, which shows the result and changes the sound.
 */
#include "minigames/minigame1/MiniGame1Controler.h"

#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "engine/draw/Camera.h"
#include "engine/draw/TextMesh.h"
#include "framework/services/AudioController.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame1/LevelControler.h"
#include "minigames/minigame1/UIMiniGame1.h"
#include "sdk/ads/AdsManager.h"

engine::Ref<MiniGame1Controler> MiniGame1Controler::instance;

namespace {
constexpr float kCamTime = 1;
constexpr float kEndDelay = 2;

// Zero stands for no size of its own: Start then adds no zoom and leaves the size to CameraFollow.
float LevelCameraSize(int level) {
    switch (level) {
        case 2: return 35;
        case 3: return 38;
        case 4: return 38;
        case 5: return 35;
        default: return 0;
    }
}
}  // namespace

void MiniGame1Controler::Awake() { instance = this; }

void MiniGame1Controler::OnDestroy() {
    // The check matters when scenes overlap on a reload: if a newer controller has already taken
    // instance, the old one must not clear it.
    if (instance.Get() == this) instance = nullptr;
}

LevelControler* MiniGame1Controler::ActiveLevel() const {
    for (const auto& ref : ListLevel)
        if (LevelControler* l = ref.Get(); l && l->gameObject()->activeSelf()) return l;
    return nullptr;
}

void MiniGame1Controler::Start() {
    UserDataService* s = UserDataService::TryInstance();
    UserData* u = s ? s->UserData() : nullptr;
    // Without user data the round falls back to level 1 and empty ids; a stored level of 0 is
    // raised to 1 before the boards are compared.
    _curLevel = u ? u->CurrMiniGameLevel : 1;
    GameService* flow = GameService::TryInstance();
    const bool tutorialDone = flow ? flow->IsFinishMinigame1Tutorial() : true;
    engine::log::Error(" completet tutorial: {}", tutorialDone ? "True" : "False");
    if (engine::GameObject* t = UITutorial.Get()) t->SetActive(!tutorialDone && _curLevel == 1);
    if (_curLevel == 0) _curLevel = 1;
    _curFishID = u ? u->FishIdSelected : std::string();
    ChangeFish(_curFishID, u ? u->BladeIdSelected : std::string());
    if (AdsManager* ads = AdsManager::TryInstance()) ads->StartCount = true;
    if (auto* audio = AudioController::TryInstance()) audio->PlayBgMusic("bgMusic");
    if (engine::GameObject* fx = fightEffect.Get()) fx->SetActive(false);
    LevelControler* chosen = nullptr;
    for (const auto& ref : ListLevel) {
        LevelControler* l = ref.Get();
        if (!l) continue;
        const bool on = l->Level == _curLevel;
        l->gameObject()->SetActive(on);
        if (on) chosen = l;
    }
    if (!chosen) {
        engine::log::Error("Mini-game 1: no board for level {}", _curLevel);
        return;
    }
    chosen->Init();
    // The stops must be copied before CameraFollow(0), which ignores an index outside camStops_.
    // Level 99 makes that first camera move 3 s later than the others.
    camStops_ = chosen->listcamPos;
    if (_curLevel == 99) StartCoroutine(WaitZoomCam());
    else CameraFollow(0);
    if (float size = LevelCameraSize(_curLevel); size > 0)
        if (engine::draw::Camera* cam = GPCamera.Get()) {
            engine::TweenManager::Instance().Float(cam->orthographicSize, size, kCamTime, [ref = GPCamera](float v) {
                if (auto* c = ref.Get()) c->orthographicSize = v;
            });
        }
}

engine::Routine MiniGame1Controler::WaitZoomCam() {
    co_await engine::WaitForSeconds(3);
    CameraFollow(0);
}

// Moves in x and y but keeps the camera's own z. Stop 0 goes with a size of 32, later stops with
// 35.5.
void MiniGame1Controler::CameraFollow(int pos) {
    engine::draw::Camera* cam = GPCamera.Get();
    if (!cam || pos < 0 || pos >= static_cast<int>(camStops_.size())) return;
    engine::Vector3 at = camStops_[static_cast<size_t>(pos)];
    engine::Vector3 now = cam->transform().position();
    engine::TweenManager& tw = engine::TweenManager::Instance();
    tw.Move(cam->transform(), {at.x, at.y, now.z}, kCamTime);
    tw.Float(cam->orthographicSize, pos == 0 ? 32.0f : 35.5f, kCamTime, [ref = GPCamera](float v) {
        if (auto* c = ref.Get()) c->orthographicSize = v;
    });
}

// Replaces the fish under Player and fits its blade. The old body is removed at once, then the
// catalogue and art are looked up; if either is missing, no fish is shown and fishGo and bladeGo
// stay null, which their users have to allow for.
void MiniGame1Controler::ChangeFish(const std::string& fishId, const std::string& bladeId) {
    if (engine::GameObject* body = fishGo.Get()) {
        if (body->name() == fishId) return;
        engine::DestroyImmediate(body);
    }
    fishGo = nullptr;
    bladeGo = nullptr;
    GameConfigManager* cfg = GameConfigManager::TryInstance();
    engine::GameObject* holder = Player.Get();
    if (!cfg || !holder) return;
    const FishData* fish = cfg->FishDataConfig.GetFishShopById(fishId);
    const FishAsset* art = fish ? cfg->FishAssetsConfig.FindFishAssetById(fish->AssetId.empty() ? fishId : fish->AssetId)
                                : nullptr;
    if (!fish || !art || !fish->ShopData) {
        engine::log::Error("Mini-game 1: no art or catalogue entry for fish '{}'", fishId);
        return;
    }
    holder->transform().SetLocalScale({1, 1, 1});
    engine::GameObject* body = FishArt::BuildBody(fishId, art->Body);
    if (!body) return;
    body->transform().SetParent(&holder->transform(), false);
    body->transform().SetLocalPosition({0, 0, 0});
    body->transform().SetLocalScale({1, 1, 1});
    holder->transform().SetLocalScale({2.5f, 2.5f, 1});
    body->SetActive(true);
    if (auto* visual = body->GetComponent<FishBody>()) {
        visual->Init();
        visual->HideEffect(true);
        visual->SetState(FishState::Idle, true);
    }
    fishGo = body;
    // A blade without a catalogue entry, or with an empty AssetId, is looked up by bladeId itself.
    // If no art is found, the fish stays without a blade.
    const BladeData* blade = cfg->FishDataConfig.GetBladeShopById(bladeId);
    const BladeAsset* bladeArt =
        cfg->FishAssetsConfig.FindBladeAssetById(blade && !blade->AssetId.empty() ? blade->AssetId : bladeId);
    if (!bladeArt) return;
    const bool plasma = bladeId == "plasma";
    engine::GameObject* model = FishArt::BuildBlade(bladeId, plasma ? bladeArt->Lv3 : bladeArt->Lv1, plasma ? 3 : 1);
    if (!model) return;
    model->SetActive(true);
    // The blade hangs on BladeParent where the body has one, else on the body itself, so it moves
    // with the fish in both cases.
    engine::Transform* anchor = body->transform().Find("BladeParent");
    model->transform().SetParent(anchor ? anchor : &body->transform(), false);
    model->transform().SetLocalPosition({0, 0, 0});
    model->transform().SetLocalRotation(0);
    model->transform().SetLocalScale(plasma ? engine::Vector3{0.6f, 0.6f, 0.6f} : engine::Vector3{1, 1, 1});
    bladeGo = model;
}

void MiniGame1Controler::Win() {
    // Complete is called at once; only the banner and the sounds wait for the 2 s in EndRoutine.
    MiniGameRoad::Complete();
    StartCoroutine(EndRoutine(true));
}

void MiniGame1Controler::Lose() { StartCoroutine(EndRoutine(false)); }

engine::Routine MiniGame1Controler::EndRoutine(bool won) {
    co_await engine::WaitForSeconds(kEndDelay);
    if (UIMiniGame1* ui = UIMinigame1.Get()) {
        if (won) ui->StarWinEffect();
        else ui->StarLoseEffect();
    }
    if (auto* audio = AudioController::TryInstance()) {
        audio->StopBgMusic();
        // Effects are stopped before the result sound starts; the other way round, this call would
        // cut that sound off too.
        audio->StopSFX();
        audio->PlaySFX(won ? "win" : "GameOver");
    }
}

void MiniGame1Controler::OnclickReload() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    if (scene) engine::SceneManager::LoadSceneAsync(scene->name());
}
