// Builds the column-hop scene: camera, banners, tutorial overlay and one board per level
// from assets/minigames/minigame5.json.
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "common/FishLook.h"
#include "common/SceneKit.h"
#include "engine/physics/CircleCollider2D.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedTextMesh.h"
#include "game/match/ChestCollect.h"
#include "game/match/FishState.h"
#include "minigames/common/MiniGameHands.h"
#include "minigames/common/UI_Win_Lose_Controller.h"
#include "minigames/minigame5/MiniGame5.h"

using engine::GameObject;
using engine::Vector3;
namespace draw = engine::draw;

namespace minigame5 {
namespace {
namespace kit = minigames::kit;
using Json = engine::json::Json;
const engine::Color kOutline = engine::Color::FromHex("#0a2450");

// Reads a list of [x, y] pairs as positions with z 0. A key that is absent or not an array gives
// an empty list. A malformed entry is dropped and later ones move up: [[0,1], "x", [2,3]] yields
// two slots, with (2,3) at index 1. InitBot pairs slots with fish data by index, so a dropped
// entry also shifts which fish stands where.
std::vector<Vector3> Slots(const Json& j, const char* key) {
    std::vector<Vector3> out;
    if (!j.contains(key) || !j[key].is_array()) return out;
    for (const auto& e : j[key])
        if (e.is_array() && e.size() >= 2 && e[0].is_number() && e[1].is_number())
            out.push_back({e[0].get<float>(), e[1].get<float>(), 0});
    return out;
}

// The strength number floats above a board object and stays upright while the look turns.
draw::TextMesh* Number(GameObject* root, float above, float size = 0.42f) {
    // Hung under the root and not under the look, since bots and the boss get a negative x scale
    // on a dressed body; a label inside it would come out mirrored.
    auto* go = GameObject::Create("txt_Damage", &root->transform());
    go->transform().SetLocalPosition({0, above, 0});
    return kit::Label(go, size, engine::Color::White());
}
// A fish on the board sits low in its cell (0.9 tall) and keeps its number in the cell's top,
// clear of the cell above.
draw::TextMesh* CellNumber(GameObject* root, GameObject* body) {
    // Moves the body, not the root, so the root's collider stays centred on the cell. The number
    // at 0.28 stays within 0.45, half the cell's height.
    if (body) body->transform().SetLocalPosition({0, -0.1f, 0});
    return Number(root, 0.28f, 0.32f);
}

// A plain look for a root whose asset is not in the catalogue.
GameObject* PlainLook(GameObject* root, engine::Color c, float width, bool mirrored) {
    auto* body = GameObject::Create("Body", &root->transform());
    body->SetTag(root->tag());
    kit::Sprite(body, draw::Shape::Ellipse({width, width * 0.55f}, c).WithOutline(kOutline, 0.05f), "Fish");
    auto* tail = GameObject::Create("Tail", &body->transform());
    // A mirrored fish faces left, so its tail goes to the right: with width 0.8 it lies at x 0.44
    // instead of -0.44, and the triangle is turned the other way to match.
    tail->transform().SetLocalPosition({mirrored ? width * 0.55f : -width * 0.55f, 0, 0});
    tail->transform().SetLocalRotation(mirrored ? -90 : 90);
    kit::Sprite(tail, draw::Shape::Triangle({width * 0.4f, width * 0.4f}, c), "Fish", -1);
    return body;
}
// Makes the part that fish and upgrades share: a tagged object at a slot, in its parent's local
// space, with a circle collider. Look and number are added as children afterwards, so a look can
// be shifted or mirrored without disturbing the circle.
GameObject* Root(const char* name, const char* tag, engine::Transform* parent, Vector3 pos, float radius) {
    auto* go = GameObject::Create(name, parent);
    go->SetTag(tag);
    go->transform().SetLocalPosition(pos);
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(radius);
    return go;
}
}  // namespace

// Creates objects in dependency order: the config manager, the camera, banners and tutorial as the
// camera's children, the game manager that points at both, and last one board per level. A board
// gets its layout, holders, chest and effects here; fish and upgrades come from the Init methods
// further down.
void BuildScene() {
    const std::string path = (AssetReader::AssetsDir() / "minigames" / "minigame5.json").string();
    auto file = engine::json::LoadFile(path);
    // A file that can't be loaded, or whose top level is not an object, becomes an empty object,
    // so the reads below fall back to their defaults.
    Json d = file && file->is_object() ? *file : Json::object();
    if (!d.contains("levels") || !d["levels"].is_array()) {
        engine::log::Error("{}", "minigame5: level data missing or malformed (" + path + ")");
        // The level loop needs an array to walk. With an empty one the scene still opens with
        // camera, banners and tutorial, but without boards.
        d["levels"] = Json::array();
    }
    auto* cfgGo = GameObject::Create("GameConfig_Minigame05_Manager");
    // The manager is given the same path and loads the data for itself. This function takes camera
    // and layout from its own copy, while the Init methods reach fish stats and look ids through
    // TryInstance, so the manager must exist before they run.
    cfgGo->AddComponent<GameConfig_Minigame05_Manager>()->Load(path);

    const Json cam = d.contains("camera") && d["camera"].is_object() ? d["camera"] : Json::object();
    auto* camGo = GameObject::Create("MainCamera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* camera = camGo->AddComponent<draw::Camera>();
    camera->orthographicSize = kit::Num(cam, "size", 3.2f);
    camera->backgroundColor = engine::Color::FromHex("#0e4d7a");
    auto* follow = camGo->AddComponent<CameraControl_Minigame05>();
    follow->offset = kit::Num(cam, "offset", 1.5f);
    follow->offsetSmoothing = kit::Num(cam, "offsetSmoothing", 4);

    auto* water = GameObject::Create("Water");
    // Placed in the world and not under the camera, so the backdrop stays put while the camera
    // moves.
    kit::Sprite(water, draw::Shape::Rectangle({60, 30}, engine::Color::FromHex("#1a6ea8")), "Background");

    // Banners and the tutorial overlay ride with the camera.
    auto* uiGo = GameObject::Create("UIMinigame5", &camGo->transform());
    // The camera sits at z -10, so a local z of 10 brings the banners back to world z 0, the plane
    // of the boards. The tutorial overlay uses the same offset.
    uiGo->transform().SetLocalPosition({0, 0, 10});
    auto* banners = uiGo->AddComponent<UI_Win_Lose_Controller>();
    auto* win = GameObject::Create("WinGo", &uiGo->transform());
    win->transform().SetLocalPosition({0, 1.6f, 0});
    LocalizedTextMesh::Bind(*kit::Label(win, 0.9f, engine::Color::FromHex("#ffd23f")), "ID_MINIGAME5_WIN");
    win->SetActive(false);
    banners->WinGo = win;
    auto* over = GameObject::Create("GameOverGo", &uiGo->transform());
    over->transform().SetLocalPosition({0, 1.6f, 0});
    LocalizedTextMesh::Bind(*kit::Label(over, 0.9f, engine::Color::FromHex("#ff4a4a")), "ID_MINIGAME5_GAMEOVER");
    over->SetActive(false);
    banners->GameOverGo = over;

    auto* tutGo = GameObject::Create("UITutorial", &camGo->transform());
    tutGo->transform().SetLocalPosition({0, 0, 10});
    auto* tut = tutGo->AddComponent<UITutorial_Minigame05>();
    const char* pages[] = {"ID_MINIGAME5_TUTORIAL_1", "ID_MINIGAME5_TUTORIAL_2"};
    for (int i = 0; i < 2; ++i) {
        auto* page = GameObject::Create(i == 0 ? "step1" : "step2", &tutGo->transform());
        page->transform().SetLocalPosition({0, -2.2f, 0});
        kit::Sprite(page, draw::Shape::RoundedRectangle({9, 1.2f}, 0.3f, engine::Color::FromHex("#fdf6e3"))
                         .WithOutline(kOutline, 0.06f), "UI", -1);
        auto* txt = kit::Label(page, 0.4f, engine::Color::FromHex("#0a2450"));
        // Same colour as the page behind it, so the outline doesn't show as a rim around the dark
        // letters.
        txt->outline = engine::Color::FromHex("#fdf6e3");
        LocalizedTextMesh::Bind(*txt, pages[i]);
        page->SetActive(i == 0);
        (i == 0 ? tut->step1 : tut->step2) = page;
    }

    // Created after the banners and the overlay because the next lines hand it pointers to both,
    // and before the boards because the loop appends to its level list.
    auto* mgrGo = GameObject::Create("GamePlayManager_Minigame05");
    auto* mgr = mgrGo->AddComponent<GamePlayManager_Minigame05>();
    mgr->UIMinigame5 = banners;
    mgr->UITutorial = tut;

    const float bodyScale = kit::Num(d, "bodyScale", 0.2f);
    const std::string botBlade = d.value("botBlade", "katana");
    int index = 0;
    for (const auto& l : d["levels"]) {
        // Raised before use, so names count from 1: the first entry becomes Level_1 but sits at
        // index 0 of List_GameLevels.
        ++index;
        auto* lvGo = GameObject::Create("Level_" + std::to_string(index));
        auto* gc = lvGo->AddComponent<GameController_Minigame05>();
        gc->MainCamera = camGo;
        gc->bodyScale = bodyScale;
        gc->layout.PlayerPos = kit::Vec(l, "PlayerPos");
        gc->layout.Boss_Pos = kit::Vec(l, "Boss_Pos");
        gc->layout.ChestPos = kit::Vec(l, "ChestPos");
        gc->layout.list_Pos_Bots = Slots(l, "list_Pos_Bots");
        gc->layout.list_Pos_Upgrades = Slots(l, "list_Pos_Upgrades");
        // Pairs each child name with the address of the field that is to hold it. The Init methods
        // put their pieces under these holders and return early when theirs is null, so a field
        // left unset here would leave that part of the board empty.
        for (auto [name, ref] : {std::pair{"PlayerParen", &gc->PlayerParen}, {"BotParen", &gc->BotParen},
                                 {"UpgradeParen", &gc->UpgradeParen}, {"BossParen", &gc->BossParen}})
            *ref = GameObject::Create(name, &lvGo->transform());
        // Column lanes, so a reader sees the board's columns.
        for (Vector3 s : gc->layout.list_Pos_Bots) {
            auto* lane = GameObject::Create("Lane", &lvGo->transform());
            // Bot and upgrade slots get the same tile. The trailing 22 in its colour is the alpha,
            // 34 of 255 or about 13 percent, so the water shows through.
            lane->transform().SetLocalPosition({s.x, s.y, 0});
            kit::Sprite(lane, draw::Shape::RoundedRectangle({1.6f, 0.9f}, 0.2f, engine::Color::FromHex("#ffffff22")), "Map");
        }
        for (Vector3 s : gc->layout.list_Pos_Upgrades) {
            auto* lane = GameObject::Create("Lane", &lvGo->transform());
            lane->transform().SetLocalPosition({s.x, s.y, 0});
            kit::Sprite(lane, draw::Shape::RoundedRectangle({1.6f, 0.9f}, 0.2f, engine::Color::FromHex("#ffffff22")), "Map");
        }
        auto* chest = GameObject::Create("Chest", &lvGo->transform());
        chest->transform().SetLocalPosition(gc->layout.ChestPos);
        kit::Sprite(chest, draw::Shape::RoundedRectangle({1, 0.7f}, 0.12f, engine::Color::FromHex("#c98a2b"))
                          .WithOutline(engine::Color::FromHex("#5a3a0a"), 0.08f), "Pickup");
        auto* box = GameObject::Create("ChestCollect", &chest->transform());
        auto* lid = GameObject::Create("Lid", &box->transform());
        // Lid is a bare pivot on the chest's upper left corner: half of the 1 by 0.7 box is 0.5
        // and 0.35. LidLook is shifted back by 0.5 to centre the drawn lid over the box, so
        // turning Lid swings it around that corner. The lock hangs on the chest and doesn't turn
        // with it.
        lid->transform().SetLocalPosition({-0.5f, 0.35f, 0});
        auto* lidLook = GameObject::Create("LidLook", &lid->transform());
        lidLook->transform().SetLocalPosition({0.5f, 0.1f, 0});
        kit::Sprite(lidLook, draw::Shape::RoundedRectangle({1.05f, 0.3f}, 0.1f, engine::Color::FromHex("#a86d1c"))
                            .WithOutline(engine::Color::FromHex("#5a3a0a"), 0.06f), "Pickup", 2);
        auto* lock = GameObject::Create("Lock", &chest->transform());
        kit::Sprite(lock, draw::Shape::Circle(0.22f, engine::Color::FromHex("#ffd23f")), "Pickup", 1);
        box->AddComponent<ChestCollect>()->ChestAnim = lid;
        gc->Chest = chest;
        auto* fight = GameObject::Create("EffectFight", &lvGo->transform());
        kit::Sprite(fight, draw::Shape::RegularPolygon(10, {1.8f, 1.8f}, engine::Color::FromHex("#ffffffd0"))
                          .WithOutline(engine::Color::FromHex("#9ec9ff"), 0.1f), "Effect");
        fight->SetActive(false);
        gc->EffectFight = fight;
        auto* die = GameObject::Create("EffectDie", &lvGo->transform());
        kit::Sprite(die, draw::Shape::Ring(1.4f, 1.1f, engine::Color::FromHex("#ff4a4a")), "Effect", 1);
        die->SetActive(false);
        gc->EffectDie = die;
        auto* hand = GameObject::Create("Hand_Tutorial", &lvGo->transform());
        auto* handLook = GameObject::Create("Finger", &hand->transform());
        // Shifts the drawing down and to the right, so a hand placed on a target leaves the finger
        // below it instead of covering it.
        handLook->transform().SetLocalPosition({0.2f, -0.35f, 0});
        kit::Sprite(handLook, draw::Shape::Triangle({0.35f, 0.5f}, engine::Color::White()).WithOutline(kOutline, 0.04f),
               "UI", 2);
        hand->SetActive(false);
        gc->Hand_Tutorial = hand;
        auto* lineParent = GameObject::Create("LineParent", &lvGo->transform());
        auto* line = GameObject::Create("Line_Tutorial", &lineParent->transform());
        auto* seg = GameObject::Create("Segment", &line->transform());
        // The segment is 1 long and centred half a unit up, so its lower end sits on the line's
        // origin. Stretching Line_Tutorial along y grows it from that end: a y scale of 3 reaches
        // from 0 to 3.
        seg->transform().SetLocalPosition({0, 0.5f, 0});
        kit::Sprite(seg, draw::Shape::Rectangle({0.06f, 1}, engine::Color::FromHex("#ffffffb0")), "Effect");
        line->SetActive(false);
        gc->Line_Tutorial = line;
        mgr->List_GameLevels.push_back(lvGo);
    }

    // Autoplay taps an upgrade while one stands, then the first bot: the hop a player tries.
    engine::Ref<GamePlayManager_Minigame05> mgr_ = mgr;
    // The callback outlives this function, so it holds a Ref and resolves the manager again on
    // each call, giving up if it is gone.
    MiniGameHands::Add(*mgrGo, [mgr_] {
        GamePlayManager_Minigame05* m = mgr_.Get();
        GameController_Minigame05* board = m ? m->gameController_Minigame05.Get() : nullptr;
        if (!board || !board->isCanClick || m->openedScreen >= 0) return false;
        // The order of the lists is the priority. Pieces whose object is gone or inactive are
        // passed over. InitBoss doesn't put the boss in list_Bots, so it is no target by way of
        // that method.
        for (const auto* list : {&board->list_Upgrades, &board->list_Bots})
            for (const auto& ref : *list)
                if (engine::GameObject* go = ref.Get(); go && go->activeInHierarchy())
                    return MiniGameHands::TapWorld(go->transform().position());
        return false;
    });
}

}  // namespace minigame5

// ---- board objects ----

void GameController_Minigame05::InitPlayer() {
    using namespace minigame5;
    auto* cfg = GameConfig_Minigame05_Manager::TryInstance();
    const auto* gm = GamePlayManager_Minigame05::TryInstance();
    UserDataService* uds = UserDataService::TryInstance();
    const UserData* u = uds ? uds->UserData() : nullptr;
    const GameConfigManager* main = GameConfigManager::TryInstance();
    std::string fishId = gm ? gm->curFishId : "";
    // Looked up just to learn whether the id is known. DressLook works from the id, so the
    // fallback below replaces the id and not the asset.
    const FishAsset* art = main ? main->FishAssetsConfig.FindFishAssetById(fishId) : nullptr;
    if (!art && main && !main->FishAssetsConfig.FishAssets.empty()) {
        // An unknown selection still plays with the first look of the catalogue.
        engine::log::Warn("{}", "minigame5: no look for fish \"" + fishId + "\", using the first");
        fishId = main->FishAssetsConfig.FishAssets.front().Id;
    }
    if (!cfg) return;
    // The other Init methods are given a level; this one reads it from the user data. Without user
    // data, or at a level other than 2, the first table is used.
    const bool lv2 = u && u->CurrMiniGameLevel == 2;
    const auto& list = lv2 ? cfg->FishDataConfig.FishDatas_Minigame05_Lv2 : cfg->FishDataConfig.FishDatas_Minigame05;
    if (!cfg || list.empty() || !PlayerParen.Get()) return;
    GameObject* root = Root("Player", "Player", &PlayerParen.Get()->transform(), layout.PlayerPos, 0.45f);
    auto* pc = root->AddComponent<PlayerController_Minigame05>();
    // Entry 0 of the fish table is the player's; InitBot starts at entry 1 of the same table.
    pc->Data = list[0].Clone();
    GameObject* body = kit::DressLook(root, fishId, u ? u->BladeIdSelected : "", {bodyScale, bodyScale, bodyScale});
    if (!body) body = PlainLook(root, engine::Color::FromHex("#ff8c1a"), 0.8f, false);
    pc->playerBody = body;
    pc->txt_Damage = CellNumber(root, body);
    Player = root;
}

// Both tables are read one entry ahead of the slot, since entry 0 is not a bot's: slot 0 takes
// data[1] and looks[1], so three slots need four entries. A slot without data, or a level other
// than 1 and 2, still gets its bot, but with a warning and with Data left as the component made
// it.
void GameController_Minigame05::InitBot(int level) {
    using namespace minigame5;
    auto* cfg = GameConfig_Minigame05_Manager::TryInstance();
    if (!cfg || cfg->FishAssetConfig.FishAssetMiniGame05s.empty() || !BotParen.Get()) return;
    const auto& data = level == 2 ? cfg->FishDataConfig.FishDatas_Minigame05_Lv2 : cfg->FishDataConfig.FishDatas_Minigame05;
    const auto& looks = cfg->FishAssetConfig.FishAssetMiniGame05s;
    for (size_t i = 0; i < layout.list_Pos_Bots.size(); ++i) {
        GameObject* root = Root(("Bot_" + std::to_string(i + 1)).c_str(), "Bot", &BotParen.Get()->transform(),
                                layout.list_Pos_Bots[i], 0.45f);
        auto* bc = root->AddComponent<BotController_Minigame05>();
        if ((level == 1 || level == 2) && i + 1 < data.size()) bc->Data = data[i + 1].Clone();
        else engine::log::Warn("{}", "minigame5: no data for bot slot " + std::to_string(i));
        const std::string look = i + 1 < looks.size() ? looks[i + 1] : "";
        // The negative x scale flips the art, so bots face the opposite way from the player; the
        // plain fallback is mirrored for the same reason.
        GameObject* body = kit::DressLook(root, look, "katana", {-bodyScale, bodyScale, bodyScale});
        if (!body) body = PlainLook(root, engine::Color::FromHex("#9a6ad6"), 0.8f, true);
        bc->body = body;
        bc->txt_Damage = CellNumber(root, body);
        list_Bots.push_back(root);
    }
}

// Places one bubble per upgrade slot. They all take entry 0 of the level's upgrade table, so the
// upgrades on a board start with equal Data. The bubble is drawn from shapes, yet an empty
// FishUpgradeAssetsMiniGame05 list still means no upgrades.
void GameController_Minigame05::InitUpgrade(int level) {
    using namespace minigame5;
    auto* cfg = GameConfig_Minigame05_Manager::TryInstance();
    if (!cfg || cfg->FishAssetConfig.FishUpgradeAssetsMiniGame05.empty() || !UpgradeParen.Get()) return;
    const auto& data =
        level == 2 ? cfg->FishDataConfig.UpgradeDatas_Minigame05_Lv2 : cfg->FishDataConfig.UpgradeDatas_Minigame05;
    for (size_t i = 0; i < layout.list_Pos_Upgrades.size(); ++i) {
        GameObject* root = Root(("Upgrade_" + std::to_string(i + 1)).c_str(), "Upgrade",
                                &UpgradeParen.Get()->transform(), layout.list_Pos_Upgrades[i], 0.4f);
        auto* uc = root->AddComponent<UpgradeController_Minigame05>();
        if ((level == 1 || level == 2) && !data.empty()) uc->Data = data[0].Clone();
        auto* bubble = GameObject::Create("Body", &root->transform());
        bubble->SetTag("Upgrade");
        kit::Sprite(bubble, draw::Shape::Circle(0.75f, engine::Color::FromHex("#7fe0ff80"))
                           .WithOutline(engine::Color::FromHex("#e8fbff"), 0.06f), "Pickup");
        auto* shine = GameObject::Create("Shine", &bubble->transform());
        shine->transform().SetLocalPosition({-0.16f, 0.16f, 0});
        kit::Sprite(shine, draw::Shape::Circle(0.16f, engine::Color::FromHex("#ffffffd0")), "Pickup", 1);
        auto* txt = Number(root, 0);
        txt->color = engine::Color::FromHex("#ffd23f");
        uc->txt_numUpgrade = txt;
        list_Upgrades.push_back(root);
    }
}

void GameController_Minigame05::InitBoss(int level) {
    using namespace minigame5;
    auto* cfg = GameConfig_Minigame05_Manager::TryInstance();
    if (!cfg || cfg->FishAssetConfig.FishBossAssetsMiniGame05.empty() || !BossParen.Get()) return;
    // Shares the bots' tag and controller, so code that tells pieces apart by tag takes it for one
    // of them. The reference is kept in Boss.
    GameObject* root = Root("首领", "Bot", &BossParen.Get()->transform(), layout.Boss_Pos, 0.6f);
    auto* bc = root->AddComponent<BotController_Minigame05>();
    const auto& data =
        level == 2 ? cfg->FishDataConfig.FishBossDatas_Minigame05_Lv2 : cfg->FishDataConfig.FishBossDatas_Minigame05;
    // Scales the root, so look and number grow together. With a bodyScale of 0.2 the look has 0.2
    // * 1.5 = 0.3, which level 2 doubles to 0.6, and the number rises from 0.75 to 1.5 above the
    // root.
    if (level == 2) root->transform().SetLocalScale({2, 2, 2});
    if ((level == 1 || level == 2) && !data.empty()) bc->Data = data[0].Clone();
    const float s = bodyScale * 1.5f;
    GameObject* body = kit::DressLook(root, cfg->FishAssetConfig.FishBossAssetsMiniGame05[0], "katana", {-s, s, s});
    if (!body) body = PlainLook(root, engine::Color::FromHex("#d63a3a"), 1.2f, true);
    bc->body = body;
    bc->txt_Damage = Number(root, 0.75f);
    Boss = root;
}

namespace minigame5 {
void Register() {
    // Everything is built in code, so the Scene argument is ignored. Register has to run before
    // Minigame5 is loaded by name.
    engine::SceneManager::Register("Minigame5", [](engine::Scene&) { BuildScene(); });
}
}  // namespace minigame5
