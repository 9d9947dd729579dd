// The China edition's developer panel and notification popup as registered screens.
#include <gtest/gtest.h>

#include "SdkFixture.h"
#include "engine/GameObject.h"
#include "engine/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIScreens.h"
#include "sdk/china/QmGmManager.h"
#include "sdk/china/QmGmUI.h"
#include "sdk/china/RequestNotificationPopup.h"

namespace {

// Builds the China edition's screens from their registered templates and presses their buttons by
// name, so registration, template and handlers are tested together. A test first calls
// RegisterScreen, then Build, then Click, and looks at the managers, stored settings and the
// fixture's list of hidden screens. TearDown clears the registrations so that they do not carry
// over into the next test.
class ChinaScreensTest : public SdkTest {
protected:
    void TearDown() override {
        GUIScreens::ClearRegistrations();
        SdkTest::TearDown();
    }
    // Gives null when the id is not registered or its screen has no template, which callers check
    // before using the root.
    static engine::GameObject* Build(int id) {
        const GUIScreenDesc* d = GUIScreens::Find(id);
        return d && d->templ ? d->templ() : nullptr;
    }
    // Invokes the button's handler directly, with no pointer input or frame. A failed ASSERT here
    // returns from Click alone, and the calling test carries on.
    static void Click(engine::GameObject* root, const std::string& name) {
        auto* b = engine::ui::TemplateRefs::FindByName(root, name)->GetComponent<engine::ui::Button>();
        ASSERT_NE(b, nullptr) << name;
        b->onClick.Invoke();
    }
};

TEST_F(ChinaScreensTest, TheDeveloperPanelIsAScreenWhoseButtonsRunTheirOperations) {
    QmGmUI::RegisterScreen();
    ASSERT_NE(GUIScreens::Find(GUIName::GUI_QmGmHandle), nullptr);
    EXPECT_EQ(GUIScreens::Find(GUIName::GUI_QmGmHandle)->guiName, "QmGmUI");
    engine::GameObject* root = Build(GUIName::GUI_QmGmHandle);
    ASSERT_NE(root, nullptr);
    auto* panel = root->GetComponent<QmGmUI>();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->dropdownUIList.Get(), nullptr);

    auto* gm = QmGmManager::Instance();
    Click(root, "btnGame_SetPlayerInvincible");
    EXPECT_TRUE(gm->PlayerInvincible);
    Click(root, "btnGame_CancelPlayerInvincible");
    EXPECT_FALSE(gm->PlayerInvincible);
    // The field must be filled before the click, because the handler reads the amount from it.
    panel->inputCoin->SetText("40");
    Click(root, "btnUser_AddCoin");
    EXPECT_EQ(UserDataService::Instance()->UserData()->CoinBalance, 40);
    Click(root, "btnGame_ChangeNoRewardAdState");
    // The expected text follows the flag as it stands after the click, so it holds whichever state
    // the manager began in.
    EXPECT_EQ(panel->ignoreNoRewardAdStateTxt->text,
              std::string("无奖励广告开启状态：") + (gm->IgnoreNoRewardAd ? "True" : "False"));
    Click(root, "btnCloseGm");
    EXPECT_EQ(screens.hidden, std::vector<int>{GUIName::GUI_QmGmHandle});
}

// One way to finish the popup and what it must leave behind; button is a template button's name,
// or "back" for the Android back key.
struct NotifyCase {
    const char* button;
    bool ok;
    int askLater;  // the stored "IsAskLaterNotification" afterwards
};

// Takes its helpers and the clearing of registrations from ChinaScreensTest and adds the case as a
// parameter.
class NotificationPopupTest : public ChinaScreensTest, public ::testing::WithParamInterface<NotifyCase> {};

TEST_P(NotificationPopupTest, FinishingTellsTheCallerAndHides) {
    RequestNotificationPopup::RegisterScreen();
    engine::GameObject* root = Build(GUIName::GUI_RequestNotificationHandler);
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<RequestNotificationPopup>();
    std::vector<bool> got;
    RequestNotificationPopup::Data data;
    // Collects the answers in a list, so a callback that ran twice would fail the comparison as
    // surely as a wrong answer.
    data.OnClickCloseWithResult = [&](bool ok) { got.push_back(ok); };
    popup->Show({data});
    if (std::string(GetParam().button) == "back")
        popup->OnBackKeyAndroid();
    else
        Click(root, GetParam().button);
    EXPECT_EQ(got, std::vector<bool>{GetParam().ok});
    // The default of 0 means a key that was never written passes for the OK case.
    EXPECT_EQ(engine::Settings::Instance().GetInt(RequestNotificationPopup::kAskLaterKey, 0), GetParam().askLater);
    EXPECT_EQ(screens.hidden, std::vector<int>{GUIName::GUI_RequestNotificationHandler});
}

// Declining by button or by back key is the same: the caller gets false and 5 is stored. OK gives
// true and leaves 0.
INSTANTIATE_TEST_SUITE_P(Buttons, NotificationPopupTest,
                         ::testing::Values(NotifyCase{"btnOk", true, 0}, NotifyCase{"btnLater", false, 5},
                                           NotifyCase{"back", false, 5}));

}  // namespace
