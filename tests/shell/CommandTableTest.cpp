// The command table's fixed texts and the application's fixed action lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "shell/nodes/ActionCode.h"
#include "shell/nodes/ActionLists.h"
#include "shell/nodes/CommandTexts.h"

using namespace QuarnLib;

namespace {

// Checks the table by content and by position. The positions split into three runs: 20 listed
// codes at 0 to 19, codes 18 to 29 at 20 to 31, and 5 listed codes at 32 to 36, together the 37
// that the icon and handler counts expect.
TEST(CommandTexts, EveryCodeOnceWithItsOwnTextsInToolbarOrder) {
  std::set<int32_t> codes;
  std::set<std::string_view> icons, handlers;
  for (const auto& entry : CommandEntries) {
    codes.insert(entry.Code);
    icons.insert(entry.IconName);
    handlers.insert(entry.HandlerName);
    // Only these three codes have a handler name that differs from the icon name; for the rest the
    // two must be equal.
    bool differs = entry.Code == 10 || entry.Code == 40 || entry.Code == 41;
    EXPECT_EQ(entry.IconName != entry.HandlerName, differs) << entry.Code;
  }
  EXPECT_EQ(codes, std::set<int32_t>(ActionCode::All.begin(), ActionCode::All.end()));
  EXPECT_EQ(icons.size(), 37u);
  EXPECT_EQ(handlers.size(), 37u);

  const int32_t head[] = {12, 4, 30, 1, 2, 3, 32, 31, 35, 6, 7, 5, 8, 10, 11, 13, 14, 15, 17, 16};
  for (size_t i = 0; i < std::size(head); ++i) EXPECT_EQ(CommandEntries[i].Code, head[i]) << i;
  // The offset is fixed at 2: code 18 sits at index 20 and code 29 at index 31.
  for (int32_t code = 18; code <= 29; ++code) EXPECT_EQ(CommandEntries[code + 2].Code, code);
  const int32_t tail[] = {9, 33, 40, 41, 42};
  for (size_t i = 0; i < std::size(tail); ++i) EXPECT_EQ(CommandEntries[32 + i].Code, tail[i]);
}

// A list that gains or loses an action needs its length here changed too, and its codes must stay
// distinct and be in ActionCode::All.
TEST(ActionLists, ListsHoldKnownCodesOnceAndOnlyPagedListsHoldTheCodeOfThePicker) {
  struct Case {
    const char* name;
    const std::vector<int32_t>* list;
    size_t length;
    bool paged;
  };
  const Case cases[] = {
      {"root", &ActionLists::RootActions, 7, false},
      {"kind chooser", &ActionLists::KindChooserActions, 3, false},
      {"kind chooser compact", &ActionLists::KindChooserCompactActions, 2, false},
      {"connections A", &ActionLists::ConnectionActionsA, 6, false},
      {"connections B", &ActionLists::ConnectionActionsB, 6, false},
      {"conditions", &ActionLists::ConditionActions, 7, false},
      {"named colours", &ActionLists::NamedColorActions, 8, false},
      {"colour pick", &ActionLists::ColorPickActions, 5, false},
      {"table data", &ActionLists::TableDataActions, 5, true},
      {"file browser", &ActionLists::FileBrowserActions, 5, false},
      {"query", &ActionLists::QueryActions, 6, false},
      {"object result", &ActionLists::ObjectResultActions, 6, true},
  };
  for (const auto& c : cases) {
    const auto& list = *c.list;
    EXPECT_EQ(list.size(), c.length) << c.name;
    // A set drops duplicates, so equal sizes mean that no code occurs twice.
    EXPECT_EQ(std::set<int32_t>(list.begin(), list.end()).size(), list.size()) << c.name;
    for (int32_t code : list)
      EXPECT_NE(std::find(ActionCode::All.begin(), ActionCode::All.end(), code), ActionCode::All.end()) << c.name;
    // A paged list holds the Pages code once; together with the check for duplicates, any other
    // list must hold none.
    EXPECT_EQ(std::count(list.begin(), list.end(), ActionCode::Pages) == 1, c.paged) << c.name;
  }
  // The in-process codes come after a connection list's own codes, so no set holds them.
  for (const auto* set : {&ActionLists::ConnectionActionsA, &ActionLists::ConnectionActionsB})
    for (int32_t code : ActionLists::InProcessConnectionActions)
      EXPECT_EQ(std::count(set->begin(), set->end(), code), 0);
}

}  // namespace
