#pragma once
// Asks whether to leave the game (GUI_QuitGameHandler); Quit ends the program through the
// SDK, which raises the pause notification first so the pause saves run.
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class RectTransform;
}

class QuitGamePopup : public GUIBase {
public:
    engine::Ref<engine::ui::RectTransform> streamAdRect;

    void OnEndShowing() override;
    void OnBeginHidding() override;
    void OnBackKeyAndroid() override;
    void OnCloseClicked();
    void OnQuitClicked();

    void BindRefs();
};
