/*
 * Arranges children in equal cells. Counts turns the number of children into columns and rows,
 * from the constraint or from the group's current size. CalculatePreferredSize and SetLayout both
 * rely on it, so the size asked for and the cells placed follow the same division. SettingsDigest
 * feeds the grid's own settings into the group's signature, so a changed setting makes the layout
 * due again.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"

namespace engine {

uint64_t GridLayoutGroup::SettingsDigest() {
    uint64_t h = HashFloat(HashFloat(HashFloat(HashFloat(7, cellSize.x), cellSize.y), spacing.x), spacing.y);
    // Each enum gets its own bits and the count starts at bit 16, so a change in one setting is
    // not hidden by another.
    return HashMix(h, static_cast<uint64_t>(startCorner) | (static_cast<uint64_t>(startAxis) << 4) |
                          (static_cast<uint64_t>(constraint) << 8) | (static_cast<uint64_t>(constraintCount) << 16));
}

void GridLayoutGroup::Counts(int n, int& cols, int& rows) {
    // Rounds up, so a part-filled last line still counts: 7 children in 3 columns give (7 + 3 - 1)
    // / 3 = 3 rows.
    auto ceilDiv = [](int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; };
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(1, constraintCount);
        rows = ceilDiv(n, cols);
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount);
        cols = ceilDiv(n, rows);
    } else {
        RectTransform* rt = rectTransform();
        glm::vec2 size = rt ? rt->rect().size() : glm::vec2(0.0f);
        if (startAxis == Axis::Horizontal) {
            // A line of k cells has only k - 1 gaps, so one spacing is added to the room before
            // dividing. Width 320 without padding, cells 100 and spacing 10 give 330.001 / 110, so
            // 3 columns. The 0.001 keeps rounding error from losing a column that fits exactly.
            float fit = (size.x - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) / (cellSize.x + spacing.x);
            cols = std::max(1, static_cast<int>(std::floor(fit)));
            rows = ceilDiv(n, cols);
        } else {
            float fit = (size.y - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) / (cellSize.y + spacing.y);
            rows = std::max(1, static_cast<int>(std::floor(fit)));
            cols = ceilDiv(n, rows);
        }
    }
}

glm::vec2 GridLayoutGroup::CalculatePreferredSize() {
    int n = static_cast<int>(rectChildren().size());
    int cols = 0, rows = 0;
    Counts(n, cols, rows);
    // Counts reports at least one line even without children; zeroing both makes an empty grid ask
    // for its padding alone.
    if (n == 0) cols = rows = 0;
    auto span = [](int k, float cell, float gap) { return k <= 0 ? 0.0f : static_cast<float>(k) * cell + static_cast<float>(k - 1) * gap; };
    return {span(cols, cellSize.x, spacing.x) + static_cast<float>(padding.horizontal()),
            span(rows, cellSize.y, spacing.y) + static_cast<float>(padding.vertical())};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    std::vector<RectTransform*> kids = rectChildren();
    int n = static_cast<int>(kids.size());
    // Without children one of the two counts would be 0, and both serve as divisors below.
    if (n == 0) return;
    int cols = 0, rows = 0;
    Counts(n, cols, rows);
    // Along the start axis only occupied cells count for alignment: 2 children in 5 columns are
    // aligned as a block two cells wide.
    int usedCols = startAxis == Axis::Horizontal ? std::min(cols, n) : cols;
    int usedRows = startAxis == Axis::Vertical ? std::min(rows, n) : rows;
    glm::vec2 size = rt->rect().size();
    glm::vec2 required(static_cast<float>(usedCols) * cellSize.x + static_cast<float>(usedCols - 1) * spacing.x,
                       static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
    glm::vec2 start(static_cast<float>(padding.left) + (size.x - static_cast<float>(padding.horizontal()) - required.x) * AlignmentOnAxis(0),
                    static_cast<float>(padding.top) + (size.y - static_cast<float>(padding.vertical()) - required.y) * AlignmentOnAxis(1));
    bool right = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
    bool lower = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = startAxis == Axis::Horizontal ? i % cols : i / rows;
        int y = startAxis == Axis::Horizontal ? i / cols : i % rows;
        // Mirrors within the used block: with 3 used columns, column 0 becomes 2 and the block
        // itself stays where alignment put it.
        if (right) x = usedCols - 1 - x;
        if (lower) y = usedRows - 1 - y;
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(kids[static_cast<size_t>(i)], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

}  // namespace engine
