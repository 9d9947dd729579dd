#pragma once
// Finds a template instance's elements by name (depth-first, inactive included; "a/b"
// is a path from the root) and collects a clear error for each one missing, naming the
// template and the element.
#include <initializer_list>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/GameObject.h"

namespace engine::ui {

class TemplateRefs {
public:
    explicit TemplateRefs(GameObject* root);

    GameObject* Find(const std::string& name);
    template <class T>
    T* Get(const std::string& name) {
        GameObject* go = Find(name);
        if (!go) return nullptr;
        T* c = go->GetComponent<T>();
        if (!c) MissingComponent(name, typeid(T));
        return c;
    }

    bool ok() const { return errors_.empty(); }
    const std::vector<std::string>& errors() const { return errors_; }
    std::string error() const;
    // Logs every error collected (once each) and answers ok().
    bool Check();
    const std::string& templateName() const { return template_; }

    // The first descendant (or root) with the name, inactive included; nothing if none.
    static GameObject* FindByName(GameObject* root, const std::string& name);

private:
    void MissingComponent(const std::string& name, const std::type_info& type);
    GameObject* root_;
    std::string template_;
    std::vector<std::string> errors_;
    size_t logged_ = 0;
};

// All names at once: the found objects by name, and a logged error (also in *error)
// naming the template and every missing element.
std::map<std::string, GameObject*> BindRefs(GameObject* root, std::initializer_list<std::string> names,
                                            std::string* error = nullptr);

}  // namespace engine::ui
