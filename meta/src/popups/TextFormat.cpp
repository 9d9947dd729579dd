/*
 * Fills numbered placeholders in localized strings and keeps the result on a Text current when the
 * locale changes. SetLocalizedText finds or adds a LocalizedFormatText on the text's object and
 * hands it the key and arguments. The component stores them, so Refresh can rebuild the string
 * later. It listens for locale changes between OnEnable and OnDisable, and OnEnable refreshes to
 * catch up on what it missed.
 */
#include "meta/popups/TextFormat.h"

#include <cctype>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/TextCase.h"

// Works in one pass and does not rescan inserted arguments, so an argument that contains "{0}" is
// printed as it is. A placeholder without a matching argument stays as text: "{0}/{1}" with the
// single argument "5" gives "5/{1}".
std::string FormatText(const std::string& pattern, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(pattern.size());
    for (size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            size_t close = pattern.find('}', i + 1);
            // Admits one to three digits, so index stays at 999 or below; "{}" has nothing between
            // the braces and is copied literally.
            if (close != std::string::npos && close > i + 1 && close - i <= 4) {
                bool digits = true;
                size_t index = 0;
                for (size_t k = i + 1; k < close; ++k) {
                    if (pattern[k] < '0' || pattern[k] > '9') digits = false;
                    else index = index * 10 + static_cast<size_t>(pattern[k] - '0');
                }
                if (digits && index < args.size()) {
                    out += args[index];
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

void SetLocalizedText(engine::ui::Text& text, const std::string& key, const std::vector<std::string>& args) {
    SetLocalizedText(text, key, args, {}, {});
}

void SetLocalizedText(engine::ui::Text& text, const std::string& key, const std::vector<std::string>& args,
                      const std::string& outer, const std::vector<std::string>& outerArgs) {
    auto* f = text.gameObject()->GetComponent<LocalizedFormatText>();
    if (!f) f = text.gameObject()->AddComponent<LocalizedFormatText>();
    f->Set(key, args, outer, outerArgs);
}

void LocalizedFormatText::Set(std::string entryKey, std::vector<std::string> arguments, std::string outerPattern,
                              std::vector<std::string> outerArguments) {
    key = std::move(entryKey);
    args = std::move(arguments);
    outer = std::move(outerPattern);
    outerArgs = std::move(outerArguments);
    if (auto* plain = gameObject()->GetComponent<LocalizedText>()) plain->SetEnabled(false);
    Refresh();
}

void LocalizedFormatText::Refresh() {
    auto* text = gameObject()->GetComponent<engine::ui::Text>();
    if (!text || key.empty()) return;
    text->key = key;
    std::string value = FormatText(LocalizationSettings::GetLocalizedString(LocalizedManager::kTable, key), args);
    if (!outer.empty()) {
        // The formatted inner string becomes {0} of the outer pattern and outerArgs start at {1}:
        // "{0} x{1}" around "Coins" with "3" gives "Coins x3".
        std::vector<std::string> all{value};
        all.insert(all.end(), outerArgs.begin(), outerArgs.end());
        value = FormatText(outer, all);
    }
    text->SetText(std::move(value));
    if (const Locale* l = LocalizationSettings::SelectedLocale()) text->language = fw::Upper(l->identifier);
}

void LocalizedFormatText::Subscribe(bool on) {
    engine::Ref<LocalizedFormatText> self(this);
    // Both calls build the delegate with the same key, this and "Refresh", so the one made for
    // removal matches the one added.
    auto handler = engine::Delegate<void(const Locale&)>::Keyed(this, "Refresh", [self](const Locale&) {
        if (LocalizedFormatText* p = self.Get()) p->Refresh();
    });
    if (on) LocalizationSettings::SelectedLocaleChanged().AddUnique(std::move(handler));
    else LocalizationSettings::SelectedLocaleChanged().Remove(handler);
    subscribed_ = on;
}

void LocalizedFormatText::OnEnable() {
    Subscribe(true);
    Refresh();
}

void LocalizedFormatText::OnDisable() { Subscribe(false); }

void LocalizedFormatText::OnDestroy() {
    if (subscribed_) Subscribe(false);
}
