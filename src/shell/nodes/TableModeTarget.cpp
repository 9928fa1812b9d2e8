/*
 * Asks a paged list model for its current page again, raising the reload flag before the request
 * goes out.
 */
#include "shell/nodes/TableModeTarget.h"

#include "records/ResultTable.h"
#include "shell/lists/BaseListModel.h"

namespace QuarnLib {

void TableModeTarget::ReloadPageShown() {
  // The reference cast throws std::bad_cast where the object is no BaseListModel.
  auto& model = dynamic_cast<BaseListModel&>(*this);
  model.ReloadRequested = true;
  LoadPage(model.ResultTable && model.ResultTable->PageNumber > 0 ? model.ResultTable->PageNumber : 1);
}

}  // namespace QuarnLib
