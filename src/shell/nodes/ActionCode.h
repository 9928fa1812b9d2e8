// The command codes a screen records in its ActionCode before it runs one of
// its list model's commands. The command table gives every code its toolbar
// icon and the name of the model's handler; the codes named here are the ones
// whose meaning the shell itself relies on.
#pragma once

#include <array>
#include <cstdint>

namespace QuarnLib {

struct ActionCode {
  static constexpr int32_t None = 0;
  static constexpr int32_t Add = 1;
  static constexpr int32_t Edit = 2;
  static constexpr int32_t Delete = 3;
  static constexpr int32_t Refresh = 4;
  static constexpr int32_t Query = 5;
  static constexpr int32_t Next = 6;
  static constexpr int32_t Pages = 7;
  static constexpr int32_t Mail = 9;
  static constexpr int32_t Back = 12;
  static constexpr int32_t Run = 13;
  // The two confirmed commands of a node's command method (start, stop).
  static constexpr int32_t Start = 14;
  static constexpr int32_t Stop = 15;
  static constexpr int32_t Info = 18;
  static constexpr int32_t Search = 19;
  static constexpr int32_t Export = 20;
  static constexpr int32_t HideKeyboard = 21;
  // A database node's own command on the selected row.
  static constexpr int32_t NodeCommand = 22;
  // The object queries of a database node: the object's data, and its text.
  static constexpr int32_t ObjectQuery = 23;
  static constexpr int32_t ObjectText = 24;
  static constexpr int32_t SecondMenu = 25;
  static constexpr int32_t Download = 27;
  static constexpr int32_t FirstMenu = 30;
  static constexpr int32_t ShowRow = 31;
  static constexpr int32_t Chart = 33;
  static constexpr int32_t Previous = 35;
  // The two related-object lists of the selected row.
  static constexpr int32_t RelatedListA = 40;
  static constexpr int32_t Columns = 41;
  static constexpr int32_t RelatedListB = 42;

  // Every code, ascending: 1 to 33, 35, 40, 41 and 42.
  static constexpr std::array<int32_t, 37> All = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                                   14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                                   27, 28, 29, 30, 31, 32, 33, 35, 40, 41, 42};
};

}  // namespace QuarnLib
