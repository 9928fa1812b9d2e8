// Mail drafts as a mail program reads them: the writer's .eml parsed back
// by Python's email package (subject, recipient, body and the attachment's
// name, type and exact bytes), hostile header text that cannot add a
// header, the MIME table, and the helper through the driver (the draft in
// the outbox, and the message of a device that cannot send mail).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/Sandbox.h"
#include "shell/screens/BaseScreenController.h"
#include "platform/mail/MailComposer.h"
#include "platform/mail/MailDraftWriter.h"
#include "support/FormsDriverTest.h"
#include "support/MailParse.h"
#include "support/TempFolder.h"
#include "toolkit/Base64.h"
#include "tools/ToolTexts.h"
#include "tools/mail/MailHelper.h"

using namespace QuarnLib;

namespace {

// The exact bytes of a Base64 text.
std::string Decoded(const nlohmann::json& base64) {
  // Building the string from an iterator pair keeps zero bytes; a constructor taking a C string
  // would stop at the first one.
  const auto bytes = Toolkit::Base64::Decode(base64.get<std::string>());
  return std::string(bytes.begin(), bytes.end());
}

// Gives 512 bytes: the values 0 to 255 in order, twice. That covers zero, CR and LF, which a
// text-minded writer would damage, and is too long for one 76-character line. The counter is an
// int because an unsigned char would wrap from 255 to 0 and never end the loop.
std::string AllBytes() {
  std::string bytes;
  for (int i = 0; i < 256; ++i) bytes += static_cast<char>(i);
  return bytes + bytes;
}

// Goes through a real file because the parser takes a path. Callers must test the result for null
// before indexing it, since indexing a null JSON value through a const reference throws.
nlohmann::json WriteAndParse(const QuarnTest::TempFolder& folder, const Platform::MailDraft& draft) {
  const std::string path = folder.WriteFile("draft.eml", Platform::MailDraftWriter::Write(draft));
  return QuarnTest::ParseMailDraft(path);
}

// One row of the round trip: the draft's fields, then what must be read back. The expected
// recipient and subject are separate fields because line breaks in the input are meant to
// disappear, so input and result can differ.
struct DraftCase {
  const char* Name;
  std::vector<std::string> To;
  std::string Subject;
  std::string Body;
  std::optional<Platform::MailAttachment> Attachment;
  // What the parser must read.
  std::optional<std::string> ExpectedTo;
  std::string ExpectedSubject;
};

TEST(MailDraftWriter, ParsesBackAsWritten) {
  // A list holding one empty address must act like an empty list: both expect the parser to find
  // no recipient at all, not an empty one.
  const DraftCase cases[] = {
      {"plain", {"ada@example.org"}, "Report", "Hello\nworld", std::nullopt, "ada@example.org", "Report"},
      {"no recipient", {""}, "Query", "text", std::nullopt, std::nullopt, "Query"},
      {"non-ASCII subject", {}, "Übersicht – 数据库 über alles, a rather long subject line that folds", "Grüße",
       std::nullopt, std::nullopt, "Übersicht – 数据库 über alles, a rather long subject line that folds"},
      {"header injection", {"a@example.org\r\n"}, "Hi\r\nBcc: evil@example.org", "x", std::nullopt,
       "a@example.org", "HiBcc: evil@example.org"},
      {"text attachment", {}, "Query", "The query is attached.",
       Platform::MailAttachment{"SELECT 'ä';\n", "text/csv", "query.sql"}, std::nullopt, "Query"},
      {"binary attachment with a non-ASCII name", {}, "Export", "",
       Platform::MailAttachment{AllBytes(), MailHelper::PdfMimeType, "Bericht Ü \"1\".pdf"}, std::nullopt, "Export"},
  };
  QuarnTest::TempFolder folder;
  int sequence = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Platform::MailDraft draft;
    draft.To = c.To;
    draft.Subject = c.Subject;
    draft.Body = c.Body;
    draft.Attachment = c.Attachment;
    // A fixed time keeps the written text independent of the clock.
    draft.Date = std::chrono::system_clock::from_time_t(1735732800);  // 2025-01-01 12:00 UTC
    draft.Sequence = ++sequence;
    const auto parsed = WriteAndParse(folder, draft);
    ASSERT_FALSE(parsed.is_null());
    // Python's parser tolerates malformed mail and records defects instead of failing, so a
    // successful parse alone proves little; the count must be zero as well.
    EXPECT_EQ(parsed["defects"], 0);
    EXPECT_EQ(parsed["subject"], c.ExpectedSubject);
    if (c.ExpectedTo)
      EXPECT_EQ(parsed["to"], *c.ExpectedTo);
    else
      EXPECT_TRUE(parsed["to"].is_null());
    // A header value never adds a header.
    for (const auto& name : parsed["headers"]) EXPECT_NE(name, "Bcc");
    // Compared with the original body, so "Hello\nworld" must return with its bare \n although the
    // file itself uses CRLF line ends.
    EXPECT_EQ(parsed["body"], c.Body);
    if (!c.Attachment) {
      EXPECT_TRUE(parsed["attachments"].empty());
      continue;
    }
    // A fatal check, because the next line indexes element 0.
    ASSERT_EQ(parsed["attachments"].size(), 1u);
    const auto& attachment = parsed["attachments"][0];
    EXPECT_EQ(attachment["filename"], c.Attachment->FileName);
    EXPECT_EQ(attachment["content_type"], c.Attachment->MimeType);
    EXPECT_EQ(Decoded(attachment["bytes"]), c.Attachment->Bytes);
  }
}

TEST(MailDraftWriter, WritesShortLinesAndAGeneratedName) {
  Platform::MailDraft draft;
  draft.Subject = "x";
  draft.Attachment = Platform::MailAttachment{AllBytes(), "text/csv", "a.csv"};
  draft.Date = std::chrono::system_clock::from_time_t(1735732800);
  draft.Sequence = 7;
  const std::string text = Platform::MailDraftWriter::Write(draft);
  // Walks the text line by line; adding 2 steps over the CRLF. After a final CRLF the position
  // equals the size and the loop ends. Without one, find returns npos and the fatal check leaves
  // the test before npos + 2 could wrap round to 1.
  for (std::size_t at = 0, end; at < text.size(); at = end + 2) {
    end = text.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends with CRLF";
    EXPECT_LE(end - at, 76u);
  }
  // The name comes from the draft's date in UTC and its sequence number padded to three digits, so
  // 7 becomes 007. The attachment's name a.csv plays no part.
  EXPECT_EQ(Platform::MailDraftWriter::FileName(draft), "draft-20250101-120000-007.eml");
  EXPECT_NE(text.find("X-Unsent: 1\r\n"), std::string::npos);
}

// The last extension decides, so rows.csv.sql is SQL and not CSV. An unlisted extension such as
// .png and an empty name both fall back to application/octet-stream.
TEST(MailHelper, MimeTypeFollowsTheNameIgnoringCase) {
  const std::pair<const char*, const char*> cases[] = {
      {"rows.csv", MailHelper::CsvMimeType},          {"ROWS.CSV", MailHelper::CsvMimeType},
      {"notes.txt", "text/plain"},                    {"book.xlsx", MailHelper::SpreadsheetMimeType},
      {"Book.XLS", MailHelper::SpreadsheetMimeType},  {"report.Pdf", MailHelper::PdfMimeType},
      {"query.sql", "application/sql"},               {"rows.csv.sql", "application/sql"},
      {"photo.png", "application/octet-stream"},      {"", "application/octet-stream"},
  };
  for (const auto& [name, mime] : cases) EXPECT_EQ(MailHelper::GetMimeType(name), mime) << name;
}

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class MailHelperDriverTest : public QuarnTest::FormsDriverTest {};

TEST_F(MailHelperDriverTest, ThePresentedComposerWritesTheDraftAndGoesAwayWhenFinished) {
  LaunchApp();
  auto screen = TopScreen();
  Driver().Run([&] {
    MailHelper::SendMail("Query", "The query is attached.", screen, std::string("SELECT 1;"), "query.sql", "");
  });
  const auto& outbox = Platform::MailComposer::Outbox();
  ASSERT_EQ(outbox.size(), 1u) << Render();
  // "SELECT 1;" is nine characters, hence 9 bytes, and the type shown follows from the .sql
  // ending.
  EXPECT_NE(Render().find("Attachment: query.sql (application/sql, 9 bytes)"), std::string::npos) << Render();
  const auto parsed = QuarnTest::ParseMailDraft(outbox[0].Path);
  ASSERT_FALSE(parsed.is_null());
  EXPECT_TRUE(parsed["to"].is_null());
  EXPECT_EQ(parsed["attachments"][0]["filename"], "query.sql");
  EXPECT_EQ(Decoded(parsed["attachments"][0]["bytes"]), "SELECT 1;");
  // The draft's name is the platform's, inside the outbox.
  EXPECT_EQ(outbox[0].Path.rfind(Platform::Sandbox::Outbox() + "/draft-", 0), 0u) << outbox[0].Path;
  ASSERT_TRUE(Do("mail cancel").Ok);
  EXPECT_EQ(Platform::MailComposer::Presented(), nullptr) << Render();
  // Cancelling takes the composer off the screen but keeps its outbox entry, which records the
  // outcome. The next draft is therefore entry 1, not 0.
  EXPECT_EQ(Platform::MailComposer::Outbox()[0].Result, Platform::MailComposeResult::Cancelled);
  // Without an attachment name nothing is attached.
  Driver().Run([&] { MailHelper::SendMail("Query", "body", screen, std::string("x"), std::nullopt, ""); });
  ASSERT_EQ(Platform::MailComposer::Outbox().size(), 2u);
  EXPECT_FALSE(Platform::MailComposer::Outbox()[1].Draft.Attachment);
}

TEST_F(MailHelperDriverTest, ADeviceWithoutMailShowsTheMessageAndWritesNothing) {
  auto profile = Platform::DeviceProfile::Phone();
  // Must be set before the launch, which receives the profile.
  profile.CanSendMail = false;
  LaunchApp(profile);
  auto screen = TopScreen();
  Driver().Run([&] { MailHelper::SendMail("Query", "body", screen, std::string("x"), "q.sql", ""); });
  ASSERT_TRUE(Scene().Alert) << Render();
  EXPECT_EQ(Scene().Alert->Message, ToolTexts::MailUnavailableText());
  EXPECT_TRUE(Platform::MailComposer::Outbox().empty());
}

}  // namespace
