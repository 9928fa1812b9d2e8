#pragma once
// Failure texts of the toolkit's collections. The formatted ones carry the
// position or the key as their only placeholder.

namespace QuarnLib::Toolkit {

struct CollectionTexts {
  static constexpr const char* MissingSelector = "A key selector is required.";
  static constexpr const char* ValuePosition = "There is no value at position {0}.";
  static constexpr const char* EntryPosition = "There is no entry at position {0}.";
  static constexpr const char* MissingKey = "The key '{0}' is not in the dictionary.";
  static constexpr const char* KeyTypePrefix = "The key must be of type ";
  static constexpr const char* ValueTypePrefix = "The value must be of type ";
  static constexpr const char* IndexRange = "The index must lie within the entries of the dictionary.";
};

}  // namespace QuarnLib::Toolkit
