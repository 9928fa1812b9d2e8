// Constants shared by the records and their users.
#pragma once

#include <cstdint>

namespace QuarnLib {

// The integer kind of a saved connection and of a node.
struct DatabaseKind {
  static constexpr int32_t MySql = 1;
  static constexpr int32_t SqlServer = 2;
  static constexpr int32_t Oracle = 3;
  static constexpr int32_t PostgreSql = 4;
  static constexpr int32_t DB2 = 5;
  static constexpr int32_t Access = 9;
  static constexpr int32_t MongoDB = 10;
};

// The two texts by which commands and text flags carry true and false.
inline constexpr const char* TrueText = "True";
inline constexpr const char* FalseText = "False";

}  // namespace QuarnLib
