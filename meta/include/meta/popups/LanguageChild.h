#pragma once
// One row of the language screen: the language's name in its own script, a tick when it
// is the saved language and a border when it is the highlighted one. A click reports the
// row to the screen.
#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class LanguageChild : public engine::Component {
public:
    // The row's entry of the table "Localizatiion": this prefix + the lower-case id.
    static constexpr const char* kKeyPrefix = "ID_CHANGE_LANGUAGE_";

    engine::Event<void(LanguageChild*)> onChildAction;
    engine::Ref<engine::GameObject> borderGo;
    engine::Ref<engine::GameObject> stickGo;
    engine::Ref<engine::ui::Text> languageText;
    std::string CurrentLocaleId;

    // Finds borderGo, stickGo and languageText in the row's template and binds the row's
    // button; throws naming the missing elements.
    void BindRefs();
    // Hides border and tick, keeps the id and points the label at its key.
    void Init(const std::string& localeId);
    void Selected(bool on);  // the tick
    void Focused(bool on);   // the border
    void OnClick();
};
