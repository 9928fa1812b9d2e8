// The export of the one row a row view shows: the six-entry choice straight
// away, every exportable column, the row taken from the owner grid's
// selection. Made by name for the row view (its export command).
#pragma once

#include <memory>
#include <string>

#include "tools/export/ExportHelper.h"

namespace Platform {
class TypeRegistry;
}

namespace QuarnLib {

class BaseScreenController;
class DetailScreenController;

class DetailExportHelper : public ExportHelper {
 public:
  static constexpr const char* TypeName = "DetailExportHelper";

  using ExportHelper::ExportHelper;

  static void Register(Platform::TypeRegistry& registry);

 protected:
  ExportSnapshot Snapshot(const std::string& title) const override;
  // The grid's title names the document and the saved file; the row
  // view's title names the mailed file.
  std::string DocumentTitle() const override;
  std::string MailFileStem() const override;
  // Closes the browser's popup on a pad; pops back to the row view on a
  // phone.
  void ReturnForSave() override;
  void ReturnForMail() override {}

 private:
  std::shared_ptr<BaseScreenController> Grid() const;
};

}  // namespace QuarnLib
