#pragma once
// The screen list: what each id's controller is set up with (template, back-key name,
// animation, hide action), registered by the modules that own the views, and the builder
// of "GUIRoot" and the screen manager with one controller per id. An id without a
// registration gets the default view.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Json.h"

#include "engine/ui/AnimationCurve.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUITypes.h"

class GUIManagerBase;

struct GUIScreenDesc {
    GUITemplate templ;
    std::string guiName;
    bool processBackKey = true;
    GUIAnimationType guiAnimType = GUIAnimationType::None;
    GUIAnimShowHide showAnim = GUIAnimShowHide::Direct;
    GUIAnimShowHide hideAnim = GUIAnimShowHide::Direct;
    engine::ui::AnimationCurve showCurve;
    engine::ui::AnimationCurve hideCurve;
    GUIHideAction hideAction = GUIHideAction::Disable;
};

class GUIScreens {
public:
    static void Register(int id, GUIScreenDesc desc);
    static const GUIScreenDesc* Find(int id);
    static void ClearRegistrations();

    // A screen from assets/templates/ui/<name>.json. The file's "screen" block sets the
    // description ("guiName", "processBackKey", "animType", "showAnim", "hideAnim",
    // "showCurve", "hideCurve", "hideAction"); an element's "gradient": [top, bottom]
    // paints its image as a vertical gradient. A bad file logs and builds nothing.
    static GUIScreenDesc FromTemplateFile(const std::string& name);
    // A part of a screen (a HUD, an overlay, a row) from assets/templates/ui/<name>.json under
    // parent, read as FromTemplateFile reads it (gradients included); a bad file logs and
    // answers nothing.
    static engine::GameObject* LoadTemplate(const std::string& name, engine::Transform* parent);
    // One element tree (a template or a part of one) built with the same extensions.
    static engine::GameObject* Instantiate(const engine::json::Json& element, engine::Transform* parent,
                                           const std::string& templateName);

    // The description with a view of type View added to the template's root, which binds its
    // elements (View::BindRefs); a missing element fails the screen's creation with the
    // template and element named.
    template <class View>
    static GUIScreenDesc WithView(GUIScreenDesc desc);
    // Registers a template file's screen with its view.
    template <class View>
    static void RegisterView(int id, const std::string& templateName) {
        Register(id, WithView<View>(FromTemplateFile(templateName)));
    }

    static void Apply(GUIHandlerBase& handler, const GUIScreenDesc& desc);
    // The description an id gets without a registration: the default view.
    static GUIScreenDesc DefaultDesc(int id);

    // "GUIRoot" and the manager object "GUIManager" with its 77 controllers, both kept
    // across scene loads. Answers the existing manager when there is one.
    static GUIManagerBase* Build();
};

template <class View>
GUIScreenDesc GUIScreens::WithView(GUIScreenDesc desc) {
    auto build = desc.templ;
    desc.templ = [build]() -> engine::GameObject* {
        engine::GameObject* root = build ? build() : nullptr;
        if (!root) return nullptr;
        try {
            root->AddComponent<View>()->BindRefs();
        } catch (...) {
            engine::DestroyImmediate(root);
            throw;
        }
        return root;
    };
    return desc;
}
