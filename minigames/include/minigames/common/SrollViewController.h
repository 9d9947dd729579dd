#pragma once
// A scroll list stepped by two arrow buttons. The offset runs from 0 (the top of the list)
// to 1 (its end); each click moves it by offsetPerClick. Dragging the list only updates the
// arrows: the next click steps from the last clicked offset.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class ScrollRect;
}
}  // namespace engine

namespace Minigame {

class SrollViewController : public engine::Component {
public:
    engine::Ref<engine::GameObject> upArrow, downArrow;
    engine::Ref<engine::ui::ScrollRect> scroll;
    float offsetPerClick = 0.3f;
    float _offset = 0;

    // The scroll view's value change (0 bottom, 1 top, as the view reports it).
    void ScrollCallback(engine::Vector2 value);
    void OnUpClicked();
    void OnDownClicked();
    // Finds "upArrow", "downArrow" and the scroll view on this object and wires them.
    void Bind();
    // Back to the top for new content: no up arrow, a down arrow while the content is longer
    // than its view. Runs by itself when the content changes size.
    void ResetToTop();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    float contentHeight_ = -1;
    void Step(float delta);
    void UpdateArrows(float v);
};

}  // namespace Minigame
