/*
 * Ties map buttons, detail popups and the tutorial overlay together through events and shared
 * references. A button hands itself to its listeners, and MapOcean::OnOceanChildClicked takes that
 * same argument. A popup reports outward with a map id only, through one event for ordinary play
 * and another for online play. MapOcean keeps the current button and the current popup as its own
 * state.
 */
#pragma once
// The ocean map: one button per catalogue map, a detail popup per map mode with the map's
// boss and Play, the online door and the guided overlay shown when a new map was unlocked.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
// Forward declarations are enough for the Ref fields here; a source file that uses members of
// these types has to include their headers itself.
class Text;
class Image;
class RectTransform;
}  // namespace engine::ui
class FishPreview;
class OceanTutorial;

class OceanChild : public engine::Component {
public:
    // Carries the button itself, so one handler can serve the whole list and still read mapId from
    // the sender.
    engine::Event<void(OceanChild*)> OnChildCallback;
    std::string mapId;
    engine::Ref<engine::GameObject> selectedGo;
    engine::Ref<engine::GameObject> LockGo;
    engine::Ref<engine::GameObject> OceanButton;
    engine::Ref<engine::ui::Text> OceanNameText;
    engine::Ref<engine::ui::Text> LevelUnlock;
    engine::Ref<engine::ui::Image> OceanIconImage;
    bool IsCheckUnlock = true;

    void BindRefs();
    void SetUnlock(bool unlocked);
    void SetStatus(bool selected);
    void OnChildClicked();
};

class ChoseOceanPopup : public engine::Component {
public:
    engine::Event<void(const std::string&)> OnChoseOceanCallback;
    // Has the same signature as OnChoseOceanCallback, so the compiler will not notice handlers
    // bound to the wrong one.
    engine::Event<void(const std::string&)> OnChoseOceanOnlineCallback;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> messageText;
    engine::Ref<engine::GameObject> BossParent;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::GameObject> btnEquipWeapon;
    std::string mapId;
    engine::Ref<engine::GameObject> bossGo;

    void BindRefs();
    void Show(const std::string& map, bool isTutorial = false);
    void Hide();
    // Reads the object's own active flag, so there is no second open state to keep in step.
    bool IsOpen() const { return gameObject()->activeSelf(); }

    void OnPlayClicked();
    void OnPlayOnlineClicked();
    void OnCloseClicked();
    void OnClickShopBlade();
};

class MapOcean : public GUIBase {
public:
    std::vector<engine::Ref<OceanChild>> OceanChilds;
    engine::Ref<ChoseOceanPopup> choseMapPopup;
    engine::Ref<ChoseOceanPopup> choseGoldenFishMapPopup;
    engine::Ref<ChoseOceanPopup> choseDreamMapPopup;
    engine::Ref<ChoseOceanPopup> choseRuinsMapPopup;
    engine::Ref<ChoseOceanPopup> choseRelicMapPopup;
    engine::Ref<OceanTutorial> tutorial;
    engine::Ref<engine::GameObject> OnlinePvPGo;
    engine::Ref<engine::ui::RectTransform> scrollContent;

    engine::Ref<OceanChild> curOceanChildSelected;
    // A plain int whose default equals OceanTutorial::Placement::Home, the enum that
    // OceanTutorial::Show takes.
    int placement = 0;
    engine::Ref<ChoseOceanPopup> curChoseMapPopup;

    static std::string LastMapIdUnlocked();
    static bool IsFinishTutorial();
    static void SetIsFinishTutorial(int value);
    static bool IsShowTutorialEvent(const std::string& mapId);
    static void SetFinishTutorialEvent(const std::string& mapId);

    void BindRefs();
    bool Show(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void HideAllPopup();
    // Hands out a raw pointer that is null until a popup has been made current, so check it before
    // use.
    ChoseOceanPopup* CurChoseMapPopup() const { return curChoseMapPopup.Get(); }
    OceanChild* FindChild(const std::string& mapId) const;
    void OnOceanChildClicked(OceanChild* child);
    void OnCloseClicked();
    void OnOnlineClick();

private:
    // Returns a new vector on each call; changing that list leaves the popup fields above as they
    // are.
    std::vector<engine::Ref<ChoseOceanPopup>> AllPopups() const;
};

// The counter on the home screen's map button: the unlocked maps plus one.
class MapButtonCount : public engine::Component {
public:
    engine::Ref<engine::ui::Text> CountText;

protected:
    // The only hook this class declares, so the count is tied to the component being enabled.
    void OnEnable() override;
};
