/*
 * Lets the player pick a region from rows built out of ZentrelRegion::ListRegion. Show builds the
 * rows and marks the saved region, and OK compares the marked row with the saved one. A different
 * choice is saved and passed to MultiplayerManager together with the owner's OnClose callback. An
 * unchanged choice, or the close button, runs that callback directly.
 */
#include "online/screens/ChangeRegionPopup.h"

#include <exception>
#include <stdexcept>

#include "OnlineUi.h"
#include "data/player/PlayerPrefsHelper.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "online/net/MultiplayerManager.h"
#include "online/net/ZentrelRegion.h"
#include "online/screens/RegionSelectItem.h"

void ChangeRegionPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    RootRegionItem = refs.Find("RootRegionItem");
    // The same object is both the parent of the rows and the holder of their toggle group.
    ToggleGroup = refs.Get<engine::ui::ToggleGroup>("RootRegionItem");
    auto* ok = refs.Get<engine::ui::Button>("btnOk");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    ok->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickSetRegion));
    close->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

// Rows are built once and reused by later shows. If the first row fails, the list stays empty and
// the next Show tries again; if a later row fails, the rows before it stay and no retry follows.
void ChangeRegionPopup::BuildItems() {
    if (!ListRegionItem.empty()) return;
    engine::GameObject* parent = RootRegionItem.Get();
    if (!parent) return;
    for (const char* token : ZentrelRegion::ListRegion) {
        engine::GameObject* go = engine::ui::TemplateLoader::Load("RegionSelectItem", &parent->transform());
        if (!go) {
            engine::log::Error("ChangeRegionPopup:: the region row template built nothing");
            return;
        }
        try {
            auto* item = go->AddComponent<RegionSelectItem>();
            item->BindRefs();
            item->Init(token, ToggleGroup.Get());
            // Listed only after BindRefs and Init succeed, so the catch below can destroy the
            // object without leaving an entry for it.
            ListRegionItem.emplace_back(token, item);
        } catch (const std::exception& e) {
            engine::log::Error("ChangeRegionPopup:: region row: {}", e.what());
            engine::DestroyImmediate(go);
            return;
        }
    }
}

RegionSelectItem* ChangeRegionPopup::Item(const std::string& token) const {
    for (const auto& [t, ref] : ListRegionItem)
        if (t == token) return ref.Get();
    return nullptr;
}

bool ChangeRegionPopup::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    BuildItems();
    // With no valid saved region LastRegion returns an empty token, which matches no row, so
    // nothing is marked here.
    if (RegionSelectItem* saved = Item(ZentrelRegion::LastRegion())) saved->SetToggle(true);
    return GUIBase::Show(parameter);
}

void ChangeRegionPopup::RunClose() {
    if (data && data->OnClose) data->OnClose();
}

void ChangeRegionPopup::OnClickSetRegion() {
    const RegionSelectItem* chosen = nullptr;
    for (const auto& [t, ref] : ListRegionItem)
        if (RegionSelectItem* item = ref.Get(); item && item->IsOn()) {
            chosen = item;
            break;
        }
    // With no row on, or the saved region still on, nothing is written and no reconnect is
    // requested.
    if (chosen && chosen->RegionID != ZentrelRegion::LastRegion()) {
        PlayerPrefsHelper::SetString(ZentrelRegion::kLastRegionKey, chosen->RegionID);
        PlayerPrefsHelper::Save();
        // The callback goes to TryToChangeRegion in place of RunClose, so the owner is not told of
        // the close before the change has been requested.
        std::function<void()> onClose = data ? data->OnClose : nullptr;
        if (auto* m = MultiplayerManager::TryInstance()) m->TryToChangeRegion(onClose);
        online::ui::Hide(GUIName::GUI_ChangeRegionHandler);
        return;
    }
    RunClose();
    online::ui::Hide(GUIName::GUI_ChangeRegionHandler);
}

void ChangeRegionPopup::OnClickClose() {
    RunClose();
    online::ui::Hide(GUIName::GUI_ChangeRegionHandler);
}
