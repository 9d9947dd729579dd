/*
 * Looks up named elements under a template's root object and collects each failed lookup as a
 * message instead of stopping at the first. Find and MissingComponent append to one error list,
 * error() joins that list into a single string, and Check() logs it and returns ok(). BindRefs
 * runs the whole sequence for a list of names and hands back the objects it found.
 */
#include "engine/ui/TemplateRefs.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/ui/TemplateLoader.h"

namespace engine::ui {

namespace {
std::string Demangle(const std::type_info& t) {
    int status = 0;
    // __cxa_demangle returns a malloc'ed buffer, so the deleter has to be free rather than delete.
    std::unique_ptr<char, void (*)(void*)> p(abi::__cxa_demangle(t.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && p ? std::string(p.get()) : std::string(t.name());
}
}  // namespace

TemplateRefs::TemplateRefs(GameObject* root) : root_(root) {
    if (!root) {
        template_ = "(none)";
        errors_.push_back("template instance is missing");
        return;
    }
    auto* info = root->GetComponent<TemplateInfo>();
    template_ = info ? info->templateName : root->name();
}

GameObject* TemplateRefs::FindByName(GameObject* root, const std::string& name) {
    if (!root) return nullptr;
    if (name.find('/') != std::string::npos) {
        // A name with a slash is resolved as a path by the transform, so the root's own name is
        // not compared here.
        Transform* t = root->transform().Find(name);
        return t ? t->gameObject() : nullptr;
    }
    if (root->name() == name) return root;
    GameObject* found = nullptr;
    root->WalkImpl(true, [&](const GameObject* g) {
        if (g->name() == name) {
            found = const_cast<GameObject*>(g);
            return true;
        }
        return false;
    });
    return found;
}

GameObject* TemplateRefs::Find(const std::string& name) {
    if (!root_) return nullptr;
    GameObject* go = FindByName(root_, name);
    if (!go) errors_.push_back("template '" + template_ + "': missing element '" + name + "'");
    return go;
}

void TemplateRefs::MissingComponent(const std::string& name, const std::type_info& type) {
    errors_.push_back("template '" + template_ + "': element '" + name + "' has no " + Demangle(type));
}

std::string TemplateRefs::error() const {
    std::string out;
    for (auto& e : errors_) {
        if (!out.empty()) out += "; ";
        out += e;
    }
    return out;
}

bool TemplateRefs::Check() {
    // logged_ persists between calls: with two of three errors already logged, the next Check()
    // logs just the third.
    for (; logged_ < errors_.size(); ++logged_) log::Error("{}", errors_[logged_]);
    return ok();
}

std::map<std::string, GameObject*> BindRefs(GameObject* root, std::initializer_list<std::string> names,
                                            std::string* error) {
    TemplateRefs refs(root);
    std::map<std::string, GameObject*> out;
    // A name that is not found gets no map entry, not a null one.
    for (auto& n : names)
        if (GameObject* go = refs.Find(n)) out[n] = go;
    refs.Check();
    if (error) *error = refs.error();
    return out;
}

}  // namespace engine::ui
