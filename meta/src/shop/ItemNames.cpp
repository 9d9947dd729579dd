/*
 * Puts an item's name on a label: it builds a language key from the kind's prefix and the id in
 * lower case, binds the label to it when the selected locale's table ("en" without a locale) has
 * that entry, and otherwise writes the catalogue name.
 */
#include "meta/shop/ItemNames.h"

#include <cctype>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizationSettings.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"

void ShowItemName(engine::ui::Text* label, ItemNameKind kind, const std::string& id, const std::string& catalogueName) {
    if (!label) return;
    std::string key = kind == ItemNameKind::Fish ? "ID_FISH_NAME_" : kind == ItemNameKind::Blade ? "ID_BLADE_NAME_" : "ID_TRAIL_NAME_";
    for (char c : id) key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const Locale* locale = LocalizationSettings::SelectedLocale();
    const StringTable& table = LocalizationSettings::GetTable(LocalizedManager::kTable, locale ? locale->identifier : "en");
    if (!id.empty() && table.Find(key)) {
        LocalizedText::Bind(*label, key)->SetEnabled(true);
        return;
    }
    // An earlier binding on this label is switched off before plain text replaces it.
    if (auto* lt = label->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(false);
    label->SetText(catalogueName);
}
