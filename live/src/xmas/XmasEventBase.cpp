#include "live/xmas/XmasEventBase.h"

#include <cmath>
#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/GUI_ItemXmas.h"
#include "live/xmas/XmasPass.h"

using engine::GameObject;

namespace {
constexpr float kTrackMargin = 60;

// A float as the counter shows it: whole numbers without decimals.
std::string FloatText(float v) {
    if (std::floor(v) == v && std::fabs(v) < 1e9f) return std::to_string(static_cast<long long>(v));
    std::string s = std::to_string(v);
    while (!s.empty() && s.back() == '0') s.pop_back();
    return s;
}

void Place(engine::Component* c, float x) {
    if (!c) return;
    if (auto* rt = engine::ui::RectTransform::Of(c->gameObject())) {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetAnchoredPosition({kTrackMargin + x, 0});
    }
}
}  // namespace

void XmasEventBase::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    mask = refs.Find("mask");
    freeItemParent = refs.Find("freeItemParent");
    premiumItemParent = refs.Find("premiumItemParent");
    flaglevelParent = refs.Find("flaglevelParent");
    trackContent = refs.Find("trackContent");
    fragmentTrackProgression = refs.Get<engine::ui::Text>("fragmentTrackProgression");
    curSlider = refs.Get<engine::ui::Slider>("curSlider");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

void XmasEventBase::Start() {
    Init();
    SetSlider();
    CheckItem();
}

void XmasEventBase::Init() {
    timeRun = 1.2f;
    listItem = xmas_pass::Rows();
    for (const XmasEventItemData& row : listItem) {
        const float x = row.requireUnlock.valueOwned * kLevelWidth;
        const bool free = row.TicketType == XmasItemType::Free;
        GameObject* parent = (free ? freeItemParent : premiumItemParent).Get();
        if (!parent) continue;
        if (GUI_ItemXmas* cell = CreateRow(&parent->transform())) {
            cell->Init(row.Id, row.requireUnlock);
            Place(cell, x);
            listGuiItem.emplace_back(cell);
        }
        if (!free) continue;
        GameObject* flags = flaglevelParent.Get();
        if (GUI_FragmentXmas* flag = flags ? GUI_FragmentXmas::Create(&flags->transform()) : nullptr) {
            if (engine::ui::Text* t = flag->fragmentText.Get()) t->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
            flag->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
            Place(flag, x);
            listFragmentTrack.emplace_back(flag);
        }
    }
    // The content and the slider span the whole pass.
    const float width = xmas_pass::kSliderMax * kLevelWidth;
    if (GameObject* content = trackContent.Get())
        if (auto* rt = engine::ui::RectTransform::Of(content)) rt->SetSizeDelta({width + 2 * kTrackMargin + kLevelWidth, rt->sizeDelta().y});
    if (engine::ui::Slider* s = curSlider.Get())
        if (auto* rt = engine::ui::RectTransform::Of(s->gameObject())) {
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({width, rt->sizeDelta().y});
            rt->SetAnchoredPosition({kTrackMargin, rt->anchoredPosition().y});
        }
}

void XmasEventBase::SetSlider() {
    if (engine::ui::Slider* s = curSlider.Get()) {
        s->SetMinValue(0);
        s->SetMaxValue(xmas_pass::kSliderMax);
        s->SetValueWithoutNotify(0);
    }
    curTime = 0;
}

void XmasEventBase::CheckItem() {
    for (auto& cell : listGuiItem)
        if (GUI_ItemXmas* c = cell.Get()) c->CheckButton();
}

void XmasEventBase::FindItemNeedCheck() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (!x) return;
    if (const XmasEventItemData* row = xmas_pass::PremiumRowOfLevel(x->curLevel)) itemNeedCheck = *row;
}

void XmasEventBase::ShowTrackText(const std::string& text) {
    if (engine::ui::Text* t = fragmentTrackProgression.Get()) t->SetText(text);
}

void XmasEventBase::SetUpProgression() {
    XmasEventInfo* x = xmas_pass::Pass();
    if (!x) return;
    fragmentTotal = x->fragmentTotal;
    oldLevel = x->oldLevel;
    level = x->curLevel;
    levelDistance = level - oldLevel;
    trackProgression = x->fragmentTrackProgression;
    track = x->fragmentTrack;
    fragmentTrackOwned = x->fragmentTrackOwned;

    listCheckLevel.clear();
    itemCheckProgression.reset();
    for (const XmasEventItemData& row : xmas_pass::Rows()) {
        if (row.TicketType != XmasItemType::Premium) continue;
        const int l = row.requireUnlock.level;
        if (l == level) itemCheckProgression = row;
        if (l >= oldLevel && l <= level) listCheckLevel.push_back(row);
    }
    FindItemNeedCheck();

    startValue = x->CurrentValue;
    if (itemNeedCheck && itemNeedCheck->requireUnlock.fragmentNextUnlock != 0) {
        const XmasEventRequire& r = itemNeedCheck->requireUnlock;
        targetValue = r.valueOwned + (fragmentTotal - static_cast<float>(r.fragmentTotal)) /
                                         static_cast<float>(r.fragmentNextUnlock);
    } else {
        engine::log::Error("XmasEvent: no premium row of level {} to place the slider", level);
        targetValue = startValue;
    }

    StopCoroutine(trackRun);
    if (x->fragmentTrackTotal != fragmentTotal && itemCheckProgression) {
        trackRun = StartCoroutine(RunProgressionTrack());
    } else {
        engine::log::Info("nothing");
        ShowTrackText(x->isDoneProgression ? "250" : FloatText(track));
    }
    x = xmas_pass::Pass();
    if (!x) return;
    x->CurrentValue = targetValue;
    x->fragmentOwned = 0;
    x->fragmentTrackTotal = fragmentTotal;
    x->oldLevel = x->curLevel;
    x->fragmentTrackProgression = trackProgression;
    x->fragmentTrack = track;
}

void XmasEventBase::RunSlider(float from, float to, float duration) {
    engine::ui::Slider* s = curSlider.Get();
    if (curTime < duration) {
        curTime += engine::Time::deltaTime();
        newValue = xmas_pass::Lerp(from, to, duration > 0 ? curTime / duration : 1);
        if (s) s->SetValueWithoutNotify(newValue);
        return;
    }
    if (s) s->SetValueWithoutNotify(newValue);
    if (GameObject* m = mask.Get())
        if (auto* img = m->GetComponent<engine::ui::Image>()) img->SetEnabled(false);
}

void XmasEventBase::Update() {
    GUIBase::Update();
    RunSlider(startValue, targetValue, timeRun);
}

engine::Routine XmasEventBase::RunTrack(float from, float to, float x) {
    engine::log::Info(" start {}", from);
    engine::log::Info("end {}", to);
    float elapsed = 0;
    while (elapsed <= timeRun) {
        currentNumber = xmas_pass::RoundHalfEven(xmas_pass::Lerp(from, to, timeRun > 0 ? elapsed / timeRun : 1));
        ShowTrackText(std::to_string(currentNumber));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime() * x;
    }
    currentNumber = xmas_pass::RoundHalfEven(to);
    ShowTrackText(std::to_string(currentNumber));
}

engine::Routine XmasEventBase::RunProgressionTrack() {
    const float rest = fragmentTotal - static_cast<float>(itemCheckProgression->requireUnlock.fragmentTotal);
    const float threshold = static_cast<float>(itemCheckProgression->requireUnlock.fragmentTotal);
    auto store = [this] {
        if (XmasEventInfo* x = xmas_pass::Pass()) {
            x->fragmentTrackProgression = trackProgression;
            x->fragmentTrack = track;
        }
    };
    auto clearSaved = [] {
        if (XmasEventInfo* x = xmas_pass::Pass()) x->fragmentTrackProgression = 0;
    };
    auto drop = [this] {
        if (listCheckLevel.size() > 1) listCheckLevel.erase(listCheckLevel.begin());
    };
    if (levelDistance < 0) co_return;
    if (levelDistance == 0) {
        track = trackProgression + fragmentTrackOwned;
        auto count = RunTrack(trackProgression, track, 1);
        co_await count;
        trackProgression = track;
        store();
        co_return;
    }
    if (fragmentTotal > threshold) {
        const float speed = static_cast<float>(levelDistance + 1);
        float z = 0;
        for (int i = 0; i <= levelDistance; ++i) {
            if (listCheckLevel.empty()) continue;
            const XmasEventRequire r = listCheckLevel.front().requireUnlock;
            const float owned = fragmentTrackOwned;
            if (oldLevel != 0) {
                z += static_cast<float>(r.fragmentNextUnlock) - trackProgression;
                if (owned - z > 0) {
                    auto count = RunTrack(trackProgression, static_cast<float>(r.fragmentNextUnlock), speed);
                    co_await count;
                    engine::log::Info("check 1");
                    trackProgression = 0;
                    clearSaved();
                }
                if (owned - z < 0) {
                    track = rest;
                    auto count = RunTrack(trackProgression, track, speed);
                    co_await count;
                    engine::log::Info("check 2");
                    trackProgression = track;
                    store();
                }
                drop();
            } else if (listCheckLevel.size() == 1) {
                z = static_cast<float>(isLastOneRound ? r.fragmentNextUnlock : r.fragmentUnlock) - trackProgression + z;
                if (owned - z > 0) {
                    engine::log::Info("test 1");
                    auto count = RunTrack(trackProgression, static_cast<float>(r.fragmentUnlock), speed);
                    co_await count;
                    trackProgression = 0;
                    clearSaved();
                    z = static_cast<float>(r.fragmentNextUnlock);
                    isLastOneRound = true;
                } else if (owned - z < 0) {
                    engine::log::Info("test 2");
                    track = rest;
                    auto count = RunTrack(trackProgression, track, speed);
                    co_await count;
                    trackProgression = track;
                    store();
                }
            } else {
                z += static_cast<float>(r.fragmentUnlock) - trackProgression;
                if (owned - z > 0) {
                    auto count = RunTrack(trackProgression, static_cast<float>(r.fragmentUnlock), speed);
                    co_await count;
                    trackProgression = 0;
                    clearSaved();
                } else if (owned - z < 0) {
                    track = rest;
                    auto count = RunTrack(trackProgression, track, speed);
                    co_await count;
                    trackProgression = track;
                    store();
                }
                drop();
            }
        }
        co_return;
    }
    if (fragmentTotal == threshold) {
        const float speed = static_cast<float>(levelDistance);
        for (int j = 0; j < levelDistance; ++j) {
            if (listCheckLevel.empty()) continue;
            const XmasEventRequire r = listCheckLevel.front().requireUnlock;
            const float target = static_cast<float>(oldLevel != 0 ? r.fragmentNextUnlock : r.fragmentUnlock);
            auto count = RunTrack(trackProgression, target, speed);
            co_await count;
            if (oldLevel == 0) engine::log::Info("check 3");
            trackProgression = 0;
            track = target;
            store();
            drop();
        }
    }
}

void XmasEventBase::OnClickClose() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_XmasEventHandler);
}

void XmasEventBase::ShowDoneProgression() {
    currentNumber = 250;
    startValue = targetValue = xmas_pass::kSliderMax;
    ShowTrackText("250");
}
