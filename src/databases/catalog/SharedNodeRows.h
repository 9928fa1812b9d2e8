// The rows every kind's navigation table holds alike: a table's form fields
// (named per kind), the chart list, and a table's paged data and its
// alternate grid, whose kind is the opening level's; and the paged data's
// query.
#pragma once

#include <string_view>

#include "databases/catalog/CatalogActionLists.h"
#include "databases/catalog/CatalogRows.h"
#include "databases/catalog/CatalogTexts.h"
#include "shell/app/ShellTypeNames.h"
#include "shell/nodes/NodeNames.h"

namespace QuarnLib::SharedNodeRows {

// The kinds differ in a shared row only where a parameter says: the node's
// name, the kind's image for its lists (`image`) and the kind's own table-data
// model where it has one (`tableDataModel`).

// A table's rows in the kind's browser model, edited in the row form; the longer list above 363 points.
inline NodeRow TableRowList(std::string_view name, std::string_view browserModel,
                            std::string_view image = CatalogImages::Column) {
  return {.Name = name, .Title = CatalogTitles::Rows, .Model = browserModel,
          .Detail = TypeNames::TableRowDetailScreenController, .Adapters = AdapterChoice::ColumnsOnly,
          .Image = image, .Actions = CatalogActions::TableRowsNarrow,
          .WideActions = CatalogActions::TableRowsWide, .WideAbove = 363};
}

inline NodeRow FormFieldList(std::string_view name, std::string_view image = CatalogImages::Column) {
  return {.Name = name, .Title = CatalogTitles::FormFields, .Model = TypeNames::FormFieldListModel,
          .Detail = TypeNames::FormFieldDetailScreenController, .Adapters = AdapterChoice::ColumnsThenTiles,
          .Image = image, .Actions = CatalogActions::DefinitionList};
}

inline NodeRow ChartList(std::string_view image = CatalogImages::Column) {
  return {.Name = NodeNames::ChartListNode, .Title = CatalogTitles::Charts, .Model = TypeNames::ChartListModel,
          .Detail = TypeNames::ChartDetailScreenController, .Adapters = AdapterChoice::TilesThenColumns,
          .RowButton = true, .Image = image, .Actions = CatalogActions::DefinitionList};
}

// `actions`: the kind's order of the two codes.
inline NodeRow TableDataAlternate(const ActionList& actions,
                                  std::string_view tableDataModel = TypeNames::TableDataModel) {
  return {.Name = NodeNames::TableDataAlternateNode, .Title = CatalogTitles::TableData,
          .Child = NodeNames::TableDataNode, .Model = tableDataModel, .KindFromParent = true,
          .Actions = actions};
}

inline NodeRow TableDataScreen(std::string_view tableDataModel = TypeNames::TableDataModel) {
  return {.Name = NodeNames::TableDataScreenNode, .Title = CatalogTitles::TableData, .Child = NodeNames::TableDataNode,
          .Model = tableDataModel, .Screen = TypeNames::TableDataScreen,
          .Adapters = AdapterChoice::ColumnsOnly, .KindFromParent = true, .Actions = CatalogActions::TableData};
}

// A table's paged data asks exactly what the table's rows list asks (and
// TableDataNode below it copies this query), or it would show nothing.
inline CommandRow TableDataQuery(CommandRow rowsList) {
  rowsList.Node = NodeNames::TableDataScreenNode;
  return rowsList;
}

}  // namespace QuarnLib::SharedNodeRows
