/*
 * Lets the column form reach a designer's columns model through its owner screen, giving null
 * unless the model was built on the very same kind row.
 */
#include "databases/designer/TableDesignerTypes.h"

namespace QuarnLib {

ColumnFormSource DesignerFormSource(const TableDesignKind& kind) {
  // The kind is captured by reference, so the row must outlive the returned source.
  return {.ModelOf = [&kind](const std::shared_ptr<BaseScreenController>& owner) -> std::shared_ptr<BaseListModel> {
            auto model = owner ? std::dynamic_pointer_cast<TableColumnsModel>(owner->Data) : nullptr;
            return model && &model->Kind == &kind ? model : nullptr;
          },
          .TypeNames = [](BaseListModel& model) { return static_cast<TableColumnsModel&>(model).GetDataTypeNames(); },
          .NameCell = std::string(DictionaryProtocol::Columns::ColumnName)};
}

}  // namespace QuarnLib
