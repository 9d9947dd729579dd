#pragma once
// The Mid-Autumn welcome card (screen GUI_WelcomeMidAntumnHandler 60): Go leaves the popup
// queue and opens the pass.
#include "framework/gui/GUIBase.h"

class WelcomeMidAntumn : public GUIBase {
public:
    void OnClickGo();
    void PlayBtnPress();
    void OnBackKeyAndroid() override { OnClickGo(); }
    void BindRefs();
};
