// The two fixed tables of the command table, as data: for every command code
// its toolbar icon name and the name of the list model's handler, in the
// order in which toolbars show them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace QuarnLib {

struct CommandEntry {
  int32_t Code;
  std::string_view IconName;
  std::string_view HandlerName;
};

// Toolbar order: a node's commands appear in this order, whatever the order
// of its action list. Every code has its own texts.
inline constexpr std::array<CommandEntry, 37> CommandEntries = {{
    {12, "Back", "Back"},
    {4, "Refresh", "Refresh"},
    {30, "Menu", "Menu"},
    {1, "Add", "Add"},
    {2, "Edit", "Edit"},
    {3, "Delete", "Delete"},
    {32, "Sort", "Sort"},
    {31, "Focus", "Focus"},
    {35, "Previous", "Previous"},
    {6, "Next", "Next"},
    {7, "Pages", "Pages"},
    {5, "Query", "Query"},
    {8, "Filter", "Filter"},
    {10, "Copy", "Duplicate"},
    {11, "Share", "Share"},
    {13, "Run", "Run"},
    {14, "Start", "Start"},
    {15, "Stop", "Stop"},
    {17, "Import", "Import"},
    {16, "Open", "Open"},
    {18, "Info", "Info"},
    {19, "Search", "Search"},
    {20, "Export", "Export"},
    {21, "Keyboard", "Keyboard"},
    {22, "Script", "Script"},
    {23, "Objects", "Objects"},
    {24, "Source", "Source"},
    {25, "Options", "Options"},
    {26, "Upload", "Upload"},
    {27, "Download", "Download"},
    {28, "Tools", "Tools"},
    {29, "Clear", "Clear"},
    {9, "Mail", "Mail"},
    {33, "Chart", "Chart"},
    {40, "ListA", "OpenListA"},
    {41, "Columns", "ChooseColumns"},
    {42, "ListB", "ListB"},
}};

}  // namespace QuarnLib
