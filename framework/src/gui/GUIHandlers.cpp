/*
 * Attaches to a host object the controller that the screen list gives for an id, returning null
 * for a missing host or an unlisted id.
 */
#include "framework/gui/GUIHandlers.h"

GUIHandlerBase* GUIHandlers::AddTo(engine::GameObject* host, int id) {
    if (!host) return nullptr;
    switch (id) {
#define SKEWERSEA_GUI_ADD(num, constant, controller, view) \
    case num:                                              \
        return host->AddComponent<controller>();
        SKEWERSEA_GUI_SCREENS(SKEWERSEA_GUI_ADD)
#undef SKEWERSEA_GUI_ADD
        default:
            return nullptr;
    }
}
