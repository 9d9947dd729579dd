#pragma once
// Building blocks for screens made in code: a screen canvas, rectangles, rounded gradient
// panels, labels and buttons with the game's look.
#include <string>

#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ui/TextAnchor.h"

namespace engine::ui {
class Button;
class Image;
class Text;
class RectTransform;
}  // namespace engine::ui
class GUIGradientImage;

class GUIWidgets {
public:
    // Colours of the game's screens.
    static engine::Color Navy();
    static engine::Color Ocean();
    static engine::Color Foam();
    static engine::Color Gold();
    static engine::Color Coral();

    // A root object with a canvas (1920x1080 reference) at the sorting order.
    static engine::GameObject* MakeCanvas(const std::string& name, int sortingOrder);
    // A UI rectangle under the parent, centred at pos (canvas units from the parent's centre).
    static engine::ui::RectTransform* MakeRect(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                               engine::Vector2 size);
    // A rectangle filling its parent.
    static engine::ui::RectTransform* MakeFill(engine::Transform* parent, const std::string& name);
    static GUIGradientImage* MakePanel(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                       engine::Vector2 size, engine::Color top, engine::Color bottom, float radius);
    static engine::ui::Text* MakeLabel(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                       engine::Vector2 size, const std::string& text, float fontSize,
                                       engine::Color color, engine::ui::TextAnchor align = engine::ui::TextAnchor::MiddleCenter);
    // A rounded gradient button with a centred label (its Text is the child "Label").
    static engine::ui::Button* MakeButton(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                          engine::Vector2 size, engine::Color top, engine::Color bottom,
                                          const std::string& label, float fontSize);
    // A round close button with a cross.
    static engine::ui::Button* MakeCloseButton(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                               float diameter);
};
