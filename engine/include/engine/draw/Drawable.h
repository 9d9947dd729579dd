#pragma once
// Base of the components that put world commands into the frame: sorting layer and order.
// While active and enabled a drawable is listed with the draw system. Subclasses that
// override OnEnable or OnDisable call these first.
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/draw/DrawList.h"

namespace engine::draw {

class Drawable : public Component {
public:
    ~Drawable() override;

    const std::string& sortingLayerName() const { return sortingLayerName_; }
    int sortingLayer() const { return sortingLayer_; }
    void SetSortingLayer(std::string_view name);
    int sortingOrder = 0;

    // Appends this frame's world commands.
    virtual void Emit(DrawList& list) = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // A command on this drawable's layer and order.
    Command& AddCommand(DrawList& list) { return list.Add(Space::World, sortingLayer_, sortingOrder); }

private:
    friend class DrawSystem;
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 0;
    int listIndex_ = -1;
};

}  // namespace engine::draw
