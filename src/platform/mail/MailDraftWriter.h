// Writes a mail draft as a standard RFC 5322 / MIME message (.eml) that a
// mail program opens. Header values lose their CR and LF, so no field can
// add a header; a non-ASCII subject becomes an RFC 2047 encoded word; the
// body is UTF-8 text in base64; an attachment makes the message
// multipart/mixed, with its name in RFC 2231 form when it is not plain
// ASCII and its bytes in base64 lines of 76 characters.
#pragma once

#include <string>

#include "platform/mail/MailDraft.h"

namespace Platform {

class MailDraftWriter {
 public:
  static std::string Write(const MailDraft& draft);
  // "draft-YYYYMMDD-HHMMSS-NNN.eml" (UTC) from the draft's date and sequence.
  static std::string FileName(const MailDraft& draft);
  // The value with CR and LF removed.
  static std::string HeaderValue(const std::string& value);
  // Plain printable ASCII stays; anything else is one or more RFC 2047
  // UTF-8 B-words, each within the line limit and never splitting a
  // character.
  static std::string EncodedWord(const std::string& text);
  // Base64 in lines of 76 characters, each ended with CRLF.
  static std::string Base64Lines(const std::string& bytes);
};

}  // namespace Platform
