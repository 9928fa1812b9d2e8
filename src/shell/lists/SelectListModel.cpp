/*
 * Fills a select screen with its titles and reports the picked one through the screen's Callback.
 * Load pairs the titles with values and PickRow sends back title and Id, while the remaining
 * commands pass straight to the screen. All of them reach it through SelectScreen.
 */
#include "shell/lists/SelectListModel.h"

#include "platform/Errors.h"
#include "platform/SearchBar.h"
#include "shell/lists/ChoiceItem.h"
#include "shell/screens/SelectScreenController.h"

namespace QuarnLib {

std::shared_ptr<SelectScreenController> SelectListModel::SelectScreen() const {
  auto screen = Screen();
  // A screen that is gone gives null, which callers take as nothing to do; a screen of another
  // type throws.
  if (!screen) return nullptr;
  auto select = std::dynamic_pointer_cast<SelectScreenController>(screen);
  if (!select) throw Platform::InvalidCast("A selection list belongs on a select screen");
  return select;
}

void SelectListModel::Load(const std::shared_ptr<ChildParameter>&) {
  auto screen = SelectScreen();
  if (!screen || screen->Titles.empty()) return;
  std::vector<Platform::Value> values;
  if (screen->Keys && !screen->Keys->empty())
    values.assign(screen->Keys->begin(), screen->Keys->end());
  else
    values.push_back(screen->SelectedValue);
  SetRows(ChoicesForTitles(screen->Titles, values));
}

void SelectListModel::OnRowSelected(int index) { PickRow(index); }

// `index` is the row's place in the list as shown, which a search narrows;
// the callback gets the choice's own place among the titles (its Id).
void SelectListModel::PickRow(int index) {
  auto row = Platform::CheckedCast<ChoiceItem>(GetItem(index));
  auto screen = SelectScreen();
  // If a search leaves only the titles at places 2 and 5, picking the second row has index 1 but
  // reports Id 5.
  if (row && screen && screen->Callback) screen->Callback(row->Title.value_or(""), row->Id);
}

void SelectListModel::OnCode4() {
  if (auto screen = SelectScreen()) screen->ReloadData();
}

void SelectListModel::OnCode29() {
  if (auto screen = SelectScreen()) screen->FilterRows("");
}

void SelectListModel::OnCode16() {
  auto screen = SelectScreen();
  // An index of -1, or one at or past the row count, selects nothing.
  if (screen && screen->SelectedIndex >= 0 && screen->SelectedIndex < Count()) screen->SelectRow(screen->SelectedIndex);
}

void SelectListModel::OnCode28(const ObjectPtr&) {
  if (auto screen = SelectScreen()) screen->RefreshGrid(true, true);
}

void SelectListModel::OnCode21() {
  auto screen = SelectScreen();
  if (auto bar = screen ? screen->SearchBar() : nullptr) bar->ResignFirstResponder();
}

}  // namespace QuarnLib
