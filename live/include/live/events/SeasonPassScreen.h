#pragma once
// What the seasonal pass screens share: a free and a premium row of reward cells over a
// fragment track, the level slider that runs from the last seen value to the current one, and
// the track number that counts the fragments gained since the last visit, level by level.
// Row is the catalogue row type, Info the saved pass state.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Time.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIBase.h"

namespace season_pass {
// A float as the counter shows it: whole numbers without decimals.
std::string FloatText(float v);
// Nearest integer, halves to even.
int RoundHalfEven(float v);
// a..b at fraction t, clamped to 0..1.
float Lerp(float a, float b, float t);
}  // namespace season_pass

template <class Row, class Info>
class SeasonPassScreen : public GUIBase {
public:
    engine::Ref<engine::GameObject> mask;
    engine::Ref<engine::GameObject> freeItemParent, premiumItemParent, flaglevelParent;
    engine::Ref<engine::ui::Text> fragmentTrackProgression;
    engine::Ref<engine::ui::Slider> curSlider;
    std::vector<Row> listItem;
    std::vector<Row> listCheckLevel;
    std::optional<Row> itemNeedCheck, itemCheckProgression;
    int currentNumber = 0;
    float curTime = 0, startValue = 0, targetValue = 0, timeRun = 1.2f, newValue = 0;
    float trackProgression = 0, fragmentTrackOwned = 0, track = 0, fragmentTotal = 0;
    int levelDistance = 0, oldLevel = 0, level = 0;
    bool isLastOneRound = false;
    // The track sequence of the last showing (running while the number counts).
    engine::RoutineHandle trackRun;

    // The slider back at 0 on a 0..max scale.
    void SetSlider() {
        if (engine::ui::Slider* s = curSlider.Get()) {
            s->SetMinValue(0);
            s->SetMaxValue(SliderMax());
            s->SetValueWithoutNotify(0);
        }
        curTime = 0;
    }

    // The last premium row of the current level.
    void FindItemNeedCheck() {
        Info* info = Pass();
        if (!info) return;
        for (const Row& row : PassRows())
            if (IsPremium(row) && row.requireUnlock.level == info->curLevel) itemNeedCheck = row;
    }

    // Reads the saved pass, places the slider's run, starts the track count and stores the
    // values this showing reached.
    void SetUpProgression() {
        Info* info = Pass();
        if (!info) return;
        fragmentTotal = info->fragmentTotal;
        oldLevel = info->oldLevel;
        level = info->curLevel;
        levelDistance = level - oldLevel;
        trackProgression = info->fragmentTrackProgression;
        track = info->fragmentTrack;
        fragmentTrackOwned = info->fragmentTrackOwned;

        listCheckLevel.clear();
        itemCheckProgression.reset();
        for (const Row& row : PassRows()) {
            if (!IsPremium(row)) continue;
            const int l = row.requireUnlock.level;
            if (l == level) itemCheckProgression = row;
            if (l >= oldLevel && l <= level) listCheckLevel.push_back(row);
        }
        FindItemNeedCheck();

        startValue = info->CurrentValue;
        if (itemNeedCheck && itemNeedCheck->requireUnlock.fragmentNextUnlock != 0) {
            const auto& r = itemNeedCheck->requireUnlock;
            targetValue = r.valueOwned + (fragmentTotal - static_cast<float>(r.fragmentTotal)) /
                                             static_cast<float>(r.fragmentNextUnlock);
        } else if (itemNeedCheck) {
            targetValue = TargetWithoutLevelSize(itemNeedCheck->requireUnlock.valueOwned);
        } else {
            engine::log::Error("{}: no premium row of level {}; the slider stays", LogName(), level);
            targetValue = startValue;
        }

        this->StopCoroutine(trackRun);
        if (info->fragmentTrackTotal != fragmentTotal && itemCheckProgression) {
            trackRun = this->StartCoroutine(RunProgressionTrack());
        } else {
            engine::log::Info("nothing");
            ShowTrackText(info->isDoneProgression ? "250" : season_pass::FloatText(track));
        }
        info = Pass();
        if (!info) return;
        info->CurrentValue = targetValue;
        info->fragmentOwned = 0;
        info->fragmentTrackTotal = fragmentTotal;
        info->oldLevel = info->curLevel;
        info->fragmentTrackProgression = trackProgression;
        info->fragmentTrack = track;
    }

    // One frame of the slider's run from `from` to `to` over `duration` seconds.
    void RunSlider(float from, float to, float duration) {
        engine::ui::Slider* s = curSlider.Get();
        if (curTime < duration) {
            curTime += engine::Time::deltaTime();
            newValue = season_pass::Lerp(from, to, duration > 0 ? curTime / duration : 1);
            if (s) s->SetValueWithoutNotify(newValue);
            return;
        }
        if (s) s->SetValueWithoutNotify(newValue);
        HideMask();
    }

    // Counts the track number from `from` to `to`, x times as fast as timeRun.
    engine::Routine RunTrack(float from, float to, float x) {
        engine::log::Info(" start {}", from);
        engine::log::Info("end {}", to);
        float elapsed = 0;
        while (elapsed <= timeRun) {
            currentNumber = season_pass::RoundHalfEven(season_pass::Lerp(from, to, timeRun > 0 ? elapsed / timeRun : 1));
            ShowTrackText(std::to_string(currentNumber));
            co_await engine::NextFrame();
            elapsed += engine::Time::deltaTime() * x;
        }
        currentNumber = season_pass::RoundHalfEven(to);
        ShowTrackText(std::to_string(currentNumber));
    }

    // The count of this showing, level by level from the last seen level to the current one.
    engine::Routine RunProgressionTrack() {
        if (!itemCheckProgression) co_return;
        const float threshold = static_cast<float>(itemCheckProgression->requireUnlock.fragmentTotal);
        const float rest = fragmentTotal - threshold;
        auto store = [this] {
            if (Info* info = Pass()) {
                info->fragmentTrackProgression = trackProgression;
                info->fragmentTrack = track;
            }
        };
        auto clearSaved = [this] {
            if (Info* info = Pass()) info->fragmentTrackProgression = 0;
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
                const auto r = listCheckLevel.front().requireUnlock;
                const float owned = fragmentTrackOwned;
                const float unlock = static_cast<float>(r.fragmentUnlock);
                const float next = static_cast<float>(r.fragmentNextUnlock);
                if (oldLevel != 0) {
                    z += next - trackProgression;
                    if (owned - z > 0) {
                        auto count = RunTrack(trackProgression, next, speed);
                        co_await count;
                        trackProgression = 0;
                        clearSaved();
                    }
                    if (owned - z < 0) {
                        track = rest;
                        auto count = RunTrack(trackProgression, track, speed);
                        co_await count;
                        trackProgression = track;
                        store();
                    }
                    drop();
                } else if (listCheckLevel.size() == 1) {
                    z = (isLastOneRound && LastRoundCountsNext() ? next : unlock) - trackProgression + z;
                    if (owned - z > 0) {
                        auto count = RunTrack(trackProgression, unlock, speed);
                        co_await count;
                        trackProgression = 0;
                        clearSaved();
                        z = next;
                        isLastOneRound = true;
                    } else if (owned - z < 0) {
                        track = rest;
                        auto count = RunTrack(trackProgression, track, speed);
                        co_await count;
                        trackProgression = track;
                        store();
                    }
                } else {
                    z += unlock - trackProgression;
                    if (owned - z > 0) {
                        auto count = RunTrack(trackProgression, unlock, speed);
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
                const auto r = listCheckLevel.front().requireUnlock;
                const float target = static_cast<float>(oldLevel != 0 ? r.fragmentNextUnlock : r.fragmentUnlock);
                auto count = RunTrack(trackProgression, target, speed);
                co_await count;
                trackProgression = 0;
                track = target;
                store();
                drop();
            }
        }
    }

    void ShowTrackText(const std::string& text) {
        if (engine::ui::Text* t = fragmentTrackProgression.Get()) t->SetText(text);
    }
    // The counter's text as shown.
    std::string TrackText() const {
        const engine::ui::Text* t = fragmentTrackProgression.Get();
        return t ? t->text : std::string();
    }

protected:
    static bool IsPremium(const Row& row) { return row.TicketType == decltype(row.TicketType)::Premium; }
    static bool IsFree(const Row& row) { return row.TicketType == decltype(row.TicketType)::Free; }

    // Binds the references every pass template has (and LocalizedText runs later in the
    // caller); the caller checks refs.
    void BindPassRefs(engine::ui::TemplateRefs& refs) {
        mask = refs.Find("mask");
        freeItemParent = refs.Find("freeItemParent");
        premiumItemParent = refs.Find("premiumItemParent");
        flaglevelParent = refs.Find("flaglevelParent");
        fragmentTrackProgression = refs.template Get<engine::ui::Text>("fragmentTrackProgression");
        curSlider = refs.template Get<engine::ui::Slider>("curSlider");
    }

    void Update() override {
        GUIBase::Update();
        RunSlider(startValue, targetValue, timeRun);
    }

    // The saved pass state, or nothing without a record.
    virtual Info* Pass() const = 0;
    // The catalogue's pass rows in order.
    virtual const std::vector<Row>& PassRows() const = 0;
    virtual float SliderMax() const = 0;
    virtual const char* LogName() const = 0;
    // Hides the mask over the rows once the slider has arrived.
    virtual void HideMask() = 0;
    // The slider's target at a level row without a level size.
    virtual float TargetWithoutLevelSize(float valueOwned) const = 0;
    // Whether a second round on the last listed level counts up to its next-level size.
    virtual bool LastRoundCountsNext() const { return true; }
};
