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

void ToolkitLog::Write(const std::string& text) {
  const std::string path = AppPaths::LogFilePath();
  std::ofstream file(path, std::ios::binary | std::ios::app);
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot open the log file " + path);
  file << text << '\n';
  file.flush();
  if (!file) throw std::system_error(errno, std::generic_category(), "cannot write the log file " + path);
}

void ToolkitLog::WriteException(const std::exception_ptr& error) {
  if (!error) throw Platform::ArgumentError("no exception to log");
  const auto messages = Platform::ExceptionMessages(error);
  const std::string outer = messages.empty() ? std::string() : messages.front();
  Write(fmt::format(fmt::runtime(EntryTemplate), FormatLocalNow("%Y-%m-%d %H:%M:%S"), outer) + ExceptionText::Messages(error));
}

}  // namespace QuarnLib::Toolkit
