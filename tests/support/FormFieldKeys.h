// Marks a stored form field of the table a list shows as its key, or
// unmarks every key, as the form-field list's Key switch does; changes a
// field's type.
#pragma once

#include <string>
#include <vector>

#include "model/store/FormField.h"
#include "model/store/LocalStore.h"
#include "shell/lists/BaseListModel.h"
#include "tools/TableDataExtensions.h"

namespace QuarnTest {

inline void MarkKeyField(QuarnLib::BaseListModel& model, const std::string& name) {
  for (auto& field : QuarnLib::TableDataExtensions::GetFormColumns(model))
    if (field->Name == name) {
      field->IsKey = true;
      QuarnLib::LocalStore::UpdateFormField(*field);
    }
}

// Gives the stored form field of that name another type, as the field
// form's Data type picker does.
inline void SetFieldType(QuarnLib::BaseListModel& model, const std::string& name, const std::string& type) {
  for (auto& field : QuarnLib::TableDataExtensions::GetFormColumns(model))
    if (field->Name == name) {
      field->FieldType = type;
      QuarnLib::LocalStore::UpdateFormField(*field);
    }
}

inline void ClearKeyFields(QuarnLib::BaseListModel& model) {
  for (auto& field : QuarnLib::TableDataExtensions::GetFormColumns(model)) {
    field->IsKey = false;
    QuarnLib::LocalStore::UpdateFormField(*field);
  }
}

// The names of the key fields, in field order.
inline std::vector<std::string> KeyFieldNames(QuarnLib::BaseListModel& model) {
  std::vector<std::string> keys;
  for (const auto& field : QuarnLib::TableDataExtensions::GetFormColumns(model))
    if (field->IsKey) keys.push_back(field->Name.value_or(""));
  return keys;
}

}  // namespace QuarnTest
