#pragma once
// The instant-unlock widget of the result and shop screens: it offers one locked item at a
// time, drawn from the remote configuration's list, for the store product
// "com.kelvane.instantitem". The player cycles through up to NumberRoll drawn items and buys
// the one shown, which unlocks and selects it; a new draw then takes its place.
#include <optional>
#include <string>
#include <vector>

#include "data/config/FirebaseConfig.h"
#include "data/ports/InstantUnlockPort.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine::ui {
class Text;
}
class FishPreview;

class InstantUnlock : public engine::Component {
public:
    static constexpr const char* kProductId = "com.kelvane.instantitem";
    static constexpr const char* kTemplate = "InstantUnlock";

    engine::Ref<engine::ui::Text> ItemName;
    engine::Ref<engine::ui::Text> ItemDesc;
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<FishPreview> ItemImage;
    engine::Ref<engine::GameObject> TooltipButton;
    engine::Ref<engine::GameObject> DefaultBg;
    engine::Ref<engine::GameObject> LegendBg;
    engine::Ref<engine::GameObject> LegendTag;
    engine::Ref<engine::GameObject> RareBg;
    engine::Ref<engine::GameObject> RareTag;
    engine::Ref<engine::GameObject> TooltipGo;
    engine::Ref<engine::GameObject> RollGo;

    std::string CurItemId;
    int CurIndex = 0;
    std::vector<InstantUnlockData> InstantUnlockList;
    bool isBuying = false;
    int rollCount = 0;
    std::vector<int> listIndexAvalible;
    std::vector<std::string> rollList;
    // Set by tests and tools; unset: the remote configuration's record.
    std::optional<InstantUnlockConfig> config;

    // Builds the widget from its template under `parent` and binds it.
    static InstantUnlock* Create(engine::Transform* parent);
    void BindRefs();
    void Init();
    void OnRollClicked();
    void OnBuyClicked();
    void OnShowToolipClicked();
    // Whether a result screen shows the widget at the player's ladder position.
    static bool ShownAtLadderPosition();

private:
    const InstantUnlockConfig& Config() const;
    bool Eligible(const InstantUnlockData& entry) const;
    void Draw();
    void DrawItem();
    void OnPurchased(const std::string& productId);
    void OnPurchaseFailed(const std::string& productId);
};

// Puts the widget under the anchor a hosting screen hands over, once, and draws it afresh.
class InstantUnlockProvider : public InstantUnlockPort {
public:
    void ShowInstantUnlock(engine::GameObject* anchor, bool always = false) override;
};
