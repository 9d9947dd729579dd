/*
 * Lists the available locales as rows and applies the one confirmed with OK. Show refills the
 * rows, reusing those already built, and highlights the player's current locale. A tap only moves
 * the border through OnChildAction; the language changes in OnOkeClicked, while close and back
 * drop the choice. childSelected carries the highlighted row between these calls.
 */
#include "meta/popups/ChangeLanguage.h"

#include <exception>
#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateLoader.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"

using engine::GameObject;

void ChangeLanguage::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    content = refs.Find("content");
    auto* ok = refs.Get<engine::ui::Button>("btnOk");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // AddUnique keeps a single handler even if the references are bound more than once.
    ok->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnOkeClicked));
    close->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
    // A row factory set beforehand is kept; the template loader is only the default.
    if (!childTemplate)
        childTemplate = [](engine::Transform* parent) {
            return engine::ui::TemplateLoader::Load("LanguageChild", parent);
        };
}

// The row with the index, made from the template when there is none yet; none when the
// template fails.
LanguageChild* ChangeLanguage::RowAt(size_t index) {
    // A slot whose row no longer exists falls through, and the new row takes over the same index.
    if (index < childList.size())
        if (LanguageChild* row = childList[index].Get()) return row;
    GameObject* parent = content.Get();
    GameObject* go = parent && childTemplate ? childTemplate(&parent->transform()) : nullptr;
    if (!go) {
        engine::log::Error("ChangeLanguage:: the row template built nothing; {} rows shown", index);
        return nullptr;
    }
    LanguageChild* row = nullptr;
    try {
        row = go->AddComponent<LanguageChild>();
        row->BindRefs();
    } catch (const std::exception& e) {
        engine::log::Error("ChangeLanguage:: language row: {}", e.what());
        // A row that failed to bind is removed at once, before it can enter childList.
        engine::DestroyImmediate(go);
        return nullptr;
    }
    // Appending lands on `index` because Show asks for rows from 0 upwards and stops at the first
    // failure.
    if (index < childList.size())
        childList[index] = row;
    else
        childList.emplace_back(row);
    return row;
}

bool ChangeLanguage::Show(const GUIParams& parameter) {
    // Rows are hidden first because the list may now be shorter than at the last showing; only
    // rows refilled below come back.
    for (auto& ref : childList)
        if (LanguageChild* row = ref.Get()) row->gameObject()->SetActive(false);
    // A highlight left from an earlier showing would make OK apply a row without a border.
    childSelected.Reset();

    const UserData* record = UserDataService::Instance()->userData.get();
    if (!record) engine::log::Error("ChangeLanguage:: no player record is loaded; no language is ticked");
    // An empty list for the reference below to bind to when there is no manager; static, so it
    // outlives the call.
    static const decltype(LocalizedManager::LocaleList) kNoLocales;
    const LocalizedManager* localized = LocalizedManager::Instance();
    const auto& locales = localized ? localized->LocaleList : kNoLocales;
    for (size_t i = 0; i < locales.size(); ++i) {
        LanguageChild* row = RowAt(i);
        if (!row) break;
        // Init switches off tick and border, so it has to come before the current locale is
        // marked.
        row->Init(locales[i].Id);
        // A reused row still carries its earlier handler, and without the clear one tap would be
        // reported several times.
        row->onChildAction.Clear();
        row->onChildAction += ENGINE_DELEGATE(void(LanguageChild*), this, OnChildAction);
        if (record && locales[i].Id == record->LocaleId) {
            childSelected = row;
            row->Selected(true);
            row->Focused(true);
        }
        row->gameObject()->SetActive(true);
    }
    return GUIBase::Show(parameter);
}

void ChangeLanguage::OnChildAction(LanguageChild* child) {
    // The old border goes off before the new one comes on, so tapping the highlighted row again
    // leaves it highlighted.
    if (LanguageChild* previous = childSelected.Get()) previous->Focused(false);
    childSelected = child;
    if (child) child->Focused(true);
}

// Stores the locale in the player record when there is one, then switches the running game to it.
// With no row highlighted it only closes the screen.
void ChangeLanguage::OnOkeClicked() {
    if (LanguageChild* chosen = childSelected.Get()) {
        chosen->Selected(true);
        const std::string id = chosen->CurrentLocaleId;
        UserDataService* service = UserDataService::Instance();
        if (service->userData)
            service->SetLocale(id);
        else
            engine::log::Error("ChangeLanguage:: no player record is loaded; '{}' applies without being saved", id);
        LocalizedManager::Instance()->ChangeLocale(id);
    }
    HideScreen();
}

void ChangeLanguage::OnCloseClicked() {
    childSelected.Reset();
    HideScreen();
}

void ChangeLanguage::OnBackKeyAndroid() { OnCloseClicked(); }

// Goes through the manager when there is one and otherwise hides the screen directly.
void ChangeLanguage::HideScreen() {
    if (GUIManagerBase* mgr = GUIManagerBase::instance())
        mgr->HideGUI(GUIName::GUI_ChangeLanguageHandler, {});
    else
        GUIBase::Hide({});
}
