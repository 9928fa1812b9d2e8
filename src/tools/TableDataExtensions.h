// The operations every grid list model shares, over the model and its grid
// screen: typed access to the grid screen; paging through a result the
// bridge keeps cached (the page request carries the model's filter and sort
// conditions); the node query; the grid search; the selection check and the
// confirmed delete; the export and mail of rows; the table's name, its data-entry fields and the record
// form; node items, titles, the table menus and the condition lists.
// Stateless: the state lives in the model and its screen.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "records/DatabaseNodeDescriptor.h"
#include "platform/Object.h"
#include "platform/Value.h"

namespace QuarnLib {

class BaseListModel;
class BaseScreenController;
class ChildParameter;
class FormField;
class GridScreenController;
class RowMap;
class TileItem;
struct ExecutionResult;

class TableDataExtensions {
 public:
  // The page moves of MovePage.
  enum PageMove { FirstPage = 0, LastPage = 1, NextPage = 2, PreviousPage = 3 };
  // The codes of OpenConditionList.
  static constexpr int FilterList = 4;
  static constexpr int SortList = 5;
  // The side of a condition list's popup on a pad.
  static constexpr double ConditionListSide = 500;

  // The model's screen as a grid screen; null when it is gone, InvalidCast
  // for another screen.
  static std::shared_ptr<GridScreenController> GridScreen(const BaseListModel& model);
  // The same, but a screen that is gone is an ObjectDisposed error (the
  // action that reached it shows it).
  static std::shared_ptr<GridScreenController> RequireGridScreen(const BaseListModel& model);

  // The page picker's entries: the page count, "page / pages", and a chosen
  // entry loads that page.
  static int GetPageCount(const BaseListModel& model);
  static std::string GetPageTitle(const BaseListModel& model, int index);
  static void OnPageSelected(BaseListModel& model, int index);
  // Loads the first, last, next or previous page; false (and nothing is
  // loaded) when the target is the page shown and no reload is forced.
  static bool MovePage(BaseListModel& model, int move);
  // A page request is the first for its page, the one repeat made after an
  // answer that lay past the last page, or the first answer's page asked
  // again in the table's key order (the first request cannot name the
  // table, so it carries no order).
  enum class PageAsk { First, Again, InKeyOrder };
  // Requests one page of the node's result: with the model's conditions
  // (the table's own order when the user set no sort order), the adapter's
  // page size, and the last answer's Id unless a reload is forced (the
  // bridge then serves the page from its cached result); the page asked
  // again in key order always names the answer it reorders.
  static void LoadPage(BaseListModel& model, int pageNumber, PageAsk ask = PageAsk::First);
  // Runs the node's query command with the options; OnPageLoaded takes the answer.
  static void RunNodeQuery(BaseListModel& model, const Platform::Value& options, PageAsk ask = PageAsk::First);
  static std::vector<Platform::Value> GetNodeParameters(BaseListModel& model);
  // One value per map entry, in the map's order: the pass-through marker
  // stays itself, any other entry is the column's value on the level that
  // shows the entry's node.
  static std::vector<Platform::Value> GetParametersFromMap(BaseListModel& model, const NodeParameterMap& map);
  // A successful answer becomes the model's data and its first table the
  // page shown; a failed one changes nothing, and one for a model whose
  // screen is gone is dropped. The page numbers are checked, not trusted:
  // the count is never below 0 and the number lies in 1..count (1 for an
  // empty result). An empty page past the end loads the last page, once;
  // answered past the end again, the grid shows no rows and says so.
  static void OnPageLoaded(BaseListModel& model, const ExecutionResult& result, PageAsk ask = PageAsk::First);
  static void InitConditionLists(BaseListModel& model);

  // The grid search.
  static void ApplyFilter(BaseListModel& model, const std::string& text);
  static void ClearFilterAndRefresh(BaseListModel& model);
  // A result row passes when one of its cells contains the text, ignoring case.
  static bool RowMatches(const std::shared_ptr<Platform::Object>& item, const std::string& text);

  // A row is selected and the model has rows; otherwise the no-selection
  // message is shown and the answer is false.
  static bool CheckSelection(const BaseListModel& model);
  // After the selection check: asks, and on confirmation deletes.
  static void ConfirmDeleteRow(BaseListModel& model);
  // The model's delete, then a new selection (never below -1); a failure
  // is shown as an error message.
  static void DeleteAndReselect(BaseListModel& model);
  // Goes back to the kind's root (its home or main menu, the kind table's
  // RootNode): to the nearest level above that shows it, else to the
  // level that shows the kind's entry node, else to the application's root
  // screen; on that root level itself, to the application's root. A screen
  // without a kind, or of a kind without a root, goes back one screen.
  static void ReturnToKindRoot(BaseScreenController& screen);
  // The grid is made again with the other layout (rows or tiles) over the
  // rows it holds: nothing is asked again.
  static void SwitchLayout(BaseListModel& model);
  // The grid screen's search bar takes the keyboard: the user types the
  // search at once.
  static void FocusSearch(BaseListModel& model);
  // After the selection check: the selected row's every value in a
  // read-only form.
  static void ShowSelectedRow(BaseListModel& model);
  // Starts the export of the grid's rows: the column chooser, then the
  // choice of format and of save or mail.
  static void ExportRows(BaseListModel& model);
  // Mails the rows of the page shown as CSV (every exportable column); for
  // an empty page nothing is sent and a message says so.
  static void MailPageAsCsv(BaseListModel& model);

  // The table's object name in its kind's dialect, unescaped (the key of its
  // form fields); none for a kind without a rule.
  static std::optional<std::string> TableName(BaseListModel& model);
  // The table's form fields ordered by Position.
  static std::vector<std::shared_ptr<FormField>> GetFormColumns(BaseListModel& model);
  // The selected row's values by field, converted by field type (the key
  // row of UPDATE and DELETE); excluded fields included.
  static std::shared_ptr<RowMap> SelectedRowValues(BaseListModel& model);
  // The delete question of the selected row, naming its key values
  // ("Delete the row id = 7?"); the plain question without key fields.
  static std::string RowDeleteQuestion(BaseListModel& model);
  // The record form for a new row (type defaults), or for the selected row.
  static void AddRowWithForm(BaseListModel& model);
  static void EditRowWithForm(BaseListModel& model);
  // True when the table has form fields and one of them is a key; without
  // fields it offers to create them (Yes, No), and once they exist the
  // command the user chose (Add, Edit, Delete) goes on; without a key it
  // says so.
  static bool CheckTableForm(BaseListModel& model);
  // One form field per editable column of the result shown, positions 1..n;
  // says so when `announce`.
  static void CreateFormFields(BaseListModel& model, bool announce = true);
  // The row table's model below a list opened from it (the form fields
  // list): the nearest level up whose model holds a result; null when none.
  static std::shared_ptr<BaseListModel> RowTableModel(BaseListModel& model);

  // The tile entry of a result row (titled by the node's first parameter
  // column, else by the row's first column), or the row itself when it is
  // one already; null otherwise (and for another adapter than the tiles).
  static std::shared_ptr<TileItem> GetResultRowItem(BaseListModel& model, int index);
  // The image of the model's rows: the child node's when rows open sub-nodes
  // (and the child has an image), else the node's own.
  static std::optional<std::string> GetRowImageName(BaseListModel& model);
  // The node's title, or the title column of the row it was opened from.
  static std::string BuildTitle(BaseListModel& model);
  // The table menu (pages and condition lists) owned by the model's screen,
  // and the result-table chooser owned by the grid screen (an answer of
  // fewer than two tables says there is no other table instead).
  static void ShowOwnerMenu(BaseListModel& model, const std::shared_ptr<Platform::Object>& sender);
  static void ShowGridMenu(BaseListModel& model, const std::shared_ptr<Platform::Object>& sender);
  // Opens the filter (4) or sort (5) conditions of the model's table: a
  // 500 x 500 popup on a pad, pushed on a phone; any other code, or the
  // list already shown, opens nothing.
  static void OpenConditionList(BaseListModel& model, int code);
  // The model of the level a condition list was opened from.
  static std::shared_ptr<BaseListModel> GetParentModel(const std::shared_ptr<ChildParameter>& parent);
  // The code the opening list's screen ran to open the model's screen (a
  // designer's 1 new or 2 selected); 0 when that list or its screen is gone.
  static int32_t OpenerActionCode(const BaseListModel& model);
};

}  // namespace QuarnLib
