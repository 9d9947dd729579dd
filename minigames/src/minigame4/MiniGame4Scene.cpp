// Builds the eat-the-smaller-fish scene from assets/minigames/minigame4.json: the camera with
// its swim bounds, banners, the hint and buttons, and one board per level; the board's
// objects (fish, bots, magnets, boss) are made here when a level starts.
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "common/FishLook.h"
#include "common/SceneKit.h"
#include "data/config/AssetReader.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedTextMesh.h"
#include "minigames/common/MiniGameHands.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/common/UI_Win_Lose_Controller.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame4/MiniGame4.h"

using engine::GameObject;
using engine::Vector3;
namespace draw = engine::draw;

namespace {
namespace kit = minigames::kit;
using Json = engine::json::Json;
const engine::Color kNavy = engine::Color::FromHex("#0a2450");

// A missing key, a parent that is not an object or a value that is not an array all give an empty
// list, so a level without magnets simply gets none and the caller needs no check of its own.
std::vector<Vector3> Points(const Json& j, const char* key) {
    std::vector<Vector3> out;
    if (!j.is_object() || !j.contains(key) || !j[key].is_array()) return out;
    for (const auto& e : j[key]) out.push_back(kit::Vec(e));
    return out;
}

// A board root: named, tagged, placed, with a trigger circle for the fish's contacts.
GameObject* Root(const std::string& name, const char* tag, engine::Transform* parent, Vector3 pos) {
    // The tag is what the fish's OnTriggerEnter2D branches on, so a root given a tag it does not
    // know is touched without effect.
    auto* go = GameObject::Create(name, parent);
    go->SetTag(tag);
    go->transform().SetLocalPosition(pos);
    auto* c = go->AddComponent<engine::CircleCollider2D>();
    // A trigger reports the overlap without pushing the bodies apart; the push-back of a lost
    // contact is done by tweens in the player's controller.
    c->SetIsTrigger(true);
    return go;
}

// The number of a board fish: outlined, upright, at its label anchor.
draw::TextMesh* Number(GameObject* root, Vector3 anchor, float size, engine::Ref<GameObject>* anchorOut = nullptr) {
    // The text hangs under an anchor object of its own, so hiding the anchor takes the number with
    // it. The boss's number is removed that way when the boss loses.
    auto* pos = GameObject::Create("Txt_Pos", &root->transform());
    pos->transform().SetLocalPosition(anchor);
    if (anchorOut) *anchorOut = pos;
    auto* go = GameObject::Create("txt_Damage", &pos->transform());
    return kit::Label(go, size, engine::Color::White());
}

// The root's circle takes the look's own circle, its radius times `factor`.
void FitCollider(GameObject* root, GameObject* look, float factor) {
    // The factor is passed in because the look's radius is read as its own number, without the
    // scale the look was built at. A radius of 1 with factor 0.5 gives the root a circle of 0.5.
    auto* mine = root->GetComponent<engine::CircleCollider2D>();
    auto* fish = look ? look->GetComponent<FishBody>() : nullptr;
    auto* theirs = fish ? fish->circleColli2D.Get() : nullptr;
    // Without a look, a FishBody on it or a circle in that body, the root keeps the circle as Root
    // made it, so contacts still work, though not fitted to the art.
    if (!mine || !theirs) return;
    mine->SetOffset(theirs->offset());
    mine->SetRadius(theirs->radius() * factor);
}

// A horseshoe magnet in the colours of its art record.
GameObject* MagnetLook(GameObject* root, const std::string& art) {
    // The first colour of the art record paints the arc and the second the two tips, so the record
    // has to supply both.
    const ArtDescriptor d = ArtDescriptor::Parse(art);
    auto* body = GameObject::Create("Body", &root->transform());
    body->SetTag(root->tag());
    kit::Sprite(body, draw::Shape::Ring(1.3f, 0.6f, d.colors[0], 180, 180).WithOutline(kNavy, 0.05f), "Pickup");
    // The tips continue the ends of the arc. Half of 1.3 is 0.65 and half of 0.6 is 0.3; their
    // middle is 0.475, the tips' x, and their difference is 0.35, the tips' width. Change the ring
    // and these numbers must follow.
    for (float x : {-0.475f, 0.475f}) {
        auto* tip = GameObject::Create("Tip", &body->transform());
        tip->transform().SetLocalPosition({x, 0.2f, 0});
        kit::Sprite(tip, draw::Shape::Rectangle({0.35f, 0.4f}, d.colors[1]).WithOutline(kNavy, 0.04f), "Pickup", 1);
    }
    return body;
}

// An effect is made once per board and starts hidden. The player's routines place it, switch it on
// and hide it again after two seconds, so repeated contacts share one object.
GameObject* Effect(const char* name, engine::Transform* parent, const draw::Shape& shape, int order) {
    auto* fx = GameObject::Create(name, parent);
    kit::Sprite(fx, shape, "Effect", order);
    fx->SetActive(false);
    return fx;
}
}  // namespace

// ---- the board's objects ----

void GameController_Minigame04::InitPlayer() {
    // Entry 0 of the fish data and of the models belongs to the player, and the bot tiers start at
    // entry 1. The method stops before making anything if either list is empty or the board has no
    // player parent.
    auto* cfg = GameConfig_Minigame04::TryInstance();
    if (!cfg || cfg->FishDataConfig.FishDatas_Minigame04.empty() ||
        cfg->FishAssetConfig.FishAssetMiniGame04.empty() || !PlayerParen.Get()) {
        engine::log::Error("minigame4: no player data or model, the fish is skipped");
        return;
    }
    GameObject* root = Root("Player", "Player", &PlayerParen.Get()->transform(), layout.PlayerPos_Spawn);
    auto* pc = root->AddComponent<PlayerController_Minigame04>();
    // The fish carries its own record because AddDamage raises Data.Damage during play, while the
    // configured value has to stay the starting strength for the next game.
    pc->Data = cfg->FishDataConfig.FishDatas_Minigame04[0].Clone();
    pc->rb = root->AddComponent<engine::Rigidbody2D>();
    // The look sits under a separate body object so that a fight can hide it while the root stays
    // active. The root runs the routines that bring the body back.
    auto* bodyParent = GameObject::Create("playerBody", &root->transform());
    bodyParent->SetTag("Player");
    pc->playerBody = bodyParent;
    // Dressed in the player's own fish and blade; the game's model when the catalogue lacks it.
    UserDataService* uds = UserDataService::TryInstance();
    const UserData* u = uds ? uds->UserData() : nullptr;
    const Vector3 s{0.5f * bodyScale, 0.5f * bodyScale, 0.5f * bodyScale};
    // With no service or no user data both ids are passed as empty text, and the fallback on the
    // next line covers a look that could not be dressed.
    GameObject* look = kit::DressLook(bodyParent, u ? u->FishIdSelected : "", u ? u->BladeIdSelected : "", s);
    if (!look) look = kit::BuildLook(bodyParent, cfg->FishAssetConfig.FishAssetMiniGame04[0].Body, s);
    // The factor equals the scale the look was built at, so circle and picture shrink together.
    // With bodyScale 1 both are halved.
    FitCollider(root, look, 0.5f * bodyScale);
    fishBody = look->GetComponent<FishBody>();
    pc->txt_Damage = Number(root, {0, 0.9f * bodyScale, 0}, 0.6f);
    pc->gameController_Minigame04 = this;
    // This is read after FitCollider, so the board remembers the fitted circle and not the one
    // Root started with.
    if (auto* c = root->GetComponent<engine::CircleCollider2D>()) {
        CurOffsetCollider = c->offset();
        CurRadiusCollider = c->radius();
    }
    rb = pc->rb;
    Player = root;
    // The levels share one camera, so the board that makes its fish also has to point the camera
    // at it; otherwise the camera would keep the fish of an earlier board or none.
    if (auto* cam = CameraController_Minigame04::TryInstance()) cam->Player = root;
}

// The work runs in two passes: positions are worked out for each tier first, then the fish are
// made from list_Pos_Bots. Tiers count from 1, so tables and position lists are read at tier - 1,
// but data and models at tier itself.
void GameController_Minigame04::InitBot(int level) {
    auto* cfg = GameConfig_Minigame04::TryInstance();
    if (level == 2) engine::log::Error("{}", "Level == 2 ");
    if (!cfg || !BotParen.Get()) return;
    const auto& data = cfg->FishDataConfig.FishDatas_Minigame04;
    const auto& models = cfg->FishAssetConfig.FishAssetMiniGame04;
    // Per tier: look scale, collider factor, label anchor and size.
    struct Look {
        float s, factor;
        Vector3 label;
        float size;
    };
    // Both tables are multiplied by bodyScale later, except for the text size. The row count has
    // to match the number of tiers chosen below: two rows for level 1 and four for level 2.
    static const Look kLevel1[2] = {{0.5f, 0.5f, {0, 0.55f, 0}, 0.5f}, {1, 1, {0.15f, 0.75f, 0}, 0.6f}};
    static const Look kLevel2[4] = {{0.3f, 0.5f, {-0.5f, 0.5f, 0}, 0.36f},
                                    {0.6f, 1, {-0.7f, 0.9f, 0}, 0.48f},
                                    {0.8f, 1, {-1.2f, 1, 0}, 0.55f},
                                    {0.6f, 1, {-1.2f, 1, 0}, 0.55f}};
    const int tiers = level == 2 ? 4 : 2;
    for (int tier = 1; tier <= tiers; ++tier) CalculatingPosOfBot(level, tier);
    // The counter runs on across tiers, so names stay unique on the board: with three fish in tier
    // 1, the first of tier 2 is Bot_4.
    int n = 0;
    for (int tier = 1; tier <= tiers; ++tier) {
        // Because entry 0 is the player's, tier 2 needs at least three entries in both lists. A
        // short list drops just the tiers it cannot serve, and the others are still made.
        if (size_t(tier) >= data.size() || size_t(tier) >= models.size()) {
            engine::log::Error("minigame4: no data or model for bot tier {}", tier);
            continue;
        }
        const Look& l = (level == 2 ? kLevel2 : kLevel1)[tier - 1];
        for (const Vector3& at : list_Pos_Bots[tier - 1]) {
            GameObject* root = Root("Bot_" + std::to_string(++n), "Bot", &BotParen.Get()->transform(), at);
            auto* bc = root->AddComponent<BotController_Minigame04>();
            bc->Data = data[size_t(tier)].Clone();
            const float s = l.s * bodyScale;
            // The negative x mirrors the look, so bots face the opposite way from the player's
            // fish, whose scale is positive on all axes.
            GameObject* look = kit::BuildLook(root, models[size_t(tier)].Body, {-s, s, s});
            bc->botBody = look;
            // The factor need not equal the look's scale. In the first tier of level 2 with
            // bodyScale 1 the look is drawn at 0.3 but its circle is taken at 0.5, so the small
            // fish is easier to touch than its picture suggests.
            FitCollider(root, look, l.factor * bodyScale);
            // The anchor moves with bodyScale but the text does not grow: at bodyScale 2 the first
            // tier of level 1 has its number at height 1.1 instead of 0.55, still at size 0.5.
            bc->txt_Damage = Number(root, l.label * bodyScale, l.size, &bc->Txt_Pos);
            // Magnets search this list for fish to pull in, so a bot left out of it could be eaten
            // by contact but not gathered.
            list_Bots.push_back(root);
        }
    }
}

void GameController_Minigame04::InitMagnet(int level) {
    CheckBotSamePosWithMagnet();
    auto* cfg = GameConfig_Minigame04::TryInstance();
    if (!cfg || !MagnetParen.Get() || cfg->FishAssetConfig.FishMagnetAssetsMiniGame04.empty()) return;
    const auto& data = cfg->FishDataConfig.MagnetDatas_Minigame04;
    for (size_t i = 0; i < layout.list_Pos_Magnets.size(); ++i) {
        // The name is more than a label: MagnetEffectOf picks the magnet's strength by it. Index 0
        // becomes Magnet_1, so reordering the positions in the level data also changes which
        // effect each place has.
        GameObject* root =
            Root("Magnet_" + std::to_string(i + 1), "Magnet", &MagnetParen.Get()->transform(), layout.list_Pos_Magnets[i]);
        root->GetComponent<engine::CircleCollider2D>()->SetRadius(0.6f);
        float scale = 1;
        // In level 2 the magnets get scales 0.5, 1, 1.5 and 2 in order and further ones 1; in
        // other levels just the second differs, at 1.7. The look is a child of the root and grows
        // with it.
        if (level == 2) scale = i == 0 ? 0.5f : i == 2 ? 1.5f : i == 3 ? 2.f : 1.f;
        else if (i == 1) scale = 1.7f;
        root->transform().SetLocalScale({scale, scale, scale});
        auto* mc = root->AddComponent<MagnetController_Minigame04>();
        // Magnets share the first data record. With no record the component keeps its default
        // data, and the magnet is still placed.
        if (!data.empty()) mc->Data = data[0].Clone();
        mc->botBody = MagnetLook(root, cfg->FishAssetConfig.FishMagnetAssetsMiniGame04[0].Body);
        list_Magnets.push_back(root);
    }
}

void GameController_Minigame04::InitBoss(int level) {
    auto* cfg = GameConfig_Minigame04::TryInstance();
    if (!cfg || !BossParen.Get()) return;
    const auto& lv1 = cfg->FishDataConfig.FishBossDatas_Minigame04;
    const auto& lv2 = cfg->FishDataConfig.FishBossDatas_Minigame04_Lv2;
    const auto& models = cfg->FishAssetConfig.FishBossAssetsMiniGame04;
    // Level 2 has its own boss list and any other level falls back to the first one. Just the
    // first record of the chosen list is used, so further entries have no effect here.
    const auto& data = level == 2 ? lv2 : lv1;
    if (data.empty() || models.empty()) {
        engine::log::Error("minigame4: no boss data or model for level {}", level);
        return;
    }
    // The boss carries the Bot tag, so its contact reaches OnBot like that of any other fish; the
    // isBoss flag set below is what sends it down the deciding branch there.
    GameObject* root = Root("首领", "Bot", &BossParen.Get()->transform(), layout.Boss_Pos);
    // Here the root is scaled and not the look, so the number's anchor is enlarged as well: with
    // bodyScale 1 its height of 1.3 ends up 2.86 above the root.
    root->transform().SetLocalScale({2.2f * bodyScale, 2.2f * bodyScale, 1});
    auto* bc = root->AddComponent<BotController_Minigame04>();
    bc->Data = data[0].Clone();
    bc->Data.isBoss = true;
    auto* bodyParent = GameObject::Create("botBody", &root->transform());
    bodyParent->SetTag("Bot");
    GameObject* look = kit::BuildLook(bodyParent, models[0].Body, {-1, 1, 1});
    bc->botBody = bodyParent;
    FitCollider(root, look, 1);
    bc->txt_Damage = Number(root, {0, 1.3f, 0}, 0.4f, &bc->Txt_Pos);
    // The boss is kept apart from list_Bots, so a magnet's search of that list does not pull it
    // in.
    Boss = root;
}

namespace minigame4 {

void BuildScene() {
    const std::string path = (AssetReader::AssetsDir() / "minigames" / "minigame4.json").string();
    auto file = engine::json::LoadFile(path);
    // An unreadable file or one whose top level is not an object is replaced by an empty object.
    // The camera, sea, banners and buttons are then still built from defaults, and the scene opens
    // without boards.
    Json d = file && file->is_object() ? *file : Json::object();
    if (!d.contains("levels") || !d["levels"].is_array()) {
        engine::log::Error("{}", "minigame4: level data missing or malformed (" + path + ")");
        d["levels"] = Json::array();
    }
    auto* cfgGo = GameObject::Create("GameConfig_Minigame04");
    // The settings component reads the same file for its fish and asset lists. The Init methods
    // look it up when a level starts, so it has to exist by then.
    cfgGo->AddComponent<GameConfig_Minigame04>()->Load(path);

    const Json cam = d.contains("camera") && d["camera"].is_object() ? d["camera"] : Json::object();
    auto* camGo = GameObject::Create("MainCamera");
    camGo->SetTag("MainCamera");
    const Vector3 start = kit::Vec(cam, "start");
    // The camera stands at z -10 and looks at the board at z 0. The banner object below is its
    // child at local z 10, which brings it back to 0.
    camGo->transform().SetPosition({start.x, start.y, -10});
    auto* camera = camGo->AddComponent<draw::Camera>();
    camera->orthographicSize = kit::CameraSize(d, "minigames/minigame4.json", 9);
    camera->backgroundColor = engine::Color::FromHex("#0e4d7a");
    auto* follow = camGo->AddComponent<CameraController_Minigame04>();
    follow->LeftTop = kit::Vec(cam, "LeftTop", {-14, 8, 0});
    follow->BottomRight = kit::Vec(cam, "BottomRight", {44, -8, 0});
    // Level 2 has its own, farther right-hand limit: by default 66 against 44.
    follow->BottomRight_lv2 = kit::Vec(cam, "BottomRight_lv2", {66, -8, 0});
    follow->offsets = kit::Num(cam, "offsets", 10);
    follow->offsetSmoothing = kit::Num(cam, "offsetSmoothing", 4);

    // The sea, a lighter lane where the fish may swim.
    const Vector3 lt = follow->LeftTop, rb = follow->BottomRight_lv2;
    auto* water = GameObject::Create("Water");
    // The sea is sized by the wider level 2 limit so that one rectangle serves both levels. With
    // the defaults its centre is (-14 + 66) / 2 = 26 and its width 80 + 60 = 140, which leaves 30
    // units of water beyond each end for the camera to show.
    water->transform().SetPosition({(lt.x + rb.x) / 2, 0, 0});
    kit::Sprite(water, draw::Shape::Rectangle({rb.x - lt.x + 60, 40}, engine::Color::FromHex("#1a6ea8"))
                           .WithLinearGradient(engine::Color::FromHex("#2a8cc8"), engine::Color::FromHex("#124f80"), 90),
                "Background");

    // As a child of the camera the banners keep their place on the screen while the view moves
    // along the level.
    auto* uiGo = GameObject::Create("UIMinigame4", &camGo->transform());
    uiGo->transform().SetLocalPosition({0, 0, 10});
    auto* banners = uiGo->AddComponent<UI_Win_Lose_Controller>();
    auto* win = kit::Label("WinGo", &uiGo->transform(), {0, GamePlayManager_Minigame04::kBannerY, 0}, 2.2f, engine::Color::FromHex("#ffd23f"));
    LocalizedTextMesh::Bind(*win, "ID_GUI_MINIGAME_WIN");
    win->gameObject()->SetActive(false);
    banners->WinGo = win->gameObject();
    auto* over = kit::Label("GameOverGo", &uiGo->transform(), {0, GamePlayManager_Minigame04::kBannerY, 0}, 2.2f, engine::Color::FromHex("#ff4a4a"));
    LocalizedTextMesh::Bind(*over, "ID_GUI_MINIGAME_LOSE");
    over->gameObject()->SetActive(false);
    banners->GameOverGo = over->gameObject();
    MiniGameRoad::SetLosePanel("Minigame4", banners->GameOverGo);

    auto* mgrGo = GameObject::Create("GamePlayManager_Minigame04");
    auto* mgr = mgrGo->AddComponent<GamePlayManager_Minigame04>();
    mgr->UIMinigame4 = banners;
    minigame2::Overlay o = minigame2::BuildOverlay("Minigame4Canvas", "ID_MINIGAME4_TUTORIAL", true);
    o.home->onClick.Add([] { GamePlayManager_Minigame04::OnClickHome(); });
    // The manager is looked up at the moment of the click instead of being captured, so a click
    // after it is gone does nothing.
    o.skip->onClick.Add([] {
        if (auto* gm = GamePlayManager_Minigame04::TryInstance()) gm->OnClickSkip();
    });
    mgr->btnSkip = o.skip->gameObject();
    auto* tut = o.hint->AddComponent<UITutorial_Minigame04>();
    tut->step1 = o.hint;
    mgr->UITutorial = tut;

    // Autoplay holds the pointer on the boss for a second and a half: the fish swims at it.
    engine::Ref<GamePlayManager_Minigame04> mgr_ = mgr;
    MiniGameHands::Add(*mgrGo, [mgr_] {
        GamePlayManager_Minigame04* m = mgr_.Get();
        GameController_Minigame04* board = m ? m->gameController_Minigame04.Get() : nullptr;
        engine::GameObject* boardCamGo = board ? board->MainCamera.Get() : nullptr;
        auto* boardCam = boardCamGo ? boardCamGo->GetComponent<engine::draw::Camera>() : nullptr;
        // The pointer is not pressed until a board is chosen, its input is open and its camera is
        // known. Returning false reports that nothing was done this time.
        if (!board || !board->isCanClick || !boardCam) return false;
        engine::GameObject* boss = board->Boss.Get();
        // The boss object exists only once its level has been started, so until then the
        // configured place stands in for it.
        const engine::Vector3 at = boss ? boss->transform().position() : board->layout.Boss_Pos;
        return MiniGameHands::HoldWorld(at, 90, boardCam);
    });

    const float bodyScale = kit::Num(d, "bodyScale", 1);
    int index = 0;
    for (const auto& l : d["levels"]) {
        auto* lvGo = GameObject::Create("Level_" + std::to_string(++index));
        auto* gc = lvGo->AddComponent<GameController_Minigame04>();
        gc->MainCamera = camGo;
        gc->bodyScale = bodyScale;
        gc->moveSpeed = kit::Num(l, "moveSpeed", 6);
        gc->layout.PlayerPos_Spawn = kit::Vec(l, "PlayerPos_Spawn");
        gc->layout.PlayerPos_StartGame = kit::Vec(l, "PlayerPos_StartGame");
        gc->layout.Boss_Pos = kit::Vec(l, "Boss_Pos");
        const std::vector<Vector3> corners = Points(l, "Bot_1stPos");
        // The layout holds exactly five corner entries. With seven in the file the last two are
        // ignored, and with three the remaining two keep their defaults.
        for (size_t i = 0; i < 5 && i < corners.size(); ++i) gc->layout.Bot_1stPos[i] = corners[i];
        gc->layout.list_Pos_Magnets = Points(l, "list_Pos_Magnets");
        // The four parents are made empty here because InitPlayer, InitBot, InitMagnet and
        // InitBoss return without making anything when their parent is missing.
        for (auto [name, ref] : {std::pair{"PlayerParen", &gc->PlayerParen}, {"BotParen", &gc->BotParen},
                                 {"MagnetParen", &gc->MagnetParen}, {"BossParen", &gc->BossParen}})
            *ref = GameObject::Create(name, &lvGo->transform());
        // The boss's reef, so a reader sees where the level ends.
        auto* reef = GameObject::Create("BossReef", &lvGo->transform());
        reef->transform().SetLocalPosition(gc->layout.Boss_Pos);
        kit::Sprite(reef, draw::Shape::Circle(9, engine::Color::FromHex("#ffffff18")).WithOutline(engine::Color::FromHex("#ffffff40"), 0.12f),
                    "Map");
        // The last arguments stack the effects within one layer: the magnet ring is 0, the death
        // burst 1 and the fight cloud 2, so a fight covers the others.
        gc->EffectMagnet = Effect("EffectMagnet", &lvGo->transform(),
                                  draw::Shape::Ring(5, 4.4f, engine::Color::FromHex("#7fe0ffc0")), 0);
        gc->EffectDie = Effect("EffectDie", &lvGo->transform(),
                               draw::Shape::RegularPolygon(8, {1.6f, 1.6f}, engine::Color::FromHex("#ff4a4ad0"))
                                   .WithOutline(engine::Color::White(), 0.08f), 1);
        gc->EffectFight = Effect("EffectFight", &lvGo->transform(),
                                 draw::Shape::RegularPolygon(10, {2.4f, 2.4f}, engine::Color::FromHex("#ffffffe0"))
                                     .WithOutline(engine::Color::FromHex("#9ec9ff"), 0.12f), 2);
        auto* hand = GameObject::Create("Hand_Tutorial", &lvGo->transform());
        auto* finger = GameObject::Create("Finger", &hand->transform());
        finger->transform().SetLocalPosition({0.3f, -0.5f, 0});
        kit::Sprite(finger, draw::Shape::Triangle({0.6f, 0.9f}, engine::Color::White()).WithOutline(kNavy, 0.06f), "UI", 2);
        hand->SetActive(false);
        gc->Hand_Tutorial = hand;
        // Boards enter the list in file order, so Level_1 is at index 0. Sorting the file's levels
        // differently would change which board a number stands for.
        mgr->List_GameLevels.push_back(lvGo);
    }
}

void Register() {
    // Only the builder is handed over here; the objects are made when the scene of that name is
    // opened, not at registration.
    engine::SceneManager::Register("Minigame4", [](engine::Scene&) { BuildScene(); });
}

}  // namespace minigame4
