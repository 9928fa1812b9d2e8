// The texts of the exports in the user's language (base name "ExportTexts"
// in the resource folder); a key no table holds comes back as the key
// itself.
#pragma once

#include <string>
#include <vector>

#include "platform/Value.h"

#define QUARN_EXPORT_TEXTS(X)                                                                      \
  X(CsvName) X(SpreadsheetName) X(PdfName) X(ChoiceSeparator) X(CsvExtension) X(SpreadsheetExtension) \
  X(PdfExtension) X(MailSubjectText) X(CsvMailBody) X(SpreadsheetMailBody) X(PdfMailBody)           \
  X(MailRecipient) X(SaveConfirmTitle) X(SaveConfirmMessage) X(SaveConfirmText) X(SaveCancelText)   \
  X(DefaultSheetName) X(TooManyRowsText) X(WorkbookFailedText) X(CsvFailedText) X(PdfFailedText) X(PageMailSubject)  \
  X(PageMailBody) X(PageAttachmentName) X(NoRowsToMailText)

namespace QuarnLib {

class ExportTexts {
 public:
#define QUARN_DECLARE_EXPORT_TEXT(name) static std::string name();
  QUARN_EXPORT_TEXTS(QUARN_DECLARE_EXPORT_TEXT)
#undef QUARN_DECLARE_EXPORT_TEXT
  // The message of a value too long for a spreadsheet cell: its row (from 1)
  // and column caption.
  static std::string CellTooLongText(size_t row, const std::string& caption);
  // The saved question and a mail's body, saying which rows the file holds
  // (`coverage`); without it, their plain texts.
  static std::string SavedMessage(const std::string& name, const std::string& folder, const std::string& coverage);
  static std::string MailBody(const std::string& body, const std::string& coverage);
};

}  // namespace QuarnLib
