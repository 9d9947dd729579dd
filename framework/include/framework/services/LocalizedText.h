#pragma once
// Puts the localised string of a table entry into the ui::Text on the same object, at once
// when enabled and again whenever the display language changes; it also sets the text's
// language so CN, JA and KO draw with the CJK face. An empty key takes the Text's own `key`.
//
//   LocalizedText::Bind(*text, "ID_GUI_COMMON_WARNING_TITLE");
#include <string>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}

class LocalizedText : public engine::Component {
public:
    std::string table = "Localizatiion";
    std::string key;

    // Raised with each new string, before it is written into the text.
    engine::Event<void(const std::string&)> OnUpdateString;

    // Gets or adds the component on the text's object and binds it to the key.
    static LocalizedText* Bind(engine::ui::Text& text, std::string key);
    // Binds every Text under root (inactive ones too) that carries a `key`, e.g. after a
    // template was instantiated; answers how many.
    static int BindAll(engine::GameObject& root);

    void SetEntry(std::string tableName, std::string entryKey);
    void SetKey(std::string entryKey) { SetEntry(table, std::move(entryKey)); }
    // Looks the entry up again and writes it.
    void RefreshString();
    const std::string& value() const { return value_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ui::Text* FindText();
    void Subscribe(bool on);
    engine::Ref<engine::ui::Text> text_;
    std::string value_;
    bool subscribed_ = false;
};

// The name the language screen's rows use for the same component.
using LocalizedTextEvent = LocalizedText;
