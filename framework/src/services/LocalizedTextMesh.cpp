/*
 * Writes the translation of a key into a drawn text mesh and renews it on each locale change while
 * enabled. The subscription is opened in OnEnable and closed in OnDisable, and OnEnable refreshes
 * at once to pick up changes that happened in between.
 */
#include "framework/services/LocalizedTextMesh.h"

#include <cctype>

#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/draw/TextMesh.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/util/TextCase.h"

LocalizedTextMesh* LocalizedTextMesh::Bind(engine::draw::TextMesh& text, std::string entryKey) {
    auto* lt = text.gameObject()->GetOrAddComponent<LocalizedTextMesh>();
    lt->key = std::move(entryKey);
    lt->RefreshString();
    return lt;
}

void LocalizedTextMesh::RefreshString() {
    auto* t = GetComponent<engine::draw::TextMesh>();
    // An empty key leaves text written by other code in place.
    if (!t || key.empty()) return;
    t->text = LocalizationSettings::GetLocalizedString(table, key);
    if (const Locale* l = LocalizationSettings::SelectedLocale()) t->language = fw::Upper(l->identifier);
}

void LocalizedTextMesh::Subscribe(bool on) {
    engine::Ref<LocalizedTextMesh> self(this);
    // Owner and name identify the handler, so a freshly built copy is enough to remove the one
    // added earlier.
    auto handler = engine::Delegate<void(const Locale&)>::Keyed(this, "RefreshString", [self](const Locale&) {
        if (LocalizedTextMesh* p = self.Get()) p->RefreshString();
    });
    if (on) LocalizationSettings::SelectedLocaleChanged().AddUnique(std::move(handler));
    else LocalizationSettings::SelectedLocaleChanged().Remove(handler);
    subscribed_ = on;
}

void LocalizedTextMesh::OnEnable() {
    Subscribe(true);
    RefreshString();
}

void LocalizedTextMesh::OnDisable() { Subscribe(false); }

void LocalizedTextMesh::OnDestroy() {
    if (subscribed_) Subscribe(false);
}
