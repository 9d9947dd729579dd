/*
 * Keeps a list of toggles and switches the others off when one goes on. Its calls to Toggle::Set
 * pass fromGroup as true, so the toggle neither refuses nor notifies the group again. Loops that
 * call Set run over the copy made by Toggles(), so a listener may change the registration
 * meanwhile.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/ui/Toggle.h"

namespace engine::ui {

void ToggleGroup::RegisterToggle(Toggle* t) {
    for (auto& r : toggles_)
        if (r.Get() == t) return;
    toggles_.emplace_back(t);
}

void ToggleGroup::UnregisterToggle(Toggle* t) {
    // Entries whose toggle no longer exists are dropped along with t.
    toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) {
                       return !r || r.Get() == t;
                   }),
                   toggles_.end());
}

std::vector<Toggle*> ToggleGroup::Toggles() const {
    std::vector<Toggle*> out;
    for (auto& r : toggles_)
        if (Toggle* t = r.Get()) out.push_back(t);
    return out;
}

void ToggleGroup::NotifyToggleOn(Toggle* on, bool notify) {
    for (Toggle* t : Toggles())
        if (t != on) t->Set(false, notify, true);
}

bool ToggleGroup::AnyTogglesOn() const {
    for (Toggle* t : Toggles())
        if (t->isOn()) return true;
    return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (Toggle* t : Toggles())
        if (t->isOn()) out.push_back(t);
    return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    for (Toggle* t : Toggles()) t->Set(false, notify, true);
}

// With none on, the first registered toggle goes on; with several on, the earliest registered of
// them stays.
void ToggleGroup::EnsureValidState() {
    auto all = Toggles();
    if (allowSwitchOff || all.empty()) return;
    auto on = ActiveToggles();
    if (on.empty()) {
        all.front()->Set(true, true, true);
    } else if (on.size() > 1) {
        NotifyToggleOn(on.front());
    }
}

}  // namespace engine::ui
