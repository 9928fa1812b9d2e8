// The export operations of TableDataExtensions, beside the exporters they
// start.
#include "records/ResultTable.h"
#include "platform/Errors.h"
#include "shell/lists/BaseListModel.h"
#include "shell/screens/GridScreenController.h"
#include "shell/theme/AlertHelper.h"
#include "tools/TableDataExtensions.h"
#include "tools/export/CsvExporter.h"
#include "tools/export/ExportOutlets.h"
#include "tools/export/ExportTexts.h"
#include "tools/export/GridExportHelper.h"

namespace QuarnLib {

namespace {
std::shared_ptr<GridScreenController> RequireGrid(const BaseListModel& model) {
  auto grid = TableDataExtensions::GridScreen(model);
  if (!grid) throw Platform::InvalidOperation("The grid of the rows is gone");
  return grid;
}
}  // namespace

void TableDataExtensions::ExportRows(BaseListModel& model) {
  std::make_shared<GridExportHelper>(RequireGrid(model))->Attach();
}

void TableDataExtensions::MailPageAsCsv(BaseListModel& model) {
  auto grid = RequireGrid(model);
  if (!model.ResultTable || model.ResultTable->Rows.empty()) {
    // No draft without rows; the user learns why none opened.
    AlertHelper::ShowMessage(ExportTexts::NoRowsToMailText(), false);
    return;
  }
  ExportSnapshot page;
  page.Columns = model.ResultTable->Columns;
  page.Rows = model.ResultTable->Rows;
  // Named after the table where the page is a table's rows.
  const std::string stem = GridExportHelper::FileStemOf(model, "");
  ExportOutlets::Current().SendMail(ExportTexts::PageMailSubject(), ExportTexts::PageMailBody(), grid,
                                    CsvExporter::Export(page),
                                    stem.empty() ? ExportTexts::PageAttachmentName() : stem + ExportTexts::CsvExtension(),
                                    ExportTexts::MailRecipient());
}

}  // namespace QuarnLib
