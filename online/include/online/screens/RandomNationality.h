#pragma once
// The matching popup of a bot match shown as online (screen 5): every slot a bot name,
// revealed after a random delay.
#include <optional>
#include <vector>

#include "engine/Object.h"
#include "framework/gui/GUIBase.h"
#include "game/flow/RandomNationalityData.h"

namespace engine::ui {
class Text;
}
class RandomPlayerChild;

class RandomNationality : public GUIBase {
public:
    using Data = RandomNationalityData;

    engine::Ref<engine::ui::Text> TitleText;
    engine::Ref<engine::GameObject> PlayerParent;
    std::vector<engine::Ref<RandomPlayerChild>> playerList;
    float currentTime = 0;
    std::optional<Data> data;
    int successCount = 0;
    bool startCheckInternet = false;
    double checkStartTime = 0;
    bool isFireStuck = false;

    bool Show(const GUIParams& parameter) override;
    void Hide(const GUIParams& parameter) override;
    void OnEndShowing() override;
    void CheckInternet();
    void BindRefs();

protected:
    void Update() override;

private:
    void FillSlots();
    void OnSlotRevealed();
};
