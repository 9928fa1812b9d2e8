/*
 * Turns a mail draft into the text of an .eml message with CRLF line ends. Write puts the common
 * headers first, then either the body alone or a multipart message holding body and attachment.
 * Header values lose their line breaks before they are encoded, while body and attachment bytes
 * travel as base64. The output depends on the draft alone, so the same draft gives the same text.
 */
#include "platform/mail/MailDraftWriter.h"

#include <openssl/evp.h>

#include <cctype>
#include <ctime>

#include <fmt/format.h>

namespace Platform {

namespace {

constexpr const char* Crlf = "\r\n";
// Bytes per encoded word: 60 base64 characters, so a word stays within 75.
constexpr std::size_t WordBytes = 45;

bool PlainAscii(const std::string& text) {
  for (unsigned char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

std::string Base64(const std::string& bytes) {
  // Four characters for every three bytes begun: 45 bytes give 60, a single byte gives 4.
  // EVP_EncodeBlock also writes a NUL, which lands on the string's own terminator.
  std::string out(4 * ((bytes.size() + 2) / 3), '\0');
  const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  out.resize(static_cast<std::size_t>(written));
  return out;
}

std::tm Utc(WallTime time) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
  std::tm parts{};
  gmtime_r(&seconds, &parts);
  return parts;
}

std::string DateHeader(WallTime time) {
  // Fixed English names, as the mail date format requires whatever the locale.
  static const char* const Days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static const char* const Months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                       "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::tm t = Utc(time);
  return fmt::format("{}, {:02} {} {} {:02}:{:02}:{:02} +0000", Days[t.tm_wday], t.tm_mday, Months[t.tm_mon],
                     t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

// RFC 2231 parameter: quoted when plain ASCII without quote or backslash,
// else UTF-8 with percent escapes.
std::string Parameter(const std::string& name, const std::string& value) {
  if (PlainAscii(value) && value.find_first_of("\"\\") == std::string::npos) return name + "=\"" + value + "\"";
  static const std::string AttrChars = "!#$&+-.^_`|~";
  std::string encoded;
  for (unsigned char c : value) {
    // The 0x80 test keeps the bytes of multi-byte characters escaped in any locale: "é.png"
    // becomes %C3%A9.png.
    if (std::isalnum(c) && c < 0x80)
      encoded += static_cast<char>(c);
    else if (AttrChars.find(static_cast<char>(c)) != std::string::npos)
      encoded += static_cast<char>(c);
    else
      encoded += fmt::format("%{:02X}", c);
  }
  return name + "*=UTF-8''" + encoded;
}

std::string TextPart(const MailDraft& draft) {
  // Base64 has no hyphen, so no body line can be mistaken for a boundary.
  return std::string("Content-Type: text/") + (draft.BodyIsHtml ? "html" : "plain") + "; charset=utf-8" + Crlf +
         "Content-Transfer-Encoding: base64" + Crlf + Crlf + MailDraftWriter::Base64Lines(draft.Body);
}

}  // namespace

std::string MailDraftWriter::HeaderValue(const std::string& value) {
  std::string clean;
  // A line break would let a value start a header of its own: "a\r\nBcc: x" becomes "aBcc: x".
  for (char c : value)
    if (c != '\r' && c != '\n') clean += c;
  return clean;
}

std::string MailDraftWriter::EncodedWord(const std::string& text) {
  if (PlainAscii(text)) return text;
  std::string words;
  std::size_t at = 0;
  while (at < text.size()) {
    // With 44 letters and then "é", the cut at 45 would split the "é"; it moves back to 44 and the
    // next word takes the whole character. Each word must decode on its own. Invalid input still
    // advances by at least one byte.
    std::size_t end = std::min(text.size(), at + WordBytes);
    // Back off to the start of a character.
    while (end < text.size() && end > at + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // A folded line begins with a space, and readers drop the space between neighbouring encoded
    // words.
    if (!words.empty()) words += std::string(Crlf) + " ";
    words += "=?UTF-8?B?" + Base64(text.substr(at, end - at)) + "?=";
    at = end;
  }
  return words;
}

std::string MailDraftWriter::Base64Lines(const std::string& bytes) {
  const std::string all = Base64(bytes);
  std::string lines;
  // 100 bytes encode to 136 characters, hence lines of 76 and 60. The last line ends in CRLF too,
  // so a boundary can follow directly.
  for (std::size_t at = 0; at < all.size(); at += 76) lines += all.substr(at, 76) + Crlf;
  return lines;
}

std::string MailDraftWriter::FileName(const MailDraft& draft) {
  const std::tm t = Utc(draft.Date);
  return fmt::format("draft-{:04}{:02}{:02}-{:02}{:02}{:02}-{:03}.eml", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                     t.tm_hour, t.tm_min, t.tm_sec, draft.Sequence);
}

std::string MailDraftWriter::Write(const MailDraft& draft) {
  std::string to;
  for (const auto& recipient : draft.To) {
    const std::string clean = HeaderValue(recipient);
    // A recipient with nothing left is skipped; when none remains, the To header is left out.
    if (clean.empty()) continue;
    to += (to.empty() ? "" : ", ") + clean;
  }
  std::string text = "Date: " + DateHeader(draft.Date) + Crlf;
  if (!to.empty()) text += "To: " + to + Crlf;
  text += "Subject: " + EncodedWord(HeaderValue(draft.Subject)) + Crlf;
  text += std::string("MIME-Version: 1.0") + Crlf + "X-Unsent: 1" + Crlf;
  // TextPart begins with its own headers, which here simply continue the message's headers up to
  // the blank line.
  if (!draft.Attachment) return text + TextPart(draft);
  const MailAttachment& attachment = *draft.Attachment;
  const std::string boundary = fmt::format("quarn-part-{:03}", draft.Sequence);
  const std::string mime = HeaderValue(attachment.MimeType);
  const std::string name = HeaderValue(attachment.FileName);
  text += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"" + Crlf + Crlf;
  text += "--" + boundary + Crlf + TextPart(draft);
  text += "--" + boundary + Crlf;
  text += "Content-Type: " + (mime.empty() ? std::string("application/octet-stream") : mime) + "; " +
          Parameter("name", name) + Crlf;
  text += "Content-Disposition: attachment; " + Parameter("filename", name) + Crlf;
  text += std::string("Content-Transfer-Encoding: base64") + Crlf + Crlf + Base64Lines(attachment.Bytes);
  // The trailing "--" marks the end of the last part.
  text += "--" + boundary + "--" + Crlf;
  return text;
}

}  // namespace Platform
