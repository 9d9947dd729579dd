/*
 * Drives the GUI manager through showing, hiding, queueing and destroying screens, and checks the
 * status, the raised events and the counters kept by probe views. Each test registers its probe
 * screens or templates first, then calls Build, then works through `mgr`. Screens pass between
 * Invalid (no view), Showing, Showed, Hiding and Hidden, and most tests pin down one of these
 * transitions. Popups shown through the queue must also be hidden through it for the next one to
 * appear. Durations are counted in frames, 60 to the second.
 */
#include <algorithm>

#include "GuiTestSupport.h"
#include "engine/Log.h"
#include "framework/gui/GUIDefaultView.h"
#include "framework/gui/GUIHandlers.h"
#include "engine/ui/Animation.h"

using namespace engine;

namespace {
// Three distinct ids that raise screen events, used for ordinary popups. The numbers matter in
// places: the empty-entry test expects a log line naming entry 7, which is B.
constexpr int A = GUIName::GUI_RatingHandler;          // 6
constexpr int B = GUIName::GUI_TryAndOfferHandler;     // 7
constexpr int C = GUIName::GUI_MessagePopupHandler;    // 33
constexpr int Home = GUIName::GUI_ChoseFishHandler;    // 3
}  // namespace

TEST_F(GuiTest, EveryIdHasItsControllerAndShowsAView) {
    Build();
    ASSERT_EQ(mgr->listHandler.size(), 77u);
    for (int id = 0; id < GUIName::Count; ++id) {
        GUIHandlerBase* h = mgr->Handler(id);
        ASSERT_NE(h, nullptr) << id;
        EXPECT_EQ(h->ClassName(), GUIName::HandlerClassName(id)) << id;
        EXPECT_EQ(h->guiName, GUIName::ViewClassName(id)) << id;
    }
    // These two class names don't follow from their id names, so they are pinned as literals. The
    // loop above only proves that the handler and the name table agree with each other.
    EXPECT_EQ(mgr->Handler(GUIName::GUI_OfferRetryMiniGameHandler)->ClassName(), "OfferRetryMiniGameGandler");
    EXPECT_EQ(mgr->Handler(GUIName::GUI_QmGmHandle)->ClassName(), "QmGmHandler");
    for (int id = 0; id < GUIName::Count; ++id) {
        mgr->ShowGUI(id);
        Frames(12);
        EXPECT_TRUE(mgr->IsShowed(id)) << id;
        auto* view = mgr->GetGUI<GUIDefaultView>(id);
        ASSERT_NE(view, nullptr) << id;
        EXPECT_EQ(view->gameObject()->transform().parent()->gameObject()->name(), "GUIRoot");
        mgr->HideGUI(id);
        Frames(1);
        EXPECT_EQ(Status(id), GUIStatus::Hidden) << id;
    }
}

TEST_F(GuiTest, ThreeQueuedPopupsAppearOneAtATimeWithExactlyTheirEvents) {
    Probe(A);
    Probe(B);
    Probe(C);
    Build();
    ListenToScreenEvents();

    mgr->ShowGUIQueue(A, {ProbeView::Data{1}});
    mgr->ShowGUIQueue(B, {ProbeView::Data{2}});
    mgr->ShowGUIQueue(C, {ProbeView::Data{3}});
    // Three requests raise two events in all, and the two waiting popups don't even have a view
    // yet.
    EXPECT_EQ(events, (std::vector<bool>{true, true}));
    EXPECT_TRUE(mgr->IsShowed(A));
    EXPECT_EQ(Status(B), GUIStatus::Invalid);
    EXPECT_EQ(Status(C), GUIStatus::Invalid);

    events.clear();
    mgr->HideGUIQueue(A);
    // Hiding the front popup brings up the next one within the same call: its `true` arrives
    // between two `false` events. When nothing is waiting, as for C below, a single `false`
    // remains.
    EXPECT_EQ(events, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    EXPECT_TRUE(mgr->IsShowed(B));
    EXPECT_EQ(View(B)->data->value, 2);  // the waiting request kept its array
    EXPECT_EQ(Status(C), GUIStatus::Invalid);

    events.clear();
    mgr->HideGUIQueue(B);
    EXPECT_EQ(events, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(mgr->IsShowed(C));
    EXPECT_EQ(View(C)->data->value, 3);

    events.clear();
    mgr->HideGUIQueue(C);
    EXPECT_EQ(events, (std::vector<bool>{false}));
    EXPECT_TRUE(mgr->popupQueues.empty());
    EXPECT_TRUE(mgr->popupQueueShowed.empty());
}

TEST_F(GuiTest, HideGuiOfAQueuedPopupLetsTheNextRequestJumpTheQueue) {
    Probe(A);
    Probe(B);
    Probe(C);
    Build();
    mgr->ShowGUIQueue(A);
    mgr->ShowGUIQueue(B);
    // HideGUI hides the popup but does not advance the queue, so B stays waiting although nothing
    // is on screen. The next request is then shown directly, and B gets its turn when C is hidden
    // through the queue.
    mgr->HideGUI(A);
    EXPECT_EQ(Status(B), GUIStatus::Invalid);
    mgr->ShowGUIQueue(C);
    EXPECT_TRUE(mgr->IsShowed(C));
    EXPECT_EQ(Status(B), GUIStatus::Invalid);
    mgr->HideGUIQueue(C);
    EXPECT_TRUE(mgr->IsShowed(B));
}

TEST_F(GuiTest, LoadingScreensAndInvalidIdsRaiseNoEvents) {
    Probe(0);
    Probe(10);
    Build();
    ListenToScreenEvents();
    // Ids 0 and 10 are shown and hidden like other screens, both directly and through the queue,
    // but stay silent.
    for (int id : {0, 10}) {
        mgr->ShowGUI(id);
        EXPECT_TRUE(mgr->IsShowed(id));
        mgr->HideGUI(id);
        mgr->ShowGUIQueue(id);
        mgr->HideGUIQueue(id);
    }
    // The values just outside the valid range of 0 to 76. Calls with them must do nothing and hand
    // back a null view.
    for (int id : {-1, 77}) {
        mgr->ShowGUI(id);
        mgr->HideGUI(id);
        EXPECT_FALSE(mgr->IsShowed(id));
        EXPECT_EQ(mgr->GetGUI<GUIBase>(id), nullptr);
    }
    EXPECT_TRUE(events.empty());

    // Any other id announces, also when the call changes nothing.
    mgr->ShowGUI(A);
    mgr->ShowGUI(A);
    mgr->HideGUI(A);
    mgr->HideGUI(A);
    EXPECT_EQ(events, (std::vector<bool>{true, true, false, false}));
}

TEST_F(GuiTest, CloseAllSparesTheGivenScreenDropsTheQueueAndRaisesNothing) {
    Probe(Home);
    Probe(A);
    Probe(B);
    Probe(C);
    Build();
    mgr->ShowGUI(Home);
    mgr->ShowGUIQueue(A);
    mgr->ShowGUIQueue(B);
    mgr->ShowGUIQueue(C);
    // Listening starts only now, so that `events` holds what CloseAll raises and not the shows
    // above.
    ListenToScreenEvents();
    mgr->CloseAll(Home);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(mgr->IsShowed(Home));
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    EXPECT_TRUE(mgr->popupQueues.empty());
    EXPECT_TRUE(mgr->popupQueueShowed.empty());
    // The dropped requests never appear.
    mgr->HideGUIQueue(A);
    // If CloseAll had left B in the queue, the HideGUIQueue call would have brought it up.
    EXPECT_EQ(Status(B), GUIStatus::Invalid);

    mgr->CloseAll();
    EXPECT_EQ(Status(Home), GUIStatus::Hidden);
}

TEST_F(GuiTest, DestroyOnHideScreenIsInvalidAfterTwoTenthsAndComesBackNew) {
    Probe(A, {.hideAction = GUIHideAction::Destroy});
    Build();
    mgr->ShowGUI(A);
    // A Ref tests false once its object is destroyed, which lets the test watch the old instance
    // without keeping a raw pointer to it.
    Ref<GameObject> first = View(A)->gameObject();
    mgr->HideGUI(A);
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    Frames(6);  // 0.1 s
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    EXPECT_TRUE(first);
    // 13 frames in total, about 0.217 s, just past the delay.
    Frames(7);  // past 0.2 s
    EXPECT_EQ(Status(A), GUIStatus::Invalid);
    EXPECT_FALSE(first);

    mgr->ShowGUI(A);
    ASSERT_NE(View(A), nullptr);
    // A count of 1 proves a new view; a reused one would have reached 2.
    EXPECT_EQ(View(A)->shows, 1);
    EXPECT_TRUE(mgr->IsShowed(A));
}

TEST_F(GuiTest, AShowWithinTheDestroyDelayKeepsTheScreen) {
    Probe(A, {.hideAction = GUIHideAction::Destroy});
    Build();
    mgr->ShowGUI(A);
    Ref<GameObject> inst = View(A)->gameObject();
    mgr->HideGUI(A);
    Frames(6);
    mgr->ShowGUI(A);
    // Half a second more, well past the moment the first hide would have destroyed the view. The
    // second show must therefore have cancelled that destruction.
    Frames(30);
    EXPECT_TRUE(inst);
    EXPECT_TRUE(mgr->IsShowed(A));
    EXPECT_EQ(View(A)->gameObject(), inst.Get());
}

TEST_F(GuiTest, BackKeyReachesOnlyTheShownViewWhoseCanvasIsOnTop) {
    // Of the shown screens that take the back key, the one with the highest order gets it: B at 10
    // beats A at 5. C at 50 doesn't take part.
    Probe(A, {.order = 5});
    Probe(B, {.order = 10});
    Probe(C, {.order = 50, .processBackKey = false});
    Build();
    mgr->ShowGUI(A);
    mgr->ShowGUI(B);
    PressBack();
    EXPECT_EQ(View(A)->backs, 0);
    EXPECT_EQ(View(B)->backs, 1);

    // A screen that does not take the back key does not raise the top order.
    mgr->ShowGUI(C);
    PressBack();
    EXPECT_EQ(View(B)->backs, 2);
    EXPECT_EQ(View(C)->backs, 0);

    mgr->HideGUI(B);
    // The top order has to fall back to A's 5 after B is hidden, or no view would answer.
    PressBack();
    EXPECT_EQ(View(A)->backs, 1);
    EXPECT_EQ(View(B)->backs, 2);
}

TEST_F(GuiTest, AShowThatInterruptsAHideAnswersTheBackKeyOnce) {
    Probe(A, {.anim = GUIAnimationType::Scripting, .showSeconds = 0.2f, .hideSeconds = 0.5f});
    Build();
    mgr->ShowGUI(A);
    Frames(20);
    ASSERT_TRUE(mgr->IsShowed(A));
    mgr->HideGUI(A);
    // Three frames are 0.05 s of a 0.5 s hide, so the next show interrupts it midway.
    Frames(3);
    ASSERT_EQ(Status(A), GUIStatus::Hiding);
    mgr->ShowGUI(A);
    Frames(20);
    ASSERT_TRUE(mgr->IsShowed(A));
    // The interrupted hide must not leave its subscription behind for the new show to add to; two
    // entries would answer one key press twice.
    EXPECT_EQ(View(A)->onBackKeyAndroid.Count(), 1u);
    PressBack();
    EXPECT_EQ(View(A)->backs, 1);
}

TEST_F(GuiTest, AViewKeepsItsDataOnlyWhenElementZeroIsExactlyItsType) {
    // Adds nothing to its base. It shows that the type of element zero is matched exactly, so even
    // a derived record is refused.
    struct Derived : ProbeView::Data {};
    Probe(A);
    Build();
    // Hides first, because showing a screen that is already shown ignores the new parameters.
    auto reshow = [&](const GUIParams& p) {
        mgr->HideGUI(A);
        mgr->ShowGUI(A, p);
        return View(A);
    };
    mgr->ShowGUI(A, {ProbeView::Data{7}});
    ASSERT_TRUE(View(A)->data);
    EXPECT_EQ(View(A)->data->value, 7);
    EXPECT_EQ(reshow({})->data->value, 7);  // an empty array keeps the last record
    EXPECT_FALSE(reshow({Derived{}})->data);
    // Elements after the first don't affect the match.
    EXPECT_EQ(reshow({ProbeView::Data{8}, 5})->data->value, 8);
    EXPECT_FALSE(reshow({std::string("Data")})->data);
    EXPECT_EQ(reshow({ProbeView::Data{9}})->data->value, 9);
    // An array whose first element is empty clears the record, unlike an array with no elements,
    // which keeps it.
    EXPECT_FALSE(reshow({std::any{}})->data);
}

TEST_F(GuiTest, ShowAndHideOrderWithoutAnimation) {
    Probe(A);
    Build();
    mgr->ShowGUI(A, {ProbeView::Data{1}});
    ProbeView* v = View(A);
    // The view already sees itself as Showed inside its own show callback when there is no
    // animation.
    EXPECT_EQ(v->statusAtShow, GUIStatus::Showed);
    EXPECT_EQ(v->shows, 1);
    EXPECT_EQ(v->beginShow, 1);
    EXPECT_EQ(v->endShow, 1);
    mgr->ShowGUI(A, {ProbeView::Data{2}});
    EXPECT_EQ(v->shows, 1);  // no second show, no new parameters
    EXPECT_EQ(v->data->value, 1);
    mgr->HideGUI(A);
    EXPECT_EQ(v->hides, 1);
    EXPECT_FALSE(v->gameObject()->activeSelf());

    // A view that hides itself is not hidden a second time by the controller.
    mgr->ShowGUI(A);
    v->Hide({});
    // One hide from HideGUI above and one from the view itself; 3 would mean the controller had
    // hidden it again.
    EXPECT_EQ(v->hides, 2);
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
}

TEST_F(GuiTest, ScriptedShowFreezesAtTimeScaleZero) {
    Probe(A, {.anim = GUIAnimationType::Scripting, .showSeconds = 0.5f});
    Build();
    mgr->ShowGUI(A);
    Frames(6);
    EXPECT_EQ(Status(A), GUIStatus::Showing);
    EXPECT_FALSE(mgr->IsShowed(A));
    Time::SetTimeScale(0);
    // Two seconds of frames, four times the length of the show, so an animation running on
    // unscaled time would have finished.
    Frames(120);
    EXPECT_EQ(Status(A), GUIStatus::Showing);
    Time::SetTimeScale(1);
    Frames(40);
    EXPECT_TRUE(mgr->IsShowed(A));
    EXPECT_EQ(View(A)->endShow, 1);
}

TEST_F(GuiTest, HideDuringAnimatedShowStopsItWithoutEndShowing) {
    Probe(A, {.anim = GUIAnimationType::Scripting, .showSeconds = 0.5f});
    Build();
    mgr->ShowGUI(A);
    // About 0.08 s into a 0.5 s show, with the panel still between its start and rest values.
    Frames(5);
    mgr->HideGUI(A);
    Frames(30);
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    // The interrupted show never reports its end, while the hide that replaced it reports its own
    // once.
    EXPECT_EQ(View(A)->endShow, 0);
    EXPECT_EQ(View(A)->endHide, 1);
    // The next show computes from the rest values, not from where the panel stopped.
    mgr->ShowGUI(A);
    Frames(40);
    auto* panel = View(A)->gameObject()->transform().Find("Panel");
    EXPECT_EQ(panel->localScale(), (Vector3{1, 1, 1}));
}

TEST_F(GuiTest, ACurveWithFewerThanTwoKeysStillFinishesShowAndHide) {
    GUIScreenDesc d = ProbeDesc(A, {.anim = GUIAnimationType::Scripting});
    d.showAnim = GUIAnimShowHide::MoveHorizontal;
    d.hideAnim = GUIAnimShowHide::Zoom;
    // A curve this short can't be played, yet the transition must still complete. Otherwise the
    // screen would stay in Showing or Hiding.
    d.hideCurve.AddKey(0, 1);  // one key only
    GUIScreens::Register(A, d);
    Build();
    mgr->ShowGUI(A);
    Frames(2);
    EXPECT_TRUE(mgr->IsShowed(A));
    mgr->HideGUI(A);
    Frames(2);
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    EXPECT_FALSE(View(A)->gameObject()->activeSelf());
}

TEST_F(GuiTest, AnEmptyEntryIsSkippedWithALogLine) {
    Probe(A, {.order = 5});
    Probe(B, {.order = 10});
    Build();
    mgr->ShowGUI(A);
    mgr->ShowGUI(B);
    // Empties the entry of the screen with the highest order. Skipping it leaves A as the top one.
    mgr->listHandler[B].Reset();
    log::Capture cap;
    EXPECT_TRUE(mgr->IsGUIOnTop("Probe" + std::to_string(A)));
    EXPECT_TRUE(cap.Contains("listHandler entry 7 is empty"));
    mgr->CloseAll();
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
    // No expectation follows: the check is that the call returns normally.
    mgr->ShowGUI(B);  // an empty entry is not a valid id
}

TEST_F(GuiTest, AFailingTemplateLeavesTheScreenInvalid) {
    GUIScreenDesc d;
    // The manager has to catch this exception: it is logged and no view is left behind, so a later
    // hide has nothing to act on.
    d.templ = []() -> GameObject* { throw std::runtime_error("broken"); };
    GUIScreens::Register(A, d);
    Build();
    log::Capture cap;
    mgr->ShowGUI(A);
    EXPECT_EQ(Status(A), GUIStatus::Invalid);
    EXPECT_TRUE(cap.Contains("Error:broken"));
    EXPECT_TRUE(cap.Contains("Invalid status!"));
    mgr->HideGUI(A);
    EXPECT_EQ(Status(A), GUIStatus::Invalid);
}

TEST_F(GuiTest, TheManagerAndItsScreensOutliveASceneLoad) {
    SceneManager::Register("Next", [](Scene&) { GameObject::Create("Stuff"); });
    Probe(A);
    Build();
    mgr->ShowGUI(A);
    Ref<GameObject> inst = View(A)->gameObject();
    // Loading another scene would normally destroy the objects of the current one. The manager and
    // its views must survive that, with the screen still shown.
    auto op = SceneManager::LoadSceneAsync("Next");
    ASSERT_TRUE(FramesUntil([&] { return op->isDone(); }));
    Frames(2);
    EXPECT_EQ(GUIManagerBase::instance(), mgr);
    EXPECT_TRUE(inst);
    EXPECT_TRUE(mgr->IsShowed(A));
}

TEST_F(GuiTest, ClipAnimatedShowWaitsForItsClip) {
    GUIScreenDesc d = ProbeDesc(A, {.anim = GUIAnimationType::AnimationClip});
    // Copied out before d.templ is replaced. The new template calls the old one through this copy;
    // calling d.templ instead would make it call itself.
    auto build = d.templ;
    d.templ = [build] {
        GameObject* root = build();
        root->AddComponent<ui::Animation>();
        return root;
    };
    ui::AnimationClip clip("pop");
    clip.AddTrack("Panel", ui::AnimationTrack::Property::Scale, {ui::AnimationCurve::Linear(0, 0.5f, 0.3f, 1)});
    GUIScreens::Register(A, d);
    Build();
    // Set after Build, which fills listHandler, and before the show that plays the clip.
    mgr->listHandler[A]->showAnimClip = clip;
    mgr->ShowGUI(A);
    // Nine frames are 0.15 s, half of the 0.3 s clip, so the scale is near 0.75. The 15 frames
    // further down bring the total to 0.4 s, past its end.
    Frames(9);
    EXPECT_EQ(Status(A), GUIStatus::Showing);
    auto* panel = View(A)->gameObject()->transform().Find("Panel");
    EXPECT_GT(panel->localScale().x, 0.5f);
    EXPECT_LT(panel->localScale().x, 1.0f);
    Frames(15);
    EXPECT_TRUE(mgr->IsShowed(A));
    // Without a clip for hiding, the hide ends at once.
    mgr->HideGUI(A);
    EXPECT_EQ(Status(A), GUIStatus::Hidden);
}
