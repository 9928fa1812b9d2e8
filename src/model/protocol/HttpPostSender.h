// The HTTP exchange of a command: its message as a UTF-8 JSON body, posted to
// the endpoint with the executor's timeout; the answer body is read and
// parsed whatever the HTTP status. With the in-process setting on, the
// command goes to the in-process dispatcher instead.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace QuarnLib {

class BridgeCommand;
struct ExecutionResult;

class HttpPostSender {
 public:
  // Waits for the answer on the calling thread.
  static std::shared_ptr<ExecutionResult> Post(const std::optional<std::string>& url,
                                               const std::shared_ptr<BridgeCommand>& command);
  // Sends in the background; the answer's handling, the observer and the
  // callback run on the calling context (the main loop when started there).
  static void PostAsync(const std::optional<std::string>& url, const std::shared_ptr<BridgeCommand>& command);
};

}  // namespace QuarnLib
