// What a screen implements to show that a command is running. Both calls
// come once per execution, on the thread that started the command (the main
// thread for screens): CommandStarting before the request leaves, and
// CommandFinished after the answer was handled, before the command's
// completion callback.
#pragma once

namespace QuarnLib {

class BridgeCommand;
struct ExecutionResult;

class CommandObserver {
 public:
  virtual ~CommandObserver() = default;
  virtual void CommandStarting(const BridgeCommand& command) = 0;
  virtual void CommandFinished(const ExecutionResult& result) = 0;
};

}  // namespace QuarnLib
