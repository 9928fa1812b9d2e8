// The two fixed tables of the command table, as data: for every command code
// its toolbar icon name, the name of the list model's handler and the
// button's label (its name in words), in the order in which toolbars show
// them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace QuarnLib {

struct CommandEntry {
  int32_t Code;
  std::string_view IconName;
  std::string_view HandlerName;
  // What the driver and the screen reader call the icon button.
  std::string_view Label;
};

// Toolbar order: a node's commands appear in this order, whatever the order
// of its action list. Every code has its own texts.
inline constexpr std::array<CommandEntry, 37> CommandEntries = {{
    {12, "Back", "Back", "Back"},
    {4, "Refresh", "Refresh", "Refresh"},
    {30, "Menu", "Menu", "Menu"},
    {1, "Add", "Add", "Add"},
    {2, "Edit", "Edit", "Edit"},
    {3, "Delete", "Delete", "Delete"},
    {32, "Sort", "Sort", "Sort"},
    {31, "Save", "Save", "Save"},
    {35, "Previous", "Previous", "Previous"},
    {6, "Next", "Next", "Next"},
    {7, "Pages", "Pages", "Pages"},
    {5, "Query", "Query", "Query"},
    {8, "Filter", "Filter", "Filter"},
    {10, "Copy", "Duplicate", "Duplicate"},
    {11, "Share", "Share", "Share"},
    {13, "Run", "Run", "Run"},
    {14, "Start", "Start", "Start"},
    {15, "Stop", "Stop", "Stop"},
    {17, "Import", "Import", "Import"},
    {16, "Open", "Open", "Open"},
    {18, "Info", "Info", "Info"},
    {19, "Search", "Search", "Search"},
    {20, "Export", "Export", "Export"},
    {21, "Keyboard", "Keyboard", "Keyboard"},
    {22, "Script", "Script", "Script"},
    {23, "Objects", "Objects", "Objects"},
    {24, "Source", "Source", "Source"},
    {25, "Options", "Options", "Options"},
    {26, "Upload", "Upload", "Upload"},
    {27, "Download", "Download", "Download"},
    {28, "Tools", "Tools", "Tools"},
    {29, "Clear", "Clear", "Clear"},
    {9, "Mail", "Mail", "Mail"},
    {33, "Chart", "Chart", "Chart"},
    {40, "ListA", "OpenListA", "Related list"},
    {41, "Columns", "ChooseColumns", "Columns"},
    {42, "ListB", "ListB", "Second related list"},
}};

}  // namespace QuarnLib
