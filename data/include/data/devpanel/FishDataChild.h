#pragma once
// One editable fish row of the developer panel: shows a catalogue fish's id, art, speeds
// and energy, and writes the edited values back into the record it keeps.
#include <optional>

#include "data/config/FishData.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class InputField;
}

class FishDataChild : public engine::Component {
public:
    engine::Ref<engine::ui::InputField> idInput;
    engine::Ref<engine::ui::InputField> assetIdInput;
    engine::Ref<engine::ui::InputField> speedInput;
    engine::Ref<engine::ui::InputField> rushInput;
    engine::Ref<engine::ui::InputField> energyInput;
    FishData data;

    // Finds the five inputs in the row's template; throws naming the missing elements.
    void BindRefs();
    // Keeps the record and shows its Id, AssetId, MoveSpeed, RushSpeed and MaxEnergy.
    void Init(const FishData& fish);
    // Writes the trimmed art id, both speeds and the energy back into the kept record and
    // answers it; none (record unchanged) when a number does not parse or the art id is blank.
    // The id is not edited.
    std::optional<FishData> Save();
};
