// The sort conditions of the table that is open, in order of significance:
// each names a column and its direction. The bridge sorts the cached result
// by them with the next page request.
#pragma once

#include "records/SortCondition.h"
#include "shell/theme/TextTable.h"
#include "tools/tabledata/ConditionListModel.h"

namespace QuarnLib {

class SortListModel : public ConditionListModel<SortCondition> {
 public:
  static constexpr const char* TypeName = "SortListModel";
  static constexpr int32_t DirectionWidth = 10;
  static constexpr int32_t EmptyColumnWidth = 30;

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  ColumnFormatterMap ColumnFormatters() override;
  // The column, else the direction's text (the tile titles with the tile
  // adapter, yes and no with the column adapter), contains the text.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // A new ascending condition in the form.
  void OnAdd() override;
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  bool DeleteItem() override { return RemoveSelected(); }

  static void Register(Platform::TypeRegistry& registry);

 protected:
  List& ListOf(BaseListModel& table) override { return table.SortConditions; }
  std::string DeleteNoun() const override { return TextTable::DeleteSortNoun(); }
};

}  // namespace QuarnLib
