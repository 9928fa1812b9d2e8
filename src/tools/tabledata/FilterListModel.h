// The filter conditions of the table that is open: each joins the ones
// before it by its joiner (the first one's is not used) and tests one column
// with one operator and a value. The bridge applies them to the cached
// result with the next page request.
#pragma once

#include "records/FilterCondition.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/ConditionListModel.h"

namespace QuarnLib {

class FilterListModel : public ConditionListModel<FilterCondition> {
 public:
  static constexpr const char* TypeName = "FilterListModel";
  // Widths of an empty list, in characters.
  static constexpr int32_t EmptyWidths[4] = {6, 25, 40, 30};

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  // Joiner, column, value or operator contains the text, ignoring case.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // A new empty condition in the form.
  void OnAdd() override;
  // Fills the column and the display text, then appends or replaces.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  bool DeleteItem() override { return RemoveSelected(); }
  // Sort: the list closes and the table's sort list opens.
  void OnCode32() override;

  static void Register(Platform::TypeRegistry& registry);

 protected:
  List& ListOf(BaseListModel& table) override { return table.FilterConditions; }
  std::string DeleteNoun() const override { return TextTable::DeleteFilterNoun(); }
};

}  // namespace QuarnLib
