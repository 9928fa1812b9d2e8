/*
 * Appends entries to the log file, one line each. WriteException composes a message, WriteEntry
 * puts the time before it, and Write escapes the result and appends it. The path is asked for and
 * the file opened anew on each write, so no file stays open between entries.
 */
#include "toolkit/ToolkitLog.h"

#include <cerrno>
#include <fmt/format.h>
#include <fstream>
#include <system_error>

#include "platform/Errors.h"
#include "toolkit/AppPaths.h"
#include "toolkit/ExceptionText.h"
#include "toolkit/LocalTime.h"

namespace QuarnLib::Toolkit {

std::string ToolkitLog::Escape(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    // Backslashes are doubled so that the two characters \n in a text (written \\n) stay distinct
    // from a real line break (written \n).
    if (c == '\\') escaped += "\\\\";
    else if (c == '\r') escaped += "\\r";
    else if (c == '\n') escaped += "\\n";
    else escaped += c;
  }
  return escaped;
}

void ToolkitLog::Write(const std::string& text) {
  const std::string path = AppPaths::LogFilePath();
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot open the log file " + path);
  file << Escape(text) << '\n';
  // Flushing first brings a failed write to light for the check below; the destructor would close
  // the file without reporting it.
  file.flush();
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write the log file " + path);
}

void ToolkitLog::WriteEntry(const std::string& message) {
  Write(fmt::format(fmt::runtime(EntryTemplate), FormatLocalNow("%Y-%m-%d %H:%M:%S"), message));
}

void ToolkitLog::WriteException(const std::exception_ptr& error) {
  if (!error) throw Platform::ArgumentError("no exception to log");
  const auto messages = Platform::ExceptionMessages(error);
  const std::string outer = messages.empty() ? std::string() : messages.front();
  std::string detail = ExceptionText::Messages(error);
  // Without this the entry would end in an escaped line break.
  if (detail.ends_with('\n')) detail.pop_back();
  WriteEntry(outer + "\n" + detail);
}

}  // namespace QuarnLib::Toolkit
