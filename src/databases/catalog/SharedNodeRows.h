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

// A table's rows in the kind's browser model, edited in the row form; the longer list above 363 points.
inline NodeRow TableRowList(std::string_view name, std::string_view browserModel) {
  return {.Name = name, .Title = CatalogTitles::Rows, .Model = browserModel,
          .Detail = TypeNames::TableRowDetailScreenController, .Adapters = AdapterChoice::ColumnsOnly,
          .Image = CatalogImages::Column, .Actions = CatalogActions::TableRowsNarrow,
          .WideActions = CatalogActions::TableRowsWide, .WideAbove = 363};
}

inline NodeRow FormFieldList(std::string_view name) {
  return {.Name = name, .Title = CatalogTitles::FormFields, .Model = TypeNames::FormFieldListModel,
          .Detail = TypeNames::FormFieldDetailScreenController, .Adapters = AdapterChoice::ColumnsThenTiles,
          .Image = CatalogImages::Column, .Actions = CatalogActions::DefinitionList};
}

inline NodeRow ChartList() {
  return {.Name = NodeNames::ChartListNode, .Title = CatalogTitles::Charts, .Model = TypeNames::ChartListModel,
          .Detail = TypeNames::ChartDetailScreenController, .Adapters = AdapterChoice::TilesThenColumns,
          .RowButton = true, .Image = CatalogImages::Column, .Actions = CatalogActions::DefinitionList};
}

// `actions`: the kind's order of the two codes.
inline NodeRow TableDataAlternate(const ActionList& actions) {
  return {.Name = NodeNames::TableDataAlternateNode, .Title = CatalogTitles::TableData,
          .Child = NodeNames::TableDataNode, .Model = TypeNames::TableDataModel, .KindFromParent = true,
          .Actions = actions};
}

inline NodeRow TableDataScreen() {
  return {.Name = NodeNames::TableDataScreenNode, .Title = CatalogTitles::TableData, .Child = NodeNames::TableDataNode,
          .Model = TypeNames::TableDataModel, .Screen = TypeNames::TableDataScreen,
          .Adapters = AdapterChoice::ColumnsOnly, .KindFromParent = true, .Actions = CatalogActions::TableData};
}

// A table's paged data asks exactly what the table's rows list asks (and
// TableDataNode below it copies this query), or it would show nothing.
inline CommandRow TableDataQuery(CommandRow rowsList) {
  rowsList.Node = NodeNames::TableDataScreenNode;
  return rowsList;
}

}  // namespace QuarnLib::SharedNodeRows
