// The registered names of the types the shell's nodes name. Types of later
// areas are named here before they exist: the registry resolves them when a
// screen is created.
#pragma once

namespace QuarnLib::TypeNames {

// Grid adapters.
inline constexpr const char* TileAdapter = "TileAdapter";
inline constexpr const char* ColumnAdapter = "ColumnAdapter";
inline constexpr const char* UnpagedTileAdapter = "UnpagedTileAdapter";
inline constexpr const char* UnpagedColumnAdapter = "UnpagedColumnAdapter";
// Screens.
inline constexpr const char* MainGridScreenController = "MainGridScreenController";
inline constexpr const char* FileBrowserScreenController = "FileBrowserScreenController";
inline constexpr const char* QueryScreenController = "QueryScreenController";
inline constexpr const char* SelectScreenController = "SelectScreenController";
inline constexpr const char* QueryStudioScreenController = "QueryStudioScreenController";
// List models and detail screens of the application's nodes.
inline constexpr const char* BridgeListModel = "BridgeListModel";
inline constexpr const char* BridgeDetailScreenController = "BridgeDetailScreenController";
inline constexpr const char* ChoiceActionModel = "ChoiceActionModel";
inline constexpr const char* FilterListModel = "FilterListModel";
inline constexpr const char* FilterDetailScreenController = "FilterDetailScreenController";
inline constexpr const char* SortListModel = "SortListModel";
inline constexpr const char* SortDetailScreenController = "SortDetailScreenController";
inline constexpr const char* ColorOptionListModel = "ColorOptionListModel";
inline constexpr const char* ColorPickListModel = "ColorPickListModel";
inline constexpr const char* ColorDetailScreenController = "ColorDetailScreenController";
inline constexpr const char* TableDataModel = "TableDataModel";
inline constexpr const char* TableRowDetailScreenController = "TableRowDetailScreenController";
inline constexpr const char* FileListModel = "FileListModel";
inline constexpr const char* FolderBrowseModel = "FolderBrowseModel";
inline constexpr const char* SelectListModel = "SelectListModel";
inline constexpr const char* QueryResultModel = "QueryResultModel";
inline constexpr const char* ChartDetailScreenController = "ChartDetailScreenController";
// Types every database kind's catalogue names: the screen of a table's paged
// rows, and the stored form fields and charts of a table.
inline constexpr const char* TableDataScreen = "TableDataScreen";
inline constexpr const char* FormFieldListModel = "FormFieldListModel";
inline constexpr const char* FormFieldDetailScreenController = "FormFieldDetailScreenController";
inline constexpr const char* ChartListModel = "ChartListModel";

}  // namespace QuarnLib::TypeNames
