/*
 * Runs the life of one view: builds it from a template, shows and hides it with an optional
 * animation, and may destroy it afterwards. The status field steers everything, going from Invalid
 * to Ready, then through Showing, Showed, Hiding and Hidden. Show and Hide check and set it, then
 * leave the work to the coroutine RunGUIAnimation, which calls the view's callbacks and sets the
 * final status. The view can call back into Show and Hide, so the status has to be set before the
 * view is told.
 */
#include "framework/gui/GUIHandlerBase.h"

#include <exception>

#include "engine/Time.h"
#include "engine/ui/Animation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/gui/GUIAnimation.h"
#include "framework/gui/GUITransform.h"

using engine::GameObject;
using engine::Vector3;

namespace {
constexpr float kTick = 0.02f;
constexpr float kDestroyDelay = 0.2f;

// The direct children of the canvas that are UI rectangles, in child order.
std::vector<engine::Transform*> Panels(engine::ui::Canvas* canvas) {
    std::vector<engine::Transform*> out;
    if (!canvas) return out;
    for (engine::Transform* child : canvas->transform().children())
        if (engine::ui::RectTransform::Of(child)) out.push_back(child);
    return out;
}

// Needs the view to be active already, since elements that aren't active and enabled are skipped.
void PlayAutoElements(GameObject* inst) {
    for (GUIAnimation* a : inst->GetComponentsInChildren<GUIAnimation>(false))
        if (a->autoPlay && a->isActiveAndEnabled()) a->PlayGUIAnimation({});
}

// Has to run before the view is deactivated, for the same reason.
void ForceEndElements(GameObject* inst) {
    for (GUIAnimation* a : inst->GetComponentsInChildren<GUIAnimation>(false))
        if (a->isActiveAndEnabled()) a->ForceEndAnim();
}
}  // namespace

bool GUIHandlerBase::ViewAlive() const { return engine::IsAlive(gui.Get()); }

// Clears the four events before adding, so that binding again from OnEnable doesn't call the view
// twice. This also removes listeners that others have added.
void GUIHandlerBase::BindView() {
    GUIBase* view = gui.Get();
    if (!view) return;
    view->handler.Reset();
    onBeginShowing.Clear();
    onEndShowing.Clear();
    onBeginHidding.Clear();
    onEndHidding.Clear();
    view->handler = this;
    onBeginShowing.Add(ENGINE_DELEGATE(void(), view, OnBeginShowing));
    onEndShowing.Add(ENGINE_DELEGATE(void(), view, OnEndShowing));
    onBeginHidding.Add(ENGINE_DELEGATE(void(), view, OnBeginHidding));
    onEndHidding.Add(ENGINE_DELEGATE(void(), view, OnEndHidding));
}

void GUIHandlerBase::OnEnable() {
    if (ViewAlive()) BindView();
}

// Builds the view under the shared "GUIRoot" object, which is created if it can't be found.
// Standard exceptions, including the two thrown here, are logged and turned into a null result.
GameObject* GUIHandlerBase::InitExc() {
    try {
        if (!engine::IsAlive(rootGUI.Get())) {
            GameObject* root = GameObject::Find("GUIRoot");
            if (!root) root = GameObject::Create("GUIRoot");
            rootGUI = root;
        }
        if (!templ) throw std::runtime_error("no template for " + ClassName());
        GameObject* inst = templ();
        if (!inst) throw std::runtime_error("the template of " + ClassName() + " built nothing");
        inst->transform().SetParent(&rootGUI->transform(), true);
        gui = inst->GetComponentInChildren<GUIBase>();
        if (GUIBase* view = gui.Get()) {
            BindView();
            // The clip player defaults to the one on the view's object.
            if (!view->animController) view->animController = view->GetComponent<engine::ui::Animation>();
        }
        guiCanvas = inst->GetComponentInChildren<engine::ui::Canvas>();
        // Canvases draw as screen overlays; the UI camera is kept with the controller.
        return inst;
    } catch (const std::exception& e) {
        engine::log::Error("Error:{}", e.what());
        return nullptr;
    }
}

// A built view that is still alive is kept. When the build gives null the result is still true but
// status stays Invalid, so Show looks at status and not at this result.
bool GUIHandlerBase::Init() {
    if (status != GUIStatus::Invalid && ViewAlive()) return true;
    try {
        status = GUIStatus::Invalid;
        GameObject* inst = InitExc();
        guiObject = inst;
        if (inst) {
            status = GUIStatus::Ready;
            // The rest pose of each panel is recorded once, before an animation has moved it. The
            // three lists share the index order of Panels.
            oPosition.clear();
            oEulerAngles.clear();
            oScale.clear();
            for (engine::Transform* p : Panels(guiCanvas.Get())) {
                oPosition.push_back(GUITransform::LocalPosition(*p));
                oEulerAngles.push_back(p->localEulerAngles());
                oScale.push_back(p->localScale());
            }
            if (guiAnimType == GUIAnimationType::AnimationClip) {
                engine::ui::Animation* player = gui ? gui->animController.Get() : nullptr;
                if (player) {
                    if (showAnimClip) {
                        // Renamed on a copy, so the configured clip keeps its own name.
                        // RunGUIAnimation plays the clips by these two fixed names.
                        engine::ui::AnimationClip clip = *showAnimClip;
                        clip.name = "showAnimClip";
                        player->AddClip(std::move(clip));
                    }
                    if (hideAnimClip) {
                        engine::ui::AnimationClip clip = *hideAnimClip;
                        clip.name = "hideAnimClip";
                        player->AddClip(std::move(clip));
                    }
                }
            }
        }
        return true;
    } catch (const std::exception& e) {
        engine::log::Error("Init GUI panel - Init {}Exception - {}", ClassName(), e.what());
        return false;
    }
}

bool GUIHandlerBase::Show(const GUIParams& parameter) {
    // A show inside the 0.2 s after a destroy-on-hide keeps the instance on screen.
    if (destroyingGUI.IsRunning()) StopCoroutine(destroyingGUI);
    if (status == GUIStatus::Invalid || !ViewAlive()) Init();
    // Depends on the order of the enum values, with Ready first and Hidden last among the usable
    // ones.
    if (status < GUIStatus::Ready || status > GUIStatus::Hidden) {
        engine::log::Info("Invalid status!");
        return false;
    }
    switch (status) {
        // Already on its way or on screen, so the new parameters are ignored. This is also where
        // the call ends that GUIBase::Show makes back into the handler.
        case GUIStatus::Showing:
        case GUIStatus::Showed:
            return true;
        // The running hide is stopped and the show plays from the beginning of its curve, not from
        // where the panels stood.
        case GUIStatus::Hiding:
            StopCoroutine(hiddingGUI);
            status = GUIStatus::Showing;
            showingGUI = StartCoroutine(RunGUIAnimation(true, showAnim, showCurve, parameter));
            return true;
        default:
            break;
    }
    if (guiAnimType != GUIAnimationType::None) {
        status = GUIStatus::Showing;
        showingGUI = StartCoroutine(RunGUIAnimation(true, showAnim, showCurve, parameter));
    } else {
        // Set before view->Show, which calls this method again; with the old status that call
        // would start another show.
        status = GUIStatus::Showed;
        if (GameObject* inst = guiObject.Get()) inst->SetActive(true);
        if (GUIBase* view = gui.Get()) view->Show(parameter);
        onBeginShowing.Invoke();
        onEndShowing.Invoke();
    }
    return true;
}

// Accepts a view that is ready, showing or shown. One that is hiding or hidden is left alone,
// which also ends the call that view->Hide makes back from the hide routine.
void GUIHandlerBase::Hide(const GUIParams& parameter) {
    if (!engine::IsAlive(guiObject.Get())) return;
    if (status < GUIStatus::Ready || status > GUIStatus::Hidden) {
        engine::log::Info("Invalid status!");
        return;
    }
    switch (status) {
        case GUIStatus::Ready:
        case GUIStatus::Showed:
            status = GUIStatus::Hiding;
            break;
        case GUIStatus::Showing:
            StopCoroutine(showingGUI);
            status = GUIStatus::Hiding;
            break;
        default:
            return;
    }
    hiddingGUI = StartCoroutine(RunGUIAnimation(false, hideAnim, hideCurve, parameter));
}

// Curve and parameters are taken by value because the coroutine outlives the call that started it,
// and references could dangle after the first wait.
engine::Routine GUIHandlerBase::RunGUIAnimation(bool isShowing, GUIAnimShowHide guiAnim,
                                                engine::ui::AnimationCurve animCurve,
                                                GUIParams parameter) {
    GameObject* inst = guiObject.Get();
    if (!engine::IsAlive(inst)) co_return;
    if (isShowing) {
        inst->SetActive(true);
        if (GUIBase* view = gui.Get()) view->Show(parameter);
        onBeginShowing.Invoke();
        if (engine::IsAlive(guiObject.Get())) PlayAutoElements(guiObject.Get());
    } else {
        onBeginHidding.Invoke();
    }

    // A curve with fewer than two keys has no length: the show or hide ends at once.
    float length = guiAnim != GUIAnimShowHide::Direct && animCurve.keys.size() >= 2
                       ? animCurve.endTime() - animCurve.startTime()
                       : 0.0f;
    // Held as Ref and not as raw pointers, since a panel may be destroyed during a wait; applyAt
    // skips those.
    std::vector<engine::Ref<GameObject>> panels;
    if (guiAnim != GUIAnimShowHide::Direct)
        for (engine::Transform* p : Panels(guiCanvas.Get())) panels.emplace_back(p->gameObject());

    double start = engine::Time::time();
    float elapsed = 0;
    if (guiAnimType == GUIAnimationType::AnimationClip) {
        GUIBase* view = gui.Get();
        engine::ui::Animation* player = view ? view->animController.Get() : nullptr;
        const auto& clip = isShowing ? showAnimClip : hideAnimClip;
        if (player && clip && player->Play(isShowing ? "showAnimClip" : "hideAnimClip"))
            co_await engine::WaitForSeconds(clip->length());
    } else if (guiAnimType == GUIAnimationType::Scripting && guiAnim != GUIAnimShowHide::Direct && length > 0) {
        const bool moves = guiAnim == GUIAnimShowHide::MoveHorizontal || guiAnim == GUIAnimShowHide::MoveVertical;
        const bool rotates = guiAnim == GUIAnimShowHide::RotateX || guiAnim == GUIAnimShowHide::RotateY ||
                             guiAnim == GUIAnimShowHide::RotateZ;
        const auto& rest = moves ? oPosition : rotates ? oEulerAngles : oScale;
        // Panels are matched to their rest values by index, so if children were added or removed
        // since Init the animation is skipped.
        if (rest.size() == panels.size()) {
            engine::Vector2 size = engine::ui::Canvas::ScreenSize();
            if (auto* canvas = guiCanvas.Get())
                if (auto* rt = engine::ui::RectTransform::Of(canvas->gameObject())) size = rt->size();
            // The shift at curve value 1: on a canvas 1920 wide, a horizontal move at value 0.25
            // puts a panel 480 to the right of its rest place, and 0 leaves it there.
            Vector3 offset{};
            if (guiAnim == GUIAnimShowHide::MoveHorizontal) offset = {size.x, 0, 0};
            if (guiAnim == GUIAnimShowHide::MoveVertical) offset = {0, size.y, 0};
            if (guiAnim == GUIAnimShowHide::RotateX) offset = {90, 0, 0};
            if (guiAnim == GUIAnimShowHide::RotateY) offset = {0, 90, 0};
            if (guiAnim == GUIAnimShowHide::RotateZ) offset = {0, 0, 90};
            // Moves and rotations are at rest at value 0, but scaling multiplies by the value and
            // is at rest at 1. Curves for the two kinds therefore run in opposite directions. With
            // atRest set, t is ignored and the recorded pose is restored.
            auto applyAt = [&](float t, bool atRest) {
                float v = atRest ? 0.0f : animCurve.Evaluate(t);
                for (size_t i = 0; i < panels.size(); ++i) {
                    GameObject* p = panels[i].Get();
                    if (!p) continue;
                    auto& tr = p->transform();
                    if (moves) {
                        GUITransform::SetLocalPosition(tr, oPosition[i] + offset * v);
                    } else if (rotates) {
                        GUITransform::ApplyEulerAngles(tr, oEulerAngles[i] + offset * v, oScale[i]);
                    } else if (atRest) {
                        tr.SetLocalScale(oScale[i]);
                    } else {
                        tr.SetLocalScale(oScale[i] * v);
                    }
                }
            };
            while (elapsed < length) {
                applyAt(elapsed, false);
                elapsed = static_cast<float>(engine::Time::time() - start);
                co_await engine::WaitForSeconds(kTick);
                if (!engine::IsAlive(guiObject.Get())) co_return;
            }
            // Done after a hide too, so the next show finds the panels in place. No wait follows
            // before the object is deactivated, so they don't flash back on screen.
            applyAt(0, true);
        }
    }

    if (isShowing) {
        onEndShowing.Invoke();
        status = GUIStatus::Showed;
        co_return;
    }
    onEndHidding.Invoke();
    // Fetched again because a listener of the event may have destroyed the object.
    inst = guiObject.Get();
    if (!engine::IsAlive(inst)) co_return;
    ForceEndElements(inst);
    GUIBase* view = gui.Get();
    // Tells the view about a hide that it didn't ask for itself, so that it drops its back key
    // delegate. Status is still Hiding here, which makes the handler ignore the call that comes
    // back.
    if (view && !view->selfHide) view->Hide(parameter);
    inst->SetActive(false);
    status = GUIStatus::Hidden;
    if (hideAction == GUIHideAction::Destroy) destroyingGUI = StartCoroutine(DoDestroy());
}

// Waits a moment, then destroys the hidden view and clears the references. Setting status to
// Invalid makes the next Show build a new instance and record its rest poses again.
engine::Routine GUIHandlerBase::DoDestroy() {
    if (!engine::IsAlive(guiObject.Get())) co_return;
    co_await engine::WaitForSeconds(kDestroyDelay);
    // A show in the meantime stops this routine; the check guards a hide-show-hide.
    if (status != GUIStatus::Hidden) co_return;
    if (GameObject* inst = guiObject.Get()) engine::Destroy(inst);
    guiObject.Reset();
    gui.Reset();
    guiCanvas.Reset();
    status = GUIStatus::Invalid;
}
