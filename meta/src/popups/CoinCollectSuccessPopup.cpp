/*
 * Shows the number of coins just collected, plays a sound and closes itself after
 * kCloseAfterSeconds. OnEndShowing starts the timer, and OnClose hides the screen before it runs
 * the caller's callback.
 */
#include "meta/popups/CoinCollectSuccessPopup.h"

#include <stdexcept>
#include <string>

#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "framework/util/SoundName.h"
#include "meta/popups/PopupKit.h"

void CoinCollectSuccessPopup::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    txtCoinCollected = refs.Get<engine::ui::Text>("txtCoinCollected");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    LocalizedText::BindAll(*gameObject());
}

bool CoinCollectSuccessPopup::Show(const GUIParams& parameters) {
    KeepData(parameters, data);
    if (engine::ui::Text* t = txtCoinCollected.Get())
        t->SetText(data ? "+" + std::to_string(data->TotalCoinCollected) : std::string("+"));
    PopupKit::PlaySound(SoundName::increaseCoin);
    return GUIBase::Show(parameters);
}

void CoinCollectSuccessPopup::OnEndShowing() {
    GUIBase::OnEndShowing();
    // A timer left from an earlier showing would close this one too early.
    closeCo_.Stop();
    closeCo_ = StartCoroutine(CloseLater());
}

engine::Routine CoinCollectSuccessPopup::CloseLater() {
    co_await engine::WaitForSeconds(kCloseAfterSeconds);
    OnClose();
}

void CoinCollectSuccessPopup::OnClose() {
    PopupKit::HideScreen(GUIName::GUI_CoinCollectSuccessHandler);
    if (data && data->OnClose) {
        // A local copy stays valid even if the callback shows this popup again and replaces
        // `data`.
        auto onClose = data->OnClose;
        PopupKit::RunAction([&] { onClose(true); }, "CoinCollectSuccessPopup::OnClose");
    }
}
