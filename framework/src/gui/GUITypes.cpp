/*
 * Turns a GUIStatus into the name of its enumerator for display, with "?" for a value outside the
 * listed ones.
 */
#include "framework/gui/GUITypes.h"

const char* GUIStatusName(GUIStatus status) {
    switch (status) {
        case GUIStatus::Invalid: return "Invalid";
        case GUIStatus::Ready: return "Ready";
        case GUIStatus::Showing: return "Showing";
        case GUIStatus::Showed: return "Showed";
        case GUIStatus::Hiding: return "Hiding";
        case GUIStatus::Hidden: return "Hidden";
    }
    return "?";
}
