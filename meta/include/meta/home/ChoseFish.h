#pragma once
// The home screen: the selected fish with its blade in a preview, the editable player name,
// the ladder rank, Play, the map and online doors, shop and offer buttons, badges counting
// what can be unlocked now and one featured item hinting at the next unlock.
#include <string>
#include <vector>

#include "data/config/BladeData.h"
#include "data/config/FishData.h"
#include "data/config/MapData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
class InputField;
}  // namespace engine::ui
class FishPreview;

class ChoseFish : public GUIBase {
public:
    // The last fish, blade and trail picked in the shop or granted by an offer.
    static inline std::string lastSelectFishId;
    static inline std::string lastSelectBladeId;
    static inline std::string lastSelectTrailId;
    static std::string LastSelectFishAssetID();
    static std::string LastSelectBladeAssetID();
    static std::string LastSelectTrailAssetID();

    engine::Ref<FishPreview> FishRender;
    engine::Ref<engine::ui::InputField> YourNameInput;
    engine::Ref<engine::ui::Text> fishNoti;
    engine::Ref<engine::ui::Text> bladeNoti;
    engine::Ref<engine::GameObject> btnPlay;
    engine::Ref<engine::GameObject> PopupUnlock;
    engine::Ref<engine::ui::Text> txtRank;
    engine::Ref<engine::GameObject> fishCanUnlock;
    engine::Ref<engine::GameObject> bladeCanUnlock;
    engine::Ref<engine::ui::Text> txtFishCanUnlock;
    engine::Ref<engine::ui::Text> txtBladeCanUnlock;
    engine::Ref<engine::GameObject> btnSetting;
    engine::Ref<engine::GameObject> PlayOnlineGO;
    engine::Ref<engine::GameObject> MapButton;
    engine::Ref<engine::GameObject> LeagueButton;
    engine::Ref<engine::GameObject> iap_NoAds;
    engine::Ref<engine::GameObject> iapShopIcon;
    engine::Ref<engine::GameObject> NewbieButtonEffect;
    engine::Ref<engine::GameObject> MegaButton;
    engine::Ref<engine::GameObject> xmasIcon;
    engine::Ref<engine::GameObject> topRightFunction;
    engine::Ref<engine::GameObject> sharkjiraBannerButton;
    engine::Ref<engine::ui::Text> txtFishName;
    engine::Ref<engine::ui::Text> txtBladeName;
    engine::Ref<engine::ui::Text> txtTrailName;
    engine::Ref<engine::ui::Text> txtCoin;
    engine::Ref<engine::ui::Text> txtDiamond;

    std::vector<FishData> fishDataList;
    std::vector<BladeData> bladeDataList;
    std::vector<TrailData> trailDataList;
    int countListFishUnlockByVideoAds = 0;
    int countListFishUnlockByCoin = 0;
    int countListBladeUnlockByVideoAds = 0;
    int countListBladeUnlockByCoin = 0;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnEndShowing() override;
    void OnBackKeyAndroid() override;

    void RefreshScreen();
    void OnPlayClicked();
    void OnClickOpenShop(int tab);
    void OnClickCloseShop();
    void OnClickSetting();
    void OnMapOceanClicked();
    void OnOnlineClick();
    void OnClickEditFishName();
    void OnFishNameFisnishEdit(const std::string& text);
    void OnClickChristmas();
    void OnClickMidAutumnBanner();
    void OnClickMegaBtn();
    void OnClickCoinPlus();
    void OnClickDiamondPlus();
    void OnNewbiePackClicked();
    void OnClickXmasIcon();
    void OnClickSharkjiraBanner();
    void CloseUnlockPopup();

    void BindRefs();

private:
    void RefreshPreview();
    void RefreshBadges();
    void RefreshFeaturedCard();
    void RefreshBalances();
    // The no-ads icon and, once, the no-ads bonus fish; the sharkjira banner once its offer was seen.
    void CheckIAP();
    void OnUpdateShopItem();
    void OpenScreen(int id, bool pressSound = true);
};

// GUI_HomeHandler's view: no behaviour of its own.
class HomeScreen : public GUIBase {
public:
    void BindRefs() {}
};
