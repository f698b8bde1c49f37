#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a
// start corner. The number of columns is fixed, follows from a fixed number of rows, or
// (Flexible) is as many as fit the width.
#include <glm/glm.hpp>

#include "engine/ui/layout_group.h"

namespace engine::ui {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  glm::vec2 cellSize() const { return cellSize_; }
  void SetCellSize(glm::vec2 size) { Set(cellSize_, size); }
  glm::vec2 spacing() const { return spacing_; }
  void SetSpacing(glm::vec2 spacing) { Set(spacing_, spacing); }
  Corner startCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { Set(startCorner_, corner); }
  Axis startAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { Set(startAxis_, axis); }
  Constraint constraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { Set(constraint_, constraint); }
  int constraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count) { Set(constraintCount_, count < 1 ? 1 : count); }

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  // Columns and rows the rectangle holds (or the constraint fixes).
  glm::ivec2 CellCounts() const;
  int CeilDiv(int count, int per) const;

  glm::vec2 cellSize_{100.0f};
  glm::vec2 spacing_{0.0f};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine::ui
