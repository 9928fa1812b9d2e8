// The shared part of the filter and sort condition lists. Their rows are the
// conditions of the table model the list was opened from (the model of the
// parent level), the same objects: adding, editing, deleting and clearing
// change that model's list, and once the list is left (the toolbar's Back or
// Run, the navigation bar's back, a pad's popup closing) the table asks for
// its first page with the new conditions. Under a search, the selected row is resolved to its
// condition first, so an edit or delete changes the condition the user sees
// selected.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class GridScreenController;

class ConditionListBase : public BaseListModel {
 public:
  // The rows come from the table model's list.
  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  // Delete asks first.
  void OnCode3() override;
  // Back and Run: the list closes and the table applies the conditions.
  void OnCode12() override;
  void OnCode13() override;
  // Clear: every condition of the table goes (a list without any says so).
  void OnCode29() override;
  // Sort: as Run (the filter list opens the table's sort list after it).
  void OnCode32() override;
  // The table model of the level the list was opened from; InvalidOperation
  // when it is gone.
  std::shared_ptr<BaseListModel> TableModel() const;
  // The table screen: no row selected, and its grid in place; its next
  // showing asks for the first page with the changed conditions.
  void ApplyConditions();
  void CloseList();

 protected:
  virtual std::vector<ObjectPtr> ConditionRows(BaseListModel& table) = 0;
  virtual void ClearConditions(BaseListModel& table) = 0;
  // The index in the table's list of the selected row's condition, or -1.
  int SelectedConditionIndex();
  // The owner's ActionCode and the list screen.
  std::shared_ptr<GridScreenController> ListScreen() const;
};

template <class Condition>
class ConditionListModel : public ConditionListBase {
 protected:
  using List = std::vector<std::shared_ptr<Condition>>;
  virtual List& ListOf(BaseListModel& table) = 0;

  std::vector<ObjectPtr> ConditionRows(BaseListModel& table) override {
    const List& list = ListOf(table);
    return std::vector<ObjectPtr>(list.begin(), list.end());
  }
  void ClearConditions(BaseListModel& table) override { ListOf(table).clear(); }
  // What the delete question calls a condition of this list.
  virtual std::string DeleteNoun() const = 0;

 public:
  // "Delete the filter on NAME?"
  std::string DeleteQuestion(int index) override {
    auto condition = std::dynamic_pointer_cast<Condition>(GetItem(index));
    if (!condition) return BaseListModel::DeleteQuestion(index);
    return DeleteQuestionNaming(DeleteNoun(), condition->ColumnName.value_or(""));
  }

 protected:
  // Appends (add) or replaces the selected condition (edit), then applies.
  bool StoreCondition(const std::shared_ptr<Condition>& condition, int32_t actionCode) {
    List& list = ListOf(*TableModel());
    if (actionCode == 1) {
      list.push_back(condition);
    } else if (actionCode == 2) {
      const int index = SelectedConditionIndex();
      if (index < 0) throw Platform::InvalidOperation("The edited condition is no longer in the list");
      list[static_cast<size_t>(index)] = condition;
    }
    Load(nullptr);
    ApplyConditions();
    return true;
  }
  bool RemoveSelected() {
    const int index = SelectedConditionIndex();
    if (index < 0) return false;
    List& list = ListOf(*TableModel());
    list.erase(list.begin() + index);
    Load(nullptr);
    ApplyConditions();
    return true;
  }
};

}  // namespace QuarnLib
