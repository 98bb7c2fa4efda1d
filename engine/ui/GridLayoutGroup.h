#pragma once
// Children in cells of cellSize, `spacing` apart, filled row by row (or column by column) from
// the start corner. Columns: as many as fit the width (Flexible) or a fixed count of columns or
// rows.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    glm::vec2 CalculatePreferredSize() override;
    void SetLayout() override;

protected:
    uint64_t SettingsDigest() override;

private:
    void Counts(int n, int& cols, int& rows);
};

}  // namespace engine
