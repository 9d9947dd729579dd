#pragma once
// Collects the frame: every active drawable of the loaded scenes puts world commands into
// one list, drawn through each enabled camera (by depth; cameras with a target texture
// first); then the screen layers add screen commands (pixels, origin top-left, y down),
// drawn over everything. Platform::Init plugs this module into the engine.
//
// Screen layers are how the UI toolkit draws: AddScreenLayer(callback, sortingOrder)
// calls the callback every frame, in (sortingOrder, registration) order, with the screen
// DrawList to append Space::Screen commands to. Screen commands are sorted by
// (Command::sortingLayer, Command::order, submission): a canvas puts its sorting order
// in sortingLayer and its element order in order. The callbacks run in the Draw hook,
// after late update and the destroy flush; remove a layer with RemoveScreenLayer.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/draw/DrawList.h"

namespace engine::draw {

class Drawable;
class Camera;

class DrawSystem final : public EngineModule {
public:
    static DrawSystem& Instance();

    using ScreenLayer = std::function<void(DrawList& screen)>;
    int AddScreenLayer(ScreenLayer layer, int sortingOrder = 0);  // answers an id > 0
    void RemoveScreenLayer(int id);

    // Builds this frame's lists without drawing (the Draw hook does both).
    void Collect();
    // Hands the collected lists to the back end.
    void Render();

    const DrawList& world() const { return world_; }
    const DrawList& screen() const { return screen_; }
    Vector2 screenSize() const;
    const TextMeasurer& textMeasurer() const;
    int drawableCount() const;
    // Entries of the draw list, the gaps left by disabled drawables included.
    size_t drawableListSize() const { return drawables_.size(); }
    // Pixels per world unit of the main camera this frame (0 without one); curved
    // shapes pick their segment count from it.
    float lodPixelsPerUnit() const { return lodPixelsPerUnit_; }

    bool drawEnabled = true;  // false: collect and draw nothing

    void Draw() override;
    void Shutdown() override;

private:
    friend class Drawable;
    friend class Camera;
    void Register(Drawable* d);
    void Unregister(Drawable* d);
    // Closes the gaps of the draw list, keeping the order.
    void CloseGaps();
    void RegisterCamera(Camera* c);
    void UnregisterCamera(Camera* c);
    std::vector<Camera*> cameras() const;

    struct Layer {
        int id;
        int order;
        ScreenLayer fn;
    };
    std::vector<Drawable*> drawables_;  // enable order; nullptr where one left
    size_t holes_ = 0;
    std::vector<Camera*> cameras_;
    std::vector<Layer> layers_;
    int nextLayerId_ = 1;
    DrawList world_;
    DrawList screen_;
    std::vector<int> worldObjectLayers_;
    float lodPixelsPerUnit_ = 0;  // object layer of each world command
};

}  // namespace engine::draw
