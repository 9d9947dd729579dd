#pragma once
// The relic map's entry popup: the legend blades in rows (owned first); a row lets the
// player use an owned blade, try a not-owned one for three matches after a video, or unlock
// it by the videos of its pack; the popup plays the relic map or another one.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/gui/GUIBase.h"

namespace engine::ui {
class Text;
}
class MapRelicMessage;
struct MapRelicData;

// Marks a blade picture of a row with the blade's id.
class BladeRelicID : public engine::Component {
public:
    std::string id;
};

class ItemBladeRelic : public engine::Component {
public:
    struct Data {
        std::function<void()> onSuccess;
        std::function<void()> OnFail;
    };
    static constexpr const char* kTemplate = "ItemBladeRelic";

    int index = 0;
    std::string id;
    std::string productId;
    std::vector<engine::Ref<BladeRelicID>> bladeRenderList;
    engine::Ref<engine::ui::Text> priceText;
    engine::Ref<engine::GameObject> btnBuy;
    engine::Ref<engine::GameObject> btnTry;
    engine::Ref<engine::GameObject> btnUse;
    engine::Ref<engine::GameObject> btnChoosed;
    bool isOwned = false;
    bool isChoosed = false;
    bool isBladeUseTotry = false;
    std::optional<Data> data;
    engine::Ref<MapRelicMessage> popup;

    // The pack of a legend blade; "" for a blade without one.
    static std::string ProductKeyOf(const std::string& bladeId);

    void BindRefs(const std::vector<std::string>& legendBlades);
    void Init(int rowIndex);
    void Default();
    void SetState();
    void CheckBlade();
    void SetProductId();
    void SetPrice();
    void CheckChoosed();
    void OnClickTry();
    void OnClickUse();
    void OnclickBuy();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    // One video of the pack watched: counted, and the pack granted once they are all watched.
    void OnPackVideoWatched(const std::string& pack);
    void OnSuccessPurchase(const std::string& product);
    void OnFailPurchase(const std::string& product, const std::string& reason);

private:
    void ShowOnly(const engine::Ref<engine::GameObject>& button);
    void ShowPicture(const std::string& bladeId);
    void Give(const std::string& bladeId, bool owned);
};

class MapRelicMessage : public GUIBase {
public:
    // 0 nothing chosen, 1 a trial blade chosen, 2 an owned blade chosen.
    int look = 0;
    std::vector<engine::Ref<engine::GameObject>> looks;
    std::vector<std::string> listBladeLegend;
    std::vector<std::string> listBladeLegendOwned;
    std::vector<std::string> listBladeLegendNotOwned;
    bool isOwnedLegendWeapon = false;
    engine::Ref<engine::ui::Text> localizedText;
    engine::Ref<engine::GameObject> board;
    engine::Ref<engine::GameObject> boardNext;
    bool isTryItem = false;
    std::string IDTryItem;
    std::string IDTryingItem;
    std::vector<std::string> listBladeArray;
    std::vector<engine::Ref<ItemBladeRelic>> rows;

    void BindRefs();
    void OnBeginShowing() override;
    bool Show(const GUIParams& parameters) override;

    void CheckOwnedLegendWeapon();
    void InstantiateItemBlade();
    engine::Routine SetState();
    // Runs the rows' states now (the popup's own sequence waits a moment first).
    void ApplyState();
    void SetLook(int value);
    void RefreshCountText();

    void OnClickWatchVideo();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    void OnClickTry();
    void OnClickPlay();
    void OnClickPlayAnotherMap();
    void OnClickClose();

    bool Given(const std::string& bladeId) const;
    bool Owns(const std::string& bladeId) const;

private:
    void Play(const std::string& bladeId, const std::string& mapId);
    engine::RoutineHandle stateRoutine_;
};
