// A picker view: rows per component from a data source, titles and the
// selection report from a delegate (both held strongly). SelectRow in code
// sends nothing; a user pick selects, then calls DidSelectRow. Titles are
// asked only when rendering or when a pick names a title.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/View.h"

namespace Platform {

class PickerView;

class PickerViewDataSource {
 public:
  virtual ~PickerViewDataSource() = default;
  virtual int NumberOfComponents(PickerView& picker) = 0;
  virtual int NumberOfRows(PickerView& picker, int component) = 0;
};

class PickerViewDelegate {
 public:
  virtual ~PickerViewDelegate() = default;
  virtual std::string TitleForRow(PickerView& picker, int row, int component) = 0;
  virtual void DidSelectRow(PickerView& picker, int row, int component) {
    (void)picker, (void)row, (void)component;
  }
};

class PickerView : public View {
 public:
  PickerView();
  explicit PickerView(const Rect& frame);

  const std::shared_ptr<PickerViewDataSource>& DataSource() const { return Checked(dataSource_); }
  void SetDataSource(std::shared_ptr<PickerViewDataSource> dataSource) { Store(dataSource_, std::move(dataSource)); }
  const std::shared_ptr<PickerViewDelegate>& Delegate() const { return Checked(delegate_); }
  void SetDelegate(std::shared_ptr<PickerViewDelegate> delegate) { Store(delegate_, std::move(delegate)); }

  void SelectRow(int row, int component, bool animated = false);
  // -1 when nothing is selected in that component.
  int SelectedRow(int component) const;
  void ReloadAllComponents();
  int NumberOfComponents();
  int NumberOfRows(int component);
  // The titles of a component's rows (asks the delegate).
  std::vector<std::string> Titles(int component);

  // A user pick: selects the row, then DidSelectRow.
  void UserSelectRow(int row, int component);
  // Takes the touch; picking goes through UserSelectRow.
  bool TakesUserTap() const override { return !IsDisposed(); }

 protected:
  void ReleaseReferences() override;

 private:
  std::shared_ptr<PickerViewDataSource> dataSource_;
  std::shared_ptr<PickerViewDelegate> delegate_;
  std::map<int, int> selected_;
};

}  // namespace Platform
