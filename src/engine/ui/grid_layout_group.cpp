/*
 * Measures and places children in a grid of equal cells. The horizontal input pass derives a width
 * from the column count, and the vertical one derives a height from the rows. SetLayoutHorizontal
 * then sizes the children and SetLayoutVertical positions them on both axes. In Flexible mode the
 * column count comes from the current rectangle, so the width must be settled before the vertical
 * passes run.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::ui {

// Rounds up, so 7 children at 3 per line need (7 + 2) / 3 = 3 lines.
int GridLayoutGroup::CeilDiv(int count, int per) const {
  return per <= 0 ? count : (count + per - 1) / per;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(rectChildren().size());
  int minColumns = 1;
  // Flexible prefers a roughly square grid: 7 children give ceil(2.65) = 3 columns, while the
  // minimum stays at one.
  int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  if (constraint_ == Constraint::FixedColumnCount) {
    minColumns = preferredColumns = constraintCount_;
  } else if (constraint_ == Constraint::FixedRowCount) {
    minColumns = preferredColumns = CeilDiv(count, constraintCount_);
  }
  // There is one gap fewer than columns, hence the subtraction: 3 columns of 100 with spacing 10
  // and padding 20 take 20 + 330 - 10 = 340.
  auto width = [&](int columns) {
    return padding().horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) -
           spacing_.x;
  };
  SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1.0f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(rectChildren().size());
  int rows;
  if (constraint_ == Constraint::FixedColumnCount) {
    rows = CeilDiv(count, constraintCount_);
  } else if (constraint_ == Constraint::FixedRowCount) {
    rows = constraintCount_;
  } else {
    rows = CeilDiv(count, CellCounts().x);
  }
  float height =
      padding().vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1.0f, 1);
}

glm::ivec2 GridLayoutGroup::CellCounts() const {
  int count = static_cast<int>(rectChildren().size());
  glm::vec2 size = rectTransform()->rect().size();
  // Adding one spacing to the inner size makes up for the missing last gap: 320 inside with cells
  // of 100 and spacing 10 gives 330 / 110 = 3. The 0.001 keeps float rounding from losing a cell
  // that fits exactly.
  auto fits = [&](int axis) {
    float step = cellSize_[axis] + spacing_[axis];
    float inner = size[axis] - (axis == 0 ? padding().horizontal() : padding().vertical());
    return step <= 0.0f
               ? INT_MAX
               : std::max(1,
                          static_cast<int>(std::floor((inner + spacing_[axis] + 0.001f) / step)));
  };
  if (constraint_ == Constraint::FixedColumnCount) {
    return {constraintCount_, std::max(1, CeilDiv(count, constraintCount_))};
  }
  if (constraint_ == Constraint::FixedRowCount) {
    return {std::max(1, CeilDiv(count, constraintCount_)), constraintCount_};
  }
  return {fits(0), fits(1)};
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Sizes only; every position is set in the vertical pass, once the rows are known.
  for (RectTransform* child : rectChildren()) {
    child->SetLayout(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), child->pivot(),
                     child->anchoredPosition(), cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const std::vector<RectTransform*>& children = rectChildren();
  int count = static_cast<int>(children.size());
  // With no children the clamps below would get an upper bound of 0 under a lower bound of 1,
  // which std::clamp does not allow.
  if (count == 0) {
    return;
  }
  glm::ivec2 cells = CellCounts();
  // The grid actually used: no more columns or rows than the children fill.
  bool horizontal = startAxis_ == Axis::Horizontal;
  int perLine = horizontal ? cells.x : cells.y;
  glm::ivec2 used;
  if (horizontal) {
    // Three children in five columns use only three, so alignment works on the filled width.
    used.x = std::clamp(cells.x, 1, count);
    // A fixed row count is kept even when fewer rows fill: 5 children in 4 rows get 2 columns and
    // occupy 3 rows, yet 4 are reserved.
    used.y = constraint_ == Constraint::FixedRowCount
                 ? std::min(cells.y, count)
                 : std::clamp(cells.y, 1, CeilDiv(count, perLine));
  } else {
    used.y = std::clamp(cells.y, 1, count);
    used.x = constraint_ == Constraint::FixedColumnCount
                 ? std::min(cells.x, count)
                 : std::clamp(cells.x, 1, CeilDiv(count, perLine));
  }
  glm::vec2 required = glm::vec2(used) * cellSize_ + glm::vec2(used - 1) * spacing_;
  glm::vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
  bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // With 3 per line, child 5 lands in column 2, row 1 when filling by rows, and in column 1, row
    // 2 when filling by columns.
    glm::ivec2 cell =
        horizontal ? glm::ivec2(i % perLine, i / perLine) : glm::ivec2(i / perLine, i % perLine);
    // Mirrors within the used grid, so with 3 columns in use column 0 becomes 2.
    if (fromRight) {
      cell.x = used.x - 1 - cell.x;
    }
    if (fromBottom) {
      cell.y = used.y - 1 - cell.y;
    }
    glm::vec2 offset = start + glm::vec2(cell) * (cellSize_ + spacing_);
    SetChildAlongAxis(children[i], 0, offset.x, cellSize_.x);
    SetChildAlongAxis(children[i], 1, offset.y, cellSize_.y);
  }
}

}  // namespace engine::ui
