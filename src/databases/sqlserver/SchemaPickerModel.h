// The schema picker of the table designer: one column of the database's
// schema names; picking one writes it into the schema field.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Object.h"
#include "platform/PickerView.h"

namespace Platform {
class TextField;
}

namespace QuarnLib {

class SchemaPickerModel : public Platform::Object,
                          public Platform::PickerViewDataSource,
                          public Platform::PickerViewDelegate {
 public:
  static constexpr const char* TypeName = "SchemaPickerModel";

  SchemaPickerModel(std::vector<std::string> schemas, const std::shared_ptr<Platform::TextField>& field)
      : schemas_(std::move(schemas)), field_(field) {}

  int NumberOfComponents(Platform::PickerView& picker) override;
  int NumberOfRows(Platform::PickerView& picker, int component) override;
  std::string TitleForRow(Platform::PickerView& picker, int row, int component) override;
  void DidSelectRow(Platform::PickerView& picker, int row, int component) override;

 private:
  std::vector<std::string> schemas_;
  // The field belongs to the screen; the picker only writes into it.
  std::weak_ptr<Platform::TextField> field_;
};

}  // namespace QuarnLib
