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

    LayoutVector2 cellSize = Vector2{100, 100};
    LayoutVector2 spacing = Vector2{0, 0};
    LayoutField<Corner> startCorner = Corner::UpperLeft;
    LayoutField<StartAxis> startAxis = StartAxis::Horizontal;
    LayoutField<Constraint> constraint = Constraint::Flexible;
    LayoutField<int> constraintCount = 2;

    void Arrange(RectTransform& self) override;
    float MinSize(const RectTransform& self, int axis) const override;
    float PreferredSize(const RectTransform& self, int axis) const override;

    // Columns and rows for a child count in a rect width/height.
    void GridSize(int count, Vector2 rectSize, int& columns, int& rows) const;
};

}  // namespace engine::ui
