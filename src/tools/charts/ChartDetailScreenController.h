// The form of one chart definition: name, chart type and legend placement;
// the X column and its date grouping; up to three number columns and the
// aggregate. The column pickers list the columns of the rows behind the
// screen that opened the form (none when it has no rows). Saving runs the
// chart validator and shows its messages.
#pragma once

#include <memory>
#include <vector>

#include "records/ResultColumn.h"
#include "shell/forms/DetailScreenController.h"

namespace QuarnLib {

class ResultTable;

class ChartDetailScreenController : public DetailScreenController {
 public:
  static constexpr const char* TypeName = "ChartDetailScreenController";

  explicit ChartDetailScreenController(const std::shared_ptr<BaseScreenController>& owner);

  bool Validate(const std::shared_ptr<Platform::Object>& item) override;

  // The option lists of the pickers.
  static std::vector<Platform::Value> ChartTypeOptions();
  static std::vector<Platform::Value> PlacementOptions();
  static std::vector<Platform::Value> GroupingOptions();
  static std::vector<Platform::Value> AggregateOptions();
  // Every column's name, in column order.
  static std::vector<Platform::Value> XColumnOptions(const std::vector<ResultColumn>& columns);
  // The empty entry (no column), then the names of the number columns.
  static std::vector<Platform::Value> YColumnOptions(const std::vector<ResultColumn>& columns);

  // The rows behind the owner: its own model's on the query result screen,
  // else its parent screen's model's (the table's data screen); null when
  // there are none.
  static std::shared_ptr<ResultTable> OwnerData(const BaseScreenController& owner);

  static void Register(Platform::TypeRegistry& registry);

 private:
  static bool ShowsQueryResult(const BaseScreenController& owner);
};

}  // namespace QuarnLib
