// The data-entry fields of one table (stored under the kind and the table's
// name): listed by position, added, edited and deleted; the record form shows
// them in this order.
#pragma once

#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

class FormFieldListModel : public BaseListModel {
 public:
  static constexpr const char* TypeName = "FormFieldListModel";
  static constexpr int32_t PositionWidth = 6;
  static constexpr int32_t EmptyWidth = 25;

  void Load(const std::shared_ptr<ChildParameter>& parent) override;
  std::vector<std::string> ColumnTitles() override;
  std::vector<std::string> ColumnKeys() override;
  std::vector<int32_t> ColumnWidths() override;
  // The field's name contains the text, ignoring case.
  bool Match(const ObjectPtr& item, const std::string& filter) override;
  std::shared_ptr<TileItem> GetTileItem(int index) override;
  // A new field placed last.
  void OnAdd() override;
  void OnCode3() override;
  // Refresh (4): the stored fields read again; Search (19): the keyboard
  // in the search bar; Export (20): the fields' rows exported as any grid's.
  void OnCode4() override;
  void OnCode19() override;
  void OnCode20() override;
  bool SaveItem(const ObjectPtr& item, const std::shared_ptr<Platform::Object>& detailScreen) override;
  bool DeleteItem() override;
  // Names the form field.
  std::string DeleteQuestion(int index) override;

  static void Register(Platform::TypeRegistry& registry);

 private:
  // An empty list asks whether to make the fields from the columns the
  // table shows (Yes, No).
  void OfferFieldsFromColumns();
};

}  // namespace QuarnLib
