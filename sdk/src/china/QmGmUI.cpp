/*
 * Drives the GM panel, where buttons change the player's balances, level and event counters,
 * toggle test flags and open other screens. BindRefs finds the elements and ties each button to a
 * method, and Show refreshes the texts and the screen list every time the panel opens. The changes
 * go to the user data service or to the flags in QmGmManager. Handlers tolerate a missing record,
 * manager or input by doing nothing, and those that change the record directly save it afterwards.
 */
#include "sdk/china/QmGmUI.h"

#include "data/player/UserDataService.h"
#include <stdexcept>

#include "data/player/UserRecord.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/events/MessageBus.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIHandlerBase.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIScreens.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "sdk/bridge/SdkSecrets.h"
#include "sdk/bridge/SdkText.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/desktop/SystemBrowser.h"

namespace {
// A missing field and text that is no integer both give nullopt, so the handlers need just one
// test for bad input.
std::optional<int> Number(const engine::Ref<engine::ui::InputField>& field) {
    auto* f = field.Get();
    return f ? sdktext::ParseInt(f->text()) : std::nullopt;
}
using user_record::required::Service;
}  // namespace

bool QmGmUI::Bind(engine::GameObject* root) {
    engine::ui::TemplateRefs refs(root);
    inputAddKillCount = refs.Get<engine::ui::InputField>("inputAddKillCount");
    inputAddAdCount = refs.Get<engine::ui::InputField>("inputAddAdCount");
    inputCoin = refs.Get<engine::ui::InputField>("inputCoin");
    inputDiamond = refs.Get<engine::ui::InputField>("inputDiamond");
    inputLevel = refs.Get<engine::ui::InputField>("inputLevel");
    ignoreNoRewardAdStateTxt = refs.Get<engine::ui::Text>("ignoreNoRewardAdStateTxt");
    welfareGameCountTxt = refs.Get<engine::ui::Text>("welfareGameCountTxt");
    dropdownUIList = refs.Get<engine::ui::Dropdown>("dropdownUIList");
    // One check after all lookups, so Bind reports the fields as a group and its caller decides
    // what to do when it fails.
    return refs.Check();
}

void QmGmUI::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    using Op = void (QmGmUI::*)();
    static const std::pair<const char*, Op> kButtons[] = {
        {"btnCloseGm", &QmGmUI::CloseGm},
        {"btnUser_AddCoin", &QmGmUI::User_AddCoin},
        {"btnUser_AddDiamond", &QmGmUI::User_AddDiamond},
        {"btnUser_ResetQmDailyData", &QmGmUI::User_ResetQmDailyData},
        {"btnUser_AddLevel", &QmGmUI::User_AddLevel},
        {"btnXmas_AddKillCount", &QmGmUI::Xmas_AddKillCount},
        {"btnXmas_AddAdCount", &QmGmUI::Xmas_AddAdCount},
        {"btnGame_SetPlayerInvincible", &QmGmUI::Game_SetPlayerInvincible},
        {"btnGame_CancelPlayerInvincible", &QmGmUI::Game_CancelPlayerInvincible},
        {"btnGame_ChangeNoRewardAdState", &QmGmUI::Game_ChangeNoRewardAdState},
        {"btnUI_OpenSelectUI", &QmGmUI::UI_OpenSelectUI},
        {"btnUI_OpenUIDetail", &QmGmUI::UI_OpenUIDetail},
        {"btnUI_ForceAddWelfareGameCount", &QmGmUI::UI_ForceAddWelfareGameCount},
    };
    // Buttons are collected first and wired only after the checks, so a panel with a missing
    // element throws before any handler is attached.
    std::vector<std::pair<engine::ui::Button*, Op>> found;
    for (auto& [name, op] : kButtons) found.emplace_back(refs.Get<engine::ui::Button>(name), op);
    bool fieldsOk = Bind(gameObject());
    if (!refs.Check() || !fieldsOk)
        throw std::runtime_error(refs.ok() ? "QmGmUI: an element of the panel is missing" : refs.error());
    for (auto& [button, op] : found) {
        // Copied to a plain variable because a structured binding cannot be captured by a lambda
        // in C++17. The Ref lets a click that comes after the panel is gone do nothing.
        Op call = op;
        engine::Ref<QmGmUI> self(this);
        button->onClick.Add([self, call] {
            if (auto* me = self.Get()) (me->*call)();
        });
    }
}

void QmGmUI::RegisterScreen() { GUIScreens::RegisterView<QmGmUI>(GUIName::GUI_QmGmHandle, "QmGmUI"); }

// Each line is updated only if its text element exists. The ad line also needs a QmGmManager and
// otherwise keeps its old text, while the welfare line shows 0 when there is no user data.
void QmGmUI::RefreshTexts() {
    if (auto* t = ignoreNoRewardAdStateTxt.Get())
        if (auto* gm = QmGmManager::TryInstance())
            t->text = std::string("无奖励广告开启状态：") + (gm->IgnoreNoRewardAd ? "True" : "False");
    if (auto* t = welfareGameCountTxt.Get()) {
        auto* u = Service()->UserData();
        t->text = "当前累计次数：" + std::to_string(u ? u->QmWelfareGameCount : 0);
    }
}

bool QmGmUI::Show(const GUIParams& parameter) {
    RefreshTexts();
    if (auto* d = dropdownUIList.Get()) {
        // Rebuilt on each opening, since the set of handlers can change. Dead handlers are
        // skipped, so a position in the dropdown need not match one in listHandler; that is why
        // UI_OpenSelectUI searches by name.
        d->options.clear();
        if (auto* gui = fw::Gui())
            for (auto& h : gui->listHandler)
                if (auto* handlerPtr = h.Get()) d->options.push_back({handlerPtr->guiName});
        // Returns to the first entry without telling listeners, so that filling the list does not
        // count as a choice by the user.
        d->SetValueWithoutNotify(0);
        d->RefreshShownValue();
    }
    QmEventMgr::Action(QMClient::QMMessage::ShowGUIPreBehavior{true});
    return GUIBase::Show(parameter);
}

void QmGmUI::CloseGm() {
    if (auto* gui = fw::Gui()) gui->HideGUI(GUIName::GUI_QmGmHandle);
}

// Does nothing without a valid number or user data. The balance is changed and saved before the
// message goes out, so listeners that read it get the new value. User_AddDiamond keeps the same
// order.
void QmGmUI::User_AddCoin() {
    auto n = Number(inputCoin);
    if (!n || !Service()->UserData()) return;
    Service()->PlusCoinBalance(*n);
    Service()->Save(true);
    MessageBus::Annouce(Message(MessageBusType::UpdateCoinBalance));
}

void QmGmUI::User_AddDiamond() {
    auto n = Number(inputDiamond);
    if (!n || !Service()->UserData()) return;
    Service()->PlusDiamondBalance(*n);
    Service()->Save(true);
    MessageBus::Annouce(Message(MessageBusType::UpdateDiamondBalance));
}

void QmGmUI::User_ResetQmDailyData() { Service()->ForceResetQmNewDayData(); }

void QmGmUI::User_AddLevel() {
    auto n = Number(inputLevel);
    auto* u = Service()->UserData();
    if (!n || !u) return;
    // The typed level counts from 1 and the stored index from 0: entering 5 stores 4. This sets
    // the level outright and adds nothing to the current one.
    u->CurrentIndexProgression = *n - 1;
    Service()->Save(true);
}

void QmGmUI::Xmas_AddKillCount() {
    auto n = Number(inputAddKillCount);
    auto* u = Service()->UserData();
    if (!n || !u) return;
    Service()->UpdateXmasEvent(*n);
    u->xmas.bpAdCount += 5;
    Service()->Save(true);
    engine::log::Error("fragmentTotal = {}", u->xmas.fragmentTotal);
}

void QmGmUI::Xmas_AddAdCount() {
    auto n = Number(inputAddAdCount);
    auto* u = Service()->UserData();
    if (!n || !u) return;
    // Adds to the count, unlike User_AddLevel, which replaces its value.
    u->xmas.bpAdCount += *n;
    Service()->Save(true);
    engine::log::Error("bpAdCount = {}", u->xmas.bpAdCount);
}

void QmGmUI::Game_SetPlayerInvincible() {
    if (auto* gm = QmGmManager::TryInstance()) gm->PlayerInvincible = true;
}
void QmGmUI::Game_CancelPlayerInvincible() {
    if (auto* gm = QmGmManager::TryInstance()) gm->PlayerInvincible = false;
}

void QmGmUI::Game_ChangeNoRewardAdState() {
    auto* gm = QmGmManager::TryInstance();
    if (!gm) return;
    gm->IgnoreNoRewardAd = !gm->IgnoreNoRewardAd;
    // The text does not follow the flag by itself, so it has to be redrawn after the change.
    RefreshTexts();
}

void QmGmUI::UI_OpenSelectUI() {
    auto* d = dropdownUIList.Get();
    auto* gui = fw::Gui();
    if (!d || !gui) return;
    std::string caption = d->captionText ? d->captionText->text : "";
    for (auto& h : gui->listHandler) {
        auto* handlerPtr = h.Get();
        // The first live handler with the chosen name is shown and the search ends. The panel
        // closes afterwards even if none matched, for example when the dropdown has no caption and
        // the name is empty.
        if (handlerPtr && handlerPtr->guiName == caption) {
            handlerPtr->Show({});
            break;
        }
    }
    CloseGm();
}

void QmGmUI::UI_OpenUIDetail() {
    std::string url = SdkSecrets::GmDocUrl();
    // An empty link means that none is configured, and then the browser is not called.
    if (url.empty()) {
        engine::log::Info("QmGmUI: no document link configured");
        return;
    }
    SystemBrowser::Open(url);
}

void QmGmUI::UI_ForceAddWelfareGameCount() {
    // The hook is optional. The texts are refreshed after it because it may have changed the count
    // they show.
    if (tryOpenWelfarePopup) tryOpenWelfarePopup();
    RefreshTexts();
}
