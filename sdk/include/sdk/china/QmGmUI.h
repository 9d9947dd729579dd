#pragma once
// The China-edition developer panel (screen GUI_QmGmHandle): balances, ladder level, event
// counters, the developer flags, and opening any screen by name. Numbers come from the
// input fields as whole numbers; a text that is not one does nothing.
#include <functional>
#include <string>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Dropdown;
class InputField;
class Text;
}  // namespace engine::ui

class QmGmUI : public GUIBase {
public:
    engine::Ref<engine::ui::InputField> inputAddKillCount;
    engine::Ref<engine::ui::InputField> inputAddAdCount;
    engine::Ref<engine::ui::InputField> inputCoin;
    engine::Ref<engine::ui::InputField> inputDiamond;
    engine::Ref<engine::ui::InputField> inputLevel;
    engine::Ref<engine::ui::Text> ignoreNoRewardAdStateTxt;
    engine::Ref<engine::ui::Text> welfareGameCountTxt;
    engine::Ref<engine::ui::Dropdown> dropdownUIList;

    // QmWelfarePopupManager.TryOpenWelfarePopup (set by the offers module).
    static inline std::function<void()> tryOpenWelfarePopup;

    // Finds the elements by name under the panel's template root; false (logged) when one is missing.
    bool Bind(engine::GameObject* root);
    // Bind on this object plus the buttons (named after the operations with "btn" before
    // them); throws naming what is missing.
    void BindRefs();
    // The panel as screen GUI_QmGmHandle, from the template "QmGmUI".
    static void RegisterScreen();

    bool Show(const GUIParams& parameter) override;

    void CloseGm();
    void User_AddCoin();
    void User_AddDiamond();
    void User_ResetQmDailyData();
    void User_AddLevel();
    void Xmas_AddKillCount();
    void Xmas_AddAdCount();
    void Game_SetPlayerInvincible();
    void Game_CancelPlayerInvincible();
    void Game_ChangeNoRewardAdState();
    void UI_OpenSelectUI();
    void UI_OpenUIDetail();
    void UI_ForceAddWelfareGameCount();

private:
    void RefreshTexts();
};
