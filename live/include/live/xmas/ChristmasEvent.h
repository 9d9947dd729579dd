#pragma once
// The older Christmas grid (screen GUI_ChristmasEventHandler 34): a scrolling grid of reward
// cells along the Christmas head ladder, the energy bar with its video refill, the ticket
// button, and the energy offer when the player has no energy.
#include <optional>
#include <string>
#include <vector>

#include "data/config/EventItemData.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "framework/util/DateTime.h"

namespace engine::ui {
class RecyclingList;
class Text;
}  // namespace engine::ui

class ChristmasEvent : public GUIBase {
public:
    static constexpr const char* kEnergyPlacement = "Plus_Energy_By_AD";
    static constexpr const char* kDayKey = "DAY_USER_PLAYED_CHRISTMAS_EVENT";
    static constexpr int kVideoEnergy = 25;
    // Chance in percent that an opening without energy offers energy.
    static constexpr int kOfferChance = 30;

    engine::Ref<engine::ui::RecyclingList> christmasView;
    engine::Ref<engine::GameObject> btnTicket, btnTicketFake, btnBuyEnergy;
    engine::Ref<engine::ui::Text> txtEnergy;
    std::vector<ChrismasEventItemData> listChristmasEventItemData;
    bool isInit = false;

    bool Show(const GUIParams& parameters) override;
    void OnBeginShowing() override;
    void OnEndShowing() override;
    void OnEndHidding() override;
    void OnBackKeyAndroid() override { OnCloseClicked(); }

    void OnCloseClicked();
    void OnTicketClicked();
    void OnBuyEnergyClicked();
    void OnFinishWatchedVideo(bool isSuccess, const std::string& errorTxt);
    void Init();
    void GetTotalItemData();
    engine::GameObject* OnGetItemByRowColumn(engine::ui::RecyclingList* gridView, int itemIndex, int row, int column);
    // The grid's first item for the saved ladder level: clamp(level - 3, 0, 21).
    static int StartIndex(int level);
    static double DayUserPlayedChristmasEvent();
    static void ResetDayCache() { dayRemembered_.reset(); }

    void BindRefs();

private:
    void RefreshEnergy();
    static inline std::optional<DateTime> dayRemembered_;
};
