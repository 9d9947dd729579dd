/*
 * Shows the online tutorial text and tells its owner when the player closes it.
 */
#include "online/screens/OnlineTutorialPopup.h"

#include <stdexcept>

#include "OnlineUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"

void OnlineTutorialPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtContent = refs.Get<engine::ui::Text>("txtContent");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    // Throws before close is used if the template lacks a name.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.AddUnique(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool OnlineTutorialPopup::Show(const GUIParams& parameter) {
    KeepData(parameter, data);
    std::string text = online::ui::Text("ID_GUI_LOBBY_TUTORIAL_DESC");
    // Turns the two characters "/n" into a line break. In "A/nB" the match is at 1, and the search
    // resumes at 2, just past the new break.
    for (std::size_t at = text.find("/n"); at != std::string::npos; at = text.find("/n", at + 1)) text.replace(at, 2, "\n");
    online::ui::SetPlain(txtContent.Get(), text);
    return GUIBase::Show(parameter);
}

void OnlineTutorialPopup::OnClickClose() {
    online::ui::Hide(GUIName::GUI_OnlineTutorialHandler);
    if (data && data->OnClose) data->OnClose();
}
