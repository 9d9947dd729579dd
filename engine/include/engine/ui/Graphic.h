#pragma once
// Base of every drawn UI element: colour, a tint set by selectables, raycast targeting,
// and the geometry it adds to the frame (local space, relative to the pivot, y up).
#include <vector>

#include "engine/Component.h"
#include "engine/LayoutStamp.h"
#include "engine/Math.h"
#include "engine/draw/DrawList.h"

namespace engine::ui {

class RectTransform;
class Text;

class Graphic : public Component {
public:
    Color color = Color::White();
    LayoutField<bool> raycastTarget = true;
    // Multiplied into the colour: the visual state of a selectable.
    Color tint = Color::White();

    RectTransform* rectTransform() const;
    Color EffectiveColor() const;

    // Triangles in local space for a rect; the colour already has alpha and tint in it.
    virtual void PopulateMesh(std::vector<draw::Vertex>& out, const Rect& rect, Color c) const;
    virtual draw::TextureId texture() const { return 0; }
    virtual const Text* AsText() const { return nullptr; }

    // Sizes the element asks of a layout group or size fitter (canvas units).
    virtual float preferredWidth() const { return 0; }
    virtual float preferredHeight() const { return 0; }
};

}  // namespace engine::ui
