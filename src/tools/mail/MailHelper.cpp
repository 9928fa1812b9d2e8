/*
 * Builds a plain-text mail and presents it in the platform's composer. SendMail first checks that
 * the device can send mail, then fills the composer, with GetMimeType choosing the attachment's
 * type from its file name. The composer dismisses itself through its finished callback, so the
 * caller keeps nothing.
 */
#include "tools/mail/MailHelper.h"

#include <filesystem>

#include "model/validation/TextCompare.h"
#include "platform/Errors.h"
#include "platform/mail/MailComposer.h"
#include "shell/theme/AlertHelper.h"
#include "tools/ToolTexts.h"

namespace QuarnLib {

namespace {

// The type of each extension the tools write or mail.
struct MimeTest {
  const char* Extension;
  const char* MimeType;
};
constexpr MimeTest MimeTests[] = {
    {".csv", MailHelper::CsvMimeType},          {".txt", MailHelper::TextMimeType},
    {".xlsx", MailHelper::SpreadsheetMimeType}, {".xls", MailHelper::SpreadsheetMimeType},
    {".pdf", MailHelper::PdfMimeType},          {".sql", MailHelper::SqlMimeType},
};

}  // namespace

// Only the last extension counts, with its dot: "Report.CSV" gives ".CSV" and matches the CSV
// entry. A name without an extension, or one that is only ".csv", has an empty extension and gets
// the plain-bytes type.
std::string MailHelper::GetMimeType(const std::string& fileName) {
  const std::string extension = std::filesystem::path(fileName).extension().string();
  for (const MimeTest& test : MimeTests)
    if (EqualsIgnoringCase(std::string_view(extension), std::string_view(test.Extension))) return test.MimeType;
  return OtherMimeType;
}

void MailHelper::SendMail(const std::string& subject, const std::string& body,
                          const std::shared_ptr<Platform::ViewController>& presenter,
                          const std::optional<std::string>& attachment, const std::optional<std::string>& fileName,
                          const std::string& recipient) {
  // Checked before the presenter, so a device without mail shows the message even when no screen
  // was given.
  if (!Platform::MailComposer::CanSendMail()) {
    AlertHelper::ShowMessage(ToolTexts::MailUnavailableText(), false);
    return;
  }
  if (!presenter) throw Platform::InvalidOperation("A mail needs a screen to present it");
  auto composer = std::make_shared<Platform::MailComposer>();
  composer->SetToRecipients({recipient});
  composer->SetSubject(subject);
  composer->SetMessageBody(body, false);
  if (attachment && fileName) composer->AddAttachmentData(*attachment, GetMimeType(*fileName), *fileName);
  // Whatever the result, the composer goes; nothing is reported back.
  composer->SetFinished([](Platform::MailComposer& finished, Platform::MailComposeResult) {
    // The callback uses the composer it is handed and captures none, which would make the composer
    // own itself.
    finished.DismissViewController(true);
  });
  presenter->PresentViewController(composer, true);
}

}  // namespace QuarnLib
