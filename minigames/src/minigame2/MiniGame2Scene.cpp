// Builds the shape-shield board from its level data: ground, the fish, the shield shapes,
// the attackers' spawn point and the countdown display.
#include "arena/visuals/FishArt.h"
#include "arena/visuals/FishBody.h"
#include "data/config/AssetReader.h"
#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"
#include "meta/popups/TextFormat.h"
#include "minigames/common/MiniGameHands.h"
#include "minigames/common/MiniGameRoad.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "common/FishLook.h"
#include "common/SceneKit.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "minigames/minigame2/MiniGame2.h"

using engine::GameObject;
using engine::Vector3;
namespace draw = engine::draw;

namespace minigame2 {
namespace {
namespace kit = minigames::kit;
// The fill of a shield shape of the given kind and size, used on the board and on its button.
bool kindIsBall(const engine::json::Json& s) { return s.value("kind", "wall") == "ball"; }
// For a ball only sz.x counts, and it is a radius: a size of {1.5, 9} gives a circle 3 across.
// Every other kind, known or not, becomes a rounded rectangle that takes sz as full width and
// height.
draw::Shape ShapeLook(const std::string& kind, Vector3 sz, engine::Color c) {
    if (kind == "ball") return draw::Shape::Circle(sz.x * 2, c);
    return draw::Shape::RoundedRectangle({sz.x, sz.y}, 0.15f, c);
}
}  // namespace

// Returns false without touching the fish when the fish, the config or the art is missing, because
// the look is built only after the last of those checks. The caller relies on this to decide
// whether the plain drawn fish stays visible.
bool DressFish(GameObject* fish, const std::string& fishId, const std::string& bladeId) {
    const GameConfigManager* cfg = GameConfigManager::TryInstance();
    if (!fish || !cfg) return false;
    const FishDataConfig& cat = cfg->FishDataConfig;
    const FishData* fd = cat.GetFishShopById(fishId);
    // An id the catalogue does not know falls back to the first entry, so an outdated selection
    // still dresses the fish. Only an empty catalogue leaves the pointer null.
    if (!fd && !cat.FishDatas.empty()) fd = &cat.FishDatas.front();
    const BladeData* bd = cat.GetBladeShopById(bladeId);
    if (!bd && !cat.BladeDatas.empty()) bd = &cat.BladeDatas.front();
    // An entry can borrow the art of another one: a filled AssetId wins, and otherwise the entry's
    // own Id names the art. The blade below follows the same rule.
    const FishAsset* art = fd ? cfg->FishAssetsConfig.FindFishAssetById(fd->AssetId.empty() ? fd->Id : fd->AssetId) : nullptr;
    if (!art) return false;
    // The board's own collider guards the fish; the look's stays out of the physics.
    GameObject* body = minigames::kit::BuildLook(fish, art->Body, {1, 1, 1}, "FishLook");
    // The blade is optional, so a missing one does not turn the result into a failure.
    if (bd) minigames::kit::AddBlade(body, bd->AssetId.empty() ? bd->Id : bd->AssetId, "FishBlade");
    return true;
}

// The page is returned inactive, so whoever holds it decides when it is shown. The canvas in o
// must exist before this call, because the panel is placed under it.
GameObject* HintPage(const Overlay& o, const char* name, const std::string& hintKey) {
    GUIGradientImage* panel = GUIWidgets::MakePanel(&o.canvas->transform(), name, {0, -380}, {1100, 130},
                                                    GUIWidgets::Foam(), GUIWidgets::Ocean(), 30);
    // A hint lies over the board, so it must not catch the pointer and block the play beneath it.
    panel->raycastTarget = false;
    engine::ui::Text* text = GUIWidgets::MakeLabel(&panel->transform(), "Text", {0, 0}, {1060, 110}, "", 46, GUIWidgets::Navy());
    SetLocalizedText(*text, hintKey, {});
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// The skip member is assigned only when withSkip is set, so callers that pass false must not use
// it. The hint is made last because HintPage reads the canvas out of the half-filled overlay.
Overlay BuildOverlay(const std::string& name, const std::string& hintKey, bool withSkip) {
    Overlay o;
    o.canvas = GUIWidgets::MakeCanvas(name, 5);
    engine::Transform* root = &o.canvas->transform();
    // Buttons are made with a blank caption and get their localized text here, through the child
    // named "Label". A button without that child is quietly left blank.
    auto labelOf = [](engine::ui::Button* b, const char* key) {
        if (auto* t = b->transform().Find("Label"))
            if (auto* text = t->gameObject()->GetComponent<engine::ui::Text>()) SetLocalizedText(*text, key, {});
    };
    o.home = GUIWidgets::MakeButton(root, "btnHome", {800, 470}, {220, 90}, GUIWidgets::Ocean(), GUIWidgets::Navy(), "", 40);
    labelOf(o.home, "ID_MINIGAME_HOME");
    if (withSkip) {
        o.skip = GUIWidgets::MakeButton(root, "btnSkip", {560, 470}, {220, 90}, GUIWidgets::Gold(), GUIWidgets::Coral(), "", 40);
        labelOf(o.skip, "ID_MINIGAME_SKIP");
    }
    o.hint = HintPage(o, "Hint", hintKey);
    return o;
}

// Objects are made in order of need: the manager takes the fish and camera already built, the
// levels are then added to its list, and the display and tutorial are hooked up last. The autoplay
// step reads all of these through the manager.
void BuildScene() {
    auto data = engine::json::LoadFile(AssetReader::AssetsDir() / "minigames" / "minigame2.json");
    // Bad data is logged and replaced with an empty level list, so the code below can loop over
    // "levels" without further checks and the scene still comes up with its water, fish and
    // buttons to leave.
    if (!data || !data->is_object() || !(*data)["levels"].is_array()) {
        engine::log::Error("minigame2: level data missing or malformed (minigames/minigame2.json)");
        data = engine::json::Json::object();
        (*data)["levels"] = engine::json::Json::array();
    }
    // This refers into data, which lives until the end of the function. The callbacks added below
    // outlive it, so they must not capture d or anything inside it.
    const auto& d = *data;
    auto* camGo = GameObject::Create("GPCamera2");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<draw::Camera>();
    cam->orthographicSize = kit::CameraSize(d, "minigames/minigame2.json", 8);
    cam->backgroundColor = engine::Color::FromHex("#0e4d7a");

    auto* bg = GameObject::Create("Water");
    kit::Sprite(bg, draw::Shape::Rectangle({40, 20}, engine::Color::FromHex("#1a6ea8")), "Background");
    if (d.contains("ground") && d["ground"].is_array())
        for (const auto& g : d["ground"]) {
            auto* go = GameObject::Create("Ground");
            go->SetTag("Ground");
            go->transform().SetPosition(kit::Vec(g, "pos"));
            // One size feeds both the sprite and the collider, so the ground that is seen and the
            // ground that is hit stay matched when the level data changes.
            Vector3 sz = kit::Vec(g, "size", {1, 1, 0});
            kit::Sprite(go, draw::Shape::Rectangle({sz.x, sz.y}, engine::Color::FromHex("#c9a35c"))
                           .WithOutline(engine::Color::FromHex("#6b4d1e"), 0.1f), "Map");
            go->AddComponent<engine::BoxCollider2D>()->SetSize({sz.x, sz.y});
        }

    // The fish to protect.
    auto* fish = GameObject::Create("Player");
    fish->SetTag("Player");
    fish->transform().SetPosition(kit::Vec(d, "fish", {0, -5.5f, 0}));
    auto* pc = fish->AddComponent<MiniGame2PlayerControl>();
    // The ellipse, tail and round eye form a plain fish that is seen only when DressFish finds no
    // art. They are built first in either case because the control keeps a pointer to the body
    // renderer.
    pc->bodyRenderer = kit::Sprite(fish, draw::Shape::Ellipse({2.6f, 1.5f}, engine::Color::FromHex("#ff8c1a"))
                                        .WithOutline(engine::Color::FromHex("#7a3b00"), 0.12f), "Fish");
    auto* tail = GameObject::Create("Tail", &fish->transform());
    tail->transform().SetLocalPosition({-1.5f, 0, 0});
    tail->transform().SetLocalRotation(-90);
    kit::Sprite(tail, draw::Shape::Triangle({0.9f, 1.1f}, engine::Color::FromHex("#ff8c1a")), "Fish", -1);
    auto* happy = GameObject::Create("EyeHappy", &fish->transform());
    happy->transform().SetLocalPosition({0.7f, 0.25f, 0});
    // The two mood eyes share one spot and differ only in their first angle, 0 against 180. Both
    // start inactive, which leaves the plain eye showing.
    pc->eyeHappyRenderer = kit::Sprite(happy, draw::Shape::Ring(0.4f, 0.25f, engine::Color::Black(), 0, 180), "Fish", 2);
    happy->SetActive(false);
    auto* sad = GameObject::Create("EyeSad", &fish->transform());
    sad->transform().SetLocalPosition({0.7f, 0.25f, 0});
    pc->eyeSadRenderer = kit::Sprite(sad, draw::Shape::Ring(0.4f, 0.25f, engine::Color::Black(), 180, 180), "Fish", 2);
    sad->SetActive(false);
    auto* eye = GameObject::Create("Eye", &fish->transform());
    eye->transform().SetLocalPosition({0.7f, 0.25f, 0});
    kit::Sprite(eye, draw::Shape::Circle(0.3f, engine::Color::Black()), "Fish", 1);
    auto* bone = GameObject::Create("FishBone", &fish->transform());
    kit::Sprite(bone, draw::Shape::Rectangle({2.2f, 0.15f}, engine::Color::White()), "Effect");
    bone->SetActive(false);
    pc->fishBone = bone;
    pc->rb = fish->AddComponent<engine::Rigidbody2D>();
    // The collider sits on the root, not on a part that may be hidden, so its radius of 0.8 holds
    // for the dressed and the plain fish alike.
    fish->AddComponent<engine::CircleCollider2D>()->SetRadius(0.8f);
    {
        // A missing service or missing user data is no error here: DressFish is called all the
        // same and can settle on the first catalogue entries.
        UserDataService* uds = UserDataService::TryInstance();
        const UserData* u = uds ? uds->UserData() : nullptr;
        if (DressFish(fish, u ? u->FishIdSelected : "", u ? u->BladeIdSelected : "")) {
            // Only the renderer is switched off, since this object is the fish itself and also
            // carries the control, the body, the collider and the new look. The tail and eye are
            // separate children and can be deactivated whole.
            pc->bodyRenderer->SetEnabled(false);
            tail->SetActive(false);
            eye->SetActive(false);
        }
    }

    auto* mgrGo = GameObject::Create("MiniGame2Manager");
    auto* mgr = mgrGo->AddComponent<MiniGame2Manager>();
    mgr->Player = fish;
    mgr->GPCamera2 = cam;

    for (const auto& l : d["levels"]) {
        auto* lvGo = GameObject::Create("Level");
        auto* lc = lvGo->AddComponent<MiniGame2LevelControl>();
        lc->Level = kit::Int(l, "Level", 1);
        lc->Maxbot = kit::Int(l, "Maxbot", 3);
        // This number is compared with the ShapeNumber of the shapes and buttons. The defaults
        // differ, 1 here and 0 there, so an entry that leaves out its ShapeNumber does not become
        // the right answer by accident.
        lc->CorrectShape = kit::Int(l, "CorrectShape", 1);
        lc->CountdowBegin = kit::Num(l, "CountdowBegin", 2);
        lc->CountdowAttack = kit::Num(l, "CountdowAttack", 10);
        lc->TimeBetweenSpawn = kit::Num(l, "TimeBetweenSpawn", 1);
        lc->StartPosition = kit::Vec(l, "StartPosition");
        lc->SpawnShapePosition = kit::Vec(l, "SpawnShapePosition");
        lc->ShapeEndPosition = kit::Vec(l, "ShapeEndPosition");
        lc->Entrance = kit::Vec(l, "Entrance");
        auto* spawn = GameObject::Create("botParent", &lvGo->transform());
        // The spawn point is set in world space, while its two effects below are children with
        // local offsets, so moving the point carries them along.
        spawn->transform().SetPosition(kit::Vec(l, "botParent", {14, -4, 0}));
        lc->botParent = spawn;
        auto* eyes = GameObject::Create("EyeEffect", &spawn->transform());
        kit::Sprite(eyes, draw::Shape::Circle(0.5f, engine::Color::FromHex("#ffee55")), "Effect");
        eyes->transform().SetLocalPosition({-1, 0.5f, 0});
        lc->EyeEffect = eyes;
        auto* burst = GameObject::Create("EffectSpawn", &spawn->transform());
        kit::Sprite(burst, draw::Shape::Ring(3, 2.4f, engine::Color::FromHex("#ffffffa0")), "Effect");
        burst->SetActive(false);
        lc->EffectSpawn = burst;
        if (l.contains("shapes") && l["shapes"].is_array())
            for (const auto& s : l["shapes"]) {
                auto* go = GameObject::Create("Shape", &lvGo->transform());
                go->SetTag("FallBack");
                auto* sh = go->AddComponent<MiniGame2Shape>();
                sh->ShapeNumber = kit::Int(s, "ShapeNumber", 0);
                Vector3 sz = kit::Vec(s, "size", {1, 1, 0});
                std::string kind = s.value("kind", "wall");
                std::string col = s.value("color", "#3aa0ff");
                auto* fill = GameObject::Create("Fill", &go->transform());
                // The fill is a child drawn at order 1, above the outline on the root at order 0.
                // The outline is 0.2 larger in total, so a 3 by 1 wall gets a 3.2 by 1.2 backing
                // and shows a rim of 0.1 on every side.
                kit::Sprite(fill, ShapeLook(kind, sz, engine::Color::FromHex(col.c_str())), "Pickup", 1);
                // The collider follows the fill and leaves out the rim. For a ball sz.x is the
                // radius, in step with the doubled diameter in ShapeLook.
                if (kind == "ball") go->AddComponent<engine::CircleCollider2D>()->SetRadius(sz.x);
                else go->AddComponent<engine::BoxCollider2D>()->SetSize({sz.x, sz.y});
                // The outline carries the placement tint: black fits, red overlaps.
                sh->ShapeRender = kit::Sprite(go, kind == "ball" ? draw::Shape::Circle(sz.x * 2 + 0.2f, engine::Color::Black())
                                                            : draw::Shape::Rectangle({sz.x + 0.2f, sz.y + 0.2f},
                                                                                     engine::Color::Black()),
                                         "Pickup", 0);
                sh->rb = go->AddComponent<engine::Rigidbody2D>();
                // A kinematic body is not pulled by gravity, so the shape stays where it is put
                // until its type is changed.
                sh->rb->SetBodyType(engine::RigidbodyType2D::Kinematic);
                go->SetActive(false);
                lc->ListShapes.push_back(sh);
            }
        mgr->ListLevel.push_back(lvGo);
    }

    // The display: a button per shield shape of the first level, the countdown and the end banners.
    auto* uiGo = GameObject::Create("UiMiniGame2");
    auto* ui = uiGo->AddComponent<UiMiniGame2>();
    // Buttons come from the first level alone, so a ShapeNumber that appears only in a later level
    // gets no button here. The empty test must come before the [0] access.
    if (!d["levels"].empty() && d["levels"][0].contains("shapes") && d["levels"][0]["shapes"].is_array()) {
        const Vector3 first = kit::Vec(d, "buttons", {-12.5f, 6.2f, 0});
        float x = first.x;
        for (const auto& s : d["levels"][0]["shapes"]) {
            auto* b = GameObject::Create("BtnShape", &uiGo->transform());
            b->transform().SetPosition({x, first.y, 0});
            auto* sb = b->AddComponent<MiniGame2ShapeButton>();
            sb->ShapeNumber = kit::Int(s, "ShapeNumber", 0);
            sb->size = {2.2f, 2.2f};
            kit::Sprite(b, draw::Shape::RoundedRectangle({2.2f, 2.2f}, 0.35f, engine::Color::FromHex("#fdf6e3"))
                          .WithOutline(engine::Color::FromHex("#0a2450"), 0.12f), "UI");
            Vector3 sz = kit::Vec(s, "size", {1, 1, 0});
            // The icon keeps the shape's proportions inside the button.
            float fit = 1.5f / std::max(kindIsBall(s) ? sz.x * 2 : std::max(sz.x, sz.y), 0.1f);
            auto* icon = GameObject::Create("Icon", &b->transform());
            icon->transform().SetLocalScale({fit, fit, 1});
            // The icon's scale also shrinks its outline, so the width is divided by fit first.
            // With a fit of 0.5 the outline is asked for at 0.16 and appears as 0.08.
            kit::Sprite(icon, ShapeLook(s.value("kind", "wall"), sz, engine::Color::FromHex(s.value("color", "#3aa0ff").c_str()))
                             .WithOutline(engine::Color::Black(), 0.08f / fit), "UI", 1);
            ui->listButtons.push_back(b);
            // Buttons are 2.2 wide and step by 2.6, which leaves a gap of 0.4. From a start of
            // -12.5 the third one sits at -7.3.
            x += 2.6f;
        }
    }
    auto* popup = kit::Label("popupCountdown", &uiGo->transform(), {0, 6, 0}, 1.6f, engine::Color::White());
    popup->gameObject()->SetActive(false);
    ui->popupCountdown = popup->gameObject();
    auto* win = kit::Label("victoryGo", &uiGo->transform(), {0, 2, 0}, 2.2f, engine::Color::FromHex("#ffd23f"));
    win->text = "\xE2\x98\x85 \xE2\x98\x85 \xE2\x98\x85";
    win->gameObject()->SetActive(false);
    ui->victoryGo = win->gameObject();
    auto* lose = kit::Label("loseGo", &uiGo->transform(), {0, 2, 0}, 2.2f, engine::Color::FromHex("#ff4a4a"));
    lose->text = "X";
    lose->gameObject()->SetActive(false);
    ui->loseGo = lose->gameObject();
    mgr->uiMiniGame2 = ui;
    // The key is the same name the scene is registered under in Register.
    MiniGameRoad::SetLosePanel("Minigame2", lose->gameObject());

    Overlay o = BuildOverlay("MiniGame2Canvas", "ID_MINIGAME2_HINT_PICK", false);
    o.home->onClick.Add([] { UiMiniGame2::OnClickHome(); });
    auto* tutorial = o.canvas->AddComponent<MiniGame2Tutorial>();
    tutorial->Step1 = o.hint;
    tutorial->Step2 = HintPage(o, "Hint2", "ID_MINIGAME2_HINT_DRAG");
    // The first page is tapped to go on.
    if (auto* img = o.hint->GetComponent<GUIGradientImage>()) img->raycastTarget = true;
    o.hint->AddComponent<engine::ui::Button>()->onClick.Add([tutorial] { tutorial->OnLickStep_1(); });
    mgr->tutorial = tutorial;

    // Autoplay drags the level's right shape from its button onto the entrance.
    engine::Ref<MiniGame2Manager> mgr_ = mgr;
    MiniGameHands::Add(*mgr->gameObject(), [mgr_] {
        MiniGame2Manager* m = mgr_.Get();
        MiniGame2LevelControl* level = m ? m->LevelSript.Get() : nullptr;
        UiMiniGame2* panel = m ? m->uiMiniGame2.Get() : nullptr;
        // Autoplay acts only while the player is to choose a shape. In any other state it reports
        // false and leaves the board alone.
        if (!level || !panel || m->CurSate != MiniGame2State::PlayerChoseShape) return false;
        for (const auto& button : panel->listButtons) {
            engine::GameObject* b = button.Get();
            auto* sb = b ? b->GetComponent<MiniGame2ShapeButton>() : nullptr;
            if (!sb || sb->ShapeNumber != level->CorrectShape || !b->activeInHierarchy()) continue;
            // The drop point is the level's start position moved by 1 and 1.5, so a start at (2,
            // -4) gives a drop at (3, -2.5). The first visible button with the right number is
            // used.
            return MiniGameHands::DragWorld(b->transform().position(),
                                            level->StartPosition + engine::Vector3{1, 1.5f, 0}, m->GPCamera2.Get());
        }
        return false;
    });
}

// This only stores the builder under the scene's name. The board itself is built when the scene
// manager runs the callback, so registration has to come before that scene is loaded.
void Register() {
    engine::SceneManager::Register("Minigame2", [](engine::Scene&) { BuildScene(); });
}

}  // namespace minigame2
