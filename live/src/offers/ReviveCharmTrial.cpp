/*
 * Popup that offers a match with the revive charm on trial. Showing it sets three flags in the
 * player record, and the trial button starts a match through whichever screen is up.
 * PopupManager::ShowReviveCharmPopup later needs the first flag and clears the other two.
 */
#include "live/offers/ReviveCharmTrial.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "meta/home/ChoseFish.h"
#include "meta/popups/PopupKit.h"
#include "meta/results/EndGameV2.h"

void ReviveCharmTrial::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    auto* trial = refs.Get<engine::ui::Button>("btnTrial");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    trial->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickTrial));
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool ReviveCharmTrial::Show(const GUIParams& parameters) {
    if (UserDataService* d = UserDataService::TryInstance(); d && d->UserData()) {
        UserData& u = *d->UserData();
        // Set when the popup is shown, not on the press, so closing it without a match leaves the
        // flags set too.
        u.isShowTrialReviveCharm = true;
        u.isGetRevideCharm = true;
        u.isUpLevelInGameTestRevive = true;
        d->SetDirty();
    }
    return GUIBase::Show(parameters);
}

void ReviveCharmTrial::OnClickTrial() {
    GUIManagerBase* gui = GUIManagerBase::instance();
    // One match only: the result screen's retry when it is up, else the home screen's play.
    EndGameV2* endGame = gui ? gui->GetGUI<EndGameV2>(GUIName::GUI_EndGameV2Handler) : nullptr;
    // Without a GUI manager both pointers are null, which also guards the gui calls below.
    ChoseFish* home = gui ? gui->GetGUI<ChoseFish>(GUIName::GUI_ChoseFishHandler) : nullptr;
    bool started = false;
    // A screen can exist while hidden, so being found is not enough. A hidden result screen falls
    // through to the home screen.
    if (endGame && gui->IsShowed(GUIName::GUI_EndGameV2Handler)) {
        endGame->OnClickPlayAgain();
        started = true;
    } else if (!endGame) {
        engine::log::Info("No Endgame containt");
    }
    if (!started) {
        if (home && gui->IsShowed(GUIName::GUI_ChoseFishHandler)) home->OnPlayClicked();
        else if (!home) engine::log::Info("No home containt");
    }
    // Runs even when neither screen could start a match, so the popup does not stay behind.
    PopupKit::HideScreen(GUIName::GUI_ReviveCharmTrialHandler);
}

void ReviveCharmTrial::OnClickClose() { PopupKit::HideScreen(GUIName::GUI_ReviveCharmTrialHandler); }

void ReviveCharmTrial::OnBackKeyAndroid() { OnClickClose(); }
