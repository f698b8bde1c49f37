#pragma once
// A square matrix that holds only its three middle diagonals, and the tridiagonal (Thomas)
// elimination that solves it in O(N). The cubic spline fits its first derivatives with it.
//
//   Lexigrid::TriDiagonalMatrixF m(3);
//   m.B = {2, 2, 2};  m.A = {0, 1, 1};  m.C = {1, 1, 0};
//   std::optional<std::vector<float>> x = m.Solve({1, 2, 3});
//
// Row r reads A[r] left of the diagonal, B[r] on it and C[r] right of it; A[0] and C[N−1]
// lie outside the matrix and are never read. Unusable input is refused with a logged
// message and no result: a right-hand side of another size, or a value set off the three
// diagonals.
#include <optional>
#include <vector>

namespace Lexigrid {

class TriDiagonalMatrixF {
 public:
  explicit TriDiagonalMatrixF(int n);

  int N() const { return static_cast<int>(B.size()); }

  // The value at (row, col): zero off the three diagonals.
  float operator()(int row, int col) const;
  // False (logged) for a cell off the three diagonals, which cannot hold a value.
  bool Set(int row, int col, float value);

  // x with M·x = d, or none (logged) when d is not N long.
  std::optional<std::vector<float>> Solve(const std::vector<float>& d) const;

  std::vector<float> A;  // sub-diagonal
  std::vector<float> B;  // main diagonal
  std::vector<float> C;  // super-diagonal

 private:
  // The diagonal (A, B or C) of `self` that holds (row, col), or none.
  template <class Self>
  static auto* DiagonalOf(Self& self, int row, int col);
};

}  // namespace Lexigrid
