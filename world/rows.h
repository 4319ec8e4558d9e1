// Compile-time checks for the numbered world tables, so that a missing,
// doubled or misplaced row fails the build instead of leaving a text empty.
#pragma once

#include <algorithm>
#include <initializer_list>

namespace qv {

// True when the rows carry the numbers first to last in rising order, each
// exactly once, but for the numbers in `unused`, which no row may carry.
template <class Rows>
constexpr bool NumberedInOrder(const Rows& rows, int first, int last, std::initializer_list<int> unused) {
  int expected = first;
  const auto skipUnused = [&] {
    while (std::find(unused.begin(), unused.end(), expected) != unused.end()) ++expected;
  };
  for (const auto& row : rows) {
    skipUnused();
    if (row.Number != expected++) return false;
  }
  skipUnused();
  return expected == last + 1;
}

}  // namespace qv
