/*
 * Shows a mail draft as plain text labels and writes it to the outbox folder when the composer
 * first appears. A process-wide list records each written draft; Finish later finds the record by
 * its path, stores the result and calls the app's handler. The setters must run before the
 * composer appears, since neither the file nor the record follows later changes.
 */
#include "platform/mail/MailComposer.h"

#include "platform/Application.h"
#include "platform/FileSystem.h"
#include "platform/Label.h"
#include "platform/Loop.h"
#include "platform/Sandbox.h"
#include "platform/Screen.h"
#include "platform/View.h"
#include "platform/Window.h"
#include "platform/mail/MailDraftWriter.h"

namespace Platform {

namespace {

constexpr double LineHeight = 22;
// Body lines the composer shows.
constexpr std::size_t ShownBodyLines = 3;

struct OutboxState {
  std::vector<OutboxRecord> Records;
  int Sequence = 0;
};

OutboxState& State() {
  static OutboxState state;
  return state;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // The <= makes an empty text give one empty line, and a final line feed give an empty last line.
  while (at <= text.size()) {
    auto end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

}  // namespace

bool MailComposer::CanSendMail() {
  const Application* app = Application::Existing();
  // Without an application there is no profile to ask, and the answer is false.
  return app && app->Profile().CanSendMail;
}

void MailComposer::SetMessageBody(std::string body, bool isHtml) {
  draft_.Body = std::move(body);
  draft_.BodyIsHtml = isHtml;
}

void MailComposer::AddAttachmentData(std::string bytes, std::string mimeType, std::string fileName) {
  draft_.Attachment = MailAttachment{std::move(bytes), std::move(mimeType), std::move(fileName)};
}

void MailComposer::LoadView() {
  auto root = std::make_shared<Platform::View>(Screen::Main().Bounds());
  std::vector<std::string> lines;
  std::string to;
  for (const auto& recipient : draft_.To) to += (to.empty() ? "" : ", ") + recipient;
  lines.push_back("To: " + to);
  // Line breaks are removed, as in the written file, to keep the subject on one line.
  lines.push_back("Subject: " + MailDraftWriter::HeaderValue(draft_.Subject));
  auto body = SplitLines(draft_.Body);
  for (std::size_t i = 0; i < body.size() && i < ShownBodyLines; ++i) lines.push_back("| " + body[i]);
  if (draft_.Attachment)
    lines.push_back("Attachment: " + draft_.Attachment->FileName + " (" + draft_.Attachment->MimeType + ", " +
                    std::to_string(draft_.Attachment->Bytes.size()) + " bytes)");
  lines.push_back("[send|save|cancel|fail]");
  double y = LineHeight;
  for (const auto& line : lines) {
    auto label = std::make_shared<Label>(Rect{8, y, root->Bounds().Width() - 16, LineHeight});
    label->SetText(line);
    root->AddSubview(label);
    y += LineHeight;
  }
  SetView(root);
}

void MailComposer::ViewWillAppear(bool animated) {
  ViewController::ViewWillAppear(animated);
  // An empty path_ means nothing has been written yet, so appearing again does not write a second
  // file.
  if (path_.empty()) WriteDraft();
}

void MailComposer::WriteDraft() {
  auto& state = State();
  draft_.Date = Loop::Main().GetClock().WallNow();
  // Numbers start at 1 and keep the names of drafts written in the same second apart.
  draft_.Sequence = ++state.Sequence;
  const std::string path = Sandbox::Outbox() + "/" + MailDraftWriter::FileName(draft_);
  FileSystem::AtomicWrite(path, MailDraftWriter::Write(draft_));
  // Set only after the write: if that throws, path_ stays empty and no record is added.
  path_ = path;
  state.Records.push_back({path, draft_, std::nullopt});
}

void MailComposer::Finish(MailComposeResult result) {
  // Stored before the handler runs, so the handler already finds the result in Outbox(). A second
  // call overwrites it.
  for (auto& record : State().Records)
    if (record.Path == path_) record.Result = result;
  // The handler may dismiss (and so release) this composer.
  auto keep = SelfAs<MailComposer>();
  if (finished_) finished_(*this, result);
}

std::shared_ptr<MailComposer> MailComposer::Presented() {
  const Application* app = Application::Existing();
  if (!app || !app->KeyWindow()) return nullptr;
  // Gives null when the topmost controller is not a mail composer.
  return std::dynamic_pointer_cast<MailComposer>(app->KeyWindow()->TopPresented());
}

const std::vector<OutboxRecord>& MailComposer::Outbox() { return State().Records; }

// Clears the records and restarts the numbering at 1; the files already written stay.
void MailComposer::ResetOutbox() { State() = OutboxState{}; }

}  // namespace Platform
