/*
 * Shows one fish of the catalogue as a row of inputs and reads the edited values back. BindRefs
 * must run first, then Init fills the row, and Save returns a full FishData or nullopt.
 */
#include "data/devpanel/FishDataChild.h"

#include <stdexcept>

#include "data/devpanel/DevPanelNumbers.h"
#include "engine/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TemplateRefs.h"

using engine::ui::InputField;

void FishDataChild::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    idInput = refs.Get<InputField>("idInput");
    assetIdInput = refs.Get<InputField>("assetIdInput");
    speedInput = refs.Get<InputField>("speedInput");
    rushInput = refs.Get<InputField>("rushInput");
    energyInput = refs.Get<InputField>("energyInput");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    // The id is shown for reference and cannot be edited; Save does not read it either.
    idInput->SetInteractable(false);
}

void FishDataChild::Init(const FishData& fish) {
    // The full record is kept, so fields without an input come back from Save unchanged.
    data = fish;
    if (auto* f = idInput.Get()) f->SetTextWithoutNotify(data.Id);
    if (auto* f = assetIdInput.Get()) f->SetTextWithoutNotify(data.AssetId);
    if (auto* f = speedInput.Get()) f->SetTextWithoutNotify(DevPanelNumbers::Format(data.MoveSpeed));
    if (auto* f = rushInput.Get()) f->SetTextWithoutNotify(DevPanelNumbers::Format(data.RushSpeed));
    if (auto* f = energyInput.Get()) f->SetTextWithoutNotify(DevPanelNumbers::Format(data.MaxEnergy));
}

std::optional<FishData> FishDataChild::Save() {
    // An input that is gone reads as empty text, which then fails the checks below.
    auto text = [](const engine::Ref<InputField>& f) { return f.Get() ? f->text() : std::string(); };
    auto move = DevPanelNumbers::ParseFloat(text(speedInput));
    auto rush = DevPanelNumbers::ParseFloat(text(rushInput));
    auto energy = DevPanelNumbers::ParseInt(text(energyInput));
    std::string assetId = DevPanelNumbers::Trim(text(assetIdInput));
    // Everything is checked before data is touched, so a refused row keeps its last accepted
    // values.
    if (!move || !rush || !energy || assetId.empty()) return std::nullopt;
    data.AssetId = std::move(assetId);
    data.MoveSpeed = *move;
    data.RushSpeed = *rush;
    data.MaxEnergy = *energy;
    return data;
}
