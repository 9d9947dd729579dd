/*
 * Runs the Christmas pass screen with its two ticket buttons, on top of the track that
 * XmasEventBase lays out. Show may open a ticket offer, hides the buttons of tickets already owned
 * and then sets up the progress track. Both buttons lead to the one ticket popup and differ only
 * in the mode they ask for. The popup reports a VIP purchase back through OnVipTicketBought, which
 * sends the track to its end.
 */
#include "live/xmas/XmasEvent.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/ui/Button.h"
#include "engine/ui/TemplateRefs.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "live/xmas/GUI_ProgressXmas.h"
#include "live/xmas/QmXmasEvent.h"
#include "live/xmas/QmXmasTicket.h"
#include "live/xmas/GUI_ItemXmas.h"
#include "live/xmas/XmasPass.h"
#include "live/xmas/XmasTicket.h"

using xmas_pass::SetActive;

namespace {
void Save() {
    if (UserDataService* s = xmas_pass::Service()) s->Save(true);
}
void OpenTicket(XmasTicket::Mode mode) {
    GUIManagerBase* gui = GUIManagerBase::instance();
    if (!gui) return;
    // The mode is set after the popup is shown, because XmasTicket::Show turns the normal offer
    // panel on and would undo a VIP mode chosen earlier.
    gui->ShowGUI(GUIName::GUI_XmasTicketHandler);
    if (XmasTicket* popup = gui->GetGUI<XmasTicket>(GUIName::GUI_XmasTicketHandler)) popup->SetMode(mode);
}
}  // namespace

void XmasEvent::BindRefs() {
    XmasEventBase::BindRefs();
    engine::ui::TemplateRefs refs(gameObject());
    auto* buy = refs.Get<engine::ui::Button>("btnBuyTicket");
    auto* vip = refs.Get<engine::ui::Button>("btnBuyTicketVIP");
    // Both buttons are used without null checks below, so a missing one has to stop the binding
    // here.
    if (!refs.Check()) throw std::runtime_error(refs.error());
    btnBuyTicket = buy->gameObject();
    btnBuyTicketVIP = vip->gameObject();
    buy->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuyTicket));
    vip->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickBuySuperTicket));
}

GUI_ItemXmas* XmasEvent::CreateRow(engine::Transform* parent) { return GUI_ItemXmas::Create<GUI_ItemXmas>(parent); }

bool XmasEvent::Show(const GUIParams& parameters) {
    curTime = 0;
    XmasEventInfo* x = xmas_pass::Pass();
    // The offers take turns: the VIP one opens until the ticket popup has been closed once and set
    // the flag, then the normal one opens a single time, which isOfferTicket remembers.
    if (x && !x->isFirstOfferSuperVip) OnClickBuySuperTicket();
    if (x && x->isFirstOfferSuperVip && !isOfferTicket) {
        OnClickBuyTicket();
        isOfferTicket = true;
    }
    if (xmas_pass::Owns(xmas_pass::kTicket) || xmas_pass::Owns(xmas_pass::kDiscountTicket))
        SetActive(btnBuyTicket.Get(), false);
    // The VIP ticket hides both buttons, while a normal or discount ticket leaves the VIP button
    // on offer.
    if (xmas_pass::Owns(xmas_pass::kVipTicket)) {
        SetActive(btnBuyTicketVIP.Get(), false);
        SetActive(btnBuyTicket.Get(), false);
    }
    // A finished pass sets its start and target values before SetUpProgression runs.
    if (x && x->isDoneProgression) ShowDoneProgression();
    SetUpProgression();
    return GUIBase::Show(parameters);
}

void XmasEvent::OnEndShowing() {
    XmasEventBase::CheckItem();
    Save();
    GUIBase::OnEndShowing();
}

void XmasEvent::Hide(const GUIParams& parameters) {
    // Progress and claims held in the player record are saved before the base class hides the
    // screen.
    Save();
    GUIBase::Hide(parameters);
}

void XmasEvent::OnClickBuyTicket() { OpenTicket(XmasTicket::Mode::Offer); }

void XmasEvent::OnClickBuySuperTicket() { OpenTicket(XmasTicket::Mode::OfferVIP); }

void XmasEvent::OnVipTicketBought() {
    SetActive(btnBuyTicketVIP.Get(), false);
    SetActive(btnBuyTicket.Get(), false);
    curTime = 0;
    XmasEventInfo* x = xmas_pass::Pass();
    // The old value is read before the record jumps to the maximum; with 40 stored, the track
    // starts at 40 and heads for kSliderMax.
    startValue = x ? x->CurrentValue : 0;
    targetValue = xmas_pass::kSliderMax;
    if (x) x->CurrentValue = xmas_pass::kSliderMax;
    StopCoroutine(trackRun);
    ShowTrackText("250");
}

void XmasEvent::Register() {
    GUIScreens::Register(GUIName::GUI_XmasEventHandler, live_edition::ByEdition<XmasEvent, QmXmasEvent>("XmasEvent", "QmXmasEvent"));
    GUIScreens::Register(GUIName::GUI_XmasTicketHandler, live_edition::ByEdition<XmasTicket, QmXmasTicket>("XmasTicket", "QmXmasTicket"));
    GUIScreens::RegisterView<BattlePassXmasTutorial>(GUIName::GUI_BattlePassXmasTutorialHandler, "BattlePassXmasTutorial");
}
