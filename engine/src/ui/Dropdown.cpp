/*
 * Keeps a chosen option index in step with a caption and builds the option list on demand. Show
 * creates a stretched catcher and a list of button items as scene objects; clicking an item sets
 * the value and hides the list, while clicking the catcher only hides it. Hide destroys both, and
 * disabling the dropdown goes through it too.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::ui {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (auto& t : texts) options.push_back({t, 0});
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    // Written directly rather than through Set, so clearing raises no onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    if (Text* t = captionText.Get())
        t->text = (value_ >= 0 && value_ < static_cast<int>(options.size())) ? options[static_cast<size_t>(value_)].text
                                                                              : std::string();
}

void Dropdown::Set(int v, bool notify) {
    // An empty list is handled apart because its upper bound would be -1, below the lower one,
    // which std::clamp does not allow.
    v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
    if (v == value_) {
        // The index is unchanged but the option's text may not be, so the caption is still
        // refreshed.
        RefreshShownValue();
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != 0 || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsInteractable() || options.empty()) return;
    Canvas* root = RectTransform::Of(gameObject()) ? RectTransform::Of(gameObject())->rootCanvas() : nullptr;

    // A screen-wide catcher under the list: a click outside closes it.
    if (root) {
        GameObject* b = GameObject::Create("Blocker", &root->transform());
        b->AddComponent<RectTransform>()->Stretch();
        auto* bc = b->AddComponent<Canvas>();
        bc->overrideSorting = true;
        // One below the list's order, so the catcher lies over lower content but under the items.
        bc->sortingOrder = listSortingOrder - 1;
        b->AddComponent<Image>()->color = Color::Clear();
        b->AddComponent<Button>()->onClick.Add([self = Ref<Dropdown>(this)] {
            if (Dropdown* d = self.Get()) d->Hide();
        });
        blocker_ = b;
    }

    GameObject* list = GameObject::Create("Dropdown List", &transform());
    auto* lrt = list->AddComponent<RectTransform>();
    const float h = itemHeight * static_cast<float>(options.size());
    lrt->Set({0, 0}, {1, 0}, {0.5f, 1}, {0, 0}, {0, h});
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = listSortingOrder;
    list->AddComponent<Image>()->color = listColor;
    for (size_t i = 0; i < options.size(); ++i) {
        GameObject* item = GameObject::Create("Item " + std::to_string(i), &list->transform());
        auto* irt = item->AddComponent<RectTransform>();
        // Items stack down from the list's top edge: with itemHeight 30, item 2 sits at y -60.
        irt->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, -itemHeight * static_cast<float>(i)}, {0, itemHeight});
        auto* img = item->AddComponent<Image>();
        img->color = static_cast<int>(i) == value_ ? selectedItemColor : itemColor;
        auto* btn = item->AddComponent<Button>();
        int index = static_cast<int>(i);
        btn->onClick.Add([self = Ref<Dropdown>(this), index] {
            if (Dropdown* d = self.Get()) {
                d->SetValue(index);
                d->Hide();
            }
        });
        GameObject* label = GameObject::Create("Item Label", &item->transform());
        auto* trt = label->AddComponent<RectTransform>();
        trt->Stretch();
        trt->SetOffsetMin({16, 0});
        auto* t = label->AddComponent<Text>();
        t->text = options[i].text;
        t->fontSize = fontSize;
        t->color = itemTextColor;
        t->alignment = TextAnchor::MiddleLeft;
        t->raycastTarget = false;
        if (Text* cap = captionText.Get()) t->language = cap->language;
    }
    list_ = list;
}

void Dropdown::Hide() {
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    // Clearing both references makes a repeated Hide find nothing to destroy.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnDisable() {
    // The catcher is parented to the root canvas, not to this object, so disabling the dropdown
    // would otherwise leave it behind.
    Hide();
    Selectable::OnDisable();
}

}  // namespace engine::ui
