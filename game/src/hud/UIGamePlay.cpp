/*
 * Runs the in-match HUD. Create loads the template and Bind finds its elements, adds the control,
 * skill, effect and ranking components to them and wires the buttons. StartDisplay then applies
 * the input layout and zeroes the counters once. From there, callers push values in through the
 * Update methods, and button handlers pass input out through the action delegates. Timed banners
 * share one coroutine, and the pause path hands the menu callbacks that move the match on or send
 * it home.
 */
#include "game/hud/UIGamePlay.h"

#include <cmath>
#include <string>

#include "data/config/FirebaseConfig.h"
#include "data/devpanel/GameConfig.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Port.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/VisualStateSwitcher.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/Utils.h"
#include "game/flow/GameService.h"
#include "game/hud/EffectWowController.h"
#include "game/hud/Existing.h"
#include "game/hud/FadingJoystick.h"
#include "game/hud/PauseGameData.h"
#include "game/hud/RushButton.h"
#include "game/hud/UIControllerManager.h"
#include "game/hud/UIEndlessBeginController.h"
#include "game/hud/UIPlayerRanking.h"
#include "game/hud/UIRanking.h"
#include "game/hud/UITimeSkillBlade.h"
#include "game/match/GamePlayManager.h"
#include "game/match/MatchFish.h"
#include "game/ports/MultiplayerPort.h"
#include "data/ports/SdkPort.h"

using engine::GameObject;
using engine::ui::TemplateRefs;

namespace {
constexpr engine::Color kClockRed = engine::Color::FromRGBA(255, 59, 59);
constexpr engine::Color kClockYellow = engine::Color::FromRGBA(255, 227, 106);

using user_record::Record;

// Looks the match up on every call, so the answer follows the live match and falls back to Default
// when there is none.
MapMode CurMapMode() {
    if (auto* gm = GamePlayManager::Live()) return gm->CurMapMode();
    return MapMode::Default;
}

const FirebaseConfig& Remote() {
    // The function returns a reference, so the fallback has to outlive the call; a static gives it
    // that lifetime.
    static const FirebaseConfig defaults;
    auto* gs = Existing<GameService>();
    return gs && gs->FirebaseRemoteConfig ? *gs->FirebaseRemoteConfig : defaults;
}
}  // namespace

UIGamePlay* UIGamePlay::Create(engine::Transform* parent) {
    GameObject* root = GUIScreens::LoadTemplate(TemplateName, parent);
    if (!root) {
        engine::log::Error("UIGamePlay:: template {} did not load", TemplateName);
        return nullptr;
    }
    auto* ui = root->AddComponent<UIGamePlay>();
    if (!ui->Bind()) {
        // A failed Bind can leave the HUD partly set up, so the whole root is destroyed and the
        // caller gets null.
        engine::Destroy(root);
        return nullptr;
    }
    LocalizedText::BindAll(*root);
    return ui;
}

bool UIGamePlay::Bind() {
    TemplateRefs refs(gameObject());
    auto obj = [&](const char* n) { return refs.Find(n); };
    KillText = refs.Get<engine::ui::Text>("KillText");
    PointText = refs.Get<engine::ui::Text>("PointText");
    TimeSurviveText = refs.Get<engine::ui::Text>("TimeSurviveText");
    CoinText = refs.Get<engine::ui::Text>("CoinText");
    killCountText = refs.Get<engine::ui::Text>("killCountText");
    EnergySlider = refs.Get<engine::ui::Slider>("EnergySlider");
    snowBar = refs.Get<engine::ui::Slider>("snowBar");
    energyPart = obj("energyPart");
    skillBar = obj("skillBar");
    BossAppear = obj("BossAppear");
    BossRuinsNotice = obj("BossRuinsNotice");
    UIRuinsMode = obj("UIRuinsMode");
    WinGo = obj("WinGo");
    GameOverGo = obj("GameOverGo");
    InkOnCamera = obj("InkOnCamera");
    WinEndlessGo = obj("WinEndlessGo");
    EndlessBeginGo = obj("EndlessBeginGo");
    PingOnlinePvPGo = obj("PingOnlinePvPGo");
    X2headBp = obj("X2headBp");
    killBossRuinsCount = obj("killBossRuinsCount");
    reviveCharmEffect = obj("reviveCharmEffect");
    reviveCharmIcon = obj("reviveCharmIcon");
    activeSkillBtn = obj("activeSkillBtn");
    GameObject* controls = obj("Controls");
    GameObject* wow = obj("effectWow");
    GameObject* board = obj("TopLeft");
    GameObject* dynStick = obj("DynamicJoystick");
    GameObject* fixStick = obj("FixedJoystick");
    GameObject* dynBtn = obj("DynamicSpeedBtn");
    GameObject* fixBtn = obj("FixedSpeedBtn");
    GameObject* skillSlider = obj("TimeSlider");
    std::vector<GameObject*> rows;
    // Names run from Rank1 to Rank5, and this order is kept in listRanking, so the first element
    // shows the first ranking entry.
    for (int i = 1; i <= 5; ++i) rows.push_back(obj(("Rank" + std::to_string(i)).c_str()));
    GameObject* stats = obj("Stats");
    GameObject* rootDynamicJoystickGo = obj("RootDynamicJoystick");
    GameObject* rootFixedJoystickGo = obj("RootFixedJoystick");
    GameObject* rootSpeedBtnDynamicGo = obj("RootSpeedBtnDynamic");
    GameObject* rootFixedSpeedBtnGo = obj("RootFixedSpeedBtn");
    GameObject* joystickLocationGo = obj("JoystickLocation");
    GameObject* speedlocationGo = obj("Speedlocation");
    GameObject* defaultJoystickPosGo = obj("DefaultJoystickPos");
    GameObject* defaultSpeedPosGo = obj("DefaultSpeedPos");
    auto* tens = refs.Get<engine::ui::Text>("Imgx10");
    auto* ones = refs.Get<engine::ui::Text>("Imgx0");
    // The single gate for the required elements. Below it, pointers such as controls, dynStick and
    // activeSkillBtn are used without a null test, so a new required element must be looked up
    // above this line. Optional ones go through FindByName and are tested or tolerated where they
    // are used.
    if (!refs.Check()) return false;
    // Each row's own texts, looked up under the row.
    auto rowText = [&](GameObject* row, const char* n) -> engine::ui::Text* {
        GameObject* go = TemplateRefs::FindByName(row, n);
        auto* t = go ? go->GetComponent<engine::ui::Text>() : nullptr;
        if (!t) engine::log::Error("template '{}': element '{}/{}' is missing or has no text", TemplateName, row->name(), n);
        return t;
    };
    // Runs before any component is added, so the ranking code further down can take both texts of
    // a row without testing them again.
    for (GameObject* row : rows)
        if (!rowText(row, "UI_Name") || !rowText(row, "UI_Point")) return false;

    // Input controls: the two joysticks and rush buttons with their layout.
    auto* cm = controls->AddComponent<UIControllerManager>();
    // Hiding and fading the controls both go through this canvas group, so one is added when the
    // template has none.
    cm->mCanvas = controls->GetComponent<engine::ui::CanvasGroup>();
    if (!cm->mCanvas) cm->mCanvas = controls->AddComponent<engine::ui::CanvasGroup>();
    cm->DynamicJoystick = dynStick;
    cm->RootDynamicJoystick = rootDynamicJoystickGo;
    cm->FixedJoystick = fixStick;
    cm->RootFixedJoystick = rootFixedJoystickGo;
    cm->DynamicSpeedBtn = dynBtn;
    cm->RootSpeedBtnDynamic = rootSpeedBtnDynamicGo;
    cm->FixedSpeedBtn = fixBtn;
    cm->RootFixedSpeedBtn = rootFixedSpeedBtnGo;
    cm->JoystickLocation = engine::ui::RectTransform::Of(joystickLocationGo);
    cm->Speedlocation = engine::ui::RectTransform::Of(speedlocationGo);
    cm->DefaultJoystickPos = engine::ui::RectTransform::Of(defaultJoystickPosGo);
    cm->DefaultSpeedPos = engine::ui::RectTransform::Of(defaultSpeedPosGo);
    {
        // The dynamic stick's component sits on its whole element, the fixed stick's on its
        // Background, or on the element itself if there is no Background. Both use the same range,
        // so an equal drag gives an equal deflection in either style.
        auto* j = dynStick->AddComponent<FadingJoystick>();
        j->background = TemplateRefs::FindByName(dynStick, "Background");
        j->handle = TemplateRefs::FindByName(dynStick, "Handle");
        j->HandleRange = 110;
        GameObject* bg = TemplateRefs::FindByName(fixStick, "Background");
        auto* f = (bg ? bg : fixStick)->AddComponent<Joystick>();
        f->background = bg;
        f->handle = TemplateRefs::FindByName(fixStick, "Handle");
        f->HandleRange = 110;
    }
    // Both speed buttons call the same two handlers, so switching between the dynamic and the
    // fixed one needs no rewiring.
    for (GameObject* btnRoot : {dynBtn, fixBtn}) {
        GameObject* b = TemplateRefs::FindByName(btnRoot, "Button");
        auto* rush = (b ? b : btnRoot)->AddComponent<RushButton>();
        rush->onDown.Add(engine::Delegate<void()>::Keyed(this, "rushDown", [this] { OnRushButtonDown(); }));
        rush->onUp.Add(engine::Delegate<void()>::Keyed(this, "rushUp", [this] { onRushButtonRelease(); }));
    }
    controllerManager = cm;

    // The pause button opens the pause menu as the back key does.
    if (GameObject* pause = TemplateRefs::FindByName(gameObject(), "btnPause"))
        if (auto* b = pause->GetComponent<engine::ui::Button>())
            b->onClick.Add(engine::Delegate<void()>::Keyed(this, "pause", [this] { OnPauseButton(); }));
    // The room match's leave button sits with its ping, shown only in room matches.
    if (GameObject* leave = TemplateRefs::FindByName(gameObject(), "btnDisconnect"))
        if (auto* b = leave->GetComponent<engine::ui::Button>())
            b->onClick.Add(ENGINE_DELEGATE(void(), this, DisconnectBtn));

    // Blade skill button and its cooldown.
    auto* skill = activeSkillBtn->AddComponent<UITimeSkillBlade>();
    skill->TimeSlider = skillSlider->GetComponent<engine::ui::Slider>();
    skill->activeBtn = activeSkillBtn->GetComponent<engine::ui::Button>();
    if (auto* b = skill->activeBtn.Get())
        b->onClick.Add(engine::Delegate<void()>::Keyed(this, "skill", [this] { OnClickActiveSkill(); }));
    timeSkillBlade = skill;

    auto* wowCtl = wow->AddComponent<EffectWowController>();
    // The effects are taken from the children in hierarchy order, so adding or reordering children
    // in the template changes the list without a code change.
    for (auto* t : wow->transform().children()) wowCtl->listWowEffect.push_back(t->gameObject());
    effectWow = wowCtl;

    auto* badge = EndlessBeginGo->AddComponent<UIEndlessBeginController>();
    badge->Imgx10 = tens;
    badge->Imgx0 = ones;

    auto* rank = board->AddComponent<UIRanking>();
    for (GameObject* row : rows) {
        auto* r = row->AddComponent<UIPlayerRanking>();
        r->UI_Name = rowText(row, "UI_Name");
        r->UI_Point = rowText(row, "UI_Point");
        r->Crown = TemplateRefs::FindByName(row, "Crown");
        if (GameObject* h = TemplateRefs::FindByName(row, "Highlight")) r->Highlight = h->GetComponent<engine::ui::Image>();
        rank->listRanking.push_back(r);
    }
    // An empty list blanks the rows, which clears any text left in the template. It must come
    // after the loop, since it reaches just the rows already in listRanking.
    rank->UpdateRanking({});
    ranking = rank;

    // The blade-skill icon and the snowball-map look of the bar area.
    auto* skillLook = activeSkillBtn->AddComponent<engine::ui::VisualStateSwitcher>();
    vs = skillLook;
    auto* snowLook = stats->AddComponent<engine::ui::VisualStateSwitcher>();
    // The two looks differ in whether the snow bar is active; StartDisplay picks one from the map
    // mode.
    snowLook->onLooks.push_back({snowBar->gameObject(), true, std::nullopt, std::nullopt, std::nullopt});
    snowLook->offLooks.push_back({snowBar->gameObject(), false, std::nullopt, std::nullopt, std::nullopt});
    vsSnow = snowLook;
    return true;
}

void UIGamePlay::Start() { StartDisplay(); }

void UIGamePlay::StartDisplay() {
    // StartDisplay may run ahead of Start. The flag turns the later call into a no-op, so values
    // pushed in between are not reset to zero.
    if (started_) return;
    started_ = true;
    RefreshUIGameplay();  // the input layout from the settings before the first frame shows
    UpdatePoint(0);
    UpdateKill(0);
    UpdateCoin(0);
    auto* gs = Existing<GameService>();
    // No game service counts as not multiplayer, so the ping stays hidden.
    if (auto* ping = PingOnlinePvPGo.Get()) ping->SetActive(gs && gs->GameplayMode == GameMode::Multiplayer);
    if (auto* gm = GamePlayManager::Live()) gm->EnableReviveCharm(GameConfig::EnableReviveCharm());
    if (auto* icon = reviveCharmIcon.Get()) {
        auto* data = Record();
        icon->SetActive(data && data->isGetRevideCharm);
    }
    if (auto* s = vsSnow.Get()) s->SetState(CurMapMode() == MapMode::SnowBall);
}

void UIGamePlay::OnDestroy() {}

void UIGamePlay::UpdatePoint(float point) {
    if (auto* t = PointText.Get())
        t->SetText(LocalizedManager::GetText("ID_GUI_GAME_POINT") + " " + std::to_string(static_cast<long long>(std::trunc(point))));
}

void UIGamePlay::UpdateKill(int kill) {
    if (auto* t = KillText.Get()) t->SetText(LocalizedManager::GetText("ID_GUI_GAME_KILLED") + " " + std::to_string(kill));
}

void UIGamePlay::UpdateCoin(int coin) {
    if (auto* t = CoinText.Get()) t->SetText(std::to_string(coin));
}

void UIGamePlay::UpdateKillBossRuins(int killCount) {
    if (auto* t = killCountText.Get()) t->SetText(std::to_string(killCount));
}

void UIGamePlay::UpdateEnergy(float current, float max) {
    // The slider takes a fraction: 30 of 120 gives 0.25. A max of 0 gives an empty bar instead of
    // a division by zero. The value is set without notifying, since this is display and not player
    // input.
    if (auto* s = EnergySlider.Get()) s->SetValueWithoutNotify(max != 0 ? current / max : 0.0f);
}

void UIGamePlay::UpdateSizeBallBar(float current, float max) {
    if (auto* s = snowBar.Get()) s->SetValueWithoutNotify(max != 0 ? current / max : 0.0f);
}

void UIGamePlay::UpdateTimeSurvive(float time) {
    auto* t = TimeSurviveText.Get();
    if (!t) return;
    // The colour is chosen again on each call, so the clock returns to yellow if time is added
    // back above the critical limit.
    t->color = IsTimeCritical(time) ? kClockRed : kClockYellow;
    t->SetText(Utils::CalTime(time));
}

void UIGamePlay::UpdateCombo(int combo) {
    if (auto* w = effectWow.Get()) w->UpdateCombo(combo);
}

void UIGamePlay::OnEndlessGameplay() {
    // Endless play is about points and default play about kills, so these two methods show one
    // text and hide the other. Each sets both, which lets them be called in any order.
    if (auto* t = KillText.Get()) t->gameObject()->SetActive(false);
    if (auto* t = PointText.Get()) t->gameObject()->SetActive(true);
}

void UIGamePlay::OnDefaultGameplay() {
    if (auto* t = KillText.Get()) t->gameObject()->SetActive(true);
    if (auto* t = PointText.Get()) t->gameObject()->SetActive(false);
}

// ---- banners ----

engine::Routine UIGamePlay::ShowBanner(engine::Ref<GameObject> go, float seconds) {
    if (auto* g = go.Get()) {
        g->SetActive(false);  // restart its entry animation
        g->SetActive(true);
    }
    auto wait = engine::WaitForSeconds(seconds);
    co_await wait;
    // The object is asked for again because it may have been destroyed during the wait.
    if (auto* g = go.Get()) g->SetActive(false);
}

// Starting a banner that is already up restarts its time. The earlier run is stopped first, or its
// pending hide would cut the new one short: a 3 second banner restarted at second 2 would vanish
// at 3 instead of 5. While the HUD is inactive nothing is started or stopped.
void UIGamePlay::StartBanner(engine::RoutineHandle& handle, GameObject* go, float seconds) {
    if (!gameObject()->activeInHierarchy() || !go) return;
    StopCoroutine(handle);
    handle = StartCoroutine(ShowBanner(go, seconds));
}

void UIGamePlay::StartBossAppearEffect() { StartBanner(bossAppearEffect, BossAppear.Get(), 3); }
void UIGamePlay::StartBossRuinsAppearEffect() { StartBanner(bossRuinsAppearEffect, BossRuinsNotice.Get(), 10); }
void UIGamePlay::StarWinEffect() { StartBanner(winEffect, WinGo.Get(), 2.5f); }
void UIGamePlay::StarGameOverEffect() { StartBanner(gameOverEffect, GameOverGo.Get(), 1.5f); }
void UIGamePlay::StarWinEndlessEffect() { StartBanner(winEndlessEffect, WinEndlessGo.Get(), 1.5f); }
void UIGamePlay::StarEndlessEffect() { StartBanner(endlessBeginEffect, EndlessBeginGo.Get(), 2.5f); }
void UIGamePlay::StartInkEffect() { StartBanner(inkEffect, InkOnCamera.Get(), 2.5f); }

void UIGamePlay::StopAllEffect() {
    StopCoroutine(bossAppearEffect);
    StopCoroutine(winEffect);
    StopCoroutine(winEndlessEffect);
    StopCoroutine(endlessBeginEffect);
    // Stopping a banner's coroutine also drops the hide at its end, so these four objects are
    // hidden by hand.
    for (GameObject* go : {BossAppear.Get(), WinGo.Get(), WinEndlessGo.Get(), EndlessBeginGo.Get()})
        if (go) go->SetActive(false);
}

// ---- input ----

void UIGamePlay::ShowInputBtn(bool isActive) {
    if (auto* cm = controllerManager.Get())
        if (auto* g = cm->mCanvas.Get()) g->gameObject()->SetActive(isActive);
}

void UIGamePlay::SetAlphaInputBtn(float alpha) {
    if (auto* cm = controllerManager.Get())
        if (auto* g = cm->mCanvas.Get()) g->alpha = alpha;
}

void UIGamePlay::RefreshUIGameplay() {
    if (auto* cm = controllerManager.Get()) cm->RefreshControllerStatus();
}

void UIGamePlay::OnRushButtonDown() {
    // One physical button serves two moves: on snowball maps a press is sent as a push, elsewhere
    // as a rush. The release handler makes the same choice so that the matching action receives
    // its false.
    if (CurMapMode() == MapMode::SnowBall)
        OnPushAction.Invoke(true);
    else
        OnRushAction.Invoke(true);
}

void UIGamePlay::onRushButtonRelease() {
    if (CurMapMode() == MapMode::SnowBall)
        OnPushAction.Invoke(false);
    else
        OnRushAction.Invoke(false);
}

void UIGamePlay::OnClickActiveSkill() {
    OnActiveSkillAction.Invoke();
    // From its next Step the skill component shows a full slider and locks the button, as long as
    // no countdown is running.
    if (auto* t = timeSkillBlade.Get()) t->isActive = true;
}

void UIGamePlay::DisconnectBtn() { LeaveRoomMatch(); }

void UIGamePlay::LeaveRoomMatch() {
    // The flow's disconnect listener clears the match and goes home; with no connection
    // left to end, the match goes home here.
    if (engine::Port<MultiplayerPort>::Get().TryDisconnect()) return;
    engine::log::Error("LeaveRoomMatch:: no room connection; going home");
    if (auto* match = GamePlayManager::Live()) match->ClearAll();
    if (auto* service = Existing<GameService>()) service->Home();
}

void UIGamePlay::KillPlayer() {
    if (auto* gm = GamePlayManager::Live())
        if (MatchFish* p = gm->Player()) p->Killed(nullptr);
}

// Opens the pause menu. The match is frozen when playing offline, during the tutorial, without a
// game service or when the remote flag asks for it. In a multiplayer match with the tutorial
// finished, TutorialSession at -1 and the flag off, isPauseGame is false and the match runs on
// behind the menu.
void UIGamePlay::OnRestartClicked() {
    auto* gs = Existing<GameService>();
    bool isPauseGame = !gs || gs->GameplayMode == GameMode::Offline || !gs->IsFinishTutorial() || gs->TutorialSession() >= 0;
    if (Remote().IsDiRectRating) isPauseGame = true;
    // Kept for the resume callback, which sets Playing only if opening the menu was meant to
    // freeze the match.
    isPauseGame_ = isPauseGame;
    auto* gm = GamePlayManager::Live();
    if (isPauseGame && gm) gm->SetCurState(GameState::Pausing);
    ShowInputBtn(false);
    // Blocks a second menu until resume sets it again. In a match that is not frozen the state
    // stays Playing, so this flag is what stops a repeated press.
    CanShowPausePopup = false;

    PauseGameData data;
    // The callbacks are held by the menu and may run after this HUD is gone, so they capture a
    // reference that can be tested rather than a plain pointer.
    engine::Ref<UIGamePlay> self(this);
    data.OnHomeClicked = [self] {
        auto* match = GamePlayManager::Live();
        // The match is ended before leaving by either route. The multiplayer route hands the rest
        // to LeaveRoomMatch; the other clears the match and goes home itself.
        if (match) match->SetCurState(GameState::End);
        auto* service = Existing<GameService>();
        if (service && service->GameplayMode == GameMode::Multiplayer) {
            LeaveRoomMatch();
        } else {
            if (match) match->ClearAll();
            if (service) service->Home();
            // Set before Save so that the saved data includes it.
            if (auto* record = Record()) record->isFinishEndless = true;
            if (auto* uds = Existing<UserDataService>()) uds->Save(true);
        }
        const FirebaseConfig& rc = Remote();
        auto* uds = Existing<UserDataService>();
        int played = uds ? uds->UserPlayedCount() : 0;
        auto& ads = engine::Port<SdkPort>::Get();
        // The ad needs the remote switch, a cooldown strictly above the interval and enough games
        // played. With AdsInterval 30 and AdsFirstShow 3, a cooldown of 30 shows nothing, while 31
        // with three games played does. Missing user data counts as 0 games.
        if (rc.AB_ShowAdsBackHome && ads.AdsCooldownInterval() > static_cast<float>(rc.AdsInterval) && played >= rc.AdsFirstShow)
            ads.ShowInterstitialAds("", nullptr);
    };
    data.OnResumClicked = [self] {
        auto* ui = self.Get();
        if (!ui) return;
        auto* match = GamePlayManager::Live();
        if (ui->isPauseGame_ && match) match->SetCurState(GameState::Playing);
        if (auto* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_PauseGameHandler);
        // Under mouse control the on-screen controls stay hidden after resuming; without a live
        // match they come back.
        if (!match || !match->IsUseMouseControl()) ui->ShowInputBtn(true);
        ui->CanShowPausePopup = true;
    };
    // The any holds its own copy of data, so the callbacks survive the end of this method.
    if (auto* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_PauseGameHandler, {std::any(data)});
}

void UIGamePlay::OnPauseButton() {
    auto* gm = GamePlayManager::Live();
    // Both the pause button and the Escape key come through here, so neither can open the menu
    // outside play or on top of itself.
    if (gm && gm->CurState() == GameState::Playing && CanShowPausePopup) OnRestartClicked();
}

void UIGamePlay::Update() {
    // On desktop the back key opens only the pause menu (the quit dialog is Android's).
    if (engine::Input::GetKeyDown(engine::Key::Escape)) OnPauseButton();
    if (auto* badge = X2headBp.Get()) {
        auto* data = Record();
        bool on = data && data->IsBuyOfferBossterPack;
        // The record is polled every frame, but the object is touched only when its state has to
        // change.
        if (badge->activeSelf() != on) badge->SetActive(on);
    }
}
