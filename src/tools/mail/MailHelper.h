// Hands text and an optional attachment to the platform's mail composer:
// the one way the data tools (query studio, export, table pages, web view)
// make a mail. On a device that cannot send mail it shows the unavailable
// message instead. The composer writes a standard .eml draft into the
// outbox when it is presented; whatever the user then does, the composer
// goes away and nothing is reported back.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Platform {
class ViewController;
}

namespace QuarnLib {

class MailHelper {
 public:
  // The attachment is its bytes (a text: its UTF-8 bytes), added only when
  // both it and its file name are given; its MIME type follows the name.
  // An empty recipient gives a draft without a To header.
  static void SendMail(const std::string& subject, const std::string& body,
                       const std::shared_ptr<Platform::ViewController>& presenter,
                       const std::optional<std::string>& attachment, const std::optional<std::string>& fileName,
                       const std::string& recipient);
  // The MIME type of a file name, from its extension ignoring case: CSV,
  // plain text, spreadsheet (two spellings), PDF and SQL; any other file is
  // sent as plain bytes.
  static std::string GetMimeType(const std::string& fileName);

  static constexpr const char* CsvMimeType = "text/csv";
  static constexpr const char* TextMimeType = "text/plain";
  static constexpr const char* SqlMimeType = "application/sql";
  static constexpr const char* OtherMimeType = "application/octet-stream";
  static constexpr const char* SpreadsheetMimeType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet";
  static constexpr const char* PdfMimeType = "application/pdf";
};

}  // namespace QuarnLib
