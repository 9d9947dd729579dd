#include "framework/gui/GUIDefaultView.h"

#include <cctype>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/gui/GUIGradientImage.h"
#include "framework/gui/GUIName.h"
#include "framework/gui/GUIWidgets.h"

using engine::Color;
using engine::GameObject;

namespace {
constexpr int kDefaultOrder = 20;
}

void GUIDefaultView::OnBackKeyAndroid() { OnCloseClicked(); }

void GUIDefaultView::OnCloseClicked() { Hide({}); }

std::string GUIDefaultView::ReadableTitle(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        // The cast matters: a plain char may be negative, and the character tests are undefined
        // for such values.
        bool upper = std::isupper(static_cast<unsigned char>(c)) != 0;
        bool prevLower = i > 0 && std::islower(static_cast<unsigned char>(name[i - 1])) != 0;
        bool nextLower = i + 1 < name.size() && std::islower(static_cast<unsigned char>(name[i + 1])) != 0;
        bool prevUpper = i > 0 && std::isupper(static_cast<unsigned char>(name[i - 1])) != 0;
        // Puts a space before a capital that follows a small letter, or that ends a run of
        // capitals and starts a word. "GUIShopView" becomes "GUI Shop View": S has a capital
        // before it and a small letter after it, V a small letter before it.
        if (i > 0 && upper && (prevLower || (prevUpper && nextLower))) out += ' ';
        out += c;
    }
    return out;
}

GameObject* GUIDefaultView::Build(int id) {
    std::string viewName(GUIName::ViewClassName(id));
    GameObject* root = GUIWidgets::MakeCanvas(viewName, kDefaultOrder);
    auto* view = root->AddComponent<GUIDefaultView>();
    view->title = ReadableTitle(viewName);

    auto* dim = GUIWidgets::MakeFill(&root->transform(), "Backdrop");
    auto* dimImage = dim->gameObject()->AddComponent<engine::ui::Image>();
    dimImage->color = Color{0.02f, 0.06f, 0.14f, 0.6f};

    auto* panel = GUIWidgets::MakePanel(&root->transform(), "Panel", {0, 0}, {980, 600}, GUIWidgets::Ocean(),
                                        GUIWidgets::Navy(), 48);
    auto* pt = &panel->transform();
    auto* inner = GUIWidgets::MakePanel(pt, "Inner", {0, -50}, {900, 440}, Color{1, 1, 1, 0.16f},
                                        Color{1, 1, 1, 0.06f}, 32);
    // Decoration only; as a raycast target it could take presses meant for other elements.
    inner->raycastTarget = false;
    auto* ribbon = GUIWidgets::MakePanel(pt, "Ribbon", {0, 300}, {620, 110}, GUIWidgets::Gold(),
                                         Color::FromRGBA(226, 134, 24), 40);
    ribbon->raycastTarget = false;
    auto* title = GUIWidgets::MakeLabel(&ribbon->transform(), "Title", {0, 0}, {580, 90}, view->title, 52,
                                        Color::White());
    title->bold = true;
    title->outlineColor = Color{0.35f, 0.16f, 0, 0.8f};
    auto* close = GUIWidgets::MakeCloseButton(pt, "BtnClose", {470, 280}, 96);
    close->onClick.Add(ENGINE_DELEGATE(void(), view, OnCloseClicked));
    return root;
}
