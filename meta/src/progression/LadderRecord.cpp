/*
 * Helpers that turn a saved position into a ladder step and settle steps already left behind. They
 * keep no state: the caller supplies the ladder, the service and the user record.
 */
#include "progression/LadderRecord.h"

#include "data/player/UserDataService.h"
#include "engine/Log.h"

namespace ladder {

bool IsItemKind(const std::string& type) {
    return type == "fish" || type == "blade" || type == "trail" || type == "map" || type == "minigame";
}

std::optional<ProgressUnlockItem> StepAt(const ProgressionMap& map, int index) {
    if (index < 0) {
        engine::log::Error("Ladder: the saved position {} is negative; no step", index);
        return std::nullopt;
    }
    // With 10 ordered steps and 3 loop steps, index 14 gives (14 - 10) % 3 = 1, the second loop
    // step. The empty-loop test must come before that modulo, which would otherwise divide by
    // zero.
    const auto ordered = map.ListProgressUnlockInOrder.size();
    const auto at = static_cast<std::size_t>(index);
    if (at < ordered) return map.ListProgressUnlockInOrder[at];
    if (map.ListProgressLoop.empty()) return std::nullopt;
    return map.ListProgressLoop[(at - ordered) % map.ListProgressLoop.size()];
}

// Each kind is checked before it is passed, so running this again over the same steps does not
// repeat a pass the service already reports. A kind outside the five falls through without effect.
void PassEarlierStep(UserDataService& s, UserData& u, const ProgressUnlockItem& step) {
    if (step.id.empty() || step.type.empty()) return;
    const std::string& id = step.id;
    if (step.type == "fish") {
        if (!s.IsFishPassProgresison(id)) s.PassProgressFish(id);
    } else if (step.type == "blade") {
        if (!s.IsBladePassProgression(id)) s.PassProgressBlade(id);
    } else if (step.type == "trail") {
        if (!s.IsTrailPassProgression(id)) s.PassProgressTrail(id);
    } else if (step.type == "minigame") {
        if (!s.IsMiniGamePassProgression(id)) s.PassProgressMinigame(id);
    } else if (step.type == "map") {
        if (!s.IsMapPassProgression(id)) {
            s.PassProgressMap(id);
            s.UnlockMap(id);
            u.IsActiveMapOcean = true;
            s.SetDirty();
            s.Save(false);
        }
    }
}

}  // namespace ladder
