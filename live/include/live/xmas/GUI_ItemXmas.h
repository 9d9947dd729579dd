#pragma once
// One reward row of the Christmas pass (free or premium track): its look by reward kind, its
// lock state (locked, claimable, owned), the ticket rules that open premium rows, and the
// claim. Beside it the level marker of the fragment track.
#include <string>

#include "data/config/EventItemData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "live/events/SeasonPassRow.h"

namespace engine::ui {
class Text;
class Image;
}  // namespace engine::ui

class GUI_ItemXmas : public SeasonPassRow {
public:
    int bonusDiamond = 0, useBuffCount = 0;
    bool isDoubleFragment = false, isDoubleCoin = false;
    XmasEventRequire mItemData;
    // The descriptor drawn in FullImage (the reward popup shows the same picture).
    std::string fullImageArt;

    // A row from the "ItemXmas" template with a component of type Row; nothing (logged) when
    // the template cannot be built.
    template <class Row>
    static Row* Create(engine::Transform* parent) {
        engine::GameObject* root = Instantiate(parent);
        if (!root) return nullptr;
        Row* row = root->AddComponent<Row>();
        if (!row->BindRefs()) {
            engine::DestroyImmediate(root);
            return nullptr;
        }
        return row;
    }

    virtual bool BindRefs();
    void Init(const std::string& id, const XmasEventRequire& require);
    void ReloadObject();
    virtual void CheckButton();
    virtual void CheckItem();
    void OnButtonClaimClicked();

    bool IsLockedLook() const;
    bool IsClaimLook() const;
    bool IsOwnedLook() const;

protected:
    void Update() override { CheckItem(); }
    // Opens the row's reward popup after a claim.
    virtual void ShowReward();
    // Adds the id to the claimable list unless it is there; true when it was added.
    bool MarkClaimable();

private:
    static engine::GameObject* Instantiate(engine::Transform* parent) { return FromTemplate("ItemXmas", parent); }
};

// A level marker on the fragment track: green once the saved total reaches its threshold.
class GUI_FragmentXmas : public engine::Component {
public:
    float curFragment = 0;
    engine::Ref<engine::ui::Text> fragmentText;
    engine::Ref<engine::GameObject> circleGreen;

    static GUI_FragmentXmas* Create(engine::Transform* parent);

protected:
    void Update() override;
};
