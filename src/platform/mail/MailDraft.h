// One mail draft as the composer holds it: the fields the user (or the app)
// filled in, the optional attachment, and when and in which order it was
// written (the file name and the MIME boundary come from these two, never
// from user text).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace Platform {

struct MailAttachment {
  std::string Bytes;
  std::string MimeType;
  std::string FileName;
};

struct MailDraft {
  std::vector<std::string> To;
  std::string Subject;
  std::string Body;
  bool BodyIsHtml = false;
  std::optional<MailAttachment> Attachment;
  WallTime Date;
  int Sequence = 0;
};

}  // namespace Platform
