#pragma once
// Small dense linear algebra for the model fits.
#include <vector>

namespace ks::model {

// Solves A x = b for a symmetric positive definite n x n matrix A (row
// major; only the lower triangle is read and it is overwritten by its
// Cholesky factor). b becomes x. False when A is not positive definite.
bool SolveSpd(std::vector<double>& a, std::vector<double>& b, int n);
// Solves A x = b for any n x n matrix A (row major, overwritten) by
// Gaussian elimination with partial pivoting. b becomes x. False when A
// is singular.
bool SolveGeneral(std::vector<double>& a, std::vector<double>& b, int n);

}  // namespace ks::model
