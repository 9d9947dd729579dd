/*
 * Lays children out in a grid of equal cells. GridSize turns a child count and a rect into columns
 * and rows, which PreferredSize uses to report a size and Arrange to position the children.
 * Arrange trims the grid to the cells in use, aligns that block within the padding and places each
 * child by its index, start axis and start corner.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void GridLayoutGroup::GridSize(int count, Vector2 rectSize, int& columns, int& rows) const {
    count = std::max(count, 0);
    int n = std::max(constraintCount.get(), 1);
    if (constraint == Constraint::FixedColumnCount) {
        columns = n;
        // Integer division rounded up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows.
        rows = (count + n - 1) / n;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = n;
        columns = (count + n - 1) / n;
    } else if (startAxis == StartAxis::Horizontal) {
        float w = rectSize.x - padding.left - padding.right;
        // n cells need only n - 1 gaps, so one spacing is added before dividing: 320 wide with
        // cells of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps rounding error from
        // losing a column on an exact fit.
        columns = std::max(1, static_cast<int>(std::floor((w + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
        rows = (count + columns - 1) / columns;
    } else {
        float h = rectSize.y - padding.top - padding.bottom;
        rows = std::max(1, static_cast<int>(std::floor((h + spacing.y + 0.001f) / (cellSize.y + spacing.y))));
        columns = (count + rows - 1) / rows;
    }
}

float GridLayoutGroup::MinSize(const RectTransform& self, int axis) const {
    // A fixed count on this axis cannot wrap into fewer cells, so its minimum equals the preferred
    // size; otherwise one cell plus padding is enough.
    if (axis == 0 && constraint == Constraint::FixedColumnCount)
        return PreferredSize(self, 0);
    if (axis == 1 && constraint == Constraint::FixedRowCount) return PreferredSize(self, 1);
    return axis == 0 ? padding.left + padding.right + cellSize.x : padding.top + padding.bottom + cellSize.y;
}

float GridLayoutGroup::PreferredSize(const RectTransform& self, int axis) const {
    int count = static_cast<int>(LayoutUtility::LayoutChildren(self).size());
    int cols, rows;
    Rect r = self.rect();
    if (constraint == Constraint::Flexible && axis == 0 && startAxis == StartAxis::Horizontal) {
        // Asks for a roughly square block rather than using the current width, so the preferred
        // width does not depend on the present one: 10 children give 4 columns.
        cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count)))));
        rows = 0;
    } else {
        GridSize(count, {r.width, r.height}, cols, rows);
    }
    if (axis == 0) {
        float n = static_cast<float>(std::max(cols, 0));
        return padding.left + padding.right + n * cellSize.x + std::max(0.0f, n - 1) * spacing.x;
    }
    float n = static_cast<float>(std::max(rows, 0));
    return padding.top + padding.bottom + n * cellSize.y + std::max(0.0f, n - 1) * spacing.y;
}

void GridLayoutGroup::Arrange(RectTransform& self) {
    auto kids = LayoutUtility::LayoutChildren(self);
    // The clamps below also need this exit, as their upper bound would be 0 with no children.
    if (kids.empty()) return;
    const int count = static_cast<int>(kids.size());
    const Rect r = self.rect();
    int cols, rows;
    GridSize(count, {r.width, r.height}, cols, rows);
    // cellsX and cellsY split an index into column and row, while actualX and actualY give the
    // extent in use. Two children in a row-first grid of 5 columns still divide by 5 but are
    // aligned as a block 2 wide.
    int cellsX, cellsY, actualX, actualY;
    if (startAxis == StartAxis::Horizontal) {
        cellsX = std::max(cols, 1);
        actualX = std::clamp(cellsX, 1, count);
        actualY = std::clamp(rows, 1, (count + cellsX - 1) / cellsX);
        cellsY = actualY;
    } else {
        cellsY = std::max(rows, 1);
        actualY = std::clamp(cellsY, 1, count);
        actualX = std::clamp(cols, 1, (count + cellsY - 1) / cellsY);
        cellsX = actualX;
    }
    const float reqW = static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x;
    const float reqH = static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y;
    const Vector2 frac = AnchorFraction(childAlignment);
    const float availW = r.width - padding.left - padding.right;
    const float availH = r.height - padding.top - padding.bottom;
    const float sx = padding.left + (availW - reqW) * frac.x;
    // frac.y runs up from the bottom while sy is measured from the top, hence the flip.
    const float sy = padding.top + (availH - reqH) * (1 - frac.y);
    const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < count; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            px = i % cellsX;
            py = i / cellsX;
        } else {
            px = i / cellsY;
            py = i % cellsY;
        }
        if (fromRight) px = actualX - 1 - px;
        if (fromBottom) py = actualY - 1 - py;
        Place(*kids[static_cast<size_t>(i)], sx + (cellSize.x + spacing.x) * static_cast<float>(px),
              sy + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.x, cellSize.y);
    }
}

}  // namespace engine::ui
