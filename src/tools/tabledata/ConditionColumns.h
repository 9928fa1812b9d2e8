// What the condition lists and forms share about the table's columns: the
// captions a condition may name (shown, not hidden, not an image column),
// the column a caption finds, and text lengths in characters.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuarnLib {

class BaseListModel;
class DetailScreenController;
class ResultColumn;

class ConditionColumns {
 public:
  // The captions of the table model's columns that a condition may name, in
  // table order.
  static std::vector<std::string> Captions(BaseListModel& table);
  // The table model of a condition form (owner screen -> its parent level);
  // InvalidOperation when there is none.
  static std::shared_ptr<BaseListModel> TableOfForm(const DetailScreenController& form);
  // A copy of the column whose Caption is the name, or null.
  static std::shared_ptr<ResultColumn> Find(BaseListModel& table, const std::optional<std::string>& caption);
  // Length in code points.
  static int32_t Length(const std::string& text);
};

}  // namespace QuarnLib
