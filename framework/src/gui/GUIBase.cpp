/*
 * Passes a view's show and hide requests to its handler and keeps the back key delegate registered
 * only between the two. Without a handler both do nothing, and Show returns false.
 */
#include "framework/gui/GUIBase.h"

#include "engine/input/Input.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"

bool GUIBase::Show(const GUIParams& parameter) {
    GUIHandlerBase* h = handler.Get();
    if (!h) return false;
    selfHide = false;
    // Remove-then-add: a show that interrupts a hide must not answer the back key twice.
    onBackKeyAndroid.AddUnique(BackKeyDelegate());
    return h->Show(parameter);
}

void GUIBase::Hide(const GUIParams& parameter) {
    GUIHandlerBase* h = handler.Get();
    if (!h) return;
    // Set before the handler runs, because its hide routine calls view->Hide only while this is
    // false.
    selfHide = true;
    onBackKeyAndroid.Remove(BackKeyDelegate());
    h->Hide(parameter);
}

void GUIBase::CheckBackKeyAndroid() {
    if (!engine::Input::GetKeyDown(engine::Key::Escape)) return;
    GUIHandlerBase* h = handler.Get();
    GUIManagerBase* mgr = GUIManagerBase::instance();
    if (!h || !mgr) return;
    if (mgr->IsGUIOnTop(h->guiName)) onBackKeyAndroid.Invoke();
}
