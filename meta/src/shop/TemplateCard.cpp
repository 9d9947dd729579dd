/*
 * Instantiates a UI template, attaches it to an optional parent, and turns any std::exception into
 * a logged error and a null result that callers must check.
 */
#include "meta/shop/TemplateCard.h"

namespace template_card {

engine::GameObject* Build(const GUIScreenDesc& desc, engine::Transform* parent) {
    engine::GameObject* root = nullptr;
    try {
        root = desc.templ ? desc.templ() : nullptr;
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
    }
    if (root && parent) root->transform().SetParent(parent, false);
    return root;
}

engine::GameObject* Build(const std::string& name, engine::Transform* parent) {
    // FromTemplateFile runs before the other overload is entered, so its exceptions need this
    // catch.
    try {
        return Build(GUIScreens::FromTemplateFile(name), parent);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        return nullptr;
    }
}

}  // namespace template_card
