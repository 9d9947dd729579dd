#pragma once
// The in-match offer to bring the player's fish back: the shared revive countdown, plus a
// revive in diamonds for paying players, whose skip button comes at once when the balance
// does not cover the price.
#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "game/match/MatchScreenData.h"
#include "meta/popups/ReviveCountdown.h"

namespace engine::ui {
class Text;
class VisualStateSwitcher;
}  // namespace engine::ui

class RevivePopup : public ReviveCountdown {
public:
    using Data = RevivePopupData;

    engine::Ref<engine::ui::Text> txtSkip;
    engine::Ref<engine::ui::Text> ReviveText;
    engine::Ref<engine::ui::VisualStateSwitcher> vs;
    engine::Ref<engine::ui::Text> diamondForReviveText;

    std::optional<Data> data;
    int diamondForRevive = 0;

    bool Show(const GUIParams& parameters) override;
    void OnClickReviveForPayUser();

    // Finds the popup's elements in its template; throws naming the missing ones.
    void BindRefs();

protected:
    void UpdateSkipButton() override;
    int ScreenId() const override;
    std::function<void()>* ReviveAction() override { return data ? &data->OnRevive : nullptr; }
    std::function<void()>* SkipAction() override { return data ? &data->OnSkip : nullptr; }
};
