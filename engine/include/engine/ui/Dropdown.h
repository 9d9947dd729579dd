#pragma once
// Shows the chosen option; a click opens a list of the options over everything (a
// click outside closes it), and choosing one sets the value.
#include <string>
#include <vector>

#include "engine/Delegate.h"
#include "engine/draw/DrawList.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Text;

class Dropdown final : public Selectable, public IPointerClickHandler {
public:
    struct OptionData {
        std::string text;
        draw::TextureId image = 0;
    };

    std::vector<OptionData> options;
    Ref<Text> captionText;
    Event<void(int)> onValueChanged;
    // The opened list.
    float itemHeight = 64;
    float fontSize = 32;
    Color listColor{0.95f, 0.95f, 0.95f, 1};
    Color itemColor{1, 1, 1, 1};
    Color selectedItemColor{0.8f, 0.9f, 1, 1};
    Color itemTextColor{0.1f, 0.1f, 0.1f, 1};
    int listSortingOrder = 30000;

    int value() const { return value_; }
    void SetValue(int v) { Set(v, true); }
    void SetValueWithoutNotify(int v) { Set(v, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }
    GameObject* list() const { return list_.Get(); }

    void OnPointerClick(PointerEventData& e) override;

protected:
    void Start() override { RefreshShownValue(); }
    void OnDisable() override;

private:
    void Set(int v, bool notify);
    int value_ = 0;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

}  // namespace engine::ui
