#pragma once
// The shop: tabs of fish (0), blades (1), packs (2) and trails (3). Each item tab is a
// recycling grid of item cards; the pack tab is the pack shelf. Above the tabs a preview
// shows the selected fish with its blade, and a description names the selected fish or
// blade. An acquired pack switches the screen to a bought-pack view of what it contained.
#include <optional>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "framework/gui/ShopScreenData.h"

namespace engine::ui {
class Text;
class Toggle;
class CanvasGroup;
class RecyclingList;
}  // namespace engine::ui
class FishPreview;
class GUI_IAPItem;
class GUI_ItemCard;
class Message;
enum class ItemKind;
namespace QMClient::QMMessage {
struct PackageUpdate;
}

class ShopScreen : public GUIBase {
public:
    // GUI_ShopHandler's parameter record.
    using Data = ShopScreenData;
    // The pack cards of the shelf, in shelf order.
    static const std::vector<std::string>& ShelfProducts();

    std::optional<Data> data;
    std::vector<engine::Ref<engine::ui::Toggle>> listToggle;
    std::vector<engine::Ref<engine::ui::CanvasGroup>> listShop;
    engine::Ref<engine::ui::RecyclingList> fishShop, bladeShop, trailShop;
    std::vector<std::string> listFishData, listBladeData, listTrailData;
    std::vector<engine::Ref<GUI_IAPItem>> listIAPItem;
    std::vector<std::string> listIAPActive;
    engine::Ref<engine::GameObject> board, OutOfPack, UnlockPackageScreen, scrollViewIAP, ItemParentGrid;
    engine::Ref<engine::ui::Text> descriptionItemFish, descriptionItemBlade, UnlockIAPTitleText, txtCoin, txtDiamond;
    engine::Ref<FishPreview> FishRender;
    std::string fishIdSelected, bladeIdSelected, trailIdSelected;
    bool isInit = false, isShowFish = false, isShowTraiShop = false;
    int countItemParentGrid = 0;
    // The item panels' place beside the preview board (the pack shelf centres instead).
    static constexpr float kPanelsBesideBoardX = 330.0f;
    // The item a caller asked to be shown (FocusItem): its tab opens and its grid scrolls to it.
    std::string focusItemId;

    bool Show(const GUIParams& parameters) override;
    void Hide(const GUIParams& parameters) override;
    void OnBackKeyAndroid() override;
    void BindRefs();

    void Init();
    // The catalogue ids a grid lists, in display order.
    static std::vector<std::string> GetTotalFishBladeData(ItemKind kind);
    void OpenShopFromInit(int tab);
    void SelectShop(int index);
    int CurrentTab() const;
    void ShowFishShop(bool on);
    void ShowBladeShop(bool on);
    void ShowTrailShop(bool on);
    void ShowIAPShop(bool on);
    void RefreshFishRender();
    void SetDescFish();
    void SetDecsBlade();
    void RefreshIAP();
    void InitIAPItem();
    void ShowPackageByProductID(const std::string& productId);
    // Opens the tab of a fish, blade or trail and scrolls its grid to the card; false when no
    // grid lists the id.
    bool FocusItem(const std::string& id);
    // The card showing an id in its grid, if it is in view.
    GUI_ItemCard* CardFor(const std::string& id);
    void OnUnlockPackageID(const std::string& productId);
    void TurnOnItemParent();
    void OnPackageUpdate(const QMClient::QMMessage::PackageUpdate& update);
    void OnClickHome();
    void OnClickCloseUnlockPackage();
    void OnClickCoinPlus();
    void OnClickDiamondPlus();

private:
    void BuildGrid(engine::ui::RecyclingList* grid, ItemKind kind);
    void RefreshBalances();
    void Listen(bool on);
};
