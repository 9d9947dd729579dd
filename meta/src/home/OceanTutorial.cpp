/*
 * Guides the player through the ocean map one panel at a time, over a dimming overlay, with a
 * pressable copy of the real button drawn on the panel. Pressing a copy first invokes the real
 * button and then the callback that opens the next step. Show chooses the entry step by placement.
 * The usual path is Step2, Step3, Step4 and EndTutorial, while map "relic" leaves it after Step3
 * for its own panels and ends in PlayGameRelic. curStep, cloneButton and originButton are shared
 * between steps, and BindRefs has to run before Show.
 */
#include "meta/home/OceanTutorial.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizedManager.h"
#include "framework/util/RefSetters.h"
#include "framework/util/TextCase.h"
#include "game/flow/GameService.h"
#include "meta/home/MapOcean.h"
#include "meta/popups/TextFormat.h"

namespace {
using user_record::User;
using fw::Gui;

using fw::SetActive;

using fw::Lower;

// A named element of a shown screen's template; nothing when the screen is not built.
engine::GameObject* ScreenElement(int screen, const std::string& name) {
    GUIManagerBase* gui = Gui();
    GUIBase* view = gui ? gui->GetGUI<GUIBase>(screen) : nullptr;
    return view ? engine::ui::TemplateRefs::FindByName(view->gameObject(), name) : nullptr;
}

// Null without a GUI manager, so Step3 and Step4 test the result before they touch the map.
MapOcean* OceanScreen() {
    GUIManagerBase* gui = Gui();
    return gui ? gui->GetGUI<MapOcean>(GUIName::GUI_MapOceanHandler) : nullptr;
}

// Depth-first search of a template tree that tests an element before its children, so among
// duplicate names the first in document order wins. The result points into `e` and is valid only
// while that document lives.
const engine::json::Json* FindElement(const engine::json::Json& e, const std::string& name) {
    if (!e.is_object()) return nullptr;
    if (auto it = e.find("name"); it != e.end() && it->is_string() && it->get<std::string>() == name) return &e;
    if (auto it = e.find("children"); it != e.end() && it->is_array())
        for (const auto& c : *it)
            if (const engine::json::Json* f = FindElement(c, name)) return f;
    return nullptr;
}

// The template element the object was built from: the nearest template root above it names
// the file.
std::optional<engine::json::Json> SourceElement(engine::GameObject* go) {
    // The walk starts at the object itself, so a template root finds its own file.
    for (engine::Transform* t = &go->transform(); t; t = t->parent()) {
        auto* info = t->gameObject()->GetComponent<engine::ui::TemplateInfo>();
        if (!info) continue;
        auto file = engine::json::LoadFile(engine::ui::TemplateLoader::Directory() / (info->templateName + ".json"));
        if (!file) return std::nullopt;
        // The element is copied out because `file` ends with this function and a pointer into it
        // would dangle.
        if (const engine::json::Json* e = FindElement(*file, go->name())) return std::optional<engine::json::Json>(std::in_place, *e);
        return std::nullopt;
    }
    return std::nullopt;
}

// Puts `copy` (a child of `parent`) over `target`, same size and place.
void PlaceOver(engine::GameObject* copy, engine::GameObject* target) {
    auto* rt = engine::ui::RectTransform::Of(copy);
    auto* parentRt = engine::ui::RectTransform::Of(copy->transform().parent());
    auto* targetRt = engine::ui::RectTransform::Of(target);
    if (!rt || !parentRt || !targetRt) return;
    const engine::Rect pr = parentRt->rect();
    const engine::Rect tr = targetRt->rect();
    // The target may sit under another parent, so its position is converted into the local space
    // of the copy's parent.
    engine::Vector3 local = copy->transform().parent()->InverseTransformPoint(target->transform().position());
    // With both anchors on one point the size delta is the whole size, so the target's width and
    // height can be used directly.
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    // The pivot has to match the target's, since the position set below places the pivot.
    rt->SetPivot(targetRt->pivot());
    rt->SetSizeDelta({tr.width, tr.height});
    // The anchored position counts from the parent's centre, while `local` counts from its origin.
    // With pr.x 0 and width 1920 the centre is 960, so a local x of 1000 becomes 40.
    rt->SetAnchoredPosition({local.x - (pr.x + pr.width / 2), local.y - (pr.y + pr.height / 2)});
}
// The copy shows what the real button shows: each text takes the live text of the element of
// the same name under the real button.
void CopyLabels(engine::GameObject* real, engine::GameObject* copy) {
    for (engine::ui::Text* t : copy->GetComponentsInChildren<engine::ui::Text>(true)) {
        // The copy's root is paired with the real button directly and only its descendants are
        // matched by name. A text with no live partner keeps what the template gave it.
        engine::GameObject* src = t->gameObject() == copy ? real
                                                           : engine::ui::TemplateRefs::FindByName(real, t->gameObject()->name());
        auto* live = src ? src->GetComponent<engine::ui::Text>() : nullptr;
        if (!live) continue;
        t->key = live->key;
        t->language = live->language;
        t->SetText(live->text);
    }
}
}  // namespace

// Fills the panel and text references, wires the buttons and leaves the guide hidden until Show.
// Throws when a required element is missing.
void OceanTutorial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    const std::pair<const char*, engine::Ref<engine::GameObject>*> panels[] = {
        {"control", &control},         {"step1_endgame", &step1_endgame},
        {"step1_endgame_endless", &step1_endgame_endless}, {"step1_home", &step1_home},
        {"Step1_MiniGame", &Step1_MiniGame}, {"step2", &step2},
        {"step3", &step3},             {"step3_dialog", &step3_dialog},
        {"step4", &step4},             {"step4_relic", &step4_relic},
        {"step5_relic", &step5_relic}, {"step6_relic", &step6_relic},
    };
    for (const auto& [name, slot] : panels) *slot = refs.Find(name);
    step1HomeText = refs.Get<engine::ui::Text>("step1HomeText");
    step2MessageText = refs.Get<engine::ui::Text>("step2MessageText");
    step3MessageText = refs.Get<engine::ui::Text>("step3MessageText");
    step4RelicText = refs.Get<engine::ui::Text>("step4RelicText");
    overlay = gameObject()->GetComponent<engine::ui::Image>();
    auto* next = refs.Get<engine::ui::Button>("btnStep3");
    auto* relicNext = refs.Get<engine::ui::Button>("btnNextRelic");
    auto* relicPlay = refs.Get<engine::ui::Button>("btnPlayRelic");
    engine::GameObject* blades = refs.Find("RelicBlades");
    // This check has to stay ahead of the wiring, because the buttons and `blades` are
    // dereferenced below without a null test.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    next->onClick.Add(ENGINE_DELEGATE(void(), this, Step3));
    relicNext->onClick.Add(ENGINE_DELEGATE(void(), this, NextStepMapRelic));
    relicPlay->onClick.Add(ENGINE_DELEGATE(void(), this, PlayGameRelic));
    for (engine::Transform* c : blades->transform().children()) {
        auto* b = c->gameObject()->GetComponent<engine::ui::Button>();
        // Children without a button are passed over and get no control.
        if (!b) continue;
        auto* ctl = c->gameObject()->AddComponent<ButtonRelicControl>();
        // The element's name in the template serves as the blade id that is later written to the
        // player record, so renaming the element changes the stored id.
        ctl->id = c->gameObject()->name();
        ctl->oceanTutorial = this;
        b->onClick.Add(ENGINE_DELEGATE(void(), ctl, onClickChoseBlade));
    }
    gameObject()->SetActive(false);
}

// Closes the step panels and opens the one given; Show passes an empty reference to leave them all
// closed. `control` and step3_dialog are not in the list and have to be switched separately.
void OceanTutorial::ShowOnly(const engine::Ref<engine::GameObject>& panel) {
    for (const auto* p : {&step1_endgame, &step1_endgame_endless, &step1_home, &Step1_MiniGame, &step2, &step3,
                          &step4, &step4_relic, &step5_relic, &step6_relic})
        SetActive(*p, false);
    // This comes last because the panel is normally one of those just switched off.
    SetActive(panel, true);
}

// Sorts the guide one above the canvas of the given screen: over an order of 20 it gets 21. A
// negative screen, or one without a handler or canvas, turns the override off.
void OceanTutorial::DrawAbove(int screen) {
    auto* canvas = gameObject()->GetComponent<engine::ui::Canvas>();
    if (!canvas) canvas = gameObject()->AddComponent<engine::ui::Canvas>();
    GUIManagerBase* gui = Gui();
    GUIHandlerBase* h = gui && screen >= 0 ? gui->Handler(screen) : nullptr;
    engine::ui::Canvas* other = h ? h->guiCanvas.Get() : nullptr;
    canvas->overrideSorting = other != nullptr;
    if (other) canvas->sortingOrder = other->sortingOrder + 1;
}

// Resets what an earlier showing may have left, sets the texts for the map and then opens the
// first step for the placement.
void OceanTutorial::Show(Placement placement, const std::string& mapId) {
    curMapId = mapId;
    gameObject()->SetActive(true);
    // Drops the raised sorting order that an earlier mini-game showing may have left.
    DrawAbove(-1);
    ShowOnly({});
    SetActive(control, false);
    // The mini-game placement sets this alpha to 0, so each showing starts by restoring it.
    if (engine::ui::Image* img = overlay.Get()) img->color.a = 0.6f;

    GameConfigManager* cfg = GameConfigManager::TryInstance();
    const MapData* map = cfg ? cfg->FishDataConfig.GetMapById(mapId) : nullptr;
    // An event map is one whose shop data names a MapEvent other than Default. Without config, map
    // or shop data the ordinary messages are used.
    const bool event = map && map->ShopData && map->ShopData->MapEvent != MapEvent::Default;
    if (engine::ui::Text* t = step2MessageText.Get()) SetLocalizedText(*t, event ? "" : "ID_GUI_TUTORIAL_MAP_2", {});
    if (engine::ui::Text* t = step3MessageText.Get()) {
        // The title is itself a localization key, so it is translated before it goes into the
        // message as an argument.
        const std::string title = map ? LocalizedManager::GetText(map->Title) : std::string();
        SetLocalizedText(*t, event ? "" : "ID_GUI_TUTORIAL_MAP_3", {title});
    }

    // Common start for the home and end-game placements. `mapId` is captured by reference, which
    // holds because the lambda is only called inside Show.
    auto step1 = [this, &mapId](const engine::Ref<engine::GameObject>& panel, int screen, const char* button,
                                bool relicText) {
        // Has to be set before CloneButton, which records the copy for Update and Hide only during
        // a first step.
        curStep = "step1";
        SetActive(panel, true);
        if (relicText && mapId == "relic")
            if (engine::ui::Text* t = step1HomeText.Get()) SetLocalizedText(*t, "ID_GUI_TUTORIAL_MAP_" + Lower(mapId), {});
        if (engine::GameObject* target = ScreenElement(screen, button))
            CloneButton(target, panel.Get(), [this] { Step2(); });
    };
    switch (placement) {
        case Placement::Home: step1(step1_home, GUIName::GUI_ChoseFishHandler, "MapButton", true); break;
        case Placement::EndGame: step1(step1_endgame, GUIName::GUI_EndGameV2Handler, "mapButton", true); break;
        case Placement::EndGame_Endless:
            step1(step1_endgame_endless, GUIName::GUI_EndGameEndlessHandler, "mapButton", false);
            break;
        case Placement::Minigame:
            if (engine::ui::Image* img = overlay.Get()) img->color.a = 0;
            // The mini-game offer stands over the ocean map: the guide and its copy of the
            // offer's Play are drawn over the offer, or the copy could not be pressed.
            DrawAbove(GUIName::GUI_OfferPlayMiniGameHandler);
            // Stops a start still waiting from an earlier showing, so that two routines do not
            // each make a copy.
            StopCoroutine(miniGameRoutine_);
            miniGameRoutine_ = StartCoroutine(MiniGameStart());
            break;
    }
}

// Opens the mini-game step after a short wait. Hide stops this routine, so a guide hidden during
// the wait does not open the panel afterwards.
engine::Routine OceanTutorial::MiniGameStart() {
    auto wait = engine::WaitForSeconds(0.31f);
    co_await wait;
    // Set before CloneButton for the same reason as in Show: the copy is recorded only under a
    // first-step name.
    curStep = "step1_minigame";
    SetActive(Step1_MiniGame, true);
    // The offer's Play (its view field btnPlayMiniGame, the element "btnPlay" of its template).
    engine::GameObject* target = ScreenElement(GUIName::GUI_OfferPlayMiniGameHandler, "btnPlayMiniGame");
    if (!target) target = ScreenElement(GUIName::GUI_OfferPlayMiniGameHandler, "btnPlay");
    if (!target) {
        engine::log::Info("Null here =======>");
        co_return;
    }
    CloneButton(target, Step1_MiniGame.Get(), [this] { Step2MiniGame(); });
}

// Stops the pending start first, so no new copy appears after the cleanup. curMapId is left alone,
// and PlayGameRelic still reads it after this call.
void OceanTutorial::Hide() {
    StopCoroutine(miniGameRoutine_);
    if (engine::GameObject* c = cloneButton.Get()) engine::Destroy(c);
    cloneButton = nullptr;
    curStep.clear();
    gameObject()->SetActive(false);
}

// Builds a pressable copy of `button` under `parent` and returns it, or null when either is
// missing; in that case `buttonCallback` is never attached.
engine::GameObject* OceanTutorial::CloneButton(engine::GameObject* button, engine::GameObject* parent,
                                               std::function<void()> buttonCallback, bool isNeedHideOriginal) {
    if (!button || !parent) return nullptr;
    // The copy is built from the template's JSON, not from the live object, so scale, place and
    // texts are carried over separately below.
    std::optional<engine::json::Json> element = SourceElement(button);
    engine::GameObject* copy = element ? GUIScreens::Instantiate(*element, &parent->transform(), "clone")
                                       : nullptr;
    if (!copy) {
        // An element built in code: a plain tinted stand-in of the same size.
        copy = engine::GameObject::Create(button->name(), &parent->transform());
        copy->AddComponent<engine::ui::RectTransform>();
        copy->AddComponent<engine::ui::Image>()->color = engine::Color{1, 1, 1, 0.35f};
    }
    // PlaceOver transfers only the unscaled rect size, so the scale is copied here.
    copy->transform().SetLocalScale(button->transform().localScale());
    PlaceOver(copy, button);
    CopyLabels(button, copy);
    auto* click = copy->GetComponent<engine::ui::Button>();
    if (!click) click = copy->AddComponent<engine::ui::Button>();
    // Both objects are held as Refs and looked up again at click time, since either may be gone by
    // then.
    engine::Ref<engine::GameObject> real = button;
    engine::Ref<engine::GameObject> self = copy;
    click->onClick.Add(engine::Delegate<void()>::Keyed(this, "CloneButton", [real, self, buttonCallback] {
        // The real button goes first so that what it opens is there for the callback: Step4 asks
        // the ocean screen for the popup right after the ocean button was invoked.
        if (engine::GameObject* r = real.Get())
            if (auto* b = r->GetComponent<engine::ui::Button>()) b->onClick.Invoke();
        if (buttonCallback) buttonCallback();
        // The copy is destroyed last because this delegate belongs to its own button.
        if (engine::GameObject* s = self.Get()) engine::Destroy(s);
    }));
    if (isNeedHideOriginal) button->SetActive(false);
    copy->SetActive(true);
    // Only first-step copies are recorded, so only they are followed by Update and destroyed by
    // Hide. Copies made in Step3 and Step4 are placed once and go when pressed.
    if (curStep == "step1" || curStep == "step1_minigame") {
        cloneButton = copy;
        originButton = button;
    }
    return copy;
}

// Keeps a first-step copy over its real button while that button moves, for example with its
// screen. A copy already marked for destruction is left alone.
void OceanTutorial::Update() {
    engine::GameObject* copy = cloneButton.Get();
    engine::GameObject* real = originButton.Get();
    if (copy && real && !copy->IsDestroyMarked()) PlaceOver(copy, real);
}

void OceanTutorial::Step2() {
    // Brings the original back in case CloneButton was asked to hide it.
    if (engine::GameObject* r = originButton.Get()) r->SetActive(true);
    // Only the reference is dropped; the click handler that called this step destroys the copy
    // itself once the callback returns.
    cloneButton = nullptr;
    originButton = nullptr;
    ShowOnly(step2);
    SetActive(control, true);
    curStep = "step2";
}

void OceanTutorial::Step2MiniGame() {
    SetActive(control, true);
    for (const auto* p : {&step1_endgame, &step1_endgame_endless, &step1_home, &Step1_MiniGame}) SetActive(*p, false);
    // Brings back the dimming that Show removed for the mini-game step.
    if (engine::ui::Image* img = overlay.Get()) img->color.a = 0.6f;
    if (GUIManagerBase* gui = Gui()) {
        // The offer and the ocean map beneath it are both closed.
        gui->HideGUI(GUIName::GUI_OfferPlayMiniGameHandler);
        gui->HideGUI(GUIName::GUI_MapOceanHandler);
    }
    curStep = "step2_minigame";
}

// Scrolls the ocean to the current map, moves the dialog for some maps and puts a copy over that
// map's button.
void OceanTutorial::Step3() {
    SetActive(step2, false);
    SetActive(step3, true);
    curStep = "step3";
    MapOcean* screen = OceanScreen();
    OceanChild* child = screen ? screen->FindChild(curMapId) : nullptr;
    if (!child) return;
    if (auto* content = screen->scrollContent.Get()) {
        // Each group of maps has its own left offset, with y kept as it is: "ruins" uses -1800 and
        // "halloween" -700. A map not named here gets a left offset of 0 and a right one of 4000.
        const std::string& m = curMapId;
        if (m == "ruins") content->SetOffsetMin({-1800, content->offsetMin().y});
        else if (m == "dreamtowers" || m == "halloween" || m == "xmas") content->SetOffsetMin({-700, content->offsetMin().y});
        else if (m == "laboratory" || m == "lostsector") content->SetOffsetMin({-1500, content->offsetMin().y});
        else {
            content->SetOffsetMax({4000, content->offsetMax().y});
            content->SetOffsetMin({0, content->offsetMin().y});
        }
    }
    if (engine::GameObject* dialog = step3_dialog.Get()) {
        movedDialog = false;
        const std::string& m = curMapId;
        if (m == "xmas" || m == "halloween" || m == "lostsector" || m == "laboratory") {
            // The position is saved before the move so that Step4 can restore it. Step4Relic has
            // no restore, and needs none, because "relic" is not among the moved maps.
            curPos = dialog->transform().position();
            movedDialog = true;
            auto* rt = engine::ui::RectTransform::Of(dialog);
            const engine::Vector2 at = (m == "xmas" || m == "halloween") ? engine::Vector2{-332, 142}
                                                                          : engine::Vector2{-184, 129};
            if (rt) rt->SetAnchoredPosition(at);
        }
    }
    // This has to follow the scrolling above: the step 3 copy is not tracked by Update, so it
    // would stay at the button's old place.
    if (curMapId == "relic") CloneButton(child->OceanButton.Get(), step3.Get(), [this] { Step4Relic(); });
    else CloneButton(child->OceanButton.Get(), step3.Get(), [this] { Step4(); });
}

// Puts the dialog back, then highlights the button inside the popup that the ocean button opened.
// Without an open popup there is nothing to point at and the tutorial ends here.
void OceanTutorial::Step4() {
    if (movedDialog)
        if (engine::GameObject* dialog = step3_dialog.Get()) {
            dialog->transform().SetPosition(curPos);
            movedDialog = false;
        }
    SetActive(step3, false);
    SetActive(step4, true);
    curStep = "step4";
    MapOcean* screen = OceanScreen();
    ChoseOceanPopup* popup = screen ? screen->CurChoseMapPopup() : nullptr;
    if (!popup || !popup->IsOpen()) {
        EndTutorial();
        return;
    }
    // The live button inside the popup's play area: Play, or on the relic map without a legend
    // blade the equip button that stands in its place.
    engine::GameObject* target = nullptr;
    for (engine::GameObject* b : {popup->btnPlay.Get(), popup->btnEquipWeapon.Get()})
        if (b && b->activeInHierarchy()) {
            target = b;
            break;
        }
    // When neither button is visible, the popup's playButton is used.
    if (!target) target = popup->playButton.Get();
    CloneButton(target, step4.Get(), [this] { EndTutorial(); });
}

// Ends the usual path; the relic path sets the same finished mark in PlayGameRelic.
void OceanTutorial::EndTutorial() {
    SetActive(step4, false);
    MapOcean::SetIsFinishTutorial(1);
    Hide();
}

void OceanTutorial::Step4Relic() {
    SetActive(step3, false);
    SetActive(step4_relic, true);
    curStep = "step4_relic";
    // Lets NextStepMapRelic respond, which ignores presses until this step has run.
    isDoneStep4Relic = true;
    if (GUIManagerBase* gui = Gui()) gui->HideGUIQueue(GUIName::GUI_MapRelicMessageHandler);
}

// One button serves two presses. The first swaps the text and sets isDoneStep4_5Relic; the second
// finds that flag set and moves on to the blade choice in step 5.
void OceanTutorial::NextStepMapRelic() {
    if (!isDoneStep4Relic) return;
    if (!isDoneStep4_5Relic) {
        isDoneStep4_5Relic = true;
        if (engine::ui::Text* t = step4RelicText.Get()) SetLocalizedText(*t, "ID_GUI_TUTORIAL_MAP_RELIC_STEP4_1", {});
        return;
    }
    SetActive(step4_relic, false);
    SetActive(step5_relic, true);
    curStep = "step5_relic";
}

// Called by ButtonRelicControl once a blade has been chosen.
void OceanTutorial::Step6MapRelic() {
    SetActive(step5_relic, false);
    SetActive(step6_relic, true);
    curStep = "step6_relic";
}

// Marks the tutorial finished and hides it before testing the services, so the guide closes even
// when no game can be started.
void OceanTutorial::PlayGameRelic() {
    UserData* u = User();
    GameService* gs = GameService::TryInstance();
    SetActive(step6_relic, false);
    MapOcean::SetIsFinishTutorial(1);
    Hide();
    if (!u || !gs) {
        engine::log::Error("OceanTutorial::PlayGameRelic:: no data service or flow service");
        return;
    }
    // The blade is the one onClickChoseBlade stored in the record, so that step has to come first.
    gs->PlayGame(u->PlayerName, u->FishIdSelected, u->Relic.IDBladeTryInTutorial, curMapId);
}

// Notes the chosen blade in the player record and advances the guide. Without a record nothing is
// stored, but the guide still moves on.
void ButtonRelicControl::onClickChoseBlade() {
    if (UserDataService* d = user_record::Service())
        if (UserData* u = d->UserData()) {
            u->Relic.IDBladeTryInTutorial = id;
            u->Relic.SessionTutorialCount = 2;
        }
    if (OceanTutorial* t = oceanTutorial.Get()) t->Step6MapRelic();
}
