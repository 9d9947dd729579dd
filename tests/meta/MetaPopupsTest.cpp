/*
 * Checks the message popup, the loading screen and the ad overlay through the GUI manager that
 * shows and hides them. A test hands a data record to the manager, lets some frames pass, then
 * presses a button or injects the back key and reads the texts, the callback counters and whether
 * the screen is still shown. The message popup keeps its record between showings, so several tests
 * turn on which callbacks are cleared after a run and which stay. The loading screen instead polls
 * a getter as frames pass.
 */
#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/services/LocalizationSettings.h"
#include "meta/GuiBoot.h"
#include "meta/popups/Loading.h"
#include "meta/popups/LoadingAdsPopup.h"
#include "meta/popups/MessagePopup.h"
#include "support/EngineFixture.h"
#include "support/ScreenFixture.h"

using namespace engine;

namespace {
constexpr int kMessage = GUIName::GUI_MessagePopupHandler;
constexpr int kLoading = GUIName::GUI_LoadingHandler;

class MetaPopupsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        BuildScreens();
    }
    MessagePopup* Popup() { return mgr->GetGUI<MessagePopup>(kMessage); }
    // Finds a button by its object name inside the message popup. The popup must have been shown
    // before, and the name must exist in its template, because the result is used directly.
    ui::Button* Button(const char* name) {
        return ui::TemplateRefs::FindByName(Popup()->gameObject(), name)->GetComponent<ui::Button>();
    }
    // A record with texts but no actions. Each test adds just the callbacks whose presence or
    // absence it is about.
    static MessagePopup::Data Warning() {
        MessagePopup::Data d;
        d.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
        d.MessageId = "ID_GUI_COMMON_NOAD_MESSAGE";
        return d;
    }
};
}  // namespace

TEST_F(MetaPopupsTest, MessagePopupShowsTheLocalisedTextsOfItsKeys) {
    mgr->ShowGUI(kMessage, {Warning()});
    Frames(20);
    ASSERT_TRUE(mgr->IsShowed(kMessage));
    EXPECT_EQ(Popup()->Title->text, "Warning");
    EXPECT_EQ(Popup()->Message->text, "No video is available right now. Please try again later.");
    // The locale changes while the popup is open, with no new showing and no frame in between, so
    // the texts have to follow the change by themselves.
    LocalizationSettings::SelectLocale("ko");
    EXPECT_EQ(Popup()->Title->text, LocalizationSettings::GetLocalizedString("Localizatiion", "ID_GUI_COMMON_WARNING_TITLE"));
    EXPECT_EQ(Popup()->Title->language, "KO");
}

TEST_F(MetaPopupsTest, WithoutACloseActionTheCloseButtonHidesButTheBackKeyStillCloses) {
    int oks = 0;
    auto d = Warning();
    // Only the OK action is set. The missing close action is what hides the close button, and the
    // back key must then close the popup without running OK in its place.
    d.OnOkAction = [&] { ++oks; };
    mgr->ShowGUI(kMessage, {d});
    Frames(20);
    EXPECT_FALSE(Popup()->CloseGo->activeSelf());
    Input::InjectKeyPress(Key::Escape);
    Frames(20);
    EXPECT_FALSE(mgr->IsShowed(kMessage));
    EXPECT_EQ(oks, 0);
}

TEST_F(MetaPopupsTest, CloseButtonRunsItsActionOnceAndHides) {
    int closes = 0;
    auto d = Warning();
    d.OnCloseAction = [&] { ++closes; };
    mgr->ShowGUI(kMessage, {d});
    Frames(20);
    EXPECT_TRUE(Popup()->CloseGo->activeSelf());
    Button("btnClose")->Press();
    Frames(2);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(mgr->IsShowed(kMessage));
    // Called directly, as the popup is already hidden. The action was dropped after its first run,
    // so a second click leaves the counter at 1.
    Popup()->OnCloseClicked();
    EXPECT_EQ(closes, 1);
}

TEST_F(MetaPopupsTest, OkWithoutAutoCloseRunsEveryTimeAndStaysOpen) {
    int oks = 0;
    auto d = Warning();
    // Without auto close the action is not cleared after a press, so three presses run it three
    // times.
    d.AutoClose = false;
    d.OnOkAction = [&] { ++oks; };
    mgr->ShowGUI(kMessage, {d});
    Frames(20);
    for (int i = 0; i < 3; ++i) Button("btnOk")->Press();
    EXPECT_EQ(oks, 3);
    EXPECT_TRUE(mgr->IsShowed(kMessage));
}

TEST_F(MetaPopupsTest, OkWithAutoCloseRunsOnceAndAnEmptyShowReusesTheOldRecord) {
    int oks = 0, closes = 0;
    auto d = Warning();
    d.OnOkAction = [&] { ++oks; };
    d.OnCloseAction = [&] { ++closes; };
    mgr->ShowGUI(kMessage, {d});
    Frames(20);
    Button("btnOk")->Press();
    EXPECT_EQ(oks, 1);
    EXPECT_FALSE(mgr->IsShowed(kMessage));

    // An empty parameter list keeps the earlier record: the title is still there, while the OK
    // action is gone because it has already run. The close action was never run, so it survives
    // both OK presses and fires at the end.
    mgr->ShowGUI(kMessage, {});
    Frames(20);
    EXPECT_EQ(Popup()->Title->text, "Warning");
    Button("btnOk")->Press();
    EXPECT_EQ(oks, 1);  // cleared after its run
    mgr->ShowGUI(kMessage, {});
    Frames(20);
    Popup()->OnCloseClicked();
    EXPECT_EQ(closes, 1);  // still set from the first showing
}

TEST_F(MetaPopupsTest, AThrowingActionIsLoggedAndLeavesThePopupOpen) {
    auto d = Warning();
    d.OnOkAction = [] { throw std::runtime_error("shop closed"); };
    mgr->ShowGUI(kMessage, {d});
    Frames(20);
    // Started just before the press, so the text found in it comes from the press and not from the
    // showing.
    log::Capture cap;
    EXPECT_NO_THROW(Button("btnOk")->Press());
    EXPECT_TRUE(cap.Contains("shop closed"));
    // AutoClose keeps its default, with which a normal OK closes the popup. The exception is
    // caught before that step is reached, so the popup remains.
    EXPECT_TRUE(mgr->IsShowed(kMessage));
}

TEST_F(MetaPopupsTest, LoadingShowsTruncatedClampedPercentages) {
    float progress = 0;
    Loading::Data data;
    // Captures the variable by reference, so each case only changes the number and runs one frame
    // for the screen to read it.
    data.GetProgress = [&] { return progress; };
    mgr->ShowGUI(kLoading, {data});
    auto* view = mgr->GetGUI<Loading>(kLoading);
    ASSERT_NE(view, nullptr);
    struct Case {
        float progress;
        const char* text;
        float bar;
    };
    // The text is cut, not rounded: 0.999 gives 99%, while the bar keeps 0.999. Values outside 0
    // to 1 are clamped for both, so 1.7 shows 100% and -3 shows 0%.
    for (Case c : {Case{0.5f, "50%", 0.5f}, Case{0.999f, "99%", 0.999f}, Case{1.7f, "100%", 1}, Case{-3, "0%", 0}}) {
        progress = c.progress;
        Frame();
        EXPECT_EQ(view->percentText->text, c.text);
        EXPECT_FLOAT_EQ(view->progressSlider->value(), c.bar);
    }
}

TEST_F(MetaPopupsTest, TheAdOverlayShowsWithoutParametersAndBlocksTheBackKeyBelow) {
    mgr->ShowGUI(kMessage, {Warning()});
    // Shown second, so it lies above the message popup. The first back key must not reach the
    // popup below; once the overlay is hidden, the same key closes it.
    mgr->ShowGUI(GUIName::GUI_LoadingAdsHandler);
    Frames(20);
    ASSERT_NE(mgr->GetGUI<LoadingAdsPopup>(GUIName::GUI_LoadingAdsHandler), nullptr);
    Input::InjectKeyPress(Key::Escape);
    Frames(3);
    EXPECT_TRUE(mgr->IsShowed(kMessage));
    mgr->HideGUI(GUIName::GUI_LoadingAdsHandler);
    Input::InjectKeyPress(Key::Escape);
    Frames(3);
    EXPECT_FALSE(mgr->IsShowed(kMessage));
}

TEST_F(MetaPopupsTest, EveryScreenTemplateOfThisModuleBuildsWithItsElements) {
    for (int id : {kLoading, GUIName::GUI_LoadingAdsHandler, kMessage}) {
        log::Capture cap;
        // Shown without parameters, so each screen has to build without a data record. The log is
        // captured anew for each screen, which ties a template message to the id printed with the
        // failure.
        mgr->ShowGUI(id);
        EXPECT_NE(mgr->GetGUI<GUIBase>(id), nullptr) << id;
        EXPECT_FALSE(cap.Contains("template '")) << id;
    }
}
