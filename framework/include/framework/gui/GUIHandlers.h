#pragma once
// The controller class of every screen, named after the screen with "Handler" appended.
// They add nothing to the base; the screen's look and logic live in its view.
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIName.h"

#define SKEWERSEA_GUI_HANDLER_CLASS(id, constant, controller, view)                \
    class controller : public GUIHandlerBase {                                     \
    public:                                                                        \
        std::string ClassName() const override { return #controller; }             \
    };
SKEWERSEA_GUI_SCREENS(SKEWERSEA_GUI_HANDLER_CLASS)
SKEWERSEA_GUI_HANDLER_CLASS(-1, None, TutorialDailyCoinHandler, "TutorialDailyCoin")
#undef SKEWERSEA_GUI_HANDLER_CLASS

class GUIHandlers {
public:
    // Adds the controller class of the id to the object; nothing for an unknown id.
    static GUIHandlerBase* AddTo(engine::GameObject* host, int id);
};
