#include "tools/export/ExportOutlets.h"

#include <nlohmann/json.hpp>

#include "shell/theme/AlertHelper.h"
#include "shell/theme/TextTable.h"

namespace QuarnLib {

namespace {

void NotAvailable(const std::string& what) {
  AlertHelper::ShowMessage(TextTable::FormatText("NotAvailableText", {Platform::Value(what)}), false);
}

ExportOutlets Defaults() {
  return {
      .OpenFileBrowser = [](const auto&, const auto&, const auto&, auto) { NotAvailable(TextTable::FileBrowserTitle()); },
      .SendMail = [](const auto&, const auto&, const auto&, const auto&, const auto&,
                     const auto&) { NotAvailable(TextTable::MailCaption()); },
      .ShowPreview = [](const auto&, const auto&) { NotAvailable(TextTable::FileBrowserTitle()); },
  };
}

ExportOutlets& Slot() {
  static ExportOutlets outlets = Defaults();
  return outlets;
}

}  // namespace

const ExportOutlets& ExportOutlets::Current() { return Slot(); }

void ExportOutlets::Set(ExportOutlets outlets) {
  const ExportOutlets defaults = Defaults();
  Slot() = {
      .OpenFileBrowser = outlets.OpenFileBrowser ? outlets.OpenFileBrowser : defaults.OpenFileBrowser,
      .SendMail = outlets.SendMail ? outlets.SendMail : defaults.SendMail,
      .ShowPreview = outlets.ShowPreview ? outlets.ShowPreview : defaults.ShowPreview,
  };
}

}  // namespace QuarnLib
