#pragma once
// Combo effects: one per combo step (double kill first).
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class EffectWowController : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> listWowEffect;

    // 1 shows nothing; otherwise effect clamp(combo - 2) shows and restarts, and the
    // sound "Combo" + (index + 2) plays.
    void UpdateCombo(int countCombo);
    // Index shown for a combo, -1 for none.
    int IndexForCombo(int countCombo) const;
    int shownIndex() const { return shown_; }

protected:
    void OnEnable() override;

private:
    int shown_ = -1;
};
