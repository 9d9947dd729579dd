#pragma once
// The controller of one screen: creates the screen from its template on first show, keeps
// its status, runs the show and hide animation in 0.02 s steps of game time, and after a
// hide deactivates the screen or destroys it 0.2 s later.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/AnimationCurve.h"
#include "framework/gui/GUITypes.h"

namespace engine::ui {
class Canvas;
}

// Builds a new instance of a screen (at the scene root) and answers its root object.
using GUITemplate = std::function<engine::GameObject*()>;

class GUIHandlerBase : public engine::Component {
public:
    // Settings of the screen, made when the screen list is built.
    GUITemplate templ;
    bool processBackKey = true;
    std::string guiName;
    engine::Ref<engine::Component> guiCamera;
    GUIAnimationType guiAnimType = GUIAnimationType::None;
    GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
    GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
    engine::ui::AnimationCurve showCurve;
    engine::ui::AnimationCurve hideCurve;
    std::optional<engine::ui::AnimationClip> showAnimClip;
    std::optional<engine::ui::AnimationClip> hideAnimClip;
    GUIHideAction hideAction = GUIHideAction::Disable;

    // State
    GUIStatus status = GUIStatus::Invalid;
    engine::Ref<engine::GameObject> guiObject;
    engine::Ref<GUIBase> gui;
    engine::Ref<engine::ui::Canvas> guiCanvas;
    engine::Ref<engine::GameObject> rootGUI;
    engine::RoutineHandle showingGUI;
    engine::RoutineHandle hiddingGUI;
    std::vector<engine::Vector3> oPosition;
    std::vector<engine::Vector3> oEulerAngles;
    std::vector<engine::Vector3> oScale;
    engine::Event<void()> onBeginShowing;
    engine::Event<void()> onEndShowing;
    engine::Event<void()> onBeginHidding;
    engine::Event<void()> onEndHidding;

    // The instance under "GUIRoot", or nothing when the template fails.
    virtual engine::GameObject* InitExc();
    // False only for "Invalid status!".
    virtual bool Show(const GUIParams& parameter);
    virtual void Hide(const GUIParams& parameter);

    bool Init();
    bool IsShowed() const { return status == GUIStatus::Showed; }
    // The view as T; nothing before the screen exists, after it was destroyed, or when the
    // view is of another type (logged).
    template <class T>
    T* GetGUI() const;

    engine::Routine RunGUIAnimation(bool isShowing, GUIAnimShowHide guiAnim, engine::ui::AnimationCurve animCurve,
                                   GUIParams parameter);
    engine::Routine DoDestroy();
    // A destroy-on-hide is waiting its 0.2 s.
    bool IsDestroyPending() const { return destroyingGUI.IsRunning(); }

    // The controller's class name, as the logs show it.
    virtual std::string ClassName() const { return "GUIHandlerBase"; }

protected:
    void OnEnable() override;

private:
    void BindView();
    bool ViewAlive() const;

    engine::RoutineHandle destroyingGUI;
};

template <class T>
T* GUIHandlerBase::GetGUI() const {
    GUIBase* view = gui.Get();
    if (!view || view->IsDestroyMarked()) return nullptr;
    T* typed = dynamic_cast<T*>(view);
    if (!typed) engine::log::Error("GetGUI:: the view of {} is not of the asked type", ClassName());
    return typed;
}
