#include "live/midautumn/MidAutumnEvent.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "data/config/GameConfigManager.h"
#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/events/EventRewardKit.h"
#include "live/midautumn/GUI_ItemMidAutumnEvent.h"
#include "live/midautumn/MidAutumnTicketPopup.h"
#include "meta/home/OceanTutorial.h"
#include "meta/popups/PopupKit.h"
#include "sdk/ads/AdsManager.h"

namespace {
using Kit = EventRewardKit;

MidAutumnEventInfo* Pass() {
    UserDataService* d = Kit::Data();
    return d ? &d->userData->midAutumn : nullptr;
}
void SaveNow() {
    if (UserDataService* d = Kit::Data()) d->Save(true);
}
// Nearest integer, halves to even.
int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
std::string FloatText(float v) {
    if (v == std::floor(v) && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

void MidAutumnEvent::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    freeItemParent = refs.Find("freeItemParent");
    premiumItemParent = refs.Find("premiumItemParent");
    flaglevelParent = refs.Find("flaglevelParent");
    mask = refs.Find("mask");
    curSlider = refs.Get<engine::ui::Slider>("curSlider");
    fragmentTrackProgression = refs.Get<engine::ui::Text>("fragmentTrackProgression");
    auto* buy = refs.Get<engine::ui::Button>("btnBuyTicket");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuyTicket = buy->gameObject();
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyTicket));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

void MidAutumnEvent::Init() {
    timeRun = 1.2f;
    listItem.clear();
    if (GameConfigManager* cfg = GameConfigManager::TryInstance()) listItem = cfg->FishDataConfig.MidAutumnItemDatas;
    for (const MidAutumnEventItemData& row : listItem) {
        const bool free = row.TicketType == MidAutumnItemType::Free;
        engine::GameObject* parent = (free ? freeItemParent : premiumItemParent).Get();
        if (GUI_ItemMidAutumnEvent* cell = GUI_ItemMidAutumnEvent::Create(parent ? &parent->transform() : nullptr)) {
            cell->Init(row.Id, row.requireUnlock);
            listGuiItem.push_back(cell);
        }
        if (!free) continue;
        engine::GameObject* flags = flaglevelParent.Get();
        if (GUI_FragmentMidAutumn* flag = GUI_FragmentMidAutumn::Create(flags ? &flags->transform() : nullptr)) {
            if (engine::ui::Text* t = flag->fragmentText.Get()) t->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
            flag->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
            listFragmentTrack.push_back(flag);
        }
    }
}

void MidAutumnEvent::SetSlider() {
    if (engine::ui::Slider* s = curSlider.Get()) {
        s->SetMinValue(0);
        s->SetMaxValue(kSliderMax);
        s->SetValueWithoutNotify(0);
    }
    curTime = 0;
}

void MidAutumnEvent::CheckItem() {
    for (auto& cell : listGuiItem)
        if (GUI_ItemMidAutumnEvent* c = cell.Get()) c->CheckButton();
}

bool MidAutumnEvent::Show(const GUIParams& parameters) {
    if (!isBuilt) {
        isBuilt = true;
        Init();
        SetSlider();
        CheckItem();
    }
    curTime = 0;
    UserDataService* d = Kit::Data();
    if (d && (d->CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket) ||
              d->CheckPackagePurchared(MidAutumnTicketPopup::kDiscountTicket)))
        PopupKit::SetActive(btnBuyTicket, false);
    if (d && d->userData->midAutumn.isDoneProgression) {
        currentNumber = 250;
        if (engine::ui::Text* t = fragmentTrackProgression.Get()) t->SetText("250");
        startValue = targetValue = kSliderMax;
    }
    SetUpProgression();
    CheckDiscountTicket();
    engine::log::Info("start value: {}", startValue);
    engine::log::Info("target value: {}", targetValue);
    return GUIBase::Show(parameters);
}

void MidAutumnEvent::FindItemNeedCheck() {
    MidAutumnEventInfo* m = Pass();
    if (!m) return;
    for (const MidAutumnEventItemData& row : listItem)
        if (row.TicketType == MidAutumnItemType::Premium && row.requireUnlock.level == m->curLevel) itemNeedCheck = row;
}

void MidAutumnEvent::SetUpProgression() {
    MidAutumnEventInfo* m = Pass();
    if (!m) return;
    fragmentTotal = m->fragmentTotal;
    oldLevel = m->oldLevel;
    level = m->curLevel;
    levelDistance = level - oldLevel;
    trackProgression = m->fragmentTrackProgression;
    track = m->fragmentTrack;
    fragmentTrackOwned = m->fragmentTrackOwned;
    listCheckLevel.clear();
    for (const MidAutumnEventItemData& row : listItem) {
        if (row.TicketType != MidAutumnItemType::Premium) continue;
        if (row.requireUnlock.level == level) itemCheckProgression = row;
        if (row.requireUnlock.level >= oldLevel && row.requireUnlock.level <= level) listCheckLevel.push_back(row);
    }
    FindItemNeedCheck();
    startValue = m->CurrentValue;
    if (itemNeedCheck) {
        const MidAutumnEventRequire& r = itemNeedCheck->requireUnlock;
        // A row without a level size keeps the slider at the level's own position.
        targetValue = r.fragmentNextUnlock != 0
                          ? r.valueOwned + (fragmentTotal - static_cast<float>(r.fragmentTotal)) /
                                               static_cast<float>(r.fragmentNextUnlock)
                          : r.valueOwned;
    } else {
        engine::log::Error("MidAutumnEvent: no premium row of level {}; the slider stays", level);
        targetValue = startValue;
    }
    if (m->fragmentTrackTotal != fragmentTotal && itemCheckProgression) {
        trackRun_.Stop();
        trackRun_ = StartCoroutine(RunProgressionTrack());
    } else {
        engine::log::Info("nothing");
        ShowTrack(track);
    }
    m->CurrentValue = targetValue;
    m->fragmentOwned = 0;
    m->fragmentTrackTotal = fragmentTotal;
    m->oldLevel = m->curLevel;
    m->fragmentTrackProgression = trackProgression;
    m->fragmentTrack = track;
}

void MidAutumnEvent::CheckDiscountTicket() {
    UserDataService* d = Kit::Data();
    if (!d) return;
    MidAutumnEventInfo& m = d->userData->midAutumn;
    if (d->CheckPackagePurchared(MidAutumnTicketPopup::kOriginTicket) || m.curLevel < 13 || m.isShowPopupDiscountTicket)
        return;
    m.isCanGetDiscountTicket = true;
    PopupKit::ShowScreen(GUIName::GUI_MidAutumnTicketPopupHandler);
    m.isShowPopupDiscountTicket = true;
}

void MidAutumnEvent::OnEndShowing() {
    CheckItem();
    SaveNow();
    if (AdsManager* ads = AdsManager::TryInstance()) ads->HideBannerAds();
    GUIBase::OnEndShowing();
}

void MidAutumnEvent::Hide(const GUIParams& parameters) {
    SaveNow();
    if (AdsManager* ads = AdsManager::TryInstance()) ads->ShowBannerAds();
    GUIBase::Hide(parameters);
}

void MidAutumnEvent::OnClickBuyTicket() { PopupKit::ShowScreen(GUIName::GUI_MidAutumnTicketPopupHandler); }

void MidAutumnEvent::OnClickClose() {
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (gui) gui->HideGUI(GUIName::GUI_MidAutumnEventHandler);
    UserDataService* d = Kit::Data();
    if (!d || d->userData->midAutumn.isShowMap) return;
    d->UnlockMap(kEventMap);
    if (gui) {
        std::optional<OceanTutorial::Placement> placement;
        if (gui->IsShowed(GUIName::GUI_ChoseFishHandler))
            placement = OceanTutorial::Placement::Home;
        else if (gui->IsShowed(GUIName::GUI_EndGameV2Handler))
            placement = OceanTutorial::Placement::EndGame;
        else if (gui->IsShowed(GUIName::GUI_EndGameEndlessHandler))
            placement = OceanTutorial::Placement::EndGame_Endless;
        if (placement) gui->ShowGUI(GUIName::GUI_MapOceanHandler, {*placement});
    }
    d->userData->midAutumn.isShowMap = true;
    d->Save(true);
}

void MidAutumnEvent::Update() {
    RunSlider(startValue, targetValue, timeRun);
    GUIBase::Update();
}

void MidAutumnEvent::RunSlider(float start, float target, float duration) {
    engine::ui::Slider* s = curSlider.Get();
    if (curTime < duration) {
        curTime += engine::Time::deltaTime();
        const float t = duration > 0 ? std::clamp(curTime / duration, 0.0f, 1.0f) : 1.0f;
        newValue = start + (target - start) * t;
        if (s) s->SetValueWithoutNotify(newValue);
        return;
    }
    if (s) s->SetValueWithoutNotify(newValue);
    PopupKit::SetActive(mask, false);
}

void MidAutumnEvent::ShowTrack(float value) {
    if (engine::ui::Text* t = fragmentTrackProgression.Get()) t->SetText(FloatText(value));
}

std::string MidAutumnEvent::TrackText() const {
    const engine::ui::Text* t = fragmentTrackProgression.Get();
    return t ? t->text : std::string();
}

void MidAutumnEvent::StoreTrack() {
    if (MidAutumnEventInfo* m = Pass()) {
        m->fragmentTrackProgression = trackProgression;
        m->fragmentTrack = track;
    }
}

void MidAutumnEvent::Drop(const MidAutumnEventItemData& row) {
    if (listCheckLevel.size() <= 1) return;
    auto it = std::find_if(listCheckLevel.begin(), listCheckLevel.end(),
                           [&](const MidAutumnEventItemData& r) { return r.Id == row.Id; });
    if (it != listCheckLevel.end()) listCheckLevel.erase(it);
}

engine::Routine MidAutumnEvent::RunTrack(float start, float target, float x) {
    engine::log::Info(" start {}", start);
    engine::log::Info("end {}", target);
    float elapsed = 0;
    while (elapsed <= timeRun) {
        const float t = timeRun > 0 ? std::clamp(elapsed / timeRun, 0.0f, 1.0f) : 1.0f;
        currentNumber = RoundToInt(start + (target - start) * t);
        if (engine::ui::Text* text = fragmentTrackProgression.Get()) text->SetText(std::to_string(currentNumber));
        auto frame = engine::NextFrame();
        co_await frame;
        elapsed += engine::Time::deltaTime() * x;
    }
    currentNumber = RoundToInt(target);
    if (engine::ui::Text* text = fragmentTrackProgression.Get()) text->SetText(std::to_string(currentNumber));
}

engine::Routine MidAutumnEvent::RunProgressionTrack() {
    if (!itemCheckProgression) co_return;
    const int D = levelDistance;
    if (D < 0) co_return;
    float& P = trackProgression;
    float& T = track;
    const float O = fragmentTrackOwned;
    const float threshold = static_cast<float>(itemCheckProgression->requireUnlock.fragmentTotal);
    const float R = fragmentTotal - threshold;
    auto resetSavedStart = [this] {
        if (MidAutumnEventInfo* m = Pass()) m->fragmentTrackProgression = 0;
    };
    if (D == 0) {
        T = P + O;
        auto run = engine::WaitFor(StartCoroutine(RunTrack(P, P + O, 1)));
        co_await run;
        P = T;
        StoreTrack();
        co_return;
    }
    const float speedAbove = static_cast<float>(D + 1);
    if (fragmentTotal > threshold) {
        float z = 0;
        for (int i = 0; i <= D; ++i) {
            if (listCheckLevel.empty()) continue;
            const MidAutumnEventItemData r = listCheckLevel.front();
            const float unlock = static_cast<float>(r.requireUnlock.fragmentUnlock);
            const float next = static_cast<float>(r.requireUnlock.fragmentNextUnlock);
            if (oldLevel != 0) {
                z += next - P;
                if (O - z > 0) {
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, next, speedAbove)));
                    co_await run;
                    P = 0;
                    resetSavedStart();
                }
                if (O - z < 0) {
                    T = R;
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, R, speedAbove)));
                    co_await run;
                    P = T;
                    StoreTrack();
                }
                Drop(r);
            } else if (listCheckLevel.size() == 1) {
                z = unlock - P + z;
                if (O - z > 0) {
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, unlock, speedAbove)));
                    co_await run;
                    engine::log::Info("test 1");
                    P = 0;
                    resetSavedStart();
                    z = next;
                } else if (O - z < 0) {
                    T = R;
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, R, speedAbove)));
                    co_await run;
                    engine::log::Info("test 2");
                    P = T;
                    StoreTrack();
                }
            } else {
                z += unlock - P;
                if (O - z > 0) {
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, unlock, speedAbove)));
                    co_await run;
                    P = 0;
                    resetSavedStart();
                } else if (O - z < 0) {
                    T = R;
                    auto run = engine::WaitFor(StartCoroutine(RunTrack(P, R, speedAbove)));
                    co_await run;
                    P = T;
                    StoreTrack();
                }
                Drop(r);
            }
        }
    } else if (fragmentTotal == threshold) {
        const float speed = static_cast<float>(D);
        for (int j = 0; j < D; ++j) {
            if (listCheckLevel.empty()) continue;
            const MidAutumnEventItemData r = listCheckLevel.front();
            const float goal = static_cast<float>(oldLevel != 0 ? r.requireUnlock.fragmentNextUnlock
                                                                : r.requireUnlock.fragmentUnlock);
            auto run = engine::WaitFor(StartCoroutine(RunTrack(P, goal, speed)));
            co_await run;
            P = 0;
            T = goal;
            StoreTrack();
            Drop(r);
        }
    }
}
