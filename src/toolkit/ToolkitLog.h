// The append-only log: one file per local date in the log folder of AppPaths.
// It receives exception texts only (messages of the failure and its causes);
// callers keep passwords, tokens, request bodies and connection strings out
// of exception messages. Every write is one line: line breaks inside a text
// are escaped, so an entry can neither span lines nor forge another entry.
// Times come from the main loop's clock, so tests move through dates with a
// virtual clock.
#pragma once

#include <exception>
#include <string>

namespace QuarnLib::Toolkit {

struct ToolkitLog {
  // Entry: "<yyyy-MM-dd HH:mm:ss> <message>".
  static constexpr const char* EntryTemplate = "{} {}";

  // Appends the text as one line (creating folder and file): a backslash,
  // CR and LF in it are written as \\, \r and \n. Failures reach the
  // caller; the file is closed anyway.
  static void Write(const std::string& text);
  // Appends one entry stamped with the current local time.
  static void WriteEntry(const std::string& message);
  // Appends one entry: the outer message, then the messages of the chain,
  // outermost first (ArgumentError for no exception; nothing is written).
  static void WriteException(const std::exception_ptr& error);
  // The text with backslash, CR and LF escaped.
  static std::string Escape(const std::string& text);
};

}  // namespace QuarnLib::Toolkit
