#pragma once
// A screen description whose template gets its view: the view goes on the template's root
// and binds its elements (View::BindRefs); a missing element fails the screen's creation
// with the template and element named.
#include "engine/GameObject.h"
#include "framework/gui/GUIScreens.h"

template <class View>
GUIScreenDesc WithView(GUIScreenDesc d) {
    auto build = d.templ;
    d.templ = [build]() -> engine::GameObject* {
        engine::GameObject* root = build();
        if (!root) return nullptr;
        try {
            root->AddComponent<View>()->BindRefs();
        } catch (...) {
            engine::DestroyImmediate(root);
            throw;
        }
        return root;
    };
    return d;
}
