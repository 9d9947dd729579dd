// Builds the line-barrier corridor from its level data: walls and rocks that stop drawing,
// the fish, the doors, the attacker groups, the boss and the countdown display.
#include "data/config/AssetReader.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "common/SceneKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/Button.h"
#include "data/player/UserDataService.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame3/MiniGame3.h"

using engine::GameObject;
using engine::Vector3;
namespace draw = engine::draw;

namespace minigame3 {
namespace {
namespace kit = minigames::kit;
using Json = engine::json::Json;
const Json& A(const Json& j, const char* key) {
    static const Json empty = Json::array();
    return j.contains(key) && j[key].is_array() ? j[key] : empty;
}
engine::Color Hex(const char* h) { return engine::Color::FromHex(h); }

Mini3PlayerControl* BuildFish(Vector3 at) {
    auto* fish = GameObject::Create("Player");
    fish->SetTag("Player");
    fish->transform().SetPosition(at);
    auto* pc = fish->AddComponent<Mini3PlayerControl>();
    pc->Speed = 8;
    auto* body = GameObject::Create("Body", &fish->transform());
    pc->bodyRenderer = body;
    pc->sprites.push_back(kit::Sprite(body, draw::Shape::Ellipse({2.2f, 1.3f}, Hex("#ff8c1a")).WithOutline(Hex("#7a3b00"), 0.1f), "Fish"));
    auto* tail = GameObject::Create("Tail", &body->transform());
    tail->transform().SetLocalPosition({-1.3f, 0, 0});
    tail->transform().SetLocalRotation(-90);
    pc->sprites.push_back(kit::Sprite(tail, draw::Shape::Triangle({0.8f, 1}, Hex("#ff8c1a")), "Fish", -1));
    auto* eye = GameObject::Create("Eye", &body->transform());
    eye->transform().SetLocalPosition({0.6f, 0.2f, 0});
    kit::Sprite(eye, draw::Shape::Circle(0.28f, engine::Color::Black()), "Fish", 1);
    // Dressed in the player's look when the catalogue has it; its sprites take the red flash.
    UserDataService* uds = UserDataService::TryInstance();
    const UserData* u = uds ? uds->UserData() : nullptr;
    if (minigame2::DressFish(body, u ? u->FishIdSelected : "", u ? u->BladeIdSelected : "")) {
        for (const auto& s : pc->sprites)
            if (s) s->SetEnabled(false);
        eye->SetActive(false);
        pc->sprites.clear();
        if (auto* look = body->transform().Find("FishLook"))
            for (auto* s : look->gameObject()->GetComponentsInChildren<draw::SpriteRenderer>()) pc->sprites.push_back(s);
    }
    auto* happy = GameObject::Create("HappyEye", &body->transform());
    happy->transform().SetLocalPosition({0.6f, 0.2f, 0});
    kit::Sprite(happy, draw::Shape::Ring(0.36f, 0.22f, engine::Color::Black(), 0, 180), "Fish", 2);
    happy->SetActive(false);
    pc->happyEye = happy;
    auto* sad = GameObject::Create("SadEye", &body->transform());
    sad->transform().SetLocalPosition({0.6f, 0.2f, 0});
    kit::Sprite(sad, draw::Shape::Ring(0.36f, 0.22f, engine::Color::Black(), 180, 180), "Fish", 2);
    sad->SetActive(false);
    pc->sadEye = sad;
    auto* bone = GameObject::Create("Bone", &fish->transform());
    kit::Sprite(bone, draw::Shape::Rectangle({2, 0.14f}, engine::Color::White()), "Effect");
    bone->SetActive(false);
    pc->boneEffect = bone;
    pc->textPoint = kit::Label("Points", &fish->transform(), {0, 1.3f, 0}, 0.8f, engine::Color::White());
    body->AddComponent<Mini3BiteAnimCallback>()->playerControl = pc;
    pc->rb = fish->AddComponent<engine::Rigidbody2D>();
    pc->rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
    fish->AddComponent<engine::CircleCollider2D>()->SetRadius(0.7f);
    return pc;
}

// A sushi roll or a treasure chest on the fish's way.
void BuildPickup(engine::Transform* parent, const Json& p) {
    auto* go = GameObject::Create("Pickup", parent);
    go->SetTag("PickableObj");
    go->transform().SetPosition(kit::Vec(p, "pos"));
    auto* c = go->AddComponent<Mini3Collectable>();
    const bool treasure = p.value("type", std::string("Sushi")) == "Treasure";
    c->type = treasure ? Mini3Collectable::CollectType::Treasure : Mini3Collectable::CollectType::Sushi;
    c->point = kit::Int(p, "point", 50);
    c->multiplePoin = kit::Int(p, "multiplePoin", 2);
    if (treasure) {
        kit::Sprite(go, draw::Shape::RoundedRectangle({1.6f, 1.1f}, 0.15f, Hex("#8b5a2b")).WithOutline(Hex("#3d2410"), 0.1f), "Map", 1);
        kit::Sprite(GameObject::Create("Band", &go->transform()), draw::Shape::Rectangle({1.6f, 0.2f}, Hex("#f2c230")), "Map", 2);
        auto* hinge = GameObject::Create("Lid", &go->transform());
        hinge->transform().SetLocalPosition({-0.8f, 0.55f, 0});
        auto* lid = GameObject::Create("LidPlate", &hinge->transform());
        lid->transform().SetLocalPosition({0.8f, 0.2f, 0});
        kit::Sprite(lid, draw::Shape::RoundedRectangle({1.7f, 0.45f}, 0.15f, Hex("#a0642c")).WithOutline(Hex("#3d2410"), 0.1f), "Map", 3);
        c->chesAnim = hinge;
        for (int i = 0; i < 3; ++i) {
            auto* coin = GameObject::Create("Coin", &go->transform());
            coin->transform().SetLocalPosition({-0.5f + 0.5f * float(i), 0.6f, 0});
            c->ListReward.push_back(
                kit::Sprite(coin, draw::Shape::Circle(0.25f, Hex("#ffd23f")).WithOutline(Hex("#a87400"), 0.06f), "Effect", 4));
            coin->SetActive(false);
        }
    } else {
        kit::Sprite(go, draw::Shape::Ellipse({1.1f, 0.8f}, engine::Color::White()).WithOutline(Hex("#1d2b1d"), 0.18f), "Map", 1);
        kit::Sprite(GameObject::Create("Fish", &go->transform()), draw::Shape::Circle(0.22f, Hex("#ff6f4f")), "Map", 2);
        auto* pts = kit::Label("Value", &go->transform(), {0, 0.9f, 0}, 0.5f, engine::Color::White());
        pts->text = "+" + std::to_string(c->point);
    }
    if (treasure) {
        auto* x = kit::Label("Value", &go->transform(), {0, 1.2f, 0}, 0.55f, Hex("#ffd23f"));
        x->text = "x" + std::to_string(c->multiplePoin);
    }
    auto* col = go->AddComponent<engine::CircleCollider2D>();
    col->SetRadius(0.6f);
    col->SetIsTrigger(true);
    c->cirCollider = col;
}

Mini3BotControl* BuildBot(engine::Transform* parent, Vector3 at) {
    auto* go = GameObject::Create("Bot", parent);
    go->SetTag("Enemy");
    go->transform().SetPosition(at);
    auto* bot = go->AddComponent<Mini3BotControl>();
    auto* pic = GameObject::Create("Renderer", &go->transform());
    kit::Sprite(pic, draw::Shape::Ellipse({1.2f, 0.6f}, Hex("#7b2d8e")).WithOutline(Hex("#2b0a33"), 0.08f), "Fish");
    bot->botRenderer = pic;
    bot->Rb = go->AddComponent<engine::Rigidbody2D>();
    go->AddComponent<engine::CircleCollider2D>()->SetRadius(0.35f);
    go->SetActive(false);
    return bot;
}
}  // namespace

void BuildScene() {
    auto data = engine::json::LoadFile(AssetReader::AssetsDir() / "minigames" / "minigame3.json");
    if (!data || !data->is_object()) {
        engine::log::Error("minigame3: level data missing or malformed (minigames/minigame3.json)");
        data = Json::object();
    }
    const Json& d = *data;
    auto* camGo = GameObject::Create("GpCamMini3");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<draw::Camera>();
    cam->orthographicSize = kit::CameraSize(d, "minigames/minigame3.json", 6);
    cam->backgroundColor = Hex("#0f5a8a");

    const int stoper = engine::Layers::NameToLayer("Stoper");
    for (const auto& w : A(d, "walls")) {
        auto* go = GameObject::Create("Wall");
        go->SetTag("FallBack");
        if (stoper >= 0) go->SetLayer(stoper);
        go->transform().SetPosition(kit::Vec(w, "pos"));
        Vector3 sz = kit::Vec(w, "size", {1, 1, 0});
        kit::Sprite(go, draw::Shape::Rectangle({sz.x, sz.y}, Hex("#5d6b7a")).WithOutline(Hex("#2c343d"), 0.1f), "Map");
        go->AddComponent<engine::BoxCollider2D>()->SetSize({sz.x, sz.y});
    }

    Mini3PlayerControl* fish = BuildFish(kit::Vec(d, "fish", {0, -3, 0}));

    auto* mgrGo = GameObject::Create("Mini3Manager");
    auto* mgr = mgrGo->AddComponent<Mini3Manager>();
    mgr->Player = fish;
    mgr->GpCamMini3 = cam;

    auto* drawerGo = GameObject::Create("LineDrawer");
    auto* drawer = drawerGo->AddComponent<Mini3LineDrawer>();
    drawer->GPcam = cam;
    drawer->lineColor = Hex("#fff3b0");
    drawer->lineWidth = 0.3f;
    drawer->linePointMinDistance = 0.1f;
    drawer->canDrawOverLayer = engine::Layers::Mask("Stoper");
    mgr->lineDrawer = drawer;

    for (const auto& l : A(d, "levels")) {
        auto* lvGo = GameObject::Create("Level");
        auto* lc = lvGo->AddComponent<Mini3LevelControl>();
        lc->Level = kit::Int(l, "Level", 1);
        lc->moveCamTime = kit::Num(l, "moveCamTime", 1);
        for (const auto& s : A(l, "stops")) lc->LisCamPos.push_back(kit::Vec(s));
        for (const auto& dr : A(l, "doors")) {
            auto* hinge = GameObject::Create("Door", &lvGo->transform());
            hinge->transform().SetPosition(kit::Vec(dr, "pos"));
            auto* door = hinge->AddComponent<Mini3DoorControl>();
            door->doorNumber = kit::Int(dr, "doorNumber", 1);
            float len = kit::Num(dr, "length", 10);
            auto* leaf = GameObject::Create("Leaf", &hinge->transform());
            leaf->SetTag("FallBack");
            leaf->transform().SetLocalPosition({0, -len / 2, 0});
            kit::Sprite(leaf, draw::Shape::RoundedRectangle({0.6f, len}, 0.2f, Hex("#a0642c")).WithOutline(Hex("#4a2a0c"), 0.1f),
                   "Map", 1);
            leaf->AddComponent<engine::BoxCollider2D>()->SetSize({0.6f, len});
            lc->listdoor.push_back(door);
        }
        for (const auto& p : A(l, "pickups")) BuildPickup(&lvGo->transform(), p);
        auto* bmGo = GameObject::Create("BotManager", &lvGo->transform());
        auto* bm = bmGo->AddComponent<Mini3BotManager>();
        bm->BossPoin = kit::Int(l, "BossPoin", 500);
        for (const auto& g : A(l, "groups")) {
            Mini3BotGroup group;
            group.DefendingDoor = kit::Int(g, "DefendingDoor", 1);
            for (const auto& t : A(g, "targets")) group.ListRandomTaget.push_back(kit::Vec(t));
            for (const auto& b : A(g, "bots")) group.ListBot.push_back(BuildBot(&bmGo->transform(), kit::Vec(b)));
            bm->ListBotInfor.push_back(std::move(group));
        }
        auto* boss = GameObject::Create("Boss", &bmGo->transform());
        boss->transform().SetPosition(kit::Vec(l, "boss", {46, -3, 0}));
        kit::Sprite(boss, draw::Shape::Ellipse({4.5f, 2.6f}, Hex("#c0392b")).WithOutline(Hex("#4d0f08"), 0.14f), "Fish");
        auto* jaw = GameObject::Create("Jaw", &boss->transform());
        jaw->transform().SetLocalPosition({-2.1f, -0.3f, 0});
        jaw->transform().SetLocalRotation(90);
        kit::Sprite(jaw, draw::Shape::Triangle({1.2f, 0.9f}, engine::Color::White()), "Fish", 1);
        bm->BossGo = boss;
        bm->bossScore = kit::Label("BossScore", &boss->transform(), {0, 2, 0}, 0.9f, Hex("#ffd23f"));
        bm->bossScore->text = std::to_string(bm->BossPoin);
        auto* fx = GameObject::Create("FightEffect", &bmGo->transform());
        fx->transform().SetPosition(kit::Vec(l, "boss", {46, -3, 0}) + Vector3{-2, 0, 0});
        kit::Sprite(fx, draw::Shape::Ring(2.4f, 1.6f, Hex("#ffffffc0")), "Effect");
        fx->SetActive(false);
        bm->FightEffect = fx;
        lc->botManager = bm;
        mgr->ListLevelcontrol.push_back(lc);
    }

    // The display rides with the camera.
    auto* uiGo = GameObject::Create("Mini3UIControl", &camGo->transform());
    uiGo->transform().SetLocalPosition({0, 0, 10});
    auto* ui = uiGo->AddComponent<Mini3UIControl>();
    ui->txtCountdown = kit::Label("popupCountdown", &uiGo->transform(), {0, 4.5f, 0}, 1.6f, engine::Color::White());
    ui->popupCountdown = ui->txtCountdown->gameObject();
    ui->popupCountdown->SetActive(false);
    auto* win = kit::Label("victoryGo", &uiGo->transform(), {0, 1.5f, 0}, 2, Hex("#ffd23f"));
    win->text = "\xE2\x98\x85 \xE2\x98\x85 \xE2\x98\x85";
    ui->victoryGo = win->gameObject();
    ui->victoryGo->SetActive(false);
    auto* lose = kit::Label("loseGo", &uiGo->transform(), {0, 1.5f, 0}, 2, Hex("#ff4a4a"));
    lose->text = "X";
    ui->loseGo = lose->gameObject();
    ui->loseGo->SetActive(false);
    mgr->UiControl = ui;
    MiniGameRoad::SetLosePanel("Minigame3", ui->loseGo);

    minigame2::Overlay o = minigame2::BuildOverlay("Mini3Canvas", "ID_MINIGAME3_HINT_DRAW", true);
    o.home->onClick.Add([] { Mini3UIControl::OnClickHome(); });
    o.skip->onClick.Add([] { Mini3UIControl::OnClickSkip(); });
    mgr->tutorialStep1 = o.hint;
}

void Register() {
    engine::SceneManager::Register("Minigame3", [](engine::Scene&) { BuildScene(); });
}

}  // namespace minigame3
