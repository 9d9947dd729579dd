#pragma once
// Children in a grid of equal cells, filled row by row (or column by column), with an
// optional fixed column or row count.
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void Arrange(RectTransform& self) override;
    float MinSize(const RectTransform& self, int axis) const override;
    float PreferredSize(const RectTransform& self, int axis) const override;

    // Columns and rows for a child count in a rect width/height.
    void GridSize(int count, Vector2 rectSize, int& columns, int& rows) const;
};

}  // namespace engine::ui
