#pragma once
// One fish, blade or trail of the catalogue as a shop card: art, name, rarity look, the lock
// panel of its unlock type and the buttons that select it or unlock it by ladder progress,
// rewarded videos, coins, diamonds or a pack. GUI_FishItem, GUI_BladeItem and GUI_TrailItem
// differ only in the catalogue list and the record fields they use.
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Delegate.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
class Button;
}  // namespace engine::ui
class FishPreview;

enum class ItemKind { Fish, Blade, Trail };
// The unlock types of the three catalogues on one scale (blades and trails swap the first two).
enum class CardUnlock { Progression, VideoReward, IAP, Coin, Free, Event, Diamond, Unknown };

class GUI_ItemCard : public engine::Component {
public:
    // Lock panels, by list index.
    enum Panel { Selectable = 0, VideoLock = 1, FragmentLock = 2, IAPLock = 3, CoinLock = 4, PlainLock = 5, DiamondLock = 6 };
    static constexpr float kLockTint = 0.57f;

    ItemKind kind = ItemKind::Fish;
    std::string Id;
    int Index = -1;
    engine::Event<void(int)> OnSelect;
    int _valueReuireUnlock = 0;
    int CoinValueForPayUser = 0;

    std::vector<engine::Ref<engine::GameObject>> listLock;
    engine::Ref<engine::ui::Text> FishName, CoinAmountUnlock, DiamondAmountUnlockText, DiamondUnlockOriginText,
        TxtFishUnlockAdCount, TxtFishFragment;
    engine::Ref<engine::GameObject> FishFullImg, btnSelect, imgSelected, progressLocked, DiscountDiamondInclude,
        BtnUnlockNormal, BtnUnlockMulti, bgDefault, bgRare, bgIap, TagRare, TagLegend;
    engine::Ref<FishPreview> preview;

    // Builds a card from the card template under parent; none (logged) when it fails.
    static GUI_ItemCard* Create(ItemKind kind, engine::Transform* parent);
    void BindRefs();

    void Init(const std::string& id, int index, std::function<void(int)> onSelect);
    void ReloadObject();
    void CheckUnlockStatus();
    int CountValue() const;
    bool IsEnoughValue() const { return CountValue() >= _valueReuireUnlock; }
    CardUnlock UnlockType() const;
    int ValueRequireUnlock() const;
    std::string PackageContains() const;
    bool IsOwned() const;
    int ShownPanel() const;
    // The diamond price the card shows and charges.
    int DiamondPrice() const;

    void OnClickSelected();
    void OnClickWatchVideo();
    // The success half of OnClickWatchVideo.
    void OnFinishWatchedVideo(bool success);
    // False when the balance is short (the coin pack offer opens) or the card cannot be bought.
    bool OnClickCoinUnlock();
    bool OnClickDiamondUnlock();
    void OnClickOnLockItem();
    void OnClickIAPLock();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowPanel(int panel);
    void SetSelectable();
    void Unlock(bool full, bool byVideo);
    void AfterPaidUnlock();
};

class GUI_FishItem : public GUI_ItemCard {
public:
    GUI_FishItem() { kind = ItemKind::Fish; }
};
class GUI_BladeItem : public GUI_ItemCard {
public:
    GUI_BladeItem() { kind = ItemKind::Blade; }
};
class GUI_TrailItem : public GUI_ItemCard {
public:
    GUI_TrailItem() { kind = ItemKind::Trail; }
};
