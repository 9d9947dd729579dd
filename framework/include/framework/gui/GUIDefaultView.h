#pragma once
// The view of a screen whose own view comes later: a titled panel with a close button.
// The close button and the back key hide it.
#include <string>

#include "engine/GameObject.h"
#include "framework/gui/GUIBase.h"

class GUIDefaultView : public GUIBase {
public:
    std::string title;

    void OnBackKeyAndroid() override;
    void OnCloseClicked();

    // The screen of an id: canvas, dimmed backdrop, panel, title and close button.
    static engine::GameObject* Build(int id);
    // "ShopScreen" -> "Shop Screen".
    static std::string ReadableTitle(std::string_view className);
};
