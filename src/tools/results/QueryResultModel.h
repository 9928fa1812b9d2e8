// The result grid of a query: the rows of the first table of the answer it
// was opened with (what the query studio's Table button kept, or the
// opening level's last answer), kept while the grid is open even when the
// studio runs again. Every column shows, as rows of columns or as tiles
// (Columns switches); Pages chooses among the answer's tables (a text of
// several statements answers one per row set). A new chart definition
// opens in the chart form, always pushed; the form's save plots the shown
// table and leaves the form open. The menu offers the chart, the export of
// the rows and their mail.
#pragma once

#include <memory>

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

struct ExecutionResult;

class QueryResultModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "QueryResultModel";
  // Between the cells of a tile's title.
  static constexpr const char* TileCellSeparator = " | ";

  // The answer from the opening level: an absent answer, one that is no
  // query answer or one without tables gives an empty grid.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // A tile shows every cell of the row.
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // Pages: the chooser of the answer's result tables.
  void OnCode7(const ObjectPtr& sender) override;
  // Columns: rows of columns or tiles.
  void OnCode41(const ObjectPtr& sender) override;
  // NewChart: a new empty chart definition in the chart form, of the
  // connection's kind and the table chosen above (none when there is none).
  void OnAdd() override;
  void NewChart();
  // PlotChart: stores the definition (inserted the first time, updated
  // after), then charts the shown table; false, so the form stays open.
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  // The chart command opens a new chart.
  void OnCode33() override { NewChart(); }
  // The menu command shows the result grid's menu.
  void OnCode30(const ObjectPtr& sender) override { ShowMenu(sender); }
  void ShowMenu(const ObjectPtr& sender);
  // Export: the shown rows, through the column chooser and the format choice.
  void OnCode20() override;
  // The grid opens its child when the check answered true; otherwise a message.
  void OnCheckCompleted(const ExecutionResult& result);

  static void Register(Platform::TypeRegistry& registry);
};

}  // namespace QuarnLib
