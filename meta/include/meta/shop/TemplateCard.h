#pragma once
// Cards and cells built from a template the way screens are (so the template's gradients are
// painted too), with their component's references bound.
#include <exception>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "framework/gui/GUIScreens.h"

namespace template_card {

// The template's root under parent, or nothing (logged) when it cannot be built.
engine::GameObject* Build(const GUIScreenDesc& desc, engine::Transform* parent);
// The same from the template file assets/templates/ui/<name>.json.
engine::GameObject* Build(const std::string& name, engine::Transform* parent);

// Binds card's references (C::BindRefs throws on a missing one): the card, or nothing with
// the error logged and its object destroyed.
template <class C>
C* Bind(C* card) {
    if (!card) return nullptr;
    try {
        card->BindRefs();
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        engine::DestroyImmediate(card->gameObject());
        return nullptr;
    }
    return card;
}

}  // namespace template_card
