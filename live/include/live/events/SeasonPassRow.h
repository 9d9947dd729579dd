#pragma once
// What the seasonal pass reward rows share: the row's catalogue facts, its look references
// (picture, coin picture, name, lock, claim and owned buttons), the three lock looks and the
// rule that turns them from the saved level and claim lists; and building a row or marker
// from its template.
#include <string>
#include <vector>

#include "data/config/CatalogueEnums.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}
namespace engine::ui {
class Button;
class Text;
class TemplateRefs;
}  // namespace engine::ui

class SeasonPassRow : public engine::Component {
public:
    std::string ID;
    int totalFragment = 0, bonusCoin = 0, level = 0;
    ::UnlockType unlockType = ::UnlockType::None;
    ::ItemType itemType = ::ItemType::None;
    engine::Ref<engine::GameObject> FullImage, bgLock, btnLock, btnClaim, btnOwned, coinImage, content;
    engine::Ref<engine::ui::Text> TxtItemName;

    // A template from assets/templates/ui built under parent; nothing (logged) when it fails.
    static engine::GameObject* FromTemplate(const char* name, engine::Transform* parent);

protected:
    // Binds the look references; answers the claim button (the caller checks refs, then
    // keeps its object in btnClaim).
    engine::ui::Button* BindRowRefs(engine::ui::TemplateRefs& refs);
    void SetLook(bool locked, bool claim, bool owned);
    // Locked below the row's level; otherwise a row that needs no ticket is listed as
    // claimable, and the look follows the claimable and claimed lists.
    void ShowLockState(int curLevel, std::vector<std::string>& canUnlock, const std::vector<std::string>& unlocked);
};
