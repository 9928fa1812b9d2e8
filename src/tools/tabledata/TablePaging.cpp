/*
 * Forwards the table menu's and the page picker's calls to TableDataExtensions, each with the list
 * model this object is mixed into.
 */
#include "tools/tabledata/TablePaging.h"

#include <algorithm>

#include "records/ResultTable.h"
#include "shell/lists/BaseListModel.h"
#include "shell/theme/AlertHelper.h"
#include "tools/tabledata/TableDataTexts.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

using Tables = TableDataExtensions;

// A cast across to a sibling base; it throws std::bad_cast when the object is no BaseListModel.
BaseListModel& TablePaging::Model() { return dynamic_cast<BaseListModel&>(*this); }

void TablePaging::MovePage(int move) {
  auto& model = Model();
  if (Tables::MovePage(model, move)) return;
  // The first page's previous, the last page's next: the user learns why
  // nothing moved.
  const int page = model.ResultTable ? model.ResultTable->PageNumber : 0;
  // The message gets the larger of page and count: page 3 with a PageCount of 0 reads as 3 of 3.
  const int pages = model.ResultTable ? model.ResultTable->PageCount : 0;
  AlertHelper::ShowMessage(TableDataTexts::PageShownText(page, std::max(page, pages)), false);
}

void TablePaging::OpenConditionList(int list) { Tables::OpenConditionList(Model(), list); }

void TablePaging::LoadPage(int pageNumber) {
  Tables::LoadPage(Model(), pageNumber);
  // Cleared after the load returns, so a load that throws leaves the request standing.
  Model().ReloadRequested = false;
}

int TablePaging::NumberOfItems(HorizontalPickerView&) { return Tables::GetPageCount(Model()); }

std::string TablePaging::TitleForItem(HorizontalPickerView&, int index) { return Tables::GetPageTitle(Model(), index); }

void TablePaging::DidSelectItem(HorizontalPickerView&, int index) { Tables::OnPageSelected(Model(), index); }

}  // namespace QuarnLib
