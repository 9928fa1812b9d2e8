#include "tools/tabledata/TablePaging.h"

#include "shell/lists/BaseListModel.h"
#include "tools/TableDataExtensions.h"

namespace QuarnLib {

using Tables = TableDataExtensions;

BaseListModel& TablePaging::Model() { return dynamic_cast<BaseListModel&>(*this); }

void TablePaging::MovePage(int move) { Tables::MovePage(Model(), move); }

void TablePaging::OpenConditionList(int list) { Tables::OpenConditionList(Model(), list); }

void TablePaging::LoadPage(int pageNumber) {
  Tables::LoadPage(Model(), pageNumber);
  Model().ReloadRequested = false;
}

int TablePaging::NumberOfItems(HorizontalPickerView&) { return Tables::GetPageCount(Model()); }

std::string TablePaging::TitleForItem(HorizontalPickerView&, int index) { return Tables::GetPageTitle(Model(), index); }

void TablePaging::DidSelectItem(HorizontalPickerView&, int index) { Tables::OnPageSelected(Model(), index); }

}  // namespace QuarnLib
