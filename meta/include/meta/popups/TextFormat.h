#pragma once
// Texts with arguments for the meta screens: "{0}", "{1}" ... in a pattern replaced by the
// arguments (a missing argument leaves its place holder), and a localised entry kept written
// with its arguments into a text, again whenever the display language changes.
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine::ui {
class Text;
}

std::string FormatText(const std::string& pattern, const std::vector<std::string>& args);

// Points the text at the entry of table "Localizatiion" with the arguments (none: the plain
// entry); the text's language follows the selected locale.
void SetLocalizedText(engine::ui::Text& text, const std::string& key, const std::vector<std::string>& args);
// The same, the formatted entry then put as {0} into `outer` with `outerArgs` as {1} ...
void SetLocalizedText(engine::ui::Text& text, const std::string& key, const std::vector<std::string>& args,
                      const std::string& outer, const std::vector<std::string>& outerArgs);

// On a text's object: writes its entry with the arguments when enabled and on every change
// of language. A plain localised text on the same object is switched off.
class LocalizedFormatText : public engine::Component {
public:
    std::string key;
    std::vector<std::string> args;
    std::string outer;  // empty: the entry alone
    std::vector<std::string> outerArgs;

    void Set(std::string entryKey, std::vector<std::string> arguments, std::string outerPattern = {},
             std::vector<std::string> outerArguments = {});
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};
