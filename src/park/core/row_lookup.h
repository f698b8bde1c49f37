#pragma once
// Tables of per-level rows are searched, never indexed: the row for a level is the first row,
// in list order, whose level field matches. Rows need not be sorted.
#include <cstdint>
#include <vector>

template <class Row>
const Row* FindLevelRow(const std::vector<Row>& rows, int32_t level) {
  for (const Row& row : rows) {
    if (row.level == level) {
      return &row;
    }
  }
  return nullptr;
}
