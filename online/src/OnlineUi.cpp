/*
 * Gives the online code one thin layer over the GUI manager, the localised texts and the saved
 * player record. Without a GUI manager, showing and hiding do nothing and IsShowed answers false,
 * so callers need no check of their own. The name and rank helpers likewise fall back to plain
 * values when there is no player record.
 */
#include "OnlineUi.h"

#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/MessagePopupData.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"

namespace online::ui {

namespace {
using fw::Gui;
}  // namespace

void Show(int id, const GUIParams& parameters) {
    if (auto* g = Gui()) g->ShowGUI(id, parameters);
}

void Hide(int id) {
    if (auto* g = Gui()) g->HideGUI(id);
}

bool IsShowed(int id) {
    auto* g = Gui();
    return g && g->IsShowed(id);
}

void CloseAll() {
    if (auto* g = Gui()) g->CloseAll();
}

void ShowLoadingAds() { Show(GUIName::GUI_LoadingAdsHandler); }
void HideLoadingAds() { Hide(GUIName::GUI_LoadingAdsHandler); }

void ShowWarning(const std::string& messageKey, std::function<void()> onOk) {
    MessagePopupData d;
    d.TitleId = "ID_GUI_COMMON_WARNING_TITLE";
    d.MessageId = messageKey;
    d.OnOkAction = onOk;
    d.OnCloseAction = onOk;
    Show(GUIName::GUI_MessagePopupHandler, {d});
}

std::string Text(const std::string& key) { return LocalizedManager::GetText(key); }

std::string Format(const std::string& key, const std::string& arg) {
    std::string s = Text(key);
    // The search resumes after the inserted text, so an arg that itself contains "{0}" cannot loop
    // forever. With "{0}/{0}" and "12", the first hit is at 0, the next search starts at 2 and
    // finds 3, giving "12/12".
    for (std::size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + arg.size()))
        s.replace(at, 3, arg);
    return s;
}

void SetKey(engine::ui::Text* text, const std::string& key) {
    if (!text) return;
    LocalizedText* lt = LocalizedText::Bind(*text, key);
    // SetPlain may have disabled this binding earlier, so it is enabled again before the new key
    // is set.
    lt->SetEnabled(true);
    lt->SetEntry(LocalizedManager::kTable, key);
    lt->RefreshString();
}

void SetPlain(engine::ui::Text* text, const std::string& value) {
    if (!text) return;
    // The binding is switched off, not removed, so that it does not write its key's text over this
    // value; SetKey can revive it.
    if (auto* lt = text->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(false);
    text->SetText(value);
}

std::string SafeName(const std::string& name) {
    constexpr int kMaxCodePoints = 24;
    std::string out;
    int count = 0;
    for (std::size_t i = 0; i < name.size() && count < kMaxCodePoints;) {
        auto c = static_cast<unsigned char>(name[i]);
        // The lead byte alone gives the UTF-8 length: 0xC3 >> 5 is 0x6, so two bytes; a stray
        // continuation byte such as 0x80 matches no case and gives 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
        if (len == 0 || i + len > name.size()) {
            ++i;  // a broken sequence is dropped
            continue;
        }
        bool control = len == 1 && (c < 0x20 || c == 0x7F);
        // Dropped characters do not use up the limit of 24, which counts code points and not
        // bytes.
        if (!control) {
            out.append(name, i, len);
            ++count;
        }
        i += len;
    }
    return out;
}

}  // namespace online::ui

#include "data/player/UserDataService.h"
#include "data/player/UserRecord.h"
#include "engine/ui/InputField.h"

namespace online::ui {

namespace {
std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    std::size_t a = s.find_first_not_of(ws);
    if (a == std::string::npos) return {};
    std::size_t b = s.find_last_not_of(ws);
    // For "  Bob " a is 2 and b is 4, so three characters are taken from 2.
    return s.substr(a, b - a + 1);
}
}  // namespace

std::string SavedPlayerName() {
    auto* data = user_record::Service();
    return data && data->userData ? UserData::ShownPlayerName(data->userData->PlayerName) : std::string();
}

std::string RankText() {
    auto* data = user_record::Service();
    // The index counts from zero: a new or absent record shows "1".
    int index = data && data->userData ? data->userData->CurrentIndexProgression : 0;
    return std::to_string(index + 1);
}

std::string CommitPlayerName(engine::ui::InputField* field, const std::string& typed) {
    std::string name = Trim(typed);
    if (name.empty()) {
        name = SavedPlayerName();
        // Written without notifying, so restoring the name does not fire the field's change
        // callbacks.
        if (field) field->SetTextWithoutNotify(name);
    }
    if (auto* data = user_record::Service(); data && data->userData) data->SetPlayerName(name);
    return name;
}

void OpenShop(int shopIndex) {
    // The shop's own parameters belong to the shop; it opens on its default tab.
    (void)shopIndex;
    Show(GUIName::GUI_ShopHandler);
}


}  // namespace online::ui
