#pragma once
// Builds UI objects from a JSON template: a tree of named elements, each with its rect,
// optional components and children. Files live under assets/templates/ui/. A bad file
// or field is logged with the template and element named; a bad file answers nothing.
#include <filesystem>
#include <string>

#include "engine/Component.h"
#include "engine/Json.h"

namespace engine::ui {

// Put on a template's root: which template it came from.
class TemplateInfo final : public Component {
public:
    std::string templateName;
};

class TemplateLoader {
public:
    static std::filesystem::path Directory();
    // "name" loads Directory()/name.json; a path ending in .json loads that file.
    static GameObject* Load(const std::string& nameOrPath, Transform* parent = nullptr);
    static GameObject* Instantiate(const json::Json& element, Transform* parent = nullptr,
                                   const std::string& templateName = "inline");
};

}  // namespace engine::ui
