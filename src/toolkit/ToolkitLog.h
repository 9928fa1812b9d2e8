// The append-only log: one file per local date in the log folder of AppPaths.
// It receives exception texts only (messages of the failure and its causes);
// callers keep passwords, tokens, request bodies and connection strings out
// of exception messages. Times come from the main loop's clock, so tests move
// through dates with a virtual clock.
#pragma once

#include <exception>
#include <string>

namespace QuarnLib::Toolkit {

struct ToolkitLog {
  // Entry: "<yyyy-MM-dd HH:mm:ss> <message>" on one line, then the messages
  // of the chain, one per line.
  static constexpr const char* EntryTemplate = "{} {}\n";

  // Appends the text and a line break to the current log file (creating
  // folder and file). Failures reach the caller; the file is closed anyway.
  static void Write(const std::string& text);
  // Appends one entry; ArgumentError for no exception (nothing is written).
  static void WriteException(const std::exception_ptr& error);
};

}  // namespace QuarnLib::Toolkit
