// The Access tree's bridge commands: each database node's query, its own
// command, and where their parameters come from. The table subtree's maps
// begin with the selected table; the lists of the file's objects send no
// parameters.
#include <array>

#include "databases/access/AccessCatalogTables.h"
#include "databases/access/AccessCatalogTexts.h"
#include "databases/access/AccessNodeNames.h"
#include "databases/catalog/CatalogTexts.h"
#include "databases/catalog/SharedNodeRows.h"
#include "model/protocol/AccessProtocol.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/OracleProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"

namespace QuarnLib {

namespace {

namespace N = AccessNodes;
namespace T = CatalogTitles;
namespace OwnTitle = AccessCatalogTexts::Titles;
namespace Type = AccessProtocol::Types;
namespace OwnCommand = AccessProtocol::Commands;
namespace OwnCol = AccessProtocol::Columns;
namespace TitleCol = AccessCatalogTexts::Columns;

constexpr MapEntry Table = From(TitleCol::Table, N::AccessTableList);

// A catalogue list of one kind of the file's other objects.
CommandRow Leaf(std::string_view node, std::string_view method, std::string_view command, std::string_view column) {
  return {.Node = node, .TypeName = Type::Catalog, .QueryMethod = method, .CommandText = command,
          .ParameterNames = {column}};
}

// The rows of a table: its rows list and its paged data ask alike.
const CommandRow TableRows = {.Node = N::AccessTableRowList, .TypeName = Type::Table, .QueryMethod = T::Rows,
    .ParameterMap = {Table}};

const std::array<CommandRow, 14> Commands = {{
    {.Node = N::AccessTableList, .TypeName = Type::Table, .QueryMethod = T::Tables,
     .CommandText = DictionaryProtocol::Commands::Table, .ParameterNames = {TitleCol::Table}},
    {.Node = N::AccessTableColumnList, .TypeName = Type::Table, .QueryMethod = T::Columns,
     .ParameterNames = {OwnCol::Column}, .ParameterMap = {Table}},
    TableRows,
    SharedNodeRows::TableDataQuery(TableRows),
    // The row command names the index, then its table.
    {.Node = N::AccessTableIndexList, .TypeName = Type::Table, .QueryMethod = T::Indexes,
     .CommandText = PostgreSqlProtocol::Commands::Indexes, .ParameterNames = {OwnCol::Index, TitleCol::Table},
     .ParameterMap = {Table}},
    {.Node = N::AccessIndexColumnList, .TypeName = Type::Table, .QueryMethod = DictionaryProtocol::Methods::IndexColumns,
     .ParameterNames = {OwnCol::IndexColumn}, .ParameterMap = {Table, From(OwnCol::Index, N::AccessTableIndexList)}},
    // A saved query's text comes back under the Oracle script's column name.
    {.Node = N::AccessObjectListA, .TypeName = Type::Query, .QueryMethod = OwnTitle::Queries,
     .CommandText = OracleProtocol::Columns::Script, .ParameterNames = {TitleCol::Query}},
    {.Node = N::AccessObjectColumnListA, .TypeName = Type::Query, .QueryMethod = T::Columns,
     .ParameterNames = {OwnCol::QueryColumn}, .ParameterMap = {From(TitleCol::Query, N::AccessObjectListA)}},
    {.Node = N::AccessObjectListB, .TypeName = Type::Link, .QueryMethod = OwnTitle::LinkedTables,
     .CommandText = OwnCommand::LinkedTable, .ParameterNames = {OwnCol::LinkedTable}},
    // A linked table's columns: the row command names the table, then the
    // connection it links to.
    {.Node = N::AccessObjectColumnListB, .TypeName = Type::Link, .QueryMethod = T::Columns,
     .ParameterNames = {TitleCol::Table, BridgeProtocol::NameColumn},
     .ParameterMap = {From(OwnCol::LinkedTable, N::AccessObjectListB)}},
    Leaf(N::AccessLeafListA, OwnTitle::Relations, OwnCommand::Relation, OwnCol::Relation),
    Leaf(N::AccessLeafListB, OwnTitle::Forms, OwnCommand::Form, OwnCol::Form),
    Leaf(N::AccessLeafListC, OwnTitle::Reports, OwnCommand::Report, OwnCol::Report),
    Leaf(N::AccessLeafListD, OwnTitle::Macros, OwnCommand::Macro, OwnCol::Macro),
}};

}  // namespace

std::span<const CommandRow> AccessCommandTable() { return Commands; }

}  // namespace QuarnLib
