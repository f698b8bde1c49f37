/*
 * Keeps each of the three diagonals in a row-indexed vector and solves M·x = d in two passes. One
 * cell lookup serves both reading and writing, while Solve goes straight to the vectors. Solve is
 * const and builds its result in local vectors, so one matrix can be solved for several right-hand
 * sides.
 */
#include "puzzle/spline/tri_diagonal_matrix_f.h"

#include "engine/core/log.h"

namespace Lexigrid {
namespace {
constexpr const char* kTag = "[TriDiagonalMatrixF]";
}  // namespace

TriDiagonalMatrixF::TriDiagonalMatrixF(int n)
    : A(static_cast<size_t>(n > 0 ? n : 0)),
      B(static_cast<size_t>(n > 0 ? n : 0)),
      C(static_cast<size_t>(n > 0 ? n : 0)) {}

// The diagonal follows from row − col, and the caller then indexes it by row, not by column: cell
// (1, 2) gives −1, hence C[1]. Being a template on Self, it hands a const matrix a const vector
// and a mutable one a writable vector.
template <class Self>
auto* TriDiagonalMatrixF::DiagonalOf(Self& self, int row, int col) {
  decltype(&self.B) none = nullptr;
  if (row < 0 || row >= self.N() || col < 0 || col >= self.N()) {
    return none;
  }
  switch (row - col) {
    case 0:
      return &self.B;
    case -1:
      return &self.C;
    case 1:
      return &self.A;
    default:
      return none;
  }
}

float TriDiagonalMatrixF::operator()(int row, int col) const {
  const std::vector<float>* diagonal = DiagonalOf(*this, row, col);
  return diagonal != nullptr ? (*diagonal)[static_cast<size_t>(row)] : 0.0f;
}

bool TriDiagonalMatrixF::Set(int row, int col, float value) {
  std::vector<float>* diagonal = DiagonalOf(*this, row, col);
  if (diagonal == nullptr) {
    engine::Log::Error(kTag, "Only the main, super, and sub diagonals can be set.");
    return false;
  }
  (*diagonal)[static_cast<size_t>(row)] = value;
  return true;
}

std::optional<std::vector<float>> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
  const size_t n = B.size();
  if (d.size() != n) {
    engine::Log::Error(kTag, "The input d is not the same size as this matrix.");
    return std::nullopt;
  }
  if (n == 0) {
    return std::vector<float>();
  }
  // Forward sweep: eliminate the sub-diagonal, keeping the modified super-diagonal cPrime
  // and right-hand side dPrime (written into x).
  std::vector<float> cPrime(n);
  std::vector<float> x(n);
  cPrime[0] = C[0] / B[0];
  x[0] = d[0] / B[0];
  for (size_t i = 1; i < n; ++i) {
    // Rows are not exchanged, so B[0] and each pivot must be nonzero. With A {0, 1, 1}, B {2, 2,
    // 2}, C {1, 1, 0} and d {1, 2, 3}, the pivots after B[0] are 1.5 and 1.333, and x holds {0.5,
    // 1, 1.5} after this sweep.
    const float pivot = B[i] - cPrime[i - 1] * A[i];
    cPrime[i] = C[i] / pivot;
    x[i] = (d[i] - x[i - 1] * A[i]) / pivot;
  }
  // Back substitution, in place over dPrime (held in x).
  for (size_t i = n - 1; i-- > 0;) {
    // The last entry is already final, so i starts at n − 2, and a single row skips the loop. The
    // example above ends as {0.5, 0, 1.5}.
    x[i] -= cPrime[i] * x[i + 1];
  }
  return x;
}

}  // namespace Lexigrid
