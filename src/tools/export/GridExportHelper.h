// The export of a grid's rows: the column chooser first, then the six-entry
// choice. A filtered grid exports only the rows that pass its filter.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/export/ExportHelper.h"

namespace QuarnLib {

class GridExportHelper : public ExportHelper {
 public:
  static constexpr const char* TypeName = "GridExportHelper";

  using ExportHelper::ExportHelper;

  // The names of the columns to export, in export order; none until
  // ShowExport ran.
  std::optional<std::vector<std::string>> ColumnNames;

  std::shared_ptr<GridScreenController> OwnerGridScreen() const;
  // Opens the owner grid's column chooser, which then runs ShowExport.
  void Attach();
  // Keeps the names (every column of the current table when there are
  // none), then opens the choice.
  void ShowExport(const std::vector<std::string>& names);
  // The model's filtered rows while it is filtered, else its rows.
  std::vector<std::shared_ptr<Platform::Object>> GetExportRows() const;
  // The name an export of the list's rows is offered under: the table's
  // own name where the list shows a table's rows and it makes a file name,
  // else `fallback`.
  static std::string FileStemOf(BaseListModel& model, const std::string& fallback);

 protected:
  bool CanExport() const override;
  ExportSnapshot Snapshot(const std::string& title) const override;
  std::string DocumentTitle() const override;
  std::string SaveFileStem() const override;
  std::string MailFileStem() const override { return SaveFileStem(); }
  void ReturnForSave() override { ReturnToOwner(); }
  void ReturnForMail() override { ReturnToOwner(); }

 private:
  std::shared_ptr<BaseListModel> Model() const;
  // Pops back to the owner however deep the browser went, or closes its popup.
  void ReturnToOwner();
};

}  // namespace QuarnLib
