// The saved charts of one table (per database kind and table name): list,
// add and edit in the chart form, delete after a question, search by name,
// and open a chart over the rows the table's data screen (the parent
// screen) holds right now.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/store/ChartDefinition.h"
#include "tools/StoredRecordListModel.h"

namespace QuarnLib {

class ChartListModel : public StoredRecordListModel<ChartDefinition> {
 public:
  static constexpr const char* TypeName = "ChartListModel";
  // The image name of a chart row: the table nodes' image.
  static constexpr const char* ChartRowNode = "table";

  ChartListModel();

  // The object name of the table the list belongs to, read from the rows
  // selected on the levels above the table's data screen; none for a kind
  // that names no tables.
  std::optional<std::string> TableName();
  // The list model of the parent screen (the table's data screen); null
  // when it is gone.
  std::shared_ptr<BaseListModel> ParentModel() const;

  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // The name contains the text, ignoring case.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  // A new definition of this table in the form.
  void OnAdd() override;
  // Export: the definitions listed, through the column chooser and the format choice.
  void OnCode20() override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  std::string DeleteNoun() const override;
  std::string DeleteName(const ChartDefinition& chart) const override { return chart.Name.value_or(""); }
  void OnRowSelected(int index) override { OpenItem(index); }
  // Builds the chart of the row's definition from the parent screen's
  // current rows, pushed from this list's screen.
  void OpenItem(int index);
};

}  // namespace QuarnLib
