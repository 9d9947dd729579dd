#pragma once
// One cell of the older Christmas grid: a reward on a head-count ladder level, its fill bar,
// its locked, ticket-locked, claimable and claimed looks, and the claim that grants it once.
#include <string>
#include <utility>
#include <vector>

#include "data/config/EventItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Image;
class Slider;
}  // namespace engine::ui

class GUI_ItemChrismaxEvent : public engine::Component {
public:
    // The state looks, by index of unlockByPrefabs.
    enum Look : int { Locked = 0, LockedIAP = 1, Claim = 2, Claimed = 3 };
    static constexpr float kGrey = 0.57f;

    std::string ID;
    engine::Ref<engine::GameObject> FullImage, TicketImage, Lv0Location, CurrentLocation;
    engine::Ref<engine::ui::Image> BgImage, LvImage, fishDieImage, btnLockImage, btnLockIAPImage;
    engine::Ref<engine::ui::Text> TxtItemName, TxtLvRequire, TxTHeadRequire, TxtCurrentHead, TxtHeadLv0;
    engine::Ref<engine::ui::Slider> ProgressionLv0, Progression;
    std::vector<engine::Ref<engine::GameObject>> unlockByPrefabs;
    ChrismasEventItemRequire mItemData;
    bool hasItemData = false;
    int CurrentHead = 0;
    int CurrentLvProgress = 0;
    // The look shown (Look), -1 before the first state check.
    int shown = -1;

    // Builds a cell from the template "ItemChrismaxEvent" under parent; none (logged) when it fails.
    static GUI_ItemChrismaxEvent* Create(engine::Transform* parent);
    void BindRefs();

    void Init(const std::string& id, const ChrismasEventItemRequire& require);
    void ReloadObject();
    void CheckProgressionStatus();
    void CheckUnLockStatus();
    void SetLock();
    void SetLockIAP();
    void SetClaim();
    void SetClaimed();
    void OnButtonClaimClicked();
    void ShowTicketPopup();
    void ShowDiscountPopup();
    // Whether the row is already owned (claimed, or its item owned).
    bool IsOwned() const;

private:
    void ShowLook(int index);
    // The drawn picture's own colours, which the locked looks tint.
    void KeepPictureColours();
    void TintPicture(const engine::Color& c);
    std::vector<std::pair<engine::Ref<engine::ui::Image>, engine::Color>> pictureColours_;
};
