// Which rows of the screen a front end still has to bring up to date: one mark
// per row, set by the screen when a write changes that row.
#pragma once

#include <cstdint>

namespace numbra {

class ChangedRows {
 public:
  static constexpr int MaxRows = 32;

  static constexpr ChangedRows All(int rows) {
    return ChangedRows(rows >= MaxRows ? ~std::uint32_t{0} : (std::uint32_t{1} << rows) - 1);
  }

  constexpr ChangedRows() = default;

  // Rows count from 1.
  constexpr bool Has(int row) const { return (bits_ >> (row - 1)) & 1; }
  constexpr void Mark(int row) { bits_ |= std::uint32_t{1} << (row - 1); }
  constexpr ChangedRows& operator|=(ChangedRows other) {
    bits_ |= other.bits_;
    return *this;
  }
  constexpr bool operator==(const ChangedRows&) const = default;

 private:
  constexpr explicit ChangedRows(std::uint32_t bits) : bits_(bits) {}

  std::uint32_t bits_ = 0;
};

}  // namespace numbra
