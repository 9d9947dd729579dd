#pragma once
// The China edition runs on the SDK channels "oppo" and "vivo"; some screens have a view and
// a template of their own there.
#include "framework/gui/GUIScreens.h"

namespace live_edition {

bool IsChinaEdition();

// One screen id, two editions: the template is chosen when the screen is first built, once
// the SDK channel is known.
template <class Normal, class China>
GUIScreenDesc ByEdition(const char* normalTemplate, const char* chinaTemplate) {
    GUIScreenDesc normal = GUIScreens::WithView<Normal>(GUIScreens::FromTemplateFile(normalTemplate));
    GUIScreenDesc china = GUIScreens::WithView<China>(GUIScreens::FromTemplateFile(chinaTemplate));
    GUIScreenDesc desc = normal;
    desc.templ = [n = normal.templ, c = china.templ]() -> engine::GameObject* {
        const auto& build = IsChinaEdition() ? c : n;
        return build ? build() : nullptr;
    };
    return desc;
}

}  // namespace live_edition
