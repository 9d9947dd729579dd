/*
 * Opens the GM panel when three presses fall close enough together, counted from the first one,
 * while OpenListen is on.
 */
#include "sdk/china/QmGmManager.h"

#include "engine/input/Input.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"

void QmGmManager::Update() {
    if (!OpenListen) return;
    if (engine::Input::GetMouseButtonDown(0)) OnPress(std::chrono::steady_clock::now());
}

void QmGmManager::OnPress(std::chrono::steady_clock::time_point now) {
    if (clickCount == 0) {
        firstClickTime = now;
        clickCount = 1;
        return;
    }
    // Cut to whole seconds, so with an interval of 1.5 a press after 1.9 seconds counts as 1 and
    // is in time. A late press clears the count without starting a new one.
    auto wholeSeconds = std::chrono::duration_cast<std::chrono::seconds>(now - firstClickTime).count();
    if (static_cast<float>(wholeSeconds) < clickInterval) {
        if (++clickCount >= 3) {
            clickCount = 0;
            if (auto* gui = GUIManagerBase::instance()) gui->ShowGUI(GUIName::GUI_QmGmHandle);
        }
    } else {
        clickCount = 0;
    }
}
