// The one place through which the application shows a message, a failure or
// a yes/no question. Every failure that reaches the edge of a user action is
// handed to ShowException. All operations return at once: the alert is
// presented (or waits in the window's queue, which loses nothing) and the
// caller does not wait for the user. Main thread only.
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace QuarnLib {

class AlertHelper {
 public:
  // The format text of ShowFormattedMessage: one placeholder.
  static constexpr const char* FormattedMessageText = "The value {0} cannot be used here.";

  // An alert with one OK action, under the error or the information title.
  static void ShowMessage(const std::string& message, bool isError);
  // One alert of the texts joined by line breaks (a validator's list);
  // nothing for an empty list.
  static void ShowMessages(const std::vector<std::string>& messages, bool isError = false);
  // Logs the failure first when the settings ask for it, then shows its
  // messages (outermost first, one per line) as an error.
  static void ShowException(const std::exception_ptr& error);
  static void ShowException(const std::exception& error);
  // Two actions: confirm first (default style), cancel second (cancel style).
  static void Confirm(const std::string& title, const std::string& message, const std::string& confirmTitle,
                      const std::string& cancelTitle, std::function<void()> onConfirm);
  // Writes the failure's full text (messages and types) as one log entry.
  static void LogException(const std::exception_ptr& error);
  static void ShowFormattedMessage(const Platform::Value& argument, bool isError);
  // The messages of the failure and its nested causes, one per line; with
  // the stack flag each is followed by its exception type (the stand-in for
  // a stack trace, which C++ exceptions do not carry).
  static std::string GetExceptionText(const std::exception_ptr& error, bool withStack);

  // Where log entries go: the toolkit's log file in the log folder the
  // launch sets (the diagnostic output before that) unless replaced (null
  // restores it).
  using LogWriter = std::function<void(const std::string& entry)>;
  static void SetLogWriter(LogWriter writer);
};

}  // namespace QuarnLib
