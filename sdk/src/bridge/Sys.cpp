/*
 * Finds a descendant by name, testing all direct children before searching below each in turn; the
 * parent itself is not tested, and no match gives null.
 */
#include "sdk/bridge/Sys.h"

#include "engine/Transform.h"

engine::GameObject* Sys::FindChild(engine::Transform& parent, const std::string& name) {
    for (int i = 0; i < parent.childCount(); ++i) {
        engine::Transform* c = parent.GetChild(i);
        if (c->gameObject()->name() == name) return c->gameObject();
    }
    for (int i = 0; i < parent.childCount(); ++i)
        if (auto* found = FindChild(*parent.GetChild(i), name)) return found;
    return nullptr;
}
