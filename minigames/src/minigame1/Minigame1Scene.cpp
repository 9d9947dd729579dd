/*
 * Builds the scene of mini-game 1 in code from a level's data: camera, sea, controller, board,
 * fish, effects, banners and hint. Small helpers make the sprites and labels, and
 * BuildMinigame1Scene wires the objects into the fields of MiniGame1Controler, LevelControler and
 * UIMiniGame1. Nodes are made in one pass and linked by id in a second, so links may point
 * forwards or back. Play begins later, when the controller's Start picks the board and calls its
 * Init.
 */
#include "minigames/minigame1/Minigame1Scene.h"

#include <cmath>
#include <map>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Shape.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/input/Input.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedTextMesh.h"
#include "game/flow/GameService.h"
#include "minigames/common/MiniGameHands.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame1/LevelControler.h"
#include "minigames/minigame1/MiniGame1Controler.h"
#include "minigames/minigame1/PointBase.h"
#include "minigames/minigame1/UIMiniGame1.h"

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::draw::Shape;
using engine::draw::SpriteRenderer;
using engine::draw::TextMesh;

namespace {
constexpr float kCameraSize = 32;

// The first-play hint: any tap stores the flag and hides it.
class UITutorialMinigame1 : public engine::Component {
public:
    engine::Ref<GameObject> step1;
    void OnClickTutorial() {
        if (GameService* flow = GameService::TryInstance()) flow->SetIsFinishMinigame1Tutorial(true);
        if (GameObject* g = step1.Get()) g->SetActive(false);
    }

protected:
    // Reads the same raw mouse press as LevelControler::Update and doesn't consume it, so the tap
    // that hides the hint can also move the fish.
    void Update() override {
        if (engine::Input::GetMouseButtonDown(0)) OnClickTutorial();
    }
};

SpriteRenderer* Sprite(GameObject* go, const Shape& shape, int order) {
    auto* s = go->AddComponent<SpriteRenderer>();
    s->SetShape(shape);
    s->sortingOrder = order;
    return s;
}

GameObject* Child(GameObject* parent, const char* name, Vector3 local) {
    GameObject* go = GameObject::Create(name, parent ? &parent->transform() : nullptr);
    go->transform().SetLocalPosition(local);
    return go;
}

TextMesh* Label(GameObject* parent, const char* name, Vector3 local, float size, Color colour, int order) {
    GameObject* go = Child(parent, name, local);
    auto* t = go->AddComponent<TextMesh>();
    t->fontSize = size;
    t->bold = true;
    t->color = colour;
    t->outline = Color::FromHex("#06203e");
    t->sortingOrder = order;
    return t;
}

// The banner starts hidden. Sorting orders 60 and 61 put it above the board, whose highest is 21,
// and above the hint at 50 and 51.
GameObject* Banner(GameObject* parent, const char* name, const char* key, Color from, Color to) {
    GameObject* go = Child(parent, name, {0, 6, 10});
    Sprite(go, Shape::RoundedRectangle({46, 12}, 5, Color::White()).WithLinearGradient(from, to).WithOutline(Color::FromHex("#ffffff"), 0.6f), 60);
    LocalizedTextMesh::Bind(*Label(go, "txt", {0, 0, 0}, 6.5f, Color::White(), 61), key);
    go->SetActive(false);
    return go;
}

// The glass pipe between two nodes.
void Pipe(GameObject* board, Vector3 a, Vector3 b) {
    // The pipe is placed by its middle: halfway between the nodes, turned to the angle of the line
    // and as long as the distance. From (0, 0) to (30, 40) it is centred on (15, 20), turned about
    // 53 degrees and 50 long.
    GameObject* go = Child(board, "pipe", {(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    const float dx = b.x - a.x, dy = b.y - a.y;
    go->transform().SetLocalRotation(std::atan2(dy, dx) * 57.29578f);
    const float len = std::sqrt(dx * dx + dy * dy);
    Sprite(go, Shape::RoundedRectangle({len, 3.2f}, 1.6f, Color::FromHex("#bdf2ff55")).WithOutline(Color::FromHex("#e8fbff"), 0.25f), 1);
}

// Makes one node and its PointBase. A corner gets just a circle and returns early, so its tubeGo,
// scoreText and defender aren't set here, and code that reads them must accept null.
PointBase* Node(GameObject* board, const Mini1NodeData& data) {
    GameObject* go = Child(board, data.Id.c_str(), {data.X, data.Y, 0});
    auto* p = go->AddComponent<PointBase>();
    p->node = data;
    if (data.isConner) {
        Sprite(go, Shape::Circle(3.6f, Color::FromHex("#bdf2ff66")).WithOutline(Color::FromHex("#e8fbff"), 0.25f), 2);
        return p;
    }
    GameObject* tube = Child(go, "tubeGo", {0, 0, 0});
    Sprite(tube, Shape::RoundedRectangle({9, 9}, 3, Color::FromHex("#bdf2ff44")).WithOutline(Color::FromHex("#e8fbff"), 0.35f), 2);
    // Cracks run from left to right, in turn high and low: the first sits at (-1.5, 0.8) turned 35
    // degrees, the second at (1.5, -0.8) turned 105. They start at alpha 0 and are handed to
    // PointBase through LisSpriteCrack.
    for (int i = 0; i < data.CrackCount; ++i) {
        GameObject* crack = Child(tube, "crack", {-1.5f + 3.0f * static_cast<float>(i), 0.8f - 1.6f * static_cast<float>(i % 2), 0});
        crack->transform().SetLocalRotation(35.0f + 70.0f * static_cast<float>(i));
        SpriteRenderer* s = Sprite(crack, Shape::Rectangle({5, 0.35f}, Color::White()), 5);
        s->SetAlpha(0);
        p->LisSpriteCrack.push_back(s);
    }
    p->tubeGo = tube;
    if (data.HasDefender) {
        GameObject* def = Child(go, "defender", {0, 0, 0});
        // isX2Score is tested before isBoss, so a node with both flags looks like a score doubler,
        // which is also the branch StartFighting takes for it.
        if (data.isX2Score)
            Sprite(def, Shape::RegularPolygon(6, {5.5f, 5.5f}, Color::White()).WithRadialGradient(Color::FromHex("#fff6a0"), Color::FromHex("#f0a020")), 3);
        else if (data.isBoss)
            Sprite(def, Shape::Ellipse({8, 5.5f}, Color::White()).WithLinearGradient(Color::FromHex("#9a4ad8"), Color::FromHex("#4a1a7a")), 3);
        else
            Sprite(def, Shape::Ellipse({5.5f, 3.8f}, Color::White()).WithLinearGradient(Color::FromHex("#ff9a72"), Color::FromHex("#c83030")), 3);
        Sprite(Child(def, "eye", {1.4f, 0.5f, 0}), Shape::Circle(0.9f, Color::White()), 4);
        p->defender = def;
    }
    p->scoreText = Label(go, "scoreText", {0, 6, 0}, 2.8f, Color::White(), 6);
    return p;
}

}  // namespace

void BuildMinigame1Scene(engine::Scene&) {
    UserDataService* s = UserDataService::TryInstance();
    int level = s && s->UserData() ? s->UserData()->CurrMiniGameLevel : 1;
    if (level == 0) level = 1;
    Mini1LevelData data;
    // When the wanted level has no usable board, level 1 is tried in its place; if level 1 itself
    // was wanted, it isn't loaded a second time.
    if (!Mini1LevelData::Load(level, data) && (level == 1 || !Mini1LevelData::Load(1, data))) {
        engine::log::Error("Mini-game 1: no board to play");
        return;
    }

    GameObject* camGo = GameObject::Create("GPCamera");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<engine::draw::Camera>();
    cam->orthographicSize = kCameraSize;
    cam->backgroundColor = Color::FromHex("#0b3a6e");

    GameObject* sea = Child(nullptr, "Sea", {0, 0, 20});
    Sprite(sea, Shape::Rectangle({220, 120}, Color::White()).WithLinearGradient(Color::FromHex("#0a2a58"), Color::FromHex("#1a7ac0")), -10);

    GameObject* controllerGo = GameObject::Create("MiniGame1Controler");
    auto* ctrl = controllerGo->AddComponent<MiniGame1Controler>();
    ctrl->GPCamera = cam;
    // LevelControler::Init copies the durations from the controller, so they have to be in place
    // before the controller's Start calls it.
    ctrl->moveDuration = data.moveDuration;
    ctrl->rotateDuration = data.rotateDuration;
    ctrl->PlayerScore = data.PlayerScore;

    GameObject* board = GameObject::Create("Level" + std::to_string(data.Level));
    auto* lc = board->AddComponent<LevelControler>();
    // The wanted level is stored, not data.Level. If level 7 falls back to the data of level 1,
    // the board still carries 7, and MiniGame1Controler::Start finds it by comparing with the
    // player's level.
    lc->Level = level;
    lc->offset = data.offset;
    for (const Mini1CamStop& stop : data.CamStops) lc->listcamPos.push_back({stop.X, stop.Y, 0});
    std::map<std::string, PointBase*> byId;
    for (const Mini1NodeData& n : data.Nodes) {
        for (const std::string& next : n.Next)
            if (const Mini1NodeData* m = data.Find(next)) Pipe(board, {n.X, n.Y, 0}, {m->X, m->Y, 0});
    }
    for (const Mini1NodeData& n : data.Nodes) {
        PointBase* p = Node(board, n);
        byId[n.Id] = p;
        lc->ListNoteCanMove.push_back(p);
    }
    // Links are resolved only now that byId holds all the nodes, since a next id may name a node
    // that comes later in the data.
    for (const Mini1NodeData& n : data.Nodes) {
        PointBase* p = byId[n.Id];
        for (const std::string& id : n.Next)
            if (auto it = byId.find(id); it != byId.end()) p->ListNextPosition.push_back(it->second);
            else engine::log::Error("Mini-game 1: node '{}' names a missing next node '{}'", n.Id, id);
        for (const std::string& id : n.Pre)
            if (auto it = byId.find(id); it != byId.end()) p->ListPrePosition.push_back(it->second);
    }
    // Load has already checked that FirstNode names a node, so this lookup finds an entry and
    // doesn't insert a null one.
    lc->firstNote = byId[data.FirstNode];

    // The captive fish beside the boss.
    for (const Mini1NodeData& n : data.Nodes)
        if (n.isBoss) {
            GameObject* rescue = Child(board, "reScueFish", {n.X + 3, n.Y - 5, 0});
            Sprite(rescue, Shape::Ellipse({3.5f, 2.2f}, Color::White()).WithLinearGradient(Color::FromHex("#ffe36a"), Color::FromHex("#ff9a1e")), 4);
            Sprite(Child(rescue, "cage", {0, 0, 0}), Shape::Ring(5.5f, 5.0f, Color::FromHex("#e8fbffaa")), 5);
            lc->reScueFish = rescue;
        }

    // Three nested objects keep the motions apart: MovePlayer moves and mirrors _playerTran and
    // turns _fishRender, while ChangeFish scales Player. The score label and the effects are
    // children of _playerTran, so they travel with the fish but don't turn or shrink with
    // _fishRender.
    GameObject* player = Child(board, "_playerTran", {0, 0, 0});
    GameObject* render = Child(player, "_fishRender", {0, 0, 0});
    GameObject* body = Child(render, "Player", {0, 0, 0});
    lc->_playerTran = player;
    lc->_fishRender = render;
    ctrl->Player = body;
    ctrl->pointText = Label(player, "pointText", {0, 5.5f, 0}, 3.2f, Color::FromHex("#ffe36a"), 20);
    GameObject* fight = Child(player, "fightEffect", {0, 0, 0});
    Sprite(fight, Shape::RegularPolygon(9, {10, 10}, Color::FromHex("#ffffffcc")).WithOutline(Color::FromHex("#ff9a1e"), 0.5f), 15);
    ctrl->fightEffect = fight;
    GameObject* revolution = Child(player, "revolutionEffect", {0, 0, 0});
    Sprite(revolution, Shape::Ring(11, 9, Color::FromHex("#ffe36a")), 15);
    revolution->SetActive(false);
    ctrl->revolutionEffect = revolution;
    TextMesh* coin = Label(board, "CoinPoinShow", {0, 0, 0}, 3, Color::FromHex("#ffd84a"), 21);
    coin->gameObject()->SetActive(false);
    ctrl->CoinPoinShow = coin;
    ctrl->ListLevel.push_back(lc);

    // The banners and the hint are children of the camera, so they keep their place in the view
    // while CameraFollow moves it.
    GameObject* uiGo = Child(camGo, "UIMiniGame1", {0, 0, 10});
    auto* ui = uiGo->AddComponent<UIMiniGame1>();
    ui->WinGo = Banner(uiGo, "WinGo", "ID_GUI_MINIGAME_WIN", Color::FromHex("#ffd860"), Color::FromHex("#f08a1c"));
    ui->LoseGo = Banner(uiGo, "LoseGo", "ID_GUI_MINIGAME_LOSE", Color::FromHex("#ff8a72"), Color::FromHex("#a02020"));
    ctrl->UIMinigame1 = ui;
    MiniGameRoad::SetLosePanel("Minigame1", ui->LoseGo);

    GameObject* hint = Child(camGo, "UITutorial", {0, -22, 10});
    Sprite(hint, Shape::RoundedRectangle({70, 7}, 3, Color::FromHex("#021a3ccc")), 50);
    LocalizedTextMesh::Bind(*Label(hint, "txt", {0, 0, 0}, 2.6f, Color::White(), 51), "ID_GUI_MINIGAME1_TUTORIAL");
    auto* tutorial = hint->AddComponent<UITutorialMinigame1>();
    tutorial->step1 = hint;
    ctrl->UITutorial = hint;

    // Autoplay taps the first node the fish can reach next.
    engine::Ref<LevelControler> board_ = lc;
    // Refs are captured instead of raw pointers, because the callback hangs on the controller's
    // object and the board or camera may go before it.
    engine::Ref<engine::draw::Camera> cam_ = cam;
    MiniGameHands::Add(*controllerGo, [board_, cam_] {
        LevelControler* b = board_.Get();
        if (!b || !b->_canClick) return false;
        // A corner is passed by tapping a node beyond it; a tap on the corner itself moves nothing.
        for (const auto& ref : b->NoteAfterConner)
            if (PointBase* p = ref.Get()) return MiniGameHands::TapWorld(p->position(), cam_.Get());
        for (const auto& ref : b->NextNote)
            if (PointBase* p = ref.Get(); p && !p->node.isConner)
                return MiniGameHands::TapWorld(p->position(), cam_.Get());
        return false;
    });
}
