#pragma once
// One reward cell of the Mid-Autumn pass (free or premium row of a level): its picture and
// name, its locked, claimable and owned looks, the ticket rule that opens premium rows, and
// the claim that grants the fish, blade, trail or coins once. And the level marker of the
// pass's fragment track, green once the pass's fragments reach it.
#include <string>

#include "data/config/EventItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/events/SeasonPassRow.h"

namespace engine::ui {
class Text;
}

class GUI_ItemMidAutumnEvent : public SeasonPassRow {
public:
    // The looks a cell can show.
    enum class Look { Hidden, Locked, Claimable, Owned, Unchanged };

    MidAutumnEventRequire mItemData;
    // The art descriptor drawn in FullImage (the ticket popup's reward picture copies it).
    std::string picture;

    // Builds a cell from the template "ItemMidAutumnEvent" under parent; none (logged) when it fails.
    static GUI_ItemMidAutumnEvent* Create(engine::Transform* parent);
    void BindRefs();

    void Init(const std::string& id, const MidAutumnEventRequire& require);
    void ReloadObject();
    void CheckButton();
    void CheckItem();
    void OnButtonClaimClicked();
    // The look shown now.
    Look Shown() const;

protected:
    void Update() override { CheckItem(); }

private:
    void SetLook(Look look);
    using SeasonPassRow::SetLook;
};

class GUI_FragmentMidAutumn : public engine::Component {
public:
    float curFragment = 0;
    engine::Ref<engine::ui::Text> fragmentText;
    engine::Ref<engine::GameObject> circleGreen;

    static GUI_FragmentMidAutumn* Create(engine::Transform* parent);
    void BindRefs();

protected:
    void Update() override;
};
