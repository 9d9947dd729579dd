// Builds the bubble-slicing scene from assets/minigames/minigame8.json: per level its steps,
// each with a bubble tree (the bubble, its halves and their halves), the contents, the
// camera marks, the fish; then the dotted line, the screen layer and the tutorial panels.
#include <algorithm>
#include <cmath>
#include <string>

#include "arena/visuals/FishBody.h"
#include "data/config/AssetReader.h"
#include "engine/GameObject.h"
#include "engine/Json.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/draw/Camera.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/draw/TextMesh.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIWidgets.h"
#include "meta/popups/TextFormat.h"
#include "common/SceneKit.h"
#include "minigames/common/MiniGameRoad.h"
#include "minigames/minigame2/MiniGame2.h"
#include "minigames/minigame8/Mini8.h"

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
namespace draw = engine::draw;

namespace minigame8 {
namespace {
namespace kit = minigames::kit;
using Json = engine::json::Json;

constexpr const char* kBubbleTag = "Bubble";
// BuildScene looks this name up once, for both the bubbles' layer and the blade's contact filter,
// so the two agree.
constexpr const char* kBubbleLayer = "Bubble";
// Slot marks lie on a ring at this share of the radius, so that even the largest half scale
// (1.9) keeps them inside the bubble's own radius.
constexpr float kSlotRing = 0.5f;
// A half is this share of its parent's radius, but no smaller than kMinRadius.
constexpr float kHalfRadius = 0.47f;
// Takes effect at the second cut of a default bubble: 3.2 gives halves of 1.504, whose own halves
// would be 0.707 and become 1.2.
constexpr float kMinRadius = 1.2f;

engine::Color Hex(const char* h) { return engine::Color::FromHex(h); }
// Hands back a reference, either into `j` or to one shared empty array, so callers can loop
// without checks. `j` must outlive the result, and a value of the wrong type counts as absent.
const Json& A(const Json& j, const char* key) {
    static const Json empty = Json::array();
    return j.is_object() && j.contains(key) && j[key].is_array() ? j[key] : empty;
}
// The type must match exactly: a 1 in the data is not a boolean and gives the fallback, and Str
// treats non-strings the same way.
bool Flag(const Json& j, const char* key, bool fallback) {
    return j.is_object() && j.contains(key) && j[key].is_boolean() ? j[key].get<bool>() : fallback;
}
std::string Str(const Json& j, const char* key, const std::string& fallback) {
    return j.is_object() && j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : fallback;
}
// The position is set after parenting and in world terms, so the parent's own place does not shift
// the mark.
GameObject* Mark(const char* name, engine::Transform* parent, Vector3 world) {
    auto* go = GameObject::Create(name, parent);
    go->transform().SetPosition(world);
    return go;
}

// One instance serves all levels, so nextIndex runs on and no two bubbles in the scene share an
// Index. A bubbleLayer of -1 leaves bubbles on their default layer.
struct Build {
    float lookScale = 0.3f;
    int nextIndex = 1;
    int bubbleLayer = -1;
};

// A fish look: the catalogue's body when there is one (its FishBody plays idle, move, bite
// and dead), else a plain body drawn from shapes.
GameObject* Look(GameObject* holder, const std::string& fishId, engine::Color plain, float scale, bool faceLeft,
                 engine::Ref<FishBody>* body) {
    // The picture gets an object of its own under the holder, because TurnTo turns the holder to
    // the heading and mirrors only the picture.
    auto* picture = GameObject::Create("Picture", &holder->transform());
    if (minigame2::DressFish(picture, fishId, "")) {
        // `body` is filled only for a catalogue look that has a FishBody. Otherwise it stays
        // empty, and the callers test it before playing a bite or setting a state.
        if (auto* look = picture->GetComponentInChildren<FishBody>()) *body = look;
        picture->transform().SetLocalScale({faceLeft ? -scale : scale, scale, 1});
        return picture;
    }
    kit::Sprite(picture, draw::Shape::Ellipse({1.1f, 0.62f}, plain).WithOutline(Hex("#0a2450"), 0.05f), "Fish");
    auto* tail = GameObject::Create("Tail", &picture->transform());
    // The plain fish is drawn facing right, tail at negative x and eye at positive, as Rest and
    // TurnTo expect.
    tail->transform().SetLocalPosition({-0.62f, 0, 0});
    tail->transform().SetLocalRotation(90);
    kit::Sprite(tail, draw::Shape::Triangle({0.5f, 0.45f}, plain), "Fish", -1);
    auto* eye = GameObject::Create("Eye", &picture->transform());
    eye->transform().SetLocalPosition({0.3f, 0.1f, 0});
    kit::Sprite(eye, draw::Shape::Circle(0.16f, engine::Color::Black()), "Fish", 1);
    // The plain body is drawn at its final size and ignores `scale`, which is meant for catalogue
    // art; a plain boss is enlarged by BuildContent instead.
    picture->transform().SetLocalScale({faceLeft ? -1.f : 1.f, 1, 1});
    return picture;
}

Mini8PlayerControl* BuildFish(const Json& f, engine::Transform* parent, Vector3 world, const Build& b) {
    auto* go = GameObject::Create("Player", parent);
    go->SetTag("Player");
    go->transform().SetPosition(world);
    auto* pc = go->AddComponent<Mini8PlayerControl>();
    pc->currentPoint = kit::Int(f, "point", 5);
    pc->MoveTime = kit::Num(f, "MoveTime", 1);
    // Only what should turn and shrink with the body goes under this holder. The number and the
    // effects hang from the fish's own object, so they stay upright and are not affected by the
    // holder's scale.
    auto* holder = GameObject::Create("BodyRenderer", &go->transform());
    pc->bodyRenderer = holder;
    pc->fishPicture = Look(holder, Str(f, "look", "clown"), Hex("#ff8c1a"), b.lookScale, false, &pc->fishBody);
    // Both pairs are the same half ring and differ only in the starting angle, 0 or 180. Each
    // begins hidden, and FishEmotion later shows at most one of them.
    for (auto [name, start, ref] : {std::tuple{"HappyEye", 0.f, &pc->happyEye}, {"SadEye", 180.f, &pc->sadEye}}) {
        auto* eye = GameObject::Create(name, &holder->transform());
        eye->transform().SetLocalPosition({0.3f, 0.32f, 0});
        kit::Sprite(eye, draw::Shape::Ring(0.3f, 0.18f, Hex("#0a2450"), start, 180), "Effect", 2);
        eye->SetActive(false);
        *ref = eye;
    }
    auto* bone = GameObject::Create("BoneEffect", &go->transform());
    kit::Sprite(bone, draw::Shape::Rectangle({1.1f, 0.1f}, engine::Color::White()), "Effect");
    // Three ribs across the bone, at x -0.3, 0 and 0.3.
    for (int i = -1; i <= 1; ++i) {
        auto* rib = GameObject::Create("Rib", &bone->transform());
        rib->transform().SetLocalPosition({0.3f * float(i), 0, 0});
        kit::Sprite(rib, draw::Shape::Rectangle({0.08f, 0.45f}, engine::Color::White()), "Effect");
    }
    // Hidden until ShowFishDead, which shows it for 2.5 s.
    bone->SetActive(false);
    pc->boneEffect = bone;
    auto* glow = GameObject::Create("EffectUpgrade", &go->transform());
    kit::Sprite(glow, draw::Shape::Ring(1.5f, 1.2f, Hex("#7dff9a")), "Effect", -1);
    glow->SetActive(false);
    pc->effectUpgrade = glow;
    auto* cloud = GameObject::Create("EffectCombat", &go->transform());
    kit::Sprite(cloud, draw::Shape::RegularPolygon(9, {1.8f, 1.8f}, Hex("#ffffffd8")).WithOutline(Hex("#9ec9ff"), 0.08f),
                "Effect", 3);
    cloud->SetActive(false);
    pc->effectCombat = cloud;
    // Created without text; Start writes the number from currentPoint.
    pc->textPoint = kit::Label("TextPoint", &go->transform(), {0, 0.62f, 0}, 0.5f, engine::Color::White());
    return pc;
}

Mini8BotControler* BuildContent(const Json& c, Mini8Bubble* bubble, const Build& b) {
    // The presence of a key decides, not its value: an entry with "add" set to 0 is still a bonus
    // and reads "+0".
    const bool isBuff = c.contains("add") || c.contains("mul");
    auto* go = GameObject::Create(isBuff ? "Buff" : "Enemy", &bubble->transform());
    // Relative to the bubble's centre, so the contents move with the bubble.
    go->transform().SetLocalPosition(kit::Vec(c, "pos"));
    auto* bot = go->AddComponent<Mini8BotControler>();
    bot->Type = isBuff ? Mini8ItemType::Buff : Mini8ItemType::Enemy;
    bot->MoveTime = kit::Num(c, "MoveTime", 1);
    bot->isBoss = Flag(c, "boss", false);
    auto* holder = GameObject::Create("BodyRenderer", &go->transform());
    bot->BodyRenderer = holder;
    engine::Color numberColour = Hex("#ff6b6b");
    if (isBuff) {
        // Both values may be given; a non-zero Multiple then wins in the colour here, in the label
        // and in CheckBuff.
        bot->currentPoint = kit::Int(c, "add", 0);
        bot->Multiple = kit::Int(c, "mul", 0);
        const bool mul = bot->Multiple != 0;
        auto* shell = GameObject::Create("BotBody", &holder->transform());
        kit::Sprite(shell, draw::Shape::Circle(0.8f, mul ? Hex("#b06cff") : Hex("#3ccf6e")).WithOutline(engine::Color::White(), 0.06f),
                    "Pickup");
        auto* shine = GameObject::Create("Shine", &shell->transform());
        shine->transform().SetLocalPosition({-0.18f, 0.18f, 0});
        kit::Sprite(shine, draw::Shape::Circle(0.2f, Hex("#ffffffc0")), "Pickup", 1);
        bot->BotBody = shell;
        numberColour = mul ? Hex("#f2dcff") : Hex("#d9ffe4");
        // The number sits beside the shell, not under it, which is why ScaleBody has to scale the
        // two separately.
        bot->textPoint = kit::Label("TextPoint", &go->transform(), {0, 0, 0}, 0.42f, numberColour);
    } else {
        bot->currentPoint = kit::Int(c, "point", 1);
        // At the default lookScale of 0.3 a boss gets 0.54.
        const float s = bot->isBoss ? b.lookScale * 1.8f : b.lookScale;
        // Enemies are built facing left, by a negative x scale; TurnTo makes it positive again
        // when they swim.
        bot->BotBody = Look(holder, Str(c, "look", bot->isBoss ? "sharkjira" : "puffer"),
                            bot->isBoss ? Hex("#c0392b") : Hex("#9a6ad6"), s, true, &bot->fishBody);
        if (bot->isBoss) {
            // With no FishBody the look may be the plain one, which ignores the scale passed in,
            // so the boss's extra size and its left mirror are set here directly.
            if (!bot->fishBody.Get()) bot->BotBody.Get()->transform().SetLocalScale({-1.8f, 1.8f, 1});
            numberColour = Hex("#ffd23f");
        }
        // The larger boss needs its number higher up, 1.1 against 0.62, to clear the body.
        bot->textPoint = kit::Label("TextPoint", &go->transform(), {0, bot->isBoss ? 1.1f : 0.62f, 0},
                                    bot->isBoss ? 0.7f : 0.5f, numberColour);
    }
    (isBuff ? bubble->ListBuff : bubble->ListEnemy).emplace_back(bot);
    return bot;
}

// One bubble of the tree; `depth` more levels of halves below it.
Mini8Bubble* BuildBubble(const Json& node, engine::Transform* parent, Vector3 localPos, float radius, int depth,
                         bool sub, Build& b) {
    auto* go = GameObject::Create(sub ? "SubBubble" : "Bubble", parent);
    go->SetTag(kBubbleTag);
    // An unknown layer name leaves -1 here, and the object then keeps the layer it was created
    // with.
    if (b.bubbleLayer >= 0) go->SetLayer(b.bubbleLayer);
    go->transform().SetLocalPosition(localPos);
    Mini8Bubble* bubble = sub ? go->AddComponent<Mini8SubBubble>() : go->AddComponent<Mini8Bubble>();
    // Numbers are given on the way down, parent before halves: with two levels of cuts the root is
    // 1, its first half 2 with 3 and 4 below it, and its second half 5 with 6 and 7. The next
    // step's root gets 8.
    bubble->Index = b.nextIndex++;
    // Unless the data says otherwise, a bubble can be cut only while there are levels of halves
    // left below it.
    bubble->CanCut = Flag(node, "CanCut", depth > 0);
    auto* collider = go->AddComponent<engine::CircleCollider2D>();
    // The collider takes the radius and the picture below the diameter, so the visible edge and
    // the touch edge coincide.
    collider->SetRadius(radius);
    bubble->circleCollider = collider;

    auto* render = GameObject::Create("BubbleRender", &go->transform());
    kit::Sprite(render, draw::Shape::Circle(radius * 2, Hex("#bfefff40")).WithOutline(Hex("#e8fbff"), 0.08f), "Map");
    auto* shine = GameObject::Create("Shine", &render->transform());
    shine->transform().SetLocalPosition({-radius * 0.62f, radius * 0.55f, 0});
    shine->transform().SetLocalRotation(40);
    kit::Sprite(shine, draw::Shape::Ellipse({radius * 0.4f, radius * 0.16f}, Hex("#ffffff90")), "Map", 1);
    bubble->BubbleRender = render;
    auto* pop = GameObject::Create("BubbleBrakeEffect", &go->transform());
    kit::Sprite(pop, draw::Shape::Ring(radius * 2.3f, radius * 2.0f, Hex("#e8fbffc0")), "Effect");
    // Stays hidden after building; the drawn ring is slightly larger than the bubble, 2.3 against
    // 2 times the radius.
    pop->SetActive(false);
    bubble->BubbleBrakeEffect = pop;

    // Slot 0 in the middle, slots 1..8 around it from the right, counter-clockwise.
    for (int k = 0; k < 9; ++k) {
        auto* slot = GameObject::Create("Slot_" + std::to_string(k), &go->transform());
        if (k > 0) {
            // Eight steps of 45 degrees. For a radius of 3.2 the ring is 1.6 wide from the centre,
            // so slot 1 lies at (1.6, 0) and slot 3 at (0, 1.6).
            const float a = float(k - 1) * 3.14159265f / 4;
            slot->transform().SetLocalPosition({radius * kSlotRing * std::cos(a), radius * kSlotRing * std::sin(a), 0});
        }
        // Slots are added in order, so a slot's place in the list equals its number and the first
        // one is the centre.
        bubble->ListPosInbubble.emplace_back(slot);
    }
    for (const auto& c : A(node, "contents")) BuildContent(c, bubble, b);

    const Json& halves = A(node, "halves");
    // Halves are built when cuts remain or when the data lists them, so a listed half appears even
    // at depth 0. The recursion ends at a node with neither.
    if (depth > 0 || !halves.empty()) {
        Mini8Bubble* made[2] = {};
        for (int h = 0; h < 2; ++h) {
            // Halves the data leaves out get an empty node, and so the defaults: no contents and a
            // derived radius. The expression makes a temporary, which the reference keeps alive
            // for this pass of the loop.
            const Json& hn = h < int(halves.size()) ? halves[size_t(h)] : Json::object();
            // A radius in the data is taken as given; the minimum applies to the derived default
            // alone.
            const float hr = kit::Num(hn, "radius", std::max(kMinRadius, radius * kHalfRadius));
            made[h] = BuildBubble(hn, &go->transform(), {}, hr, depth > 0 ? depth - 1 : 0, true, b);
            // Both halves lie at the parent's centre and are switched off, so at first the whole
            // bubble is all that shows.
            made[h]->gameObject()->SetActive(false);
        }
        bubble->SubBubble1 = made[0];
        bubble->SubBubble2 = made[1];
    }
    return bubble;
}

// Builds the steps in order, then puts the fish into the first bubble. LevelDatas and
// ListBubbleParent grow together, and the level relies on this when it looks up the bubble for the
// current step by index.
Mini8LevelControler* BuildLevel(const Json& l, Mini8CameraControl* cam, Build& b) {
    auto* lvGo = GameObject::Create("Level_" + std::to_string(kit::Int(l, "Level", 1)));
    auto* lc = lvGo->AddComponent<Mini8LevelControler>();
    lc->Level = kit::Int(l, "Level", 1);
    lc->CamCotrol = cam;
    int i = 0;
    for (const auto& s : A(l, "steps")) {
        Mini8LevelData step;
        // Counts from 1, while the two lists are indexed from 0.
        step.Bubble = ++i;
        step.CountLine = kit::Int(s, "CountLine", 1);
        step.CameraSize = kit::Int(s, "CameraSize", 6);
        // A size below 1 would leave almost nothing in view, so it is replaced by the default and
        // reported.
        if (step.CameraSize < 1) {
            engine::log::Warn("minigames/minigame8.json: level {} step {}: CameraSize is {}, below 1; set to 6",
                              lc->Level, i, step.CameraSize);
            step.CameraSize = 6;
        }
        step.isFinal = Flag(s, "isFinal", false);
        // The bubble's place falls back to the camera mark's, so a step that gives either one puts
        // both at the same spot.
        const Vector3 centre = kit::Vec(s, "bubble", kit::Vec(s, "PosCam"));
        const Json& node = s.contains("tree") ? s["tree"] : Json::object();
        // A final step defaults to a single bubble without halves. Any other gets two levels of
        // cuts, which makes seven bubbles.
        Mini8Bubble* root = BuildBubble(node, &lvGo->transform(), centre, kit::Num(node, "radius", 3.2f),
                                        kit::Int(node, "cuts", step.isFinal ? 0 : 2), false, b);
        step.PostionStart = Mark("PostionStart", &lvGo->transform(), kit::Vec(s, "PostionStart", centre));
        Vector3 camAt = kit::Vec(s, "PosCam", centre);
        // MoveCam copies the mark's z too, so whatever depth the data gives is replaced by the
        // camera's -10.
        camAt.z = -10;
        step.PosCam = Mark("PosCam", &lvGo->transform(), camAt);
        lc->ListBubbleParent.emplace_back(root->gameObject());
        lc->LevelDatas.push_back(step);
    }
    // Returns before the fish is made, as there is no first bubble to hold it and front() on an
    // empty list is undefined. Init reports the same lack and stops as well.
    if (lc->LevelDatas.empty()) {
        engine::log::Error("minigame8: level {} has no steps", lc->Level);
        return lc;
    }
    // The fish starts at the first step's mark, inside the first bubble.
    engine::GameObject* first = lc->ListBubbleParent.front().Get();
    // The fish is a child of the first bubble but placed by the mark's world position; on later
    // steps OnplayerCompeleteMove hands it to the next bubble.
    lc->Player = BuildFish(l.contains("fish") ? l["fish"] : Json::object(), &first->transform(),
                           lc->LevelDatas.front().PostionStart.Get()->transform().position(), b);
    return lc;
}

engine::ui::Button* Button(engine::Transform* parent, const char* name, Vector2 pos, const char* key) {
    auto* btn = GUIWidgets::MakeButton(parent, name, pos, {260, 90}, GUIWidgets::Gold(), GUIWidgets::Coral(), "", 40);
    // The button is created with an empty caption, and the text is then set by key on its label
    // child.
    if (auto* t = btn->transform().Find("Label"))
        if (auto* text = t->gameObject()->GetComponent<engine::ui::Text>()) SetLocalizedText(*text, key, {});
    return btn;
}

GameObject* Panel(engine::Transform* parent, const char* name, Vector2 pos, Vector2 size, const char* key,
                  engine::ui::Text** textOut = nullptr) {
    GUIGradientImage* panel = GUIWidgets::MakePanel(parent, name, pos, size, GUIWidgets::Foam(), GUIWidgets::Ocean(), 30);
    engine::ui::Text* text =
        GUIWidgets::MakeLabel(&panel->transform(), "Text", {0, 0}, {size.x - 40, size.y - 20}, "", 46, GUIWidgets::Navy());
    // A null key leaves the text empty for the code to fill, as with the line counter, whose text
    // UpdateCountLine writes.
    if (key) SetLocalizedText(*text, key, {});
    if (textOut) *textOut = text;
    return panel->gameObject();
}

void BuildScreens(Mini8Manager* mgr, const Json& d) {
    minigame2::Overlay o = minigame2::BuildOverlay("Mini8Canvas", "ID_MINIGAME8_HINT", true);
    o.home->onClick.Add([] { Mini8UIControler::OnClickHome(); });
    o.skip->onClick.Add([] { Mini8UIControler::OnClickSkip(); });
    engine::Transform* root = &o.canvas->transform();
    // Sits on the canvas object itself, so switching the canvas off is what makes the effect
    // methods return early.
    auto* ui = o.canvas->AddComponent<Mini8UIControler>();

    engine::ui::Text* count = nullptr;
    GameObject* counter = Panel(root, "CountLine", {0, 450}, {260, 110}, nullptr, &count);
    count->fontSize = 64;
    count->bold = true;
    // Stays hidden until the level's Init calls UpdateCountLine with a non-zero count.
    counter->SetActive(false);
    ui->CountLine = counter;
    ui->TxtCountLine = count;
    auto* boss = Panel(root, "BossAppear", {0, 200}, {900, 150}, "ID_MINIGAME8_BOSS");
    boss->SetActive(false);
    ui->BossAppear = boss;
    auto* win = GUIWidgets::MakeLabel(root, "victoryGo", {0, 280}, {1200, 220}, "", 130, GUIWidgets::Gold());
    SetLocalizedText(*win, "ID_GUI_MINIGAME_WIN", {});
    win->bold = true;
    win->gameObject()->SetActive(false);
    ui->victoryGo = win->gameObject();
    auto* lose = GUIWidgets::MakeLabel(root, "loseGo", {0, 280}, {1200, 220}, "", 130, GUIWidgets::Coral());
    SetLocalizedText(*lose, "ID_GUI_MINIGAME_LOSE", {});
    lose->bold = true;
    lose->gameObject()->SetActive(false);
    ui->loseGo = lose->gameObject();
    mgr->UiControl = ui;
    // Uses the same name under which Register files the scene, so the two must change together.
    MiniGameRoad::SetLosePanel("Minigame8", ui->loseGo);

    auto* tutGo = GameObject::Create("Mini8Tutorial", root);
    tutGo->AddComponent<engine::ui::RectTransform>()->Stretch();
    auto* tut = tutGo->AddComponent<Mini8Tutorial>();
    const char* steps[] = {"ID_MINIGAME8_TUTORIAL_1", "ID_MINIGAME8_TUTORIAL_2"};
    for (int i = 0; i < 2; ++i) {
        GameObject* page = Panel(&tutGo->transform(), i == 0 ? "Step1" : "Step2", {0, -300}, {1200, 300}, steps[i]);
        // Raises and narrows the text to make room for the button: a box 170 high centred at 50
        // ends at -35, just where the 90-high button centred at -80 begins.
        if (auto* t = page->transform().Find("Text")) t->gameObject()->GetComponent<engine::ui::RectTransform>()->Set(
                {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 50}, {1160, 170});
        auto* next = Button(&page->transform(), "btnNext", {0, -80}, "ID_MINIGAME8_NEXT");
        // Each handler holds a handle and not a pointer, so a click that arrives after the
        // tutorial is destroyed does nothing.
        if (i == 0) next->onClick.Add([tut = engine::Ref<Mini8Tutorial>(tut)] { if (auto* t = tut.Get()) t->OnClickStep1(); });
        else next->onClick.Add([tut = engine::Ref<Mini8Tutorial>(tut)] { if (auto* t = tut.Get()) t->OnClickStep2(); });
        page->SetActive(false);
        (i == 0 ? tut->Step1 : tut->Step2) = page;
    }
    // The mid-game page is the overlay's own hint object, so no third panel is built.
    tut->StepMidgame = o.hint;
    mgr->TutorialControl = tut;
    (void)d;
}
}  // namespace

// Assembles the scene from the camera outward: the manager first needs the camera, the levels need
// the camera control, and the blade needs the dotted line. The screen layer comes last and is
// attached to the finished manager.
void BuildScene() {
    const std::string path = (AssetReader::AssetsDir() / "minigames" / "minigame8.json").string();
    auto file = engine::json::LoadFile(path);
    // A missing or malformed file becomes an empty object, so the rest still builds from defaults,
    // only without levels; the error below reports it.
    Json d = file && file->is_object() ? *file : Json::object();
    if (A(d, "levels").empty()) engine::log::Error("{}", "minigame8: level data missing or malformed (" + path + ")");

    auto* camGo = GameObject::Create("Cam8");
    camGo->SetTag("MainCamera");
    camGo->transform().SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<draw::Camera>();
    cam->orthographicSize = kit::CameraSize(d, "minigames/minigame8.json", 9);
    cam->backgroundColor = Hex("#0e4d7a");
    auto* camCtl = camGo->AddComponent<Mini8CameraControl>();
    camCtl->Cam8 = cam;

    auto* water = GameObject::Create("Water");
    kit::Sprite(water, draw::Shape::Rectangle({160, 60}, Hex("#1a6ea8")), "Background");
    for (int i = 0; i < 12; ++i) {
        auto* weed = GameObject::Create("Weed", &water->transform());
        // Twelve weeds run from x -12 to 48.5, well within the 160-wide water. The remainders of i
        // vary their height and depth in a repeating pattern instead of a random one.
        weed->transform().SetPosition({-12 + float(i) * 5.5f, -8.5f + float(i % 3) * 0.4f, 0});
        kit::Sprite(weed, draw::Shape::Capsule({0.5f, 3.2f + float(i % 4) * 0.6f}, Hex("#2f9e6a")), "Background", 1);
    }

    auto* mgrGo = GameObject::Create("Mini8Manager");
    auto* mgr = mgrGo->AddComponent<Mini8Manager>();
    // Seconds without a press that Mini8Manager::Update lets pass before it shows the mid-game
    // hint.
    mgr->TimeDelay = kit::Num(d, "TimeDelay", 5);
    auto* input = mgrGo->AddComponent<Mini8InputManager>();
    input->Cam8 = cam;
    mgr->InputManager = input;

    // Shared by the loop below, which is what keeps the bubble indices running on from one level
    // to the next.
    Build b;
    b.lookScale = kit::Num(d, "lookScale", 0.3f);
    // Looked up before the levels are built, since each bubble takes its layer from here.
    b.bubbleLayer = engine::Layers::NameToLayer(kBubbleLayer);
    for (const auto& l : A(d, "levels")) mgr->ListLevelControlers.emplace_back(BuildLevel(l, camCtl, b));

    // The preview: the line object stands at the origin, its marks take world points.
    const Json dots = d.contains("dots") && d["dots"].is_object() ? d["dots"] : Json::object();
    auto* lineGo = GameObject::Create("Mini8DottedLine");
    auto* line = lineGo->AddComponent<Mini8DottedLine>();
    line->Size = kit::Num(dots, "Size", 0.2f);
    line->Delta = kit::Num(dots, "Delta", 0.45f);
    auto* poolGo = GameObject::Create("Mini8DotPools");
    auto* pool = poolGo->AddComponent<Mini8DotPools>();
    // A factory in place of a prefab: each call makes one new dot under the parent it is given.
    pool->PreFabs = [](engine::Transform* parent) {
        auto* dot = GameObject::Create("dot", parent);
        kit::Sprite(dot, draw::Shape::Capsule({0.5f, 1}, engine::Color::White()), "Effect", 5);
        return dot;
    };
    line->DotPools = pool;
    // Builds the two end marks alike, both hidden, and stores each in its field on the line
    // through the pointer in the pair.
    for (auto [name, ref] : {std::pair{"HeadLine", &line->HeadLine}, {"EndLine", &line->EndLine}}) {
        auto* mark = GameObject::Create(name, &lineGo->transform());
        kit::Sprite(mark, draw::Shape::Circle(1, Hex("#fff3b0")).WithOutline(Hex("#0a2450"), 0.12f), "Effect", 6);
        mark->SetActive(false);
        *ref = mark;
    }
    auto* bladeGo = GameObject::Create("Mini8BaldeManager");
    auto* blade = bladeGo->AddComponent<Mini8BaldeManager>();
    blade->DottedLine = line;
    // Restricts the blade's contacts to the layer the bubbles were put on.
    blade->contactFilter2D = engine::Physics2D::LayerBit(b.bubbleLayer);
    mgr->LineDrawer = blade;

    BuildScreens(mgr, d);
}

void Register() {
    // Only files the builder under its name; nothing is built until the callback runs. The scene
    // argument goes unused because the objects are made through GameObject::Create.
    engine::SceneManager::Register("Minigame8", [](engine::Scene&) { BuildScene(); });
}

}  // namespace minigame8
