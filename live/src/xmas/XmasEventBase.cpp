/*
 * Lays out the reward track of the Christmas pass: free and premium cells, level flags, the slider
 * and the scrollable content around them. Start builds the cells from the configured rows, sets
 * the slider and then refreshes the claim buttons, an order that matters because CheckItem walks
 * the list Init fills. Cells, flags and slider share one horizontal scale, kLevelWidth per step
 * after a fixed left margin, so they line up. Derived screens supply the cell type through
 * CreateRow.
 */
#include "live/xmas/XmasEventBase.h"

#include <stdexcept>

#include "data/player/UserDataService.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TemplateRefs.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIManagerBase.h"
#include "framework/gui/GUIName.h"
#include "framework/services/LocalizedText.h"
#include "live/xmas/GUI_ItemXmas.h"
#include "live/xmas/XmasPass.h"

using engine::GameObject;

namespace {
constexpr float kTrackMargin = 60;

// Anchors the object to the middle of its parent's left edge, so x counts from that edge whatever
// the parent's width. With x at 300 it lands at 360.
void Place(engine::Component* c, float x) {
    if (!c) return;
    if (auto* rt = engine::ui::RectTransform::Of(c->gameObject())) {
        rt->SetAnchors({0, 0.5f}, {0, 0.5f});
        rt->SetAnchoredPosition({kTrackMargin + x, 0});
    }
}
}  // namespace

void XmasEventBase::BindRefs() {
    engine::ui::TemplateRefs refs(gameObject());
    BindPassRefs(refs);
    trackContent = refs.Find("trackContent");
    auto* close = refs.Get<engine::ui::Button>("btnClose");
    if (!refs.Check()) throw std::runtime_error(refs.error());
    close->onClick.Add(ENGINE_DELEGATE(void(), this, OnClickClose));
    LocalizedText::BindAll(*gameObject());
}

void XmasEventBase::Start() {
    Init();
    SetSlider();
    CheckItem();
}

// Cells and flags are appended to their lists without clearing them, so this is meant to run once
// for a screen.
void XmasEventBase::Init() {
    timeRun = 1.2f;
    listItem = xmas_pass::Rows();
    for (const XmasEventItemData& row : listItem) {
        const float x = row.requireUnlock.valueOwned * kLevelWidth;
        const bool free = IsFree(row);
        GameObject* parent = (free ? freeItemParent : premiumItemParent).Get();
        // A row without its parent object gets neither a cell nor a flag.
        if (!parent) continue;
        if (GUI_ItemXmas* cell = CreateRow(&parent->transform())) {
            cell->Init(row.Id, row.requireUnlock);
            Place(cell, x);
            listGuiItem.emplace_back(cell);
        }
        // Flags come from the free rows alone, so a premium row at the same position does not put
        // a second flag on top.
        if (!free) continue;
        GameObject* flags = flaglevelParent.Get();
        if (GUI_FragmentXmas* flag = flags ? GUI_FragmentXmas::Create(&flags->transform()) : nullptr) {
            if (engine::ui::Text* t = flag->fragmentText.Get()) t->SetText(std::to_string(row.requireUnlock.fragmentUnlock));
            flag->curFragment = static_cast<float>(row.requireUnlock.fragmentTotal);
            Place(flag, x);
            listFragmentTrack.emplace_back(flag);
        }
    }
    // The content and the slider span the whole pass.
    const float width = xmas_pass::kSliderMax * kLevelWidth;
    // The content adds a margin on both sides and one extra level width. For a maximum of 10 and a
    // level width of 100 it is 1000 + 120 + 100 = 1220 wide, and its height is kept.
    if (GameObject* content = trackContent.Get())
        if (auto* rt = engine::ui::RectTransform::Of(content)) rt->SetSizeDelta({width + 2 * kTrackMargin + kLevelWidth, rt->sizeDelta().y});
    if (engine::ui::Slider* s = curSlider.Get())
        if (auto* rt = engine::ui::RectTransform::Of(s->gameObject())) {
            // With its pivot on the left edge the slider starts at the margin, the same zero point
            // Place uses, so a value on the slider sits under the cell for that value.
            rt->SetAnchors({0, 0.5f}, {0, 0.5f});
            rt->SetPivot({0, 0.5f});
            rt->SetSizeDelta({width, rt->sizeDelta().y});
            rt->SetAnchoredPosition({kTrackMargin, rt->anchoredPosition().y});
        }
}

void XmasEventBase::CheckItem() {
    for (auto& cell : listGuiItem)
        if (GUI_ItemXmas* c = cell.Get()) c->CheckButton();
}

XmasEventInfo* XmasEventBase::Pass() const { return xmas_pass::Pass(); }

const std::vector<XmasEventItemData>& XmasEventBase::PassRows() const { return xmas_pass::Rows(); }

float XmasEventBase::SliderMax() const { return xmas_pass::kSliderMax; }

void XmasEventBase::HideMask() {
    // Only the image is disabled; the mask object itself stays active.
    if (GameObject* m = mask.Get())
        if (auto* img = m->GetComponent<engine::ui::Image>()) img->SetEnabled(false);
}

void XmasEventBase::OnClickClose() {
    if (GUIManagerBase* gui = GUIManagerBase::instance()) gui->HideGUI(GUIName::GUI_XmasEventHandler);
}

void XmasEventBase::ShowDoneProgression() {
    currentNumber = 250;
    // Equal start and target values leave the track no distance to travel.
    startValue = targetValue = xmas_pass::kSliderMax;
    ShowTrackText("250");
}
