/*
 * Fills a UI text with the translation of its key and repeats this on each locale change while the
 * component is enabled. Bind attaches one text, BindAll each keyed text found under a root.
 * RefreshString looks the string up, notifies listeners and then writes the text.
 */
#include "framework/services/LocalizedText.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/TextCase.h"

namespace {
using fw::Upper;
}  // namespace

LocalizedText* LocalizedText::Bind(engine::ui::Text& text, std::string entryKey) {
    auto* lt = text.gameObject()->GetOrAddComponent<LocalizedText>();
    lt->SetKey(std::move(entryKey));
    return lt;
}

// Returns the number of texts with a key, including those bound earlier, which are not given their
// key again if it is unchanged.
int LocalizedText::BindAll(engine::GameObject& root) {
    int n = 0;
    for (engine::ui::Text* t : root.GetComponentsInChildren<engine::ui::Text>(true))
        if (!t->key.empty()) {
            auto* lt = t->gameObject()->GetOrAddComponent<LocalizedText>();
            if (lt->key != t->key) lt->SetKey(t->key);
            ++n;
        }
    return n;
}

// Uses the cached handle and searches the object again only when the handle is empty.
engine::ui::Text* LocalizedText::FindText() {
    if (engine::ui::Text* t = text_.Get()) return t;
    text_ = GetComponent<engine::ui::Text>();
    return text_.Get();
}

void LocalizedText::SetEntry(std::string tableName, std::string entryKey) {
    table = std::move(tableName);
    key = std::move(entryKey);
    if (engine::ui::Text* t = FindText()) t->key = key;
    if (isActiveAndEnabled()) RefreshString();
}

void LocalizedText::RefreshString() {
    engine::ui::Text* t = FindText();
    // A component without a key adopts the one set on the text.
    if (key.empty() && t) key = t->key;
    if (key.empty()) return;
    value_ = LocalizationSettings::GetLocalizedString(table, key);
    OnUpdateString.Invoke(value_);
    // Looked up again because a listener just called may have removed the text.
    if ((t = FindText())) {
        t->SetText(value_);
        if (const Locale* l = LocalizationSettings::SelectedLocale()) t->language = Upper(l->identifier);
    }
}

void LocalizedText::Subscribe(bool on) {
    engine::Ref<LocalizedText> self(this);
    auto handler = engine::Delegate<void(const Locale&)>::Keyed(this, "RefreshString", [self](const Locale&) {
        if (LocalizedText* p = self.Get()) p->RefreshString();
    });
    if (on) LocalizationSettings::SelectedLocaleChanged().AddUnique(std::move(handler));
    else LocalizationSettings::SelectedLocaleChanged().Remove(handler);
    subscribed_ = on;
}

void LocalizedText::Awake() { FindText(); }

void LocalizedText::OnEnable() {
    Subscribe(true);
    // A text shown after a language change catches up at once.
    RefreshString();
}

void LocalizedText::OnDisable() { Subscribe(false); }

void LocalizedText::OnDestroy() {
    if (subscribed_) Subscribe(false);
}
