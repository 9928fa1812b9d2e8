// The mail composer (MessageUI's stand-in): a controller the app fills and
// presents. Presenting it writes the draft as a standard .eml file into the
// sandbox's Outbox (the platform names the file, never the user's text);
// nothing is sent. The driver's `mail send|save|cancel|fail` runs the
// finish handler with that result; the composer stays presented until the
// handler dismisses it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ViewController.h"
#include "platform/mail/MailDraft.h"

namespace Platform {

enum class MailComposeResult { Cancelled = 0, Saved = 1, Sent = 2, Failed = 3 };

// One written draft, for tests and the driver.
struct OutboxRecord {
  std::string Path;
  MailDraft Draft;
  std::optional<MailComposeResult> Result;
};

class MailComposer : public ViewController {
 public:
  using FinishedHandler = std::function<void(MailComposer& composer, MailComposeResult result)>;

  // The device profile's switch: false when no mail account is set up.
  static bool CanSendMail();

  void SetToRecipients(std::vector<std::string> recipients) { draft_.To = std::move(recipients); }
  void SetSubject(std::string subject) { draft_.Subject = std::move(subject); }
  void SetMessageBody(std::string body, bool isHtml);
  void AddAttachmentData(std::string bytes, std::string mimeType, std::string fileName);
  void SetFinished(FinishedHandler handler) { finished_ = std::move(handler); }
  const MailDraft& Draft() const { return draft_; }
  // The file written at presentation; empty before.
  const std::string& DraftPath() const { return path_; }

  // Records the result on the draft and runs the finish handler.
  void Finish(MailComposeResult result);
  // The presented composer on top of the key window, if any.
  static std::shared_ptr<MailComposer> Presented();

  // Every draft written since the last reset, oldest first.
  static const std::vector<OutboxRecord>& Outbox();
  static void ResetOutbox();

  void LoadView() override;
  void ViewWillAppear(bool animated) override;

 private:
  void WriteDraft();

  MailDraft draft_;
  FinishedHandler finished_;
  std::string path_;
};

}  // namespace Platform
