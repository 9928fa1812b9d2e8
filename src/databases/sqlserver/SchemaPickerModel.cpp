/*
 * Feeds a one-column picker from a list of names set at construction and copies the picked name
 * into a text field.
 */
#include "databases/sqlserver/SchemaPickerModel.h"

#include "platform/TextField.h"

namespace QuarnLib {

int SchemaPickerModel::NumberOfComponents(Platform::PickerView&) { return 1; }

int SchemaPickerModel::NumberOfRows(Platform::PickerView&, int) { return static_cast<int>(schemas_.size()); }

std::string SchemaPickerModel::TitleForRow(Platform::PickerView&, int row, int) {
  // The negative test must precede the cast, which would turn -1 into a huge index.
  return row >= 0 && static_cast<size_t>(row) < schemas_.size() ? schemas_[static_cast<size_t>(row)] : std::string();
}

void SchemaPickerModel::DidSelectRow(Platform::PickerView& picker, int row, int component) {
  // The field may be gone by now; then nothing is written.
  if (auto field = field_.lock()) field->SetText(TitleForRow(picker, row, component));
}

}  // namespace QuarnLib
