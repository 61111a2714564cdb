/*
 * Solves small dense n x n systems in place for the model fits, with the matrix held row-major in
 * a flat vector and the answer written over b. SolveSpd factors A = L L^T and then does two
 * triangular solves. SolveGeneral reduces A to upper-triangular form and then back-substitutes.
 * Each returns false before dividing by a zero or non-positive pivot.
 */
#include "model/Linear.h"

#include <cmath>
#include <utility>

namespace ks::model {

bool SolveSpd(std::vector<double>& a, std::vector<double>& b, int n) {
    auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(i) * n + j]; };
    for (int j = 0; j < n; ++j) {
        double d = at(j, j);
        for (int k = 0; k < j; ++k) d -= at(j, k) * at(j, k);
        // The negated test also rejects NaN, and stops before taking the square root of a zero or
        // negative value.
        if (!(d > 0)) return false;
        d = std::sqrt(d);
        at(j, j) = d;
        for (int i = j + 1; i < n; ++i) {
            double s = at(i, j);
            for (int k = 0; k < j; ++k) s -= at(i, k) * at(j, k);
            at(i, j) = s / d;
        }
    }
    // Forward substitution solves L y = b, using the factor now stored in the lower triangle.
    for (int i = 0; i < n; ++i) {
        double s = b[i];
        for (int k = 0; k < i; ++k) s -= at(i, k) * b[k];
        b[i] = s / at(i, i);
    }
    // Back substitution solves L^T x = y: at(k, i) reads L column-wise as the rows of L^T.
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k < n; ++k) s -= at(k, i) * b[k];
        b[i] = s / at(i, i);
    }
    return true;
}

bool SolveGeneral(std::vector<double>& a, std::vector<double>& b, int n) {
    auto at = [&](int i, int j) -> double& { return a[static_cast<size_t>(i) * n + j]; };
    for (int j = 0; j < n; ++j) {
        int pivot = j;
        for (int i = j + 1; i < n; ++i)
            if (std::abs(at(i, j)) > std::abs(at(pivot, j))) pivot = i;
        // A zero pivot or NaN in the whole column below the diagonal means A is singular.
        if (!(std::abs(at(pivot, j)) > 0)) return false;
        if (pivot != j) {
            for (int k = 0; k < n; ++k) std::swap(at(j, k), at(pivot, k));
            std::swap(b[j], b[pivot]);
        }
        for (int i = j + 1; i < n; ++i) {
            const double f = at(i, j) / at(j, j);
            // The row already has zero in this column, so it needs no update.
            if (f == 0) continue;
            for (int k = j; k < n; ++k) at(i, k) -= f * at(j, k);
            b[i] -= f * b[j];
        }
    }
    for (int i = n - 1; i >= 0; --i) {
        double s = b[i];
        for (int k = i + 1; k < n; ++k) s -= at(i, k) * b[k];
        b[i] = s / at(i, i);
    }
    return true;
}

}  // namespace ks::model
