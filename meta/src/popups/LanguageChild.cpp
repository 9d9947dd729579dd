/*
 * One row of the language list, showing a locale's name with a tick and a border. Init gives it a
 * locale, and a tap is only reported through onChildAction, leaving the owner to move the
 * highlight.
 */
#include "meta/popups/LanguageChild.h"

#include <cctype>
#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/TextCase.h"

namespace {
using fw::Lower;
}  // namespace

void LanguageChild::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    borderGo = refs.Find("borderGo");
    stickGo = refs.Find("stickGo");
    languageText = refs.Get<engine::ui::Text>("languageText");
    // The button is taken from the row object itself, not from the template references.
    auto* button = GetComponent<engine::ui::Button>();
    if (!button) throw std::runtime_error("LanguageChild:: the row has no button");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    button->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClick));
    // Init looks this component up to set the name, so it has to be in place beforehand.
    languageText->gameObject()->GetOrAddComponent<LocalizedTextEvent>();
}

void LanguageChild::Init(const std::string& localeId) {
    // Rows are reused, so marks from an earlier locale are removed first.
    Focused(false);
    Selected(false);
    // Stored before the text test, so the row still reports its locale when it has no text.
    CurrentLocaleId = localeId;
    engine::ui::Text* text = languageText.Get();
    if (!text) return;
    if (auto* lt = text->gameObject()->GetComponent<LocalizedTextEvent>()) {
        // The locale id is lowered for the key, so "en-US" looks up the prefix followed by
        // "en-us".
        lt->SetEntry(LocalizedManager::kTable, kKeyPrefix + Lower(localeId));
        lt->RefreshString();
    }
}

void LanguageChild::Selected(bool on) {
    if (engine::GameObject* go = stickGo.Get()) go->SetActive(on);
}

void LanguageChild::Focused(bool on) {
    if (engine::GameObject* go = borderGo.Get()) go->SetActive(on);
}

void LanguageChild::OnClick() {
    onChildAction(this);
}
