/*
 * Shows one reward of the Christmas pass in a popup, as a picture with a name or an amount, next
 * to a stream ad. Show keeps the passed data, finds the pass row with the same id and lets
 * UpdateUI draw it, then asks the ads manager to place the ad in the bound rectangle. BindRefs has
 * to run first, because the drawing steps read the references it fills.
 */
#include "live/xmas/QmXmasTicket.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/XmasPass.h"
#include "meta/progression/UiArt.h"
#include "sdk/ads/QmAdsManager.h"

using xmas_pass::SetActive;

void QmXmasTicket::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    fullImage = refs.Find("fullImage");
    coinImage = refs.Find("coinImage");
    decsItem = refs.Get<engine::ui::Text>("decsItem");
    engine::GameObject* ad = refs.Find("streamAdRect");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    streamAdRect = engine::ui::RectTransform::Of(ad);
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

bool QmXmasTicket::Show(const GUIParams& parameters) {
    // Empty parameters leave the stored data and the drawn reward as they were; the ad request and
    // the base Show still run.
    if (!parameters.empty()) {
        KeepData(parameters, data);
        if (data) {
            if (const XmasEventItemData* row = xmas_pass::FindRow(data->Id)) xmasEventRequire = row->requireUnlock;
            UpdateUI();
        }
    }
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->ShowStreamAds(streamAdRect.Get());
    return GUIBase::Show(parameters);
}

void QmXmasTicket::UpdateUI() {
    if (!data) return;
    engine::GameObject* picture = fullImage.Get();
    engine::ui::Text* desc = decsItem.Get();
    SetActive(picture, true);
    SetActive(coinImage.Get(), false);
    // PutRewardName switches the localized text off to write a plain amount such as +50, so it is
    // switched on again before another reward is drawn.
    if (desc)
        if (auto* lt = desc->gameObject()->GetComponent<LocalizedText>()) lt->SetEnabled(true);
    const ItemType kind = xmasEventRequire.ItemType;
    if (kind == ItemType::None) {
        SetActive(picture, false);
        if (desc) SetActive(desc->gameObject(), false);
        return;
    }
    if (desc) SetActive(desc->gameObject(), true);
    // Coins swap the picture for their own image object. Currency keeps the picture and text
    // already in place, and Stocking gets new art but keeps its text.
    if (kind == ItemType::Coin) {
        SetActive(picture, false);
        SetActive(coinImage.Get(), true);
    } else if (kind != ItemType::Currency) {
        const std::string art = xmas_pass::RowArt(data->Id, xmasEventRequire);
        if (picture && !art.empty()) ui_art::Fill(picture, art);
    }
    if (kind != ItemType::Stocking && kind != ItemType::Currency) xmas_pass::PutRewardName(desc, data->Id, xmasEventRequire);
}

void QmXmasTicket::OnEndShowing() {
    GUIBase::OnEndShowing();
    // XmasEvent::Show reads this flag: while it is false the VIP offer opens along with the pass
    // screen.
    if (XmasEventInfo* x = xmas_pass::Pass(); x && !x->isFirstOfferSuperVip) x->isFirstOfferSuperVip = true;
}

void QmXmasTicket::Hide(const GUIParams& parameters) {
    GUIBase::Hide(parameters);
    if (QmAdsManager* ads = QmAdsManager::TryInstance()) ads->CloseAd("load_msg");
}

void QmXmasTicket::OnClickClose() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_XmasTicketHandler);
}
