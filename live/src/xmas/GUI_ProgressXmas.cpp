/*
 * Animates the Xmas pass progress on the result screen, swaps that panel with the other progress
 * card, and points the player to the pass button. The panel reads the last shown level, its fill
 * and the fragments still to be shown from the pass data, then a coroutine pours those fragments
 * in level by level and writes the end state back. While it runs, input on the result screen is
 * off. The swap activates and initialises the incoming panel before fading it in, and uses the
 * panel's running flag to decide who re-enables the buttons. When the fill ends, the pointer popup
 * may open over the real button.
 */
#include "live/xmas/GUI_ProgressXmas.h"

#include <stdexcept>
#include <vector>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUITransform.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/XmasPass.h"
#include "meta/progression/UiArt.h"
#include "meta/results/EndGameEndless.h"
#include "meta/results/EndGameV2.h"

using engine::GameObject;
namespace ui = engine::ui;
using xmas_pass::SetActive;

namespace {
// The size is multiplied by kPictureScale, so a picture covers 180 by 180 units of its parent.
constexpr engine::Vector2 kPictureSize{60, 60};
constexpr float kPictureScale = 3;
// Shared by the move, the fade and the wait that follows them. If they differed, the picture could
// be destroyed before its exit had finished.
constexpr float kFlyOff = 0.3f;

using fw::Gui;
void PutText(const engine::Ref<ui::Text>& t, const std::string& s) {
    if (ui::Text* text = t.Get()) text->SetText(s);
}
void SetSlider(const engine::Ref<ui::Slider>& s, float max, float value) {
    if (ui::Slider* slider = s.Get()) {
        // The range goes in before the value, so a new level's value is not set against the
        // previous level's maximum. No change event is raised for the value.
        slider->SetMinValue(0);
        slider->SetMaxValue(max);
        slider->SetValueWithoutNotify(value);
    }
}
void SetAlphaAll(GameObject* root, float a) {
    if (!root) return;
    // Alpha is written per graphic as an absolute value, and the RGB part of the colour is kept.
    for (ui::Graphic* g : root->GetComponentsInChildren<ui::Graphic>(true)) g->color.a = a;
}
void SetButtonsUnder(GameObject* root, bool on) {
    if (!root) return;
    for (ui::Button* b : root->GetComponentsInChildren<ui::Button>(true)) b->SetInteractable(on);
}
void FadeAll(GameObject* root, float to, float duration) {
    if (!root) return;
    for (ui::Graphic* g : root->GetComponentsInChildren<ui::Graphic>(true)) {
        // An earlier fade on the same graphic is killed first, otherwise two tweens would write
        // its alpha in turn. The link ties the new tween to the graphic's object, since the
        // lambdas hold a plain pointer.
        engine::tweens().Kill(g);
        engine::tweens()
            .Fade(g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration)
            .SetLink(g->gameObject());
    }
}

// Tweens the anchored position through a Vector3 whose z stays 0. The lambdas hold a Ref, so a
// step after the transform has gone reads zero and writes nothing. rt itself must not be null,
// because it is dereferenced for the link.
engine::Tween& MoveAnchored(ui::RectTransform* rt, engine::Vector2 to, float duration) {
    engine::Ref<ui::RectTransform> ref(rt);
    return engine::tweens()
        .To([ref] { return ref ? engine::Vector3{ref->anchoredPosition().x, ref->anchoredPosition().y, 0} : engine::Vector3{}; },
            [ref](engine::Vector3 v) {
                if (ui::RectTransform* r = ref.Get()) r->SetAnchoredPosition({v.x, v.y});
            },
            {to.x, to.y, 0}, duration)
        .SetEase(engine::Ease::OutSine)
        .SetLink(rt->gameObject());
}
}  // namespace

// ---------------------------------------------------------------- the panel

bool GUI_ProgressXmas::BindRefs() {
    ui::TemplateRefs refs(gameObject());
    btnBP = refs.Get<ui::Button>("btnBP");
    btnSwitchProgress = refs.Get<ui::Button>("btnSwitchProgress");
    InstanceParent = refs.Find("InstanceParent");
    showPos = refs.Find("showPos");
    hidePos = refs.Find("hidePos");
    curSlider = refs.Get<ui::Slider>("curSlider");
    runText = refs.Get<ui::Text>("runText");
    targetText = refs.Get<ui::Text>("targetText");
    levelBPText = refs.Get<ui::Text>("levelBPText");
    // Nothing bound above may be dereferenced before this check. The click handler on btnBP is
    // attached only once it has passed.
    if (!refs.Check()) {
        engine::log::Error("{}", refs.error());
        return false;
    }
    btnBP->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnBP));
    LocalizedText::BindAll(*gameObject());
    return true;
}

// Restores what the player last saw rather than the current total, so fragments gained since then
// can be animated. Without pass data the panel stays untouched.
void GUI_ProgressXmas::Init() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (!x) return;
    // A stored level of 0 means no level has been shown yet, and the ladder starts at 1.
    levelIsShow = x->lastLevelSlider == 0 ? 1 : x->lastLevelSlider;
    oldLevel = x->lastLevelSlider;
    timeRun = 0.7f;
    ShowLevel(levelIsShow);
    fragmentOwned = x->fragmentSliderOwned;
    startValue = x->fragmentSliderProgression;
    CheckStatus();
}

void GUI_ProgressXmas::ShowLevel(int level) { PutText(levelBPText, std::to_string(level)); }

void GUI_ProgressXmas::CheckStatus() {
    XmasEventInfo* x = xmas_pass::Pass();
    // Stops an earlier fill before a new one starts, since two of them would both change
    // levelIsShow, startValue and fragmentOwned.
    StopCoroutine(run_);
    // A finished pass or a VIP ticket skips the animation and shows the full bar at once.
    if (x && (x->isDoneProgression || x->isBuyTicketVip)) {
        DoneProgressionStatus();
        return;
    }
    run_ = StartCoroutine(CheckLevelAndFragment());
}

void GUI_ProgressXmas::OnClickBtnBP() {
    if (GUIManagerBase* gui = Gui()) gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
}

void GUI_ProgressXmas::SetButtons(bool interactable) {
    for (auto* b : {btnBP.Get(), btnSwitchProgress.Get()})
        if (b) b->SetInteractable(interactable);
}

void GUI_ProgressXmas::MakePicture(const XmasEventItemData* row) {
    // The old picture goes first, even when there is no row or no art for the new one, so at most
    // one itemClone is held and an unknown level shows none.
    if (GameObject* old = itemClone.Get()) engine::DestroyImmediate(old);
    itemClone.Reset();
    GameObject* parent = InstanceParent.Get();
    if (!row || !parent) return;
    const std::string art = xmas_pass::PanelArt(row->Id, row->requireUnlock);
    if (art.empty()) return;
    engine::Vector2 at{0, 0};
    // Without showPos the picture is placed at the parent's anchored origin.
    if (GameObject* p = showPos.Get())
        if (auto* rt = ui::RectTransform::Of(p)) at = rt->anchoredPosition();
    GameObject* pic = ui_art::Make(&parent->transform(), "itemClone", art, at, kPictureSize);
    pic->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
    itemClone = pic;
}

// Paints the fixed end state: the christmaself picture, a bar at 250 of 250 and level 31. These
// values are constants here and do not follow the config rows.
void GUI_ProgressXmas::DoneProgressionStatus() {
    if (GameObject* old = itemClone.Get()) engine::DestroyImmediate(old);
    XmasEventItemData elf;
    elf.Id = "christmaself";
    elf.requireUnlock.ItemType = ItemType::Stocking;
    if (GameObject* parent = InstanceParent.Get()) {
        GameConfigManager* cfg = GameConfigManager::TryInstance();
        std::string art;
        if (cfg) {
            // The ID is looked up among the fish first and among the items only if no fish has it.
            if (const FishAsset* f = cfg->FishAssetsConfig.FindFishAssetById("christmaself")) art = f->Img;
            else if (const ItemChrismasAsset* i = cfg->FishAssetsConfig.FindItemAssetById("christmaself")) art = i->ItemImage;
        }
        engine::Vector2 at{0, 0};
        if (GameObject* p = showPos.Get())
            if (auto* rt = ui::RectTransform::Of(p)) at = rt->anchoredPosition();
        GameObject* pic = ui_art::Make(&parent->transform(), "itemClone", art, at, kPictureSize);
        pic->transform().SetLocalScale({kPictureScale, kPictureScale, 1});
        itemClone = pic;
    }
    SetButtons(true);
    PutText(runText, "250");
    PutText(targetText, "250");
    SetSlider(curSlider, 250, 250);
    ShowLevel(31);
    if (UserDataService* s = xmas_pass::Service()) s->Save(true);
}

// Switches both flags together, so a blocked canvas neither reacts nor catches raycasts. The V2
// result screen is tried first, and its shop has a canvas group of its own; the endless screen is
// used when V2 is not found.
void GUI_ProgressXmas::SetResultInput(bool live) {
    GUIManagerBase* gui = Gui();
    if (!gui) return;
    auto set = [live](ui::CanvasGroup* g) {
        if (!g) return;
        g->interactable = live;
        g->blocksRaycasts = live;
    };
    if (auto* v2 = gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler)) {
        set(v2->UserInputCanvas.Get());
        if (GameObject* shop = v2->shopGo.Get()) set(shop->GetComponent<ui::CanvasGroup>());
    } else if (auto* endless = gui->GetGUI<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler)) {
        set(endless->UserInputCanvas.Get());
    }
}

engine::Routine GUI_ProgressXmas::RunSlider(float from, float to, float duration) {
    engine::log::Info(" startValue {}", from);
    engine::log::Info("targetValue {}", to);
    SetSlider(curSlider, maxValue, from);
    float elapsed = 0;
    while (elapsed <= duration) {
        elapsed += engine::Time::deltaTime();
        newValue = xmas_pass::Lerp(from, to, duration > 0 ? elapsed / duration : 1);
        currentNumber = xmas_pass::RoundHalfEven(newValue);
        PutText(runText, std::to_string(currentNumber));
        if (ui::Slider* s = curSlider.Get()) s->SetValueWithoutNotify(newValue);
        co_await engine::NextFrame();
    }
    // The last frame seldom lands exactly on the duration, so the bar is set to the exact target.
    if (ui::Slider* s = curSlider.Get()) s->SetValueWithoutNotify(to);
}

// Each pass of the loop fills one level. With startValue 30, fragmentOwned 50 and a maximum of 50,
// the first pass fills 30 to 50 and uses 20. The remaining 30 start at 0 on the next level, and if
// that also needs 50 the loop ends there with 30 stored.
engine::Routine GUI_ProgressXmas::CheckLevelAndFragment() {
    running = true;
    // With nothing to add, the loop below is skipped, so the resting picture, numbers and bar have
    // to be drawn here.
    if (fragmentOwned == 0) {
        if (const XmasEventItemData* row = xmas_pass::FirstPremiumRowOfLevel(levelIsShow)) {
            MakePicture(row);
            maxValue = static_cast<float>(row->requireUnlock.fragmentUnlock);
            PutText(targetText, std::to_string(static_cast<int>(maxValue)));
        }
        PutText(runText, std::to_string(xmas_pass::RoundHalfEven(startValue)));
        SetSlider(curSlider, maxValue, startValue);
        ShowLevel(levelIsShow);
    }
    while (fragmentOwned > 0) {
        const XmasEventItemData* row = xmas_pass::PremiumRowOfLevel(levelIsShow);
        if (!row) {
            // Beyond the last level: nothing left to fill.
            engine::log::Error("GUI_ProgressXmas: no premium row of level {}", levelIsShow);
            // The leftover is cleared in the pass data as well, otherwise the next Init would meet
            // the same missing level again.
            if (XmasEventInfo* x = xmas_pass::Pass()) x->fragmentSliderOwned = 0;
            fragmentOwned = 0;
            break;
        }
        MakePicture(row);
        maxValue = static_cast<float>(row->requireUnlock.fragmentUnlock);
        PutText(targetText, std::to_string(static_cast<int>(maxValue)));
        // The target is capped at the level's maximum; what lies above it is carried on by the
        // loop. Reaching the maximum exactly also takes this branch.
        if (maxValue <= startValue + fragmentOwned) {
            targetValue = maxValue;
            engine::log::Info("targetValue 1 {}", targetValue);
        } else {
            targetValue = startValue + fragmentOwned;
            engine::log::Info("targetValue 2 {}", targetValue);
        }
        // Not awaited: the slider runs beside this coroutine, and the wait below uses the same
        // timeRun to meet its end.
        StartCoroutine(RunSlider(startValue, targetValue, timeRun));
        SetResultInput(false);
        co_await engine::WaitForSeconds(timeRun);
        // Fragments used by this level. It must be taken before startValue is reset, as the
        // branches below compare it with what is left.
        const float step = targetValue - startValue;
        auto flyOff = [this] {
            GameObject* pic = itemClone.Get();
            GameObject* to = hidePos.Get();
            // The level may have had no art, in which case there is no picture to move or fade.
            if (!pic) return;
            auto* picRt = ui::RectTransform::Of(pic);
            auto* toRt = to ? ui::RectTransform::Of(to) : nullptr;
            if (picRt && toRt) MoveAnchored(picRt, toRt->anchoredPosition(), kFlyOff);
            FadeAll(pic, 0, kFlyOff);
        };
        // More fragments remain than this level took, so the loop goes on. The pass data is not
        // written in this branch; if the coroutine is cut off here, the next Init replays from the
        // stored state.
        if (fragmentOwned > step) {
            if (ui::Slider* s = curSlider.Get()) s->SetValueWithoutNotify(0);
            ShowLevel(++levelIsShow);
            flyOff();
            co_await engine::WaitForSeconds(kFlyOff);
            if (GameObject* pic = itemClone.Get()) engine::Destroy(pic);
            itemClone.Reset();
            fragmentOwned -= step;
            startValue = 0;
        } else if (fragmentOwned == step && targetValue == maxValue) {
            // The fragments end exactly on the maximum, for example 20 added to 30 of 50. The
            // level still counts as complete, so the next one is stored with progress 0.
            if (ui::Slider* s = curSlider.Get()) s->SetValueWithoutNotify(0);
            ShowLevel(++levelIsShow);
            // Stored before the fly-off wait, so the new level is already recorded if the
            // coroutine does not get past it.
            if (XmasEventInfo* x = xmas_pass::Pass()) {
                x->fragmentSliderProgression = 0;
                x->fragmentSliderOwned = 0;
                x->lastLevelSlider = levelIsShow;
            }
            flyOff();
            co_await engine::WaitForSeconds(kFlyOff);
            if (GameObject* pic = itemClone.Get()) engine::Destroy(pic);
            itemClone.Reset();
            // fragmentOwned drops to 0 just below and the loop ends, so the next level's target
            // and picture must be prepared here.
            if (const XmasEventItemData* next = xmas_pass::FirstPremiumRowOfLevel(levelIsShow)) {
                PutText(targetText, std::to_string(next->requireUnlock.fragmentUnlock));
                PutText(runText, "0");
                MakePicture(next);
            }
            fragmentOwned -= step;
            startValue = 0;
        } else {
            // The level is only partly filled: its reached value is stored, and the owned amount
            // is cleared so it is not poured in twice.
            if (XmasEventInfo* x = xmas_pass::Pass()) {
                x->fragmentSliderProgression = targetValue;
                x->fragmentSliderOwned = 0;
                x->lastLevelSlider = levelIsShow;
            }
            fragmentOwned -= step;
            startValue = 0;
        }
    }
    if (UserDataService* s = xmas_pass::Service()) s->Save(true);
    SetButtons(true);
    // Pairs with SetResultInput(false) inside the loop. An exit added above without this call
    // would leave the result screen blocked.
    SetResultInput(true);
    running = false;
    XmasEventInfo* x = xmas_pass::Pass();
    GUIManagerBase* gui = Gui();
    // The pointer popup waits for a later run if the coin tutorial or the legend weapon offer is
    // showing, and it is skipped once isShowWelcomeBP is set.
    if (x && gui && !x->isShowWelcomeBP && !gui->IsShowed(GUIName::GUI_TutorialCoinHandler) &&
        !gui->IsShowed(GUIName::GUI_OfferLegendWeaponHandler))
        gui->ShowGUI(GUIName::GUI_BattlePassXmasTutorialHandler);
}

// ---------------------------------------------------------------- the swap

void SwitchProgressionXmas::OpacityProgressNext(GameObject* next) {
    // The card is made active but invisible and unclickable before Init, because Init may start
    // the fill coroutine on it straight away.
    next->SetActive(true);
    SetAlphaAll(next, 0);
    SetButtonsUnder(next, false);
    if (auto* panel = next->GetComponent<GUI_ProgressXmas>()) panel->Init();
}

// Swaps the two cards. Both groups of buttons go off at the start and the incoming ones return
// after the duration, so a second click cannot start another swap halfway.
void SwitchProgressionXmas::OnClickSwitchProgressXmas() {
    GameObject* from = (showingNext ? progressNext : progress).Get();
    GameObject* to = (showingNext ? progress : progressNext).Get();
    if (!from || !to) return;
    if (auto* anim = from->GetComponentInParent<ui::Animation>()) anim->SetEnabled(false);
    auto* fromRt = ui::RectTransform::Of(from);
    auto* toRt = ui::RectTransform::Of(to);
    if (!fromRt || !toRt) return;
    // The incoming card is placed onto the outgoing one before the positions are read, so b
    // already holds its new place.
    GUITransform::PlaceOnto(toRt->transform(), from->transform());
    OpacityProgressNext(to);
    const engine::Vector2 a = fromRt->anchoredPosition(), b = toRt->anchoredPosition();
    engine::Sequence& move = engine::tweens().NewSequence();
    move.Append(MoveAnchored(fromRt, a - engine::Vector2{0, distance}, duration));
    move.Join(MoveAnchored(toRt, b + engine::Vector2{0, distance}, duration));
    // Two yoyo loops carry the cards apart and back. With y at 10 and a distance of 100, the
    // outgoing card goes to -90 and returns to 10. The fades take one duration, so the outgoing
    // card is already invisible on the way back.
    move.SetLoops(2, engine::LoopType::Yoyo).SetLink(this);
    FadeAll(from, 0, duration);
    FadeAll(to, 1, duration);
    SetButtonsUnder(from, false);
    showingNext = !showingNext;
    StartCoroutine(OffProgressAndTurnOnBtn(from, to));
}

void SwitchProgressionXmas::OnClickSwitchBack() {
    // Cleared before the swap so the delayed step enables the buttons at once instead of leaving
    // them to a running fill.
    isRunSlider = false;
    OnClickSwitchProgressXmas();
}

// Takes Refs because either card may be destroyed during the wait.
engine::Routine SwitchProgressionXmas::OffProgressAndTurnOnBtn(engine::Ref<GameObject> from, engine::Ref<GameObject> to) {
    co_await engine::WaitForSeconds(duration);
    if (GameObject* f = from.Get()) f->SetActive(false);
    XmasEventInfo* x = xmas_pass::Pass();
    GameObject* t = to.Get();
    auto* panel = t ? t->GetComponent<GUI_ProgressXmas>() : nullptr;
    if (!isRunSlider || (x && x->isDoneProgression) || !panel || !panel->running) {
        SetButtonsUnder(t, true);
    } else {
        // The fill is still running, so both panel buttons stay off; CheckLevelAndFragment turns
        // them on when it finishes.
        panel->SetButtons(false);
    }
    isRunSlider = false;
}

void SwitchProgressionXmas::OnDestroy() {
    // The ladder card comes back for the next showing of the result screen.
    if (GameObject* p = progress.Get()) {
        // A swap can leave the card inactive, transparent and with its buttons off, and these
        // calls undo all three.
        p->SetActive(true);
        SetAlphaAll(p, 1);
        SetButtonsUnder(p, true);
    }
}

// ---------------------------------------------------------------- the pointer popup

void BattlePassXmasTutorial::BindRefs() {
    ui::TemplateRefs refs(gameObject());
    btn = refs.Find("btn");
    thumb = refs.Find("thumb");
    thumbPos = refs.Find("thumbPos");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    if (auto* b = btn->GetComponent<ui::Button>()) b->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBtnCheck));
    LocalizedText::BindAll(*gameObject());
}

// Looks for the pass panel on the V2 result screen, then on the endless one. The popup's own
// button is laid over the real one, which is made transparent so that just one is seen. If no
// panel is found, the popup still opens without this alignment.
bool BattlePassXmasTutorial::Show(const GUIParams& parameters) {
    progressXmas.Reset();
    if (GUIManagerBase* gui = Gui()) {
        EndGameBase* screen = gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler);
        GUI_ProgressXmas* found = nullptr;
        if (screen && screen->progressXmas) found = screen->progressXmas->GetComponentInChildren<GUI_ProgressXmas>(true);
        if (!found) screen = gui->GetGUI<EndGameEndless>(GUIName::GUI_EndGameEndlessHandler);
        if (!found && screen && screen->progressXmas)
            found = screen->progressXmas->GetComponentInChildren<GUI_ProgressXmas>(true);
        progressXmas = found;
    }
    GUI_ProgressXmas* panel = progressXmas.Get();
    ui::Button* real = panel ? panel->btnBP.Get() : nullptr;
    if (real && btn) {
        GUITransform::PlaceOnto(btn->transform(), real->transform());
        btn->transform().SetLocalScale(real->transform().localScale());
        SetAlphaAll(real->gameObject(), 0);
        auto* thumbRt = thumb ? ui::RectTransform::Of(thumb.Get()) : nullptr;
        auto* posRt = thumbPos ? ui::RectTransform::Of(thumbPos.Get()) : nullptr;
        if (thumbRt && posRt) MoveAnchored(thumbRt, posRt->anchoredPosition(), 0.5f);
    }
    return GUIBase::Show(parameters);
}

void BattlePassXmasTutorial::OnClickBtnCheck() {
    GUIManagerBase* gui = Gui();
    if (gui) gui->ShowGUIQueue(GUIName::GUI_XmasEventHandler);
    if (GUI_ProgressXmas* panel = progressXmas.Get())
        if (ui::Button* real = panel->btnBP.Get()) SetAlphaAll(real->gameObject(), 1);
    if (gui) gui->HideGUIQueue(GUIName::GUI_BattlePassXmasTutorialHandler);
    // CheckLevelAndFragment reads this flag and will not open the popup again.
    if (XmasEventInfo* x = xmas_pass::Pass()) x->isShowWelcomeBP = true;
}
