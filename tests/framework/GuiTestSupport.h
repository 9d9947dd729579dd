/*
 * Gives screen tests a registry of small generated screens whose calls can be counted. A test
 * registers ids through Probe, then calls Build, and from then on reads the results through View
 * and Status. Each registered description carries a factory that makes a canvas with a panel and a
 * ProbeView on its root. The registrations and event listeners are static, so the fixture clears
 * them around each test.
 */
#pragma once
// A screen system with probe views for the screen tests: every id has its controller; the
// ids a test cares about get a probe view that counts its calls.
#include <optional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/GUIWidgets.h"
#include "support/EngineFixture.h"

class ProbeView : public GUIBase {
public:
    struct Data {
        int value = 0;
    };
    // Stays empty until a Show whose parameters KeepData accepts, so a test can tell "never given"
    // from a value of 0.
    std::optional<Data> data;
    int shows = 0, hides = 0, backs = 0, beginShow = 0, endShow = 0, beginHide = 0, endHide = 0;
    GUIStatus statusAtShow = GUIStatus::Invalid;

    bool Show(const GUIParams& p) override {
        ++shows;
        // Read before the base Show runs, so it holds the state the handler was in when the view
        // was called. A view without a handler leaves it Invalid.
        if (handler) statusAtShow = handler->status;
        KeepData(p, data);
        return GUIBase::Show(p);
    }
    void Hide(const GUIParams& p) override {
        ++hides;
        GUIBase::Hide(p);
    }
    // Only counts and does not call the base, so a back press reaches the view without any base
    // reaction to it.
    void OnBackKeyAndroid() override { ++backs; }
    void OnBeginShowing() override { ++beginShow; }
    void OnEndShowing() override { ++endShow; }
    void OnBeginHidding() override { ++beginHide; }
    void OnEndHidding() override { ++endHide; }
};

struct ProbeSpec {
    int order = 10;
    GUIAnimationType anim = GUIAnimationType::None;
    GUIHideAction hideAction = GUIHideAction::Disable;
    // Zero leaves the description's own show animation and curve untouched.
    float showSeconds = 0;  // scripted zoom of this length
    float hideSeconds = 0;
    bool processBackKey = true;
};

inline GUIScreenDesc ProbeDesc(int id, ProbeSpec s) {
    GUIScreenDesc d;
    d.guiName = "Probe" + std::to_string(id);
    d.processBackKey = s.processBackKey;
    d.guiAnimType = s.anim;
    d.hideAction = s.hideAction;
    if (s.showSeconds > 0) {
        d.showAnim = GUIAnimShowHide::Zoom;
        // Scale runs from half to full size: with showSeconds 0.2 it is 0.5 at time 0, 0.75 at 0.1
        // and 1 at 0.2. Hiding runs the other way.
        d.showCurve = engine::ui::AnimationCurve::Linear(0, 0.5f, s.showSeconds, 1);
    }
    if (s.hideSeconds > 0) {
        d.hideAnim = GUIAnimShowHide::Zoom;
        d.hideCurve = engine::ui::AnimationCurve::Linear(0, 1, s.hideSeconds, 0.5f);
    }
    int order = s.order;
    // The factory outlives this call, so it captures the id and order by value.
    d.templ = [id, order] {
        engine::GameObject* root = GUIWidgets::MakeCanvas("Probe" + std::to_string(id), order);
        GUIWidgets::MakeRect(&root->transform(), "Panel", {0, 0}, {400, 300});
        root->AddComponent<ProbeView>();
        return root;
    };
    return d;
}

class GuiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Platform::Init(engine::PlatformMode::Null);
        GUIScreens::ClearRegistrations();
    }
    void TearDown() override {
        // The listener added by ListenToScreenEvents captures this fixture, so it has to go before
        // the fixture does.
        QmEventMgr::ClearAll();
        GUIScreens::ClearRegistrations();
        EngineTest::TearDown();
        engine::Platform::Shutdown();
    }
    // Builds the manager after the probes are registered.
    GUIManagerBase* Build() {
        mgr = GUIScreens::Build();
        return mgr;
    }
    // Has to come before Build, which works from what is registered at that moment.
    void Probe(int id, ProbeSpec s = {}) { GUIScreens::Register(id, ProbeDesc(id, s)); }
    ProbeView* View(int id) { return mgr->GetGUI<ProbeView>(id); }
    // Indexes the handler list directly by id, so it needs a built manager and an id inside the
    // list.
    GUIStatus Status(int id) { return mgr->listHandler[static_cast<size_t>(id)]->status; }
    void ListenToScreenEvents() {
        QmEventMgr::AddListener<QMClient::QMMessage::ShowGUIPreBehavior>(
            static_cast<const void*>(this),
            engine::Delegate<void(const QMClient::QMMessage::ShowGUIPreBehavior&)>(
                [this](const QMClient::QMMessage::ShowGUIPreBehavior& e) { events.push_back(e.IsOpen); }));
    }
    static void PressBack() {
        engine::Input::InjectKeyPress(engine::Key::Escape);
        Frames(2);
    }

    GUIManagerBase* mgr = nullptr;
    // One entry per event heard, in order: true for an opening screen, false for a closing one. It
    // stays empty unless ListenToScreenEvents was called.
    std::vector<bool> events;
};
