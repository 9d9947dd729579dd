#pragma once
// A virtualised list or grid on a scroll rect: only the cells in view exist; cells that
// scroll out are reused for the ones scrolling in and bound to their new index.
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class ScrollRect;

class RecyclingList final : public Component {
public:
    enum class Direction { Vertical, Horizontal };

    Direction direction = Direction::Vertical;
    Vector2 itemSize{100, 100};
    Vector2 spacing{0, 0};
    int constraintCount = 1;  // cells per row (vertical) or per column (horizontal)
    Padding padding;
    // Makes one cell under the content; binds a cell to an item index.
    std::function<GameObject*(Transform* parent)> createItem;
    std::function<void(GameObject* cell, int index)> bindItem;

    int itemCount() const { return count_; }
    void SetItemCount(int n);
    // Rebinds every cell in view.
    void Refresh();
    // Scrolls so the item's row (column) is at the start of the view.
    void ScrollToIndex(int index);
    // Cells made so far (in view plus spares) and the cell showing an index, if any.
    int instantiatedCount() const { return static_cast<int>(cells_.size() + spare_.size()); }
    int visibleCount() const { return static_cast<int>(cells_.size()); }
    GameObject* CellFor(int index) const;
    // First and last item index in view (-1 when none).
    int firstVisible() const { return first_; }
    int lastVisible() const { return last_; }

    // Recomputes the content size and the cells in view (done every late update).
    void UpdateCells();

protected:
    void Start() override;
    void LateUpdate() override { UpdateCells(); }

private:
    struct Cell {
        Ref<GameObject> go;
        int index = -1;
    };
    ScrollRect* scroll() const;
    int Lines() const;
    void ApplyContentSize();
    void PlaceCell(GameObject* go, int index);

    int count_ = 0;
    int first_ = -1, last_ = -1;
    std::vector<Cell> cells_;
    std::vector<Ref<GameObject>> spare_;
    bool warned_ = false;
};

}  // namespace engine::ui
