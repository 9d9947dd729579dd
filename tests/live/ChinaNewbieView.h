#pragma once
// Screen 45 as the China edition builds it: the newbie offer's view, if built, is dropped and
// the screen made afresh with the China edition's view.
#include "engine/GameObject.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/offers/QmWellcomeNewbiePopup.h"

inline void UseChinaNewbieView(GUIManagerBase& gui) {
    constexpr int kNewbie = GUIName::GUI_WellcomeNewbiePopupHandler;
    gui.HideGUI(kNewbie);
    GUIHandlerBase* handler = gui.listHandler[kNewbie].Get();
    if (GUIBase* old = handler->gui.Get()) engine::DestroyImmediate(old->gameObject());
    handler->gui = nullptr;
    QmWellcomeNewbiePopup::Register();
    GUIScreens::Apply(*handler, *GUIScreens::Find(kNewbie));
}
