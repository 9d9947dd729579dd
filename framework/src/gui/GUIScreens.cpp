/*
 * Builds the GUI from screen descriptions: a registry maps a screen id to its description, made in
 * code or read from a template file's "screen" object. Build creates one handler object per id and
 * fills it from the registered description or a default. A description carries a templ function
 * that creates the view's objects later, when called. JSON templates go through the engine loader,
 * then a second pass over the same JSON handles the "gradient" key. Descriptions must be
 * registered before the first Build, which copies them into the handlers.
 */
#include "framework/gui/GUIScreens.h"

#include <filesystem>
#include <map>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TemplateLoader.h"
#include "framework/gui/GUIDefaultView.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIHandlers.h"
#include "framework/gui/GUIManager.h"
#include "framework/gui/GUIName.h"

using engine::GameObject;
using engine::json::Json;

namespace {

// The map is created on first use, so Register also works from static initialisers in other files.
// Its nodes stay put, so a pointer from Find survives later Register calls but not
// ClearRegistrations; registering the same id again overwrites the description it points to.
std::map<int, GUIScreenDesc>& Registry() {
    static std::map<int, GUIScreenDesc> r;
    return r;
}

engine::Color ReadColor(const Json& j, engine::Color def) {
    if (j.is_string()) {
        std::string s = j.get<std::string>();
        // Only the length is checked, fitting forms like #RRGGBB and #RRGGBBAA; strings of other
        // lengths give def.
        if (s.size() == 7 || s.size() == 9) return engine::Color::FromHex(s.c_str());
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // Components start at 1, so a missing alpha is opaque and a non-number is skipped: [0.2,
        // 0.4, "x"] gives 0.2, 0.4, 1, 1.
        float c[4] = {1, 1, 1, 1};
        for (size_t i = 0; i < j.size(); ++i)
            if (j[i].is_number()) c[i] = j[i].get<float>();
        return {c[0], c[1], c[2], c[3]};
    }
    return def;
}

// Swaps the element's image for a gradient image with the same settings.
void PaintGradient(GameObject* go, const Json& gradient, const std::string& tmpl) {
    auto* old = go->GetComponent<engine::ui::Image>();
    if (!old || !gradient.is_array() || gradient.size() != 2) {
        engine::log::Warn("template '{}': element '{}': gradient needs an image and [top, bottom]", tmpl, go->name());
        return;
    }
    // An image that is already a gradient is kept as it is, without applying the template's two
    // colours.
    if (dynamic_cast<GUIGradientImage*>(old)) return;
    // The old image stays alive until the end, because its settings are copied and the Selectables
    // are compared with it.
    GUIGradientImage* img = go->AddComponent<GUIGradientImage>();
    img->color = old->color;
    img->raycastTarget = old->raycastTarget;
    img->shape = old->shape;
    img->cornerRadius = old->cornerRadius;
    img->textureId = old->textureId;
    img->uvRect = old->uvRect;
    img->type = old->type;
    img->fillMethod = old->fillMethod;
    img->fillOrigin = old->fillOrigin;
    img->fillClockwise = old->fillClockwise;
    img->fillAmount = old->fillAmount;
    img->preserveAspect = old->preserveAspect;
    img->aspectRatio = old->aspectRatio;
    img->topColor = ReadColor(gradient[0], engine::Color::White());
    img->bottomColor = ReadColor(gradient[1], engine::Color::White());
    // Selectables that pointed at the old image, or at nothing, move to the new one before the old
    // is destroyed, so none keeps a dead target.
    for (auto* s : go->GetComponents<engine::ui::Selectable>())
        if (!s->targetGraphic || s->targetGraphic.Get() == old) s->targetGraphic = img;
    engine::DestroyImmediate(old);
}

// Walks the element tree and the built objects together (the loader builds children in order).
void ApplyExtensions(GameObject* go, const Json& element, const std::string& tmpl) {
    if (!go || !element.is_object()) return;
    if (auto it = element.find("gradient"); it != element.end()) PaintGradient(go, *it, tmpl);
    auto kids = element.find("children");
    if (kids == element.end() || !kids->is_array()) return;
    auto& children = go->transform().children();
    // Objects and JSON children are paired by position; the smaller count keeps both indexes in
    // range when the numbers differ.
    size_t n = std::min(children.size(), kids->size());
    for (size_t i = 0; i < n; ++i) ApplyExtensions(children[i]->gameObject(), (*kids)[i], tmpl);
}

template <class E>
E ReadEnum(const Json& o, const char* key, E def, std::initializer_list<std::pair<const char*, E>> table,
           const std::string& tmpl) {
    // A missing key gives def silently, while a value that is not a string or not in the table
    // gives def with a warning.
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (it->is_string())
        for (auto& [name, value] : table)
            if (*it == name) return value;
    engine::log::Warn("template '{}': screen {} has an unknown value", tmpl, key);
    return def;
}

engine::ui::AnimationCurve ReadCurve(const Json& o, const char* key) {
    engine::ui::AnimationCurve c;
    auto it = o.find(key);
    if (it == o.end() || !it->is_array()) return c;
    // Malformed keys are dropped one by one: [[0, 1], ["a", 2], [3, 4]] keeps two keys. A missing
    // or non-array entry has already returned an empty curve.
    for (auto& k : *it)
        if (k.is_array() && k.size() >= 2 && k[0].is_number() && k[1].is_number())
            c.AddKey(k[0].get<float>(), k[1].get<float>());
    c.MakeLinear();
    return c;
}

constexpr std::initializer_list<std::pair<const char*, GUIAnimShowHide>> kAnims = {
    {"direct", GUIAnimShowHide::Direct},   {"moveHorizontal", GUIAnimShowHide::MoveHorizontal},
    {"moveVertical", GUIAnimShowHide::MoveVertical}, {"rotateX", GUIAnimShowHide::RotateX},
    {"rotateY", GUIAnimShowHide::RotateY}, {"rotateZ", GUIAnimShowHide::RotateZ},
    {"zoom", GUIAnimShowHide::Zoom}};

}  // namespace

void GUIScreens::Register(int id, GUIScreenDesc desc) {
    if (id < 0 || id >= GUIName::Count) {
        engine::log::Error("GUIScreens:: no screen id {}", id);
        return;
    }
    Registry()[id] = std::move(desc);
}

const GUIScreenDesc* GUIScreens::Find(int id) {
    auto it = Registry().find(id);
    return it == Registry().end() ? nullptr : &it->second;
}

void GUIScreens::ClearRegistrations() { Registry().clear(); }

// Parses the file here rather than leaving it to the loader, because Instantiate needs the JSON
// tree to apply gradients. The loader gets the bare name only when there is no JSON object to work
// from.
GameObject* GUIScreens::LoadTemplate(const std::string& name, engine::Transform* parent) {
    const auto path = engine::ui::TemplateLoader::Directory() / (name + ".json");
    std::error_code ec;
    // The loader reports a missing or broken file by name.
    if (!std::filesystem::exists(path, ec)) return engine::ui::TemplateLoader::Load(name, parent);
    auto loaded = engine::json::LoadFile(path);
    if (!loaded || !loaded->is_object()) return engine::ui::TemplateLoader::Load(name, parent);
    return Instantiate(*loaded, parent, name);
}

GameObject* GUIScreens::Instantiate(const Json& element, engine::Transform* parent, const std::string& templateName) {
    GameObject* root = engine::ui::TemplateLoader::Instantiate(element, parent, templateName);
    if (root) ApplyExtensions(root, element, templateName);
    return root;
}

GUIScreenDesc GUIScreens::FromTemplateFile(const std::string& name) {
    GUIScreenDesc d;
    auto path = engine::ui::TemplateLoader::Directory() / (name + ".json");
    auto loaded = engine::json::LoadFile(path);
    if (!loaded || !loaded->is_object()) {
        engine::log::Error("template '{}': {} is missing or not a JSON object", name, path.string());
        // The failure is held back until the view is built: the description keeps its default
        // fields, and calling templ throws.
        d.templ = [name]() -> GameObject* { throw std::runtime_error("template '" + name + "' did not load"); };
        return d;
    }
    // The templ lambda shares ownership of the parsed tree, so the tree outlives this call and
    // each view is built without reading the file again.
    auto json = std::make_shared<const Json>(std::move(*loaded));
    if (auto it = json->find("screen"); it != json->end() && it->is_object()) {
        const Json& s = *it;
        if (auto g = s.find("guiName"); g != s.end() && g->is_string()) d.guiName = g->get<std::string>();
        if (auto b = s.find("processBackKey"); b != s.end() && b->is_boolean()) d.processBackKey = b->get<bool>();
        d.guiAnimType = ReadEnum<GUIAnimationType>(s, "animType", GUIAnimationType::None,
                                                   {{"none", GUIAnimationType::None},
                                                    {"clip", GUIAnimationType::AnimationClip},
                                                    {"scripting", GUIAnimationType::Scripting}},
                                                   name);
        d.showAnim = ReadEnum<GUIAnimShowHide>(s, "showAnim", GUIAnimShowHide::Direct, kAnims, name);
        d.hideAnim = ReadEnum<GUIAnimShowHide>(s, "hideAnim", GUIAnimShowHide::Direct, kAnims, name);
        d.showCurve = ReadCurve(s, "showCurve");
        d.hideCurve = ReadCurve(s, "hideCurve");
        d.hideAction = ReadEnum<GUIHideAction>(s, "hideAction", GUIHideAction::Disable,
                                               {{"disable", GUIHideAction::Disable}, {"destroy", GUIHideAction::Destroy}},
                                               name);
    }
    d.templ = [json, name]() -> GameObject* {
        GameObject* root = Instantiate(*json, nullptr, name);
        if (!root) throw std::runtime_error("template '" + name + "' built nothing");
        return root;
    };
    return d;
}

void GUIScreens::Apply(GUIHandlerBase& h, const GUIScreenDesc& d) {
    h.templ = d.templ;
    h.guiName = d.guiName;
    h.processBackKey = d.processBackKey;
    h.guiAnimType = d.guiAnimType;
    h.showAnim = d.showAnim;
    h.hideAnim = d.hideAnim;
    h.showCurve = d.showCurve;
    h.hideCurve = d.hideCurve;
    h.hideAction = d.hideAction;
}

// Gives an id without a registration a view from GUIDefaultView, named after its view class and
// opened with the zoom animation.
GUIScreenDesc GUIScreens::DefaultDesc(int id) {
    GUIScreenDesc d;
    d.templ = [id] { return GUIDefaultView::Build(id); };
    d.guiName = std::string(GUIName::ViewClassName(id));
    d.guiAnimType = GUIAnimationType::Scripting;
    d.showAnim = GUIAnimShowHide::Zoom;
    d.showCurve = engine::ui::AnimationCurve::Linear(0, 0.85f, 0.15f, 1);
    return d;
}

GUIManagerBase* GUIScreens::Build() {
    if (GUIManagerBase* existing = GUIManagerBase::instance()) return existing;
    GameObject* root = GameObject::Find("GUIRoot");
    if (!root) root = GameObject::Create("GUIRoot");
    if (!root->transform().parent()) engine::DontDestroyOnLoad(root);

    GameObject* host = GameObject::Create("GUIManager");
    auto* mgr = host->AddComponent<GUIManager>();
    mgr->listHandler.clear();
    // Handlers are appended in id order, so a screen id is also its index in listHandler, which is
    // how GUIManagerBase looks it up. Skipping an id would shift the later ones.
    for (int id = 0; id < GUIName::Count; ++id) {
        GameObject* go = GameObject::Create(std::string(GUIName::HandlerClassName(id)), &host->transform());
        // Apply relies on a handler being returned, so each id below Count needs an entry in the
        // screen list.
        GUIHandlerBase* h = GUIHandlers::AddTo(go, id);
        const GUIScreenDesc* d = Find(id);
        Apply(*h, d ? *d : DefaultDesc(id));
        h->rootGUI = root;
        mgr->listHandler.emplace_back(h);
    }
    return mgr;
}
