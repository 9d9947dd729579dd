#include "game/flow/AutoplayRoad.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/GUIDefaultView.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchRunOptions.h"

namespace {
// Seconds after the last match ended before quitting when no result screen shows.
constexpr double kQuitAfterSeconds = 5;

GUIBase* ShownView(int id) {
    GUIManagerBase* gui = GUIManagerBase::instance();
    GUIHandlerBase* h = gui ? gui->Handler(id) : nullptr;
    if (!h || h->status != GUIStatus::Showed) return nullptr;
    GUIBase* view = h->gui.Get();
    return view && view->gameObject()->activeInHierarchy() ? view : nullptr;
}

bool Pressable(engine::GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    if (auto* s = go->GetComponent<engine::ui::Selectable>()) return s->IsInteractable();
    return true;
}
}  // namespace

AutoplayRoad* AutoplayRoad::Create() {
    engine::GameObject* go = engine::GameObject::Create("[@AutoplayRoad]");
    engine::DontDestroyOnLoad(go);
    return go->AddComponent<AutoplayRoad>();
}

engine::GameObject* AutoplayRoad::FindPressable(engine::GameObject* root, const std::vector<std::string>& names) {
    if (!root) return nullptr;
    for (const std::string& n : names) {
        engine::GameObject* go = engine::ui::TemplateRefs::FindByName(root, n);
        if (Pressable(go)) return go;
    }
    return nullptr;
}

void AutoplayRoad::PressAt(engine::GameObject* element, int holdFrames) {
    auto* rt = element ? engine::ui::RectTransform::Of(element) : nullptr;
    if (!rt) return;
    const engine::Vector2 c = rt->GetScreenRect().center();
    engine::Input::InjectMouseMove(c);
    engine::Input::InjectMouseButton(0, true, c);
    engine::InputEvent up;
    up.type = engine::InputEvent::Type::MouseButton;
    up.position = c;
    up.hasPosition = true;
    up.button = 0;
    up.down = false;
    engine::Input::Inject(up, holdFrames < 1 ? 1 : holdFrames);
}

void AutoplayRoad::Press(engine::GameObject* element, int holdFrames) {
    PressAt(element, holdFrames);
    pressed.push_back(element->name());
    ++presses;
    engine::log::Info("autoplay: press {}", element->name());
    wait_ = kSettleFrames + holdFrames;
}

bool AutoplayRoad::TryScreen(int id, const std::vector<std::string>& names) {
    GUIBase* view = ShownView(id);
    if (!view) return false;
    engine::GameObject* go = FindPressable(view->gameObject(), names);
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
    MatchRunOptions& run = MatchRunOptions::Current();
    if (run.matchesEnded >= run.autoplayMatches) {
        engine::log::Info("autoplay: {} matches played, quitting", run.matchesEnded);
        engine::Engine::Instance().Quit();
        return true;
    }
    // Home once after the first counted match, to start one match from the home screen.
    if (!homeVisited && run.matchesEnded >= 1)
        if (engine::GameObject* home = FindPressable(view->gameObject(), {"homeGo"})) {
            homeVisited = true;
            Press(home);
            return true;
        }
    engine::GameObject* play = FindPressable(view->gameObject(), {"btnPlay"});
    if (!play) return false;
    Press(play);
    return true;
}

void AutoplayRoad::Update() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    if (TryScreen(GUIName::GUI_ReviveHandler, {"btnRevive", "btnReviveDiamond", "btnSkip"})) return;
    if (TryScreen(GUIName::GUI_MessagePopupHandler, {"btnOk", "btnClose"})) return;
    // A video is playing: hands off until it ends.
    if (ShownView(GUIName::GUI_LoadingAdsHandler)) return;
    // The small popups met after a match or at start-up: the lucky draw takes the video.
    if (TryScreen(GUIName::GUI_LuckydrawHandler, {"btnDraw", "NoThankGo"})) return;
    if (TryScreen(GUIName::GUI_DailyCollectCoinHandler, {"btnClaim"})) return;
    if (TryScreen(GUIName::GUI_RatingHandler, {"btnClose"})) return;
    if (TryScreen(GUIName::GUI_MermaidMessageHandler, {"btnClose"})) return;
    if (TryScreen(GUIName::GUI_NpcTutorialHandler, {"btnStep1", "btnStep2"})) return;
    if (TryScreen(GUIName::GUI_TutorialCoinHandler, {"btnShop", "btnClose"})) return;
    if (TryScreen(GUIName::GUI_SettingHandler, {"btnOk"})) return;
    if (TryScreen(GUIName::GUI_QuitGameHandler, {"btnClose"})) return;
    if (TryScreen(GUIName::GUI_PauseGameHandler, {"btnResume"})) return;
    if (TryScreen(GUIName::GUI_EndlessTutorialHandler, {"btnGamePlayOk", "btnGameOverNext", "btnGameOverOk"})) return;
    // The match-flow offers: the welfare gift's free coins (its button comes after 2 s), the
    // trial offers declined.
    if (TryScreen(GUIName::GUI_QmWelfarePopupHandle, {"btnGet"})) return;
    if (ShownView(GUIName::GUI_QmWelfarePopupHandle)) return;
    if (TryScreen(GUIName::GUI_ReviveCharmTrialHandler, {"btnClose"})) return;
    if (TryScreen(GUIName::GUI_TryAndOfferHandler, {"btnClose"})) return;
    if (TryScreen(GUIName::GUI_TimeoutHandler, {"btnRevive", "btnSkip"})) return;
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
        if (TryScreen(id, {"btnClose"})) return;
    if (TryResult(GUIName::GUI_EndGameV2Handler) || TryResult(GUIName::GUI_EndGameEndlessHandler)) return;
    if (TryTutorial()) return;
    // A screen still on its stand-in view over the home screen is closed.
    for (int id = 0; id < GUIName::Count; ++id) {
        if (id == GUIName::GUI_EndGameV2Handler || id == GUIName::GUI_EndGameEndlessHandler) continue;
        GUIBase* view = ShownView(id);
        if (view && dynamic_cast<GUIDefaultView*>(view) && TryScreen(id, {"BtnClose"})) return;
    }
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
