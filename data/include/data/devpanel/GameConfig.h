#pragma once
// The developer panel (screen GUI_GameConfigHandler): behind an access code, switches kept
// in stored settings, editors for the match tuning and the fish catalogue stored as JSON
// overrides, ladder, Christmas-level and coin shortcuts, unlock all, jumps into mini-game
// levels, a tutorial skip and a wipe of every stored setting. Other modules read the
// switches through the static properties.
#include <functional>
#include <string>
#include <vector>

#include "data/devpanel/FishDataChild.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

struct GamePlayConfig;
class FishDataConfig;
class GameConfigManager;

namespace engine::ui {
class InputField;
class Text;
class Toggle;
}  // namespace engine::ui

class GameConfig : public GUIBase {
public:
    // Stored-setting keys: "GameConfig_" + switch name.
    static constexpr const char* kKeyPrefix = "GameConfig_";
    // The access code lives in this string setting; a stored value that is not six digits
    // falls back to the default.
    static constexpr const char* kAccessCodeKey = "DevPanelAccessCode";
    static constexpr const char* kDefaultAccessCode = "530164";
    static constexpr const char* kMiniFishKey = "GetMiniFishIDByDev";

    // ---- switches: the stored int > 0 (with the default); setters store 1 or 0, no flush
    static bool EnableAds();  // default on
    static void SetEnableAds(bool on);
    static bool EnableUI();  // default on
    static void SetEnableUI(bool on);
    static bool EnableReviveCharm();
    static void SetEnableReviveCharm(bool on);
    static bool EnableHead100();
    static void SetEnableHead100(bool on);
    static bool EnablePvP();
    static void SetEnablePvP(bool on);
    static bool EnableGoogleAds();
    static void SetEnableGoogleAds(bool on);
    static bool CheatSleepingEvent();
    static void SetCheatSleepingEvent(bool on);

    // The code the access page asks for.
    static std::string AccessCode();

    // Registers the screen (template "GameConfig") for GUI_GameConfigHandler; call before
    // the screen manager is built.
    static void RegisterScreen();

    // ---- pages
    engine::Ref<engine::GameObject> PassGo, MenuGo, GamePlayGo, FishDataGo, MinigameGo;

    // ---- switches on the menu page, the tuning's IsDebug on the tuning page
    engine::Ref<engine::ui::Toggle> EnableAdsToggle, EnablePvPToggle, ToggleInput, HeadBonus100, EnableGoogleAdsToggle,
        CheatSleepingEventToggle, ReviveCharmToggle, debugToggle;

    engine::Ref<engine::ui::InputField> passwordInput;
    engine::Ref<engine::ui::Text> noticeText;

    // ---- tuning inputs
    engine::Ref<engine::ui::InputField> cameraSpeedInput, rotationSpeedInput, energyValueInput, maxEnergyInput,
        maxBotInput, spawnBotIntervalInput, fg1SpeedInput, fg2SpeedInput, cloneSkillTimeInterval, cloneSkillStartScale,
        cloneSkillMaxAILevel, comboDuration, FirstDailyCoin, SecondDailyCoin, DailyCoinCollect, DailycoinAdsCollect,
        CoinValue, ChestValue, DelayCoin, DelayChest, IntervalCoin, IntervalChest, MaxCoin, MaxChest;

    // ---- shortcuts
    engine::Ref<engine::ui::InputField> CurrentProgressionLevel, CurrentLvChristmasEvent, SetCoinBalance,
        NextMiniFishID;

    // ---- fish rows: made under the container from the row template, one per catalogue fish
    engine::Ref<engine::GameObject> fishChildContent;
    std::function<engine::GameObject*(engine::Transform* parent)> fishChildTemplate;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnCloseClicked();

    void OnShowPasswordClicked();
    void OnShowMenuGoClicked();
    void OnShowGamePlayGoClicked();
    void OnShowFishDataGoClicked();
    void OnShowMiniGameClicked();
    void OnPassConfirmClicked();

    void OnApplyClicked();
    void OnApplyFishDataClicked();
    void ClearCacheClicked();
    void OnSkipTutorialClick();
    void OnChangeToggleUIGame(bool isOn);
    void OnClickSetProgressionLevel();
    void OnclickSetLvChrismasEvent();
    void OnClickSetCoinBalance();
    void OnChangeTextNextMiniFishID(const std::string& text);
    void UnlockAllClicked();
    // A mini-game button: plays the level, records it as the current mini-game, shows the menu.
    void GotoMiniGame(const std::string& levelId, int level);

    // The mini-game buttons: element name, level id, level.
    struct MiniGameButton {
        const char* button;
        const char* levelId;
        int level;
    };
    static const std::vector<MiniGameButton>& MiniGameButtons();

    // Finds every element of the screen's template and binds the buttons; throws naming the
    // template and the missing elements.
    void BindRefs();

    const std::vector<engine::Ref<FishDataChild>>& FishRows() const { return fishChildList; }
    engine::GameObject* ShownPage() const { return lastGo.Get(); }
    int ApplyCount() const { return index; }

private:
    GamePlayConfig* gamePlayConfig() const;
    FishDataConfig* fishDataConfig() const;
    void ShowPage(engine::GameObject* page);
    void FillTuningInputs();
    void BindSwitch(engine::ui::Toggle* toggle, bool stored, void (*setter)(bool));
    void BuildFishRows();
    void Notice(const std::string& text);
    void CloseAndLeaveMatch();

    engine::Ref<GameConfigManager> configOwner;
    std::vector<engine::Ref<FishDataChild>> fishChildList;
    int index = 0;
    engine::Ref<engine::GameObject> lastGo;
};
