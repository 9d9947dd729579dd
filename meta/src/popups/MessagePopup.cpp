/*
 * Shows a title and a message with an OK button and an optional close button, all set by the Data
 * passed to Show. The buttons run the caller's callbacks through PopupKit::RunAction, and a
 * callback that fails leaves the popup open.
 */
#include "meta/popups/MessagePopup.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/services/LocalizedManager.h"
#include "framework/services/LocalizedText.h"
#include "meta/popups/PopupKit.h"

namespace {
void PointAt(engine::ui::Text* text, const std::string& key) {
    if (!text) return;
    // Bind gives the text its LocalizedText, which is then pointed at the new key and refreshed,
    // so one popup can show different messages in turn.
    LocalizedText* lt = LocalizedText::Bind(*text, key);
    lt->SetEntry(LocalizedManager::kTable, key);
    lt->RefreshString();
}
}  // namespace

void MessagePopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    Title = refs.Get<engine::ui::Text>("txtTitle");
    Message = refs.Get<engine::ui::Text>("txtMessage");
    auto* ok = refs.Get<engine::ui::Button>("btnOk");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    CloseGo = close->gameObject();
    ok->onClick.Add(ENGINE_DELEGATE(void(), this, OnOkClicked));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnCloseClicked));
    LocalizedText::BindAll(*gameObject());
}

bool MessagePopup::Show(const GUIParams& parameters) {
    autoClose = true;
    if (!parameters.empty()) {
        if (const Data* d = std::any_cast<Data>(&parameters[0])) {
            data = *d;
            autoClose = data->AutoClose;
            // The close button is visible only when the caller gave a close action.
            if (engine::GameObject* close = CloseGo.Get()) close->SetActive(static_cast<bool>(data->OnCloseAction));
            PointAt(Title.Get(), data->TitleId);
            PointAt(Message.Get(), data->MessageId);
        } else {
            data.reset();
        }
    }
    return GUIBase::Show(parameters);
}

void MessagePopup::OnOkClicked() {
    if (data) {
        if (data->OnOkAction) {
            // Runs a copy, because the member may be cleared on the next line. With AutoClose the
            // action is thus used once: if it throws, the next press finds none and just hides the
            // popup.
            auto action = data->OnOkAction;
            if (data->AutoClose) data->OnOkAction = nullptr;
            // A callback that throws must not take the game down; the popup then stays open.
            if (!PopupKit::RunAction(action, "MessagePopup::OnOkClicked")) return;
        }
    }
    if (autoClose) GUIBase::Hide({});
}

void MessagePopup::OnCloseClicked() {
    if (data && data->OnCloseAction) {
        auto action = std::move(data->OnCloseAction);
        // A moved-from std::function has an unspecified state, so it is emptied explicitly. After
        // a failed action a second press therefore closes the popup.
        data->OnCloseAction = nullptr;
        if (!PopupKit::RunAction(action, "MessagePopup::OnCloseClicked")) return;
    }
    GUIBase::Hide({});
}

void MessagePopup::OnBackKeyAndroid() { OnCloseClicked(); }
