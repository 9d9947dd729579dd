#pragma once
// What the match result screen and the endless result screen share: the progression panel
// they embed, the opening animation and its relay, the button group that fades in when the
// animation ends, the Christmas panel reset, the newbie effect and the shortcut buttons.
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/events/QmEventMgr.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Animation;
class Button;
class CanvasGroup;
class Text;
}  // namespace engine::ui
class GUI_ContentProgression;
class CallbackAnimEndGameV2;

class EndGameBase : public GUIBase {
public:
    engine::Ref<engine::ui::CanvasGroup> UserInputCanvas;
    engine::Ref<engine::ui::Text> retryTxt;
    engine::Ref<engine::ui::Button> btnPlay, btnHome, btnShop, btnSetting;
    engine::Ref<engine::GameObject> iap_NoAds, homeGo, shopGo, winGo, gameoverGo, NewbieButton, NewbieButtonEffect,
        reviveButton, MidAutumnIconButton, InstUnlock, progressXmas, progressDefault, switchBtnXmas;
    engine::Ref<GUI_ContentProgression> ContentProgression;
    engine::Ref<engine::ui::Animation> EndgameAnimController;
    engine::Ref<CallbackAnimEndGameV2> EndgameCallback;
    // The opening animation has ended (not reset by Show).
    bool isFinishAnimEndgame = false;

    void OnClickSetting();
    void OnMapOceanClicked();
    void OnChrismasEventClicked();
    void OnClickMidAutumn();
    void OnNewbiePackClicked();
    void OnNewbieDiscountPackClicked() { OnNewbiePackClicked(); }
    void OnClickReviveCharmIcon();
    void OnClickRevive();
    void OnCompletedReviveAds(bool isSuccess, const std::string& errorTxt);
    void ShowReviveCharmButton();

    // The panel's end-of-animation callback differs per screen.
    virtual void OnPanelAnimDone() = 0;
    // The clip name of the opening animation ("Fish", "FishAndProgress2", "FishAndProgress").
    std::string OpeningClip() const;

protected:
    // Binds the elements both screens have and the panel (instantiated from its own template
    // into "ContentProgressionSlot"); throws naming the missing ones.
    void BindCommon();
    void ShowNewbieButtonEffect(bool tutorialTest);
    void OpacityProgressXmas();
    void StartPanel();
    void HideInputs();
    void FadeIn(engine::ui::CanvasGroup* group);
    void RunAnimEndgame();
    // Enables the animator and points its relay at onFinish.
    void StartOpening(std::function<void()> onFinish);
    // isFinishAnimEndgame, the panel's flight released, the button group faded in.
    void FinishOpening();
    void ListenPackages(bool on);
    void HideCommon();
    static void PlayBtnPress();
    // Points the text at a key of table "Localizatiion" and shows it at once.
    static void PointAt(engine::ui::Text* text, const std::string& key);
    // Runs a Data callback once: it is cleared before it runs.
    static void RunOnce(std::function<void()>& action);

    virtual void OnPackageUpdate() {}
    virtual void OnClickPlayAgain() = 0;
    virtual void OnClickHome() = 0;
    virtual void OnClickShop() = 0;

private:
    void PackageUpdated(const QMClient::QMMessage::PackageUpdate&);
    bool listening_ = false;
};
