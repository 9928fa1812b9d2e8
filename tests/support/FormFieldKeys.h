// Marks a stored form field of the table a list shows as its key, as the
// form-field list's Key switch does.
#pragma once

#include <string>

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

}  // namespace QuarnTest
