#include "game/flow/AutoplayRoad.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include <algorithm>
#include "engine/Port.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/UISystem.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/GUIDefaultView.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchRunOptions.h"
#include "game/ports/MiniGameHandsPort.h"
#include "game/ports/MultiplayerPort.h"

namespace {
// Seconds after the last match ended before quitting when no result screen shows.
constexpr double kQuitAfterSeconds = 5;
// Moves a mini-game may take without a screen changing before its scene counts as stuck.
constexpr int kMiniGameMovesPerScreen = 400;

engine::Ref<AutoplayRoad>& LiveRoad() {
    static engine::Ref<AutoplayRoad> road;
    return road;
}

GUIHandlerBase* ShownHandler(int id) {
    GUIManagerBase* gui = GUIManagerBase::instance();
    GUIHandlerBase* h = gui ? gui->Handler(id) : nullptr;
    return h && h->status == GUIStatus::Showed ? h : nullptr;
}

GUIBase* ShownView(int id) {
    GUIHandlerBase* h = ShownHandler(id);
    GUIBase* view = h ? h->gui.Get() : nullptr;
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

bool Pressable(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    if (auto* s = go->GetComponent<engine::ui::Selectable>()) return s->IsInteractable();
    return true;
}

// A click at the element's centre reaches it: the top-most raycast target there is the
// element or lies inside it (nothing covers it, and it takes clicks at all).
bool Reachable(engine::GameObject* go) {
    auto* rt = go ? engine::ui::RectTransform::Of(go) : nullptr;
    if (!rt) return false;
    engine::GameObject* hit = engine::ui::UISystem::Instance().Raycast(rt->GetScreenRect().center());
    for (engine::Transform* t = hit ? &hit->transform() : nullptr; t; t = t->parent())
        if (t->gameObject() == go) return true;
    return false;
}

// The last pressable button under root in drawing order (the one drawn on top).
engine::GameObject* LastButton(engine::GameObject* root) {
    if (!root || !root->activeInHierarchy()) return nullptr;
    engine::GameObject* found = nullptr;
    if (root->GetComponent<engine::ui::Selectable>() && Pressable(root) && Reachable(root)) found = root;
    for (engine::Transform* c : root->transform().children())
        if (engine::GameObject* f = LastButton(c->gameObject())) found = f;
    return found;
}

engine::GameObject* Child(engine::GameObject* root, const std::string& name) {
    return root ? engine::ui::TemplateRefs::FindByName(root, name) : nullptr;
}

bool InMiniGameScene() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    return s && s->name().rfind("Minigame", 0) == 0;
}

// The shown screens that a press may answer, top-most first.
std::vector<int> ShownScreensTopFirst() {
    std::vector<std::pair<int, int>> shown;  // (order, id)
    for (int id = 0; id < GUIName::Count; ++id) {
        GUIHandlerBase* h = ShownHandler(id);
        if (!h || !ShownView(id)) continue;
        engine::ui::Canvas* c = h->guiCanvas.Get();
        shown.push_back({engine::IsAlive(c) ? c->sortingOrder : 0, id});
    }
    std::stable_sort(shown.begin(), shown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<int> ids;
    for (const auto& [order, id] : shown) ids.push_back(id);
    return ids;
}
}  // namespace

AutoplayRoad* AutoplayRoad::Create() {
    engine::GameObject* go = engine::GameObject::Create("[@AutoplayRoad]");
    engine::DontDestroyOnLoad(go);
    AutoplayRoad* road = go->AddComponent<AutoplayRoad>();
    LiveRoad() = road;
    return road;
}

AutoplayRoad* AutoplayRoad::Live() { return LiveRoad().Get(); }

engine::GameObject* AutoplayRoad::FindPressable(engine::GameObject* root, const std::vector<std::string>& names) {
    if (!root) return nullptr;
    for (const std::string& n : names) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, n);
        if (Pressable(go)) return go;
    }
    return nullptr;
}

engine::GameObject* AutoplayRoad::FindReachable(engine::GameObject* root, const std::vector<std::string>& names) {
    if (!root) return nullptr;
    for (const std::string& n : names) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, n);
        if (Pressable(go) && Reachable(go)) return go;
    }
    return nullptr;
}

void AutoplayRoad::PressAt(engine::GameObject* element, int holdFrames) {
    auto* rt = element ? engine::ui::RectTransform::Of(element) : nullptr;
    if (!rt) return;
    const engine::Vector2 c = rt->GetScreenRect().center();
    engine::Input::InjectMouseMove(c);
    engine::Input::InjectMouseButton(0, true, c);
    engine::Input::InjectMouseButton(0, false, c, holdFrames < 1 ? 1 : holdFrames);
}

std::string AutoplayRoad::TopScreenName() {
    std::vector<int> shown = ShownScreensTopFirst();
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    const std::string sceneName = scene ? scene->name() : std::string("?");
    if (shown.empty()) return "no screen (scene " + sceneName + ")";
    GUIHandlerBase* h = ShownHandler(shown.front());
    return (h && !h->guiName.empty() ? h->guiName : std::string(GUIName::HandlerClassName(shown.front()))) +
           " (scene " + sceneName + ")";
}

std::string AutoplayRoad::ScreenSignature() {
    engine::Scene* scene = engine::SceneManager::GetActiveScene();
    std::string sig = scene ? scene->name() : std::string();
    for (int id : ShownScreensTopFirst()) {
        sig += ' ' + std::to_string(id);
        GUIBase* view = ShownView(id);
        // The guided overlays move on by steps inside one screen.
        for (const char* overlay : {"OceanTutorial", "step1", "step2", "toggleGroup"})
            if (engine::GameObject* o = Child(view->gameObject(), overlay); o && o->activeInHierarchy()) {
                sig += std::string(":") + overlay;
                for (engine::Transform* c : o->transform().children())
                    if (c->gameObject()->activeSelf()) sig += '.' + c->gameObject()->name();
            }
    }
    if (GamePlayManager* gm = GamePlayManager::Live())
        if (engine::GameObject* t = gm->UITutorial.Get(); t && t->activeInHierarchy()) sig += " tutorial";
    return sig;
}

void AutoplayRoad::Note(const std::string& name) {
    if (pressed.size() >= kPressedKept) pressed.erase(pressed.begin());
    pressed.push_back(name);
    ++presses;
    ++pressesSinceChange_;
}

void AutoplayRoad::Press(engine::GameObject* element, int holdFrames) {
    PressAt(element, holdFrames);
    Note(element->name());
    engine::log::Info("autoplay: press {}", element->name());
    wait_ = kSettleFrames + holdFrames;
}

void AutoplayRoad::WatchStall() {
    const double now = engine::Time::unscaledTime();
    GamePlayManager* gm = GamePlayManager::Live();
    const bool matchPlays =
        gm && !ShownView(GUIName::GUI_EndGameV2Handler) && !ShownView(GUIName::GUI_EndGameEndlessHandler);
    std::string sig = ScreenSignature();
    if (sig != signature_) {
        engine::log::Info("autoplay: screens {}", sig);
        shownSince_ = now;
        // Going back and forth between screens already seen is no change: only a screen not
        // among the last few, or a match in play, moves the road on.
        const bool seen = std::find(recent_.begin(), recent_.end(), sig) != recent_.end();
        if (recent_.size() >= kRecentScreens) recent_.erase(recent_.begin());
        recent_.push_back(sig);
        signature_ = std::move(sig);
        if (!seen) {
            changedAt_ = now;
            pressesSinceChange_ = 0;
            movesSinceChange_ = 0;
            return;
        }
    }
    // A walk's steps keep their own time.
    if (!walk.empty()) return;
    if (matchPlays) {
        changedAt_ = now;
        pressesSinceChange_ = 0;
        movesSinceChange_ = 0;
        return;
    }
    const bool idle = pressesSinceChange_ == 0 && now - changedAt_ >= kIdleSeconds;
    if (!idle && (pressesSinceChange_ < 2 || now - changedAt_ < kStallSeconds)) return;
    // A mini-game's board changes without any screen changing: its moves get a wider margin.
    if (InMiniGameScene() && movesSinceChange_ > 0 && movesSinceChange_ < kMiniGameMovesPerScreen) return;
    stalledOn = TopScreenName();
    // What a click on the top screen's buttons would reach instead.
    std::vector<int> top = ShownScreensTopFirst();
    if (GUIBase* view = top.empty() ? nullptr : ShownView(top.front()))
        for (engine::ui::Selectable* b : view->gameObject()->GetComponentsInChildren<engine::ui::Selectable>()) {
            engine::GameObject* go = b->gameObject();
            if (!Pressable(go) || Reachable(go)) continue;
            auto* rt = engine::ui::RectTransform::Of(go);
            engine::GameObject* hit =
                rt ? engine::ui::UISystem::Instance().Raycast(rt->GetScreenRect().center()) : nullptr;
            engine::Transform* root = hit ? &hit->transform() : nullptr;
            while (root && root->parent() && root->parent()->parent()) root = root->parent();
            engine::log::Error("autoplay: {} on {} is covered by {}", go->name(), stalledOn,
                               hit ? hit->name() + " of " + root->gameObject()->name()
                                   : std::string("nothing that takes clicks"));
        }
    std::string last;
    for (const std::string& n : pressed) last += (last.empty() ? "" : ", ") + n;
    engine::log::Error("autoplay: stalled on {}: {} presses in {:.0f} s changed nothing (last: {})", stalledOn,
                       pressesSinceChange_, now - changedAt_, last);
    engine::Engine::Instance().Quit();
}

bool AutoplayRoad::TryScreen(int id, const std::vector<std::string>& names) {
    GUIBase* view = ShownView(id);
    if (!view) return false;
    engine::GameObject* go = FindReachable(view->gameObject(), names);
    if (!go) return false;
    Press(go);
    return true;
}

bool AutoplayRoad::TryTutorial() {
    GamePlayManager* gm = GamePlayManager::Live();
    engine::GameObject* overlay = gm ? gm->UITutorial.Get() : nullptr;
    if (!overlay || !overlay->activeInHierarchy()) return false;
    engine::GameObject* go = FindPressable(overlay, {"btnNext", "Joystick1", "btnSpeed"});
    if (!go) return false;
    Press(go, go->name() == "btnNext" ? 1 : 10);
    return true;
}

bool AutoplayRoad::TryResult(int id) {
    GUIBase* view = ShownView(id);
    if (!view) return false;
    // The player watches the panel fill before pressing on: a reached step opens its offer or
    // the ocean map in that time.
    const double now = engine::Time::unscaledTime();
    if (resultShownAt_ < 0) resultShownAt_ = now;
    if (now - resultShownAt_ < kResultWatchSeconds) return true;
    MatchRunOptions& run = MatchRunOptions::Current();
    if (run.matchesEnded >= run.autoplayMatches) {
        engine::log::Info("autoplay: {} matches played, quitting", run.matchesEnded);
        engine::Engine::Instance().Quit();
        return true;
    }
    // The panel's free video doubles the match's heads while it is offered.
    if (engine::GameObject* twice = FindReachable(view->gameObject(), {"btnDoubleReward"})) {
        Press(twice);
        return true;
    }
    // Home once after the first counted match, to start one match from the home screen.
    if (!homeVisited && run.matchesEnded >= 1)
        if (engine::GameObject* home = FindReachable(view->gameObject(), {"homeGo"})) {
            homeVisited = true;
            Press(home);
            return true;
        }
    engine::GameObject* play = FindReachable(view->gameObject(), {"btnPlay"});
    if (!play) return false;
    Press(play);
    return true;
}

// The ocean map: its guided overlay is followed step by step (the copy of the real button
// it shows, or its own step buttons); a popup left open plays its map; otherwise the map
// closes again.
// The ocean map's guided overlay, followed step by step (the copy of the real button it
// shows, or its own step buttons).
bool AutoplayRoad::TryOceanTutorial() {
    GUIBase* view = ShownView(GUIName::GUI_MapOceanHandler);
    if (!view) return false;
    if (engine::GameObject* overlay = Child(view->gameObject(), "OceanTutorial");
        overlay && overlay->activeInHierarchy()) {
        for (engine::Transform* c : overlay->transform().children()) {
            engine::GameObject* panel = c->gameObject();
            if (panel->name() == "control" || !panel->activeSelf()) continue;
            if (engine::GameObject* b = LastButton(panel)) {
                Press(b);
                return true;
            }
        }
        // A screen over the map takes the next press; else a step is still placing its copy.
        std::vector<int> top = ShownScreensTopFirst();
        return !top.empty() && top.front() == GUIName::GUI_MapOceanHandler;
    }
    return false;
}

bool AutoplayRoad::TryOceanMap() {
    GUIBase* view = ShownView(GUIName::GUI_MapOceanHandler);
    if (!view) return false;
    if (engine::GameObject* overlay = Child(view->gameObject(), "OceanTutorial");
        overlay && overlay->activeInHierarchy())
        return TryOceanTutorial();
    for (const char* popup : {"choseMapPopup", "choseGoldenFishMapPopup", "choseDreamMapPopup", "choseRuinsMapPopup",
                              "choseRelicMapPopup"})
        if (engine::GameObject* p = Child(view->gameObject(), popup); p && p->activeInHierarchy())
            if (engine::GameObject* b = FindReachable(p, {"btnPlay", "btnClose"})) {
                Press(b);
                return true;
            }
    return TryScreen(GUIName::GUI_MapOceanHandler, {"btnClose"});
}

// The ladder's item offer: a coin step's coins claimed, the video taken while it is the
// offer; a price declined.
bool AutoplayRoad::TryOfferProgression() {
    GUIBase* view = ShownView(GUIName::GUI_OfferProgressionHandler);
    if (!view) return false;
    engine::GameObject* root = view->gameObject();
    if (engine::GameObject* b = FindReachable(root, {"btnClaimCoin"})) {
        Press(b);
        return true;
    }
    const bool priced = FindPressable(root, {"btnBuyCoin", "btnBuyDiamond"}) != nullptr;
    if (!priced)
        if (engine::GameObject* b = FindReachable(root, {"btnClaim"})) {
            Press(b);
            return true;
        }
    return TryScreen(GUIName::GUI_OfferProgressionHandler, {"btnClose"});
}

// The coin tutorial: into the shop, the gifted coins pay for its fish on the shop's own card,
// then the tutorial closes and the shop goes home.
bool AutoplayRoad::TryCoinTutorial() {
    GUIBase* tut = ShownView(GUIName::GUI_TutorialCoinHandler);
    if (!tut) return false;
    if (TryScreen(GUIName::GUI_TutorialCoinHandler, {"btnShop"})) return true;
    engine::GameObject* toggles = Child(tut->gameObject(), "toggleGroup");
    if (toggles && toggles->activeInHierarchy()) return TryScreen(GUIName::GUI_TutorialCoinHandler, {"btnClose"});
    if (GUIBase* shop = ShownView(GUIName::GUI_ShopHandler))
        if (engine::GameObject* card = Child(shop->gameObject(), "sailfish"))
            if (engine::GameObject* buy = FindReachable(card, {"btnCoin"})) {
                Press(buy);
                return true;
            }
    return TryScreen(GUIName::GUI_TutorialCoinHandler, {"btnClose"});
}

// A mini-game scene: its tutorial pages and skip (a free video) by their buttons, otherwise
// the game's own next move.
bool AutoplayRoad::TryMiniGame() {
    if (!InMiniGameScene()) return false;
    // Its picture first: the board as it opens.
    const std::string shot = MiniGameShotName();
    if (visitDoors && std::find(shotsTaken.begin(), shotsTaken.end(), shot) == shotsTaken.end()) return true;
    for (engine::GameObject* root : engine::SceneManager::GetActiveScene()->GetRootGameObjects()) {
        if (!engine::ui::RectTransform::Of(root) && !root->GetComponent<engine::ui::Canvas>()) continue;
        if (engine::GameObject* b = FindReachable(root, {"btnNext", "Hint", "Hint2", "btnGo", "btnSkip"})) {
            Press(b);
            return true;
        }
    }
    if (engine::Port<MiniGameHandsPort>::Get().AutoplayMove()) {
        Note("move");
        ++movesSinceChange_;
        engine::log::Info("autoplay: mini-game move");
        wait_ = 2 * kSettleFrames;
        return true;
    }
    // No move now: a tap on the middle of the screen, as a player taps a hint away.
    const double now = engine::Time::unscaledTime();
    if (now - lastMiniGameTap_ < kMiniGameTapSeconds) return false;
    lastMiniGameTap_ = now;
    const engine::Vector2 middle = engine::ui::Canvas::ScreenSize() * 0.5f;
    engine::Input::InjectMouseMove(middle);
    engine::Input::InjectClick(middle);
    Note("tap");
    engine::log::Info("autoplay: mini-game tap");
    wait_ = kSettleFrames;
    return true;
}

// Any other screen on top: its free or closing button.
bool AutoplayRoad::TryAnyScreen() {
    for (int id : ShownScreensTopFirst()) {
        if (id == GUIName::GUI_ChoseFishHandler || id == GUIName::GUI_EndGameV2Handler ||
            id == GUIName::GUI_EndGameEndlessHandler || id == GUIName::GUI_LoadingHandler)
            continue;
        if (TryScreen(id, {"btnClaim", "btnGet", "btnGo", "btn", "btnOk", "btnClose", "BtnClose", "btnNoThank",
                           "NoThankGo", "btnCloseReward", "btnCloseOwner", "btnBack", "btnHome"}))
            return true;
    }
    return false;
}

// A screen the walk did not open on top of its way (an offer the schedule brought), closed by
// its closing button once it stood there a second. The screens a walk goes through are left.
bool AutoplayRoad::WalkCloseStray() {
    if (engine::Time::unscaledTime() - shownSince_ < 1.0) return false;
    std::vector<int> top = ShownScreensTopFirst();
    if (top.empty()) return false;
    for (int id : {GUIName::GUI_ChoseFishHandler, GUIName::GUI_MapOceanHandler, GUIName::GUI_PauseGameHandler,
                   GUIName::GUI_LobbyHandler, GUIName::GUI_XmasEventHandler, GUIName::GUI_MidAutumnEventHandler,
                   GUIName::GUI_MapRelicMessageHandler, GUIName::GUI_LoadingHandler, GUIName::GUI_LoadingAdsHandler,
                   GUIName::GUI_EndGameV2Handler, GUIName::GUI_EndGameEndlessHandler})
        if (top.front() == id) return false;
    return TryScreen(top.front(), {"btnClose", "BtnClose", "btnNoThank", "NoThankGo", "btnCloseReward",
                                   "btnCloseOwner", "btnOk", "btnBack"});
}

std::string AutoplayRoad::MiniGameShotName() {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    std::string scene = s ? s->name() : std::string();
    std::transform(scene.begin(), scene.end(), scene.begin(), [](unsigned char c) { return std::tolower(c); });
    return scene;
}

void AutoplayRoad::Shot(const std::string& name) {
    if (std::find(shotsTaken.begin(), shotsTaken.end(), name) != shotsTaken.end() || !shotRequest.empty()) return;
    shotsTaken.push_back(name);
    shotRequest = name;
    engine::log::Info("autoplay: picture {}", name);
}

// First sights worth a picture: a map in play (a few seconds in), a mini-game board, the
// lobby and the passes.
void AutoplayRoad::WatchShots() {
    if (!shotRequest.empty()) return;
    if (GamePlayManager* gm = GamePlayManager::Live())
        if (gm->CurState() == GameState::Playing && engine::Time::unscaledTime() - shownSince_ > 3)
            Shot("map_" + gm->Setup().map.Id);
    if (InMiniGameScene() && engine::Time::unscaledTime() - shownSince_ > 2) Shot(MiniGameShotName());
    const std::pair<int, const char*> screens[] = {{GUIName::GUI_LobbyHandler, "lobby"},
                                                   {GUIName::GUI_XmasEventHandler, "xmas_pass"},
                                                   {GUIName::GUI_MidAutumnEventHandler, "midautumn_pass"}};
    for (const auto& [id, name] : screens)
        if (ShownView(id) && engine::Time::unscaledTime() - shownSince_ > 1) Shot(name);
}

// The home screen's doors, each opened once and left by its own back button.
bool AutoplayRoad::TryDoors() {
    if (!visitDoors) return false;
    if (GUIBase* lobby = ShownView(GUIName::GUI_LobbyHandler)) {
        if (std::find(shotsTaken.begin(), shotsTaken.end(), "lobby") == shotsTaken.end()) return true;
        return TryScreen(GUIName::GUI_LobbyHandler, {"btnBack"}) || lobby != nullptr;
    }
    // A pass opened for its picture stays until the picture is taken.
    for (const auto& [id, shot] : {std::pair{GUIName::GUI_XmasEventHandler, "xmas_pass"},
                                   std::pair{GUIName::GUI_MidAutumnEventHandler, "midautumn_pass"}})
        if (ShownView(id) && std::find(shotsTaken.begin(), shotsTaken.end(), shot) == shotsTaken.end()) return true;
    GUIBase* home = ShownView(GUIName::GUI_ChoseFishHandler);
    std::vector<int> top = ShownScreensTopFirst();
    if (!home || top.empty() || top.front() != GUIName::GUI_ChoseFishHandler) return false;
    const std::pair<const char*, const char*> doors[] = {
        {"PlayOnlineGO", "lobby"}, {"xmasIcon", "xmas_pass"}, {"btnMidAutumn", "midautumn_pass"}};
    // The doors wait until the ladder's last map was played, so the road up to there is the
    // one a run without pictures takes (the Mid-Autumn pass sends the player to its own map,
    // where the ladder stands still).
    if (std::find(shotsTaken.begin(), shotsTaken.end(), "map_xmas") == shotsTaken.end()) return false;
    for (const auto& [button, shot] : doors) {
        if (std::find(shotsTaken.begin(), shotsTaken.end(), shot) != shotsTaken.end()) continue;
        if (std::find(doorsOpened_.begin(), doorsOpened_.end(), button) != doorsOpened_.end()) continue;
        if (engine::GameObject* b = FindReachable(home->gameObject(), {button})) {
            doorsOpened_.push_back(button);
            Press(b);
            return true;
        }
    }
    return false;
}

namespace {
// Every element of this name under root, in drawing order.
void CollectNamed(engine::GameObject* root, const std::string& name, std::vector<engine::GameObject*>& out) {
    if (!root || !root->activeInHierarchy()) return;
    if (root->name() == name) out.push_back(root);
    for (engine::Transform* c : root->transform().children()) CollectNamed(c->gameObject(), name, out);
}

// Where a walk looks for its buttons: the shown screens top-most first, then the scene's own.
std::vector<engine::GameObject*> WalkRoots() {
    std::vector<engine::GameObject*> roots;
    for (int id : ShownScreensTopFirst())
        if (GUIBase* view = ShownView(id)) roots.push_back(view->gameObject());
    if (engine::Scene* scene = engine::SceneManager::GetActiveScene())
        for (engine::GameObject* root : scene->GetRootGameObjects())
            if (engine::ui::RectTransform::Of(root) || root->GetComponent<engine::ui::Canvas>()) roots.push_back(root);
    return roots;
}

// The elements a step names: "btnPlay", "atlantic/OceanButton" (a child of a named element),
// "btnPlay|btnEquipWeapon" (the first of these found).
std::vector<engine::GameObject*> WalkCandidates(const std::string& step) {
    std::vector<engine::GameObject*> found;
    std::size_t from = 0;
    while (from <= step.size()) {
        const std::size_t bar = std::min(step.find('|', from), step.size());
        const std::string alt = step.substr(from, bar - from);
        const std::size_t slash = alt.find('/');
        for (engine::GameObject* root : WalkRoots()) {
            if (slash == std::string::npos) {
                CollectNamed(root, alt, found);
                continue;
            }
            std::vector<engine::GameObject*> parents;
            CollectNamed(root, alt.substr(0, slash), parents);
            for (engine::GameObject* p : parents) CollectNamed(p, alt.substr(slash + 1), found);
        }
        from = bar + 1;
    }
    return found;
}

bool OnScreen(engine::GameObject* go) {
    auto* rt = engine::ui::RectTransform::Of(go);
    if (!rt) return false;
    const engine::Vector2 c = rt->GetScreenRect().center();
    const engine::Vector2 size = engine::ui::Canvas::ScreenSize();
    return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y;
}
}  // namespace

std::string AutoplayRoad::Showing() {
    std::string shows = TopScreenName();
    if (GamePlayManager* gm = GamePlayManager::Live())
        shows += " map " + gm->Setup().map.Id + (gm->CurState() == GameState::Playing ? " playing" : "");
    if (ShownView(GUIName::GUI_LobbyHandler) && engine::Port<MultiplayerPort>::Get().InLobby()) shows += " in the lobby";
    return shows;
}

bool AutoplayRoad::WalkShotSettled() const {
    const double since = engine::Time::unscaledTime() - shownSince_;
    // A match: play running for a while with nothing over it.
    if (GamePlayManager* gm = GamePlayManager::Live())
        return gm->CurState() == GameState::Playing && since > 2 && ShownScreensTopFirst().empty();
    return since > (InMiniGameScene() ? 1.5 : 1.0);
}

// The wheel over the scroll view that clips a named element, toward it.
bool AutoplayRoad::WalkScrollTowards(const std::vector<engine::GameObject*>& candidates) {
    for (engine::GameObject* go : candidates) {
        if (!Pressable(go)) continue;
        for (engine::Transform* t = go->transform().parent(); t; t = t->parent()) {
            auto* scroll = t->gameObject()->GetComponent<engine::ui::ScrollRect>();
            auto* view = scroll ? engine::ui::RectTransform::Of(t->gameObject()) : nullptr;
            auto* rt = engine::ui::RectTransform::Of(go);
            if (!view || !rt) continue;
            const engine::Vector2 at = view->GetScreenRect().center();
            const engine::Vector2 to = rt->GetScreenRect().center();
            const engine::Vector2 step{scroll->horizontal ? (to.x > at.x ? 1.0f : -1.0f) : 0.0f,
                                       scroll->vertical ? (to.y > at.y ? -1.0f : 1.0f) : 0.0f};
            engine::Input::InjectMouseMove(at);
            engine::Input::InjectScroll(step);
            Note("wheel");
            wait_ = 4;
            return true;
        }
    }
    return false;
}

// One step of the walk: a press of the named element once a click reaches it (the popups met
// on the way answered, a scroll view turned toward it), or a picture once the screen settled.
void AutoplayRoad::Walk() {
    const double now = engine::Time::unscaledTime();
    if (walkStep >= walk.size()) {
        if (!walkDone) {
            walkDone = true;
            engine::log::Info("autoplay: walk done");
            engine::Engine::Instance().Quit();
        }
        return;
    }
    const std::string& step = walk[walkStep];
    if (walkStepSince_ < 0) walkStepSince_ = now;
    if (now - walkStepSince_ > kWalkStepSeconds) {
        stalledOn = TopScreenName();
        engine::log::Error("autoplay: walk step {} ({}) not reached in {:.0f} s on {}", walkStep + 1, step,
                           kWalkStepSeconds, stalledOn);
        for (engine::GameObject* go : WalkCandidates(step)) {
            auto* rt = engine::ui::RectTransform::Of(go);
            engine::GameObject* hit = rt ? engine::ui::UISystem::Instance().Raycast(rt->GetScreenRect().center()) : nullptr;
            engine::log::Error("autoplay:   {} under {}: {}, {}, {}, a click there meets {}", go->name(),
                               go->transform().parent() ? go->transform().parent()->gameObject()->name() : "-",
                               Pressable(go) ? "pressable" : "not pressable", Reachable(go) ? "reachable" : "covered",
                               OnScreen(go) ? "on screen" : "off screen", hit ? hit->name() : "nothing");
        }
        engine::Engine::Instance().Quit();
        return;
    }
    auto next = [&] {
        ++walkStep;
        walkStepSince_ = -1;
    };
    if (step.front() == '@') {
        const std::string name = step.substr(1);
        if (std::find(shotsTaken.begin(), shotsTaken.end(), name) != shotsTaken.end()) {
            if (shotRequest.empty()) next();
            return;
        }
        if (WalkPressAgain(now)) return;
        walkPressed_ = nullptr;
        if (AnswerPopups(true)) return;
        // In play the picture waits for nothing over the match.
        if (GamePlayManager::Live() && WalkCloseStray()) return;
        if (shotRequest.empty() && WalkShotSettled()) {
            shotShows = Showing();
            Shot(name);
        }
        return;
    }
    const std::vector<engine::GameObject*> candidates = WalkCandidates(step);
    if (now - shownSince_ > kWalkSettleSeconds)
        for (engine::GameObject* go : candidates)
            if (Pressable(go) && Reachable(go) && OnScreen(go)) {
                Press(go);
                wait_ = kWalkPressFrames;
                walkPressed_ = go;
                walkPressedAt_ = now;
                walkRepresses_ = 0;
                next();
                return;
            }
    std::vector<int> top = ShownScreensTopFirst();
    GUIBase* topView = top.empty() ? nullptr : ShownView(top.front());
    auto onTop = [&](engine::GameObject* go) {
        for (engine::Transform* t = &go->transform(); topView && t; t = t->parent())
            if (t->gameObject() == topView->gameObject()) return true;
        return false;
    };
    // No element of the step shows a while after the last press: that press passed by.
    const bool noneShows = std::none_of(candidates.begin(), candidates.end(), [&](engine::GameObject* go) {
        return Pressable(go) && (Reachable(go) || onTop(go));
    });
    if (noneShows && now - walkPressedAt_ >= kWalkRepressSeconds && WalkPressAgain(now)) return;
    // A button of the screen on top is waited for (it may still be showing); the popups of
    // the road are answered only when the step's button lies under another screen.
    if (std::any_of(candidates.begin(), candidates.end(), onTop)) {
        WalkScrollTowards(candidates);
        return;
    }
    if (AnswerPopups(true) || TryTutorial()) return;
    if (!WalkScrollTowards(candidates)) WalkCloseStray();
}

// The walk's last press once more when nothing came of it: no screen changed since and the
// element still takes a click where it is (a popup moving in, or a view settling under the
// pointer, can let a click pass by), at most kWalkRepresses times. Answers whether the step
// waits on that press.
bool AutoplayRoad::WalkPressAgain(double now) {
    if (!walkPressed_ || shownSince_ > walkPressedAt_ || walkRepresses_ >= kWalkRepresses) return false;
    if (now - walkPressedAt_ < kWalkRepressSeconds) return true;
    engine::GameObject* again = walkPressed_.Get();
    if (!again || !Pressable(again) || !Reachable(again) || !OnScreen(again)) return false;
    engine::log::Info("autoplay: nothing came of pressing {}, pressing again", again->name());
    Press(again);
    wait_ = kWalkPressFrames;
    walkPressedAt_ = now;
    ++walkRepresses_;
    return true;
}

// The popups and offers the road meets on its way, answered as a player would. A walk leaves
// the pause screen and the ocean map to its own steps, following only the map's guide.
bool AutoplayRoad::AnswerPopups(bool walking) {
    if (TryScreen(GUIName::GUI_ReviveHandler, {"btnRevive", "btnReviveDiamond", "btnSkip"})) return true;
    if (TryScreen(GUIName::GUI_MessagePopupHandler, {"btnOk", "btnClose"})) return true;
    // A video is playing: hands off until it ends.
    if (ShownView(GUIName::GUI_LoadingAdsHandler)) return true;
    // The small popups met after a match or at start-up: the lucky draw takes the video.
    if (TryScreen(GUIName::GUI_LuckydrawHandler, {"btnDraw", "NoThankGo"})) return true;
    if (TryScreen(GUIName::GUI_DailyCollectCoinHandler, {"btnClaim"})) return true;
    if (TryScreen(GUIName::GUI_RatingHandler, {"btnClose"})) return true;
    if (TryScreen(GUIName::GUI_MermaidMessageHandler, {"btnClose"})) return true;
    if (TryScreen(GUIName::GUI_NpcTutorialHandler, {"btnStep1", "btnStep2"})) return true;
    if (TryCoinTutorial()) return true;
    if (TryScreen(GUIName::GUI_SettingHandler, {"btnOk"})) return true;
    if (TryScreen(GUIName::GUI_QuitGameHandler, {"btnClose"})) return true;
    if (!walking && TryScreen(GUIName::GUI_PauseGameHandler, {"btnResume"})) return true;
    if (TryScreen(GUIName::GUI_EndlessTutorialHandler, {"btnGamePlayOk", "btnGameOverNext", "btnGameOverOk"})) return true;
    // The match-flow offers: the welfare gift's free coins (its button comes after 2 s), the
    // trial offers declined.
    if (TryScreen(GUIName::GUI_QmWelfarePopupHandle, {"btnGet"})) return true;
    if (ShownView(GUIName::GUI_QmWelfarePopupHandle) && ShownScreensTopFirst().front() == GUIName::GUI_QmWelfarePopupHandle)
        return true;
    if (TryScreen(GUIName::GUI_ReviveCharmTrialHandler, {"btnClose"})) return true;
    if (TryScreen(GUIName::GUI_TryAndOfferHandler, {"btnClose"})) return true;
    if (TryScreen(GUIName::GUI_TimeoutHandler, {"btnRevive", "btnSkip"})) return true;
    // The offers the schedule queues after a match and at home and the pack and store offers
    // declined, the purchase receipt closed.
    for (int id : {GUIName::GUI_WellcomeNewbiePopupHandler, GUIName::GUI_CoinPackOfferHandler,
                   GUIName::GUI_DiamondPackOfferHandler, GUIName::GUI_IAPNoAdsConfirmHandler,
                   GUIName::GUI_OnlineOfferPopupHandler, GUIName::GUI_IAPNoAdsBonusHandler,
                   GUIName::GUI_SharkjiraOfferHandler, GUIName::GUI_TheFirstRarePopupHandler, GUIName::GUI_OfferLengendPackHandler,
                   GUIName::GUI_MegaPopupHandler, GUIName::GUI_RareElementalPopupHandler,
                   GUIName::GUI_LegendElementalPopupHandler, GUIName::GUI_DeepBeastPopupHandler,
                   GUIName::GUI_ArmsOfGodPopupHandler, GUIName::GUI_SnowMiraclePopupHandler,
                   GUIName::GUI_YinYangPopupHandler, GUIName::GUI_MightyMarinePopupHandler,
                   GUIName::GUI_ReviveCharmPopupHandler, GUIName::GUI_BuyIAPSuccessPopupHandler,
                   GUIName::GUI_EndMidAutumnHandler})
        if (TryScreen(id, {"btnClose"})) return true;
    // The ladder's offers and the mini-game popups: the free video or claim taken.
    if (TryOfferProgression()) return true;
    if (walking ? TryOceanTutorial() : TryOceanMap()) return true;
    if (TryScreen(GUIName::GUI_OfferPlayMiniGameHandler, {"btnPlay", "btnClose"})) return true;
    // The endless map's companion-fish popup, the lobby's first-visit guide and the passes'
    // ticket offers (on the road the sweep of closing buttons answers them).
    if (walking && (TryScreen(GUIName::GUI_BonusMiniFishHandler, {"btnClose"}) ||
                    TryScreen(GUIName::GUI_OnlineTutorialHandler, {"btnClose"}) ||
                    TryScreen(GUIName::GUI_XmasTicketHandler, {"btnClose"}) ||
                    TryScreen(GUIName::GUI_MidAutumnTicketPopupHandler, {"btnClose"})))
        return true;
    if (TryScreen(GUIName::GUI_OfferRetryMiniGameHandler, {"btnVideo", "btnNoThank"})) return true;
    if (TryScreen(GUIName::GUI_OfferMiniGameRewardHandler, {"btnClaim", "btnClose"})) return true;
    // The relic map's entry: the trial blade, else Play; the legend-weapon offer's trial.
    if (TryScreen(GUIName::GUI_MapRelicMessageHandler, {"btnTry", "btnPlay", "btnPlayAnotherMap", "btnClose"})) return true;
    if (TryScreen(GUIName::GUI_OfferLegendWeaponHandler,
                  {"btnEquip1", "btnEquip2", "btnEquip3", "btnPlayEndGame", "btnPlayHome", "btnNext"}))
        return true;
    return false;
}

void AutoplayRoad::Update() {
    if (!stalledOn.empty()) return;
    WatchStall();
    if (visitDoors) WatchShots();
    if (!stalledOn.empty()) return;
    if (!ShownView(GUIName::GUI_EndGameV2Handler) && !ShownView(GUIName::GUI_EndGameEndlessHandler)) resultShownAt_ = -1;
    if (stopAtNextMiniGame && InMiniGameScene() && MatchRunOptions::Current().matchesEnded >= 1) {
        stoppedAtMiniGame = engine::SceneManager::GetActiveScene()->name();
        engine::log::Info("autoplay: stopping at the door of {}", stoppedAtMiniGame);
        engine::Engine::Instance().Quit();
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (!walk.empty()) {
        Walk();
        return;
    }
    if (AnswerPopups(false)) return;
    if (TryScreen(GUIName::GUI_ShopHandler, {"btnCloseUnlockPackage", "btnHome"})) return;
    if (TryResult(GUIName::GUI_EndGameV2Handler) || TryResult(GUIName::GUI_EndGameEndlessHandler)) return;
    if (TryTutorial()) return;
    if (TryMiniGame()) return;
    // A screen still on its stand-in view over the home screen is closed.
    for (int id = 0; id < GUIName::Count; ++id) {
        if (id == GUIName::GUI_EndGameV2Handler || id == GUIName::GUI_EndGameEndlessHandler) continue;
        GUIBase* view = ShownView(id);
        if (view && dynamic_cast<GUIDefaultView*>(view) && TryScreen(id, {"BtnClose"})) return;
    }
    if (TryDoors()) return;
    if (TryAnyScreen()) return;
    if (TryScreen(GUIName::GUI_ChoseFishHandler, {"btnPlay"})) return;

    MatchRunOptions& run = MatchRunOptions::Current();
    if (run.matchesEnded >= run.autoplayMatches) {
        const double now = engine::Time::unscaledTime();
        if (endedAt_ < 0) endedAt_ = now;
        if (now - endedAt_ > kQuitAfterSeconds) {
            engine::log::Info("autoplay: {} matches played, quitting", run.matchesEnded);
            engine::Engine::Instance().Quit();
        }
    }
}
