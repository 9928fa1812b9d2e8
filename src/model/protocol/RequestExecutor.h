// Sends a BridgeCommand to the bridge (over HTTP, or to the in-process
// dispatcher when the settings say so) and turns the answer into an
// ExecutionResult. Holds the process-wide protocol state: the two endpoint
// URLs, the HTTP timeout, the bridge login token and the current connection
// token. The state is written on the main thread only; commands read the
// URL and the timeout on the calling thread before a background send starts.
//
// Every failure reaches the user through the AlertPresenter: a failed
// answer's message, a failed exchange as plain text, anything else as an
// exception. The observer and the completion callback run once per
// execution in every case.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "model/protocol/BridgeCommand.h"

namespace QuarnLib {

class BridgeProfile;
class CommandObserver;

class RequestExecutor {
 public:
  // Set by the bridge login's handler and by the in-process start.
  static inline std::optional<std::string> LoginToken;
  // Set by each kind's connect handler; preferred over LoginToken by the token factories.
  static inline std::optional<std::string> ConnectionToken;
  static inline std::optional<std::string> InvokeUrl;
  static inline std::optional<std::string> QueryUrl;
  // Seconds; 0 until the bridge login sets it (a command sent over HTTP then fails).
  static inline int32_t TimeoutSeconds = 0;

  // Sets InvokeUrl and QueryUrl from the profile's TLS flag, host and port.
  // ArgumentError for a host or port that cannot go into a URL (the URLs then
  // stay as they were).
  static void ConfigureEndpoints(const BridgeProfile& profile);

  // Invoke and Query commands are sent; the result of a synchronous command
  // is returned, null for an asynchronous one or for any other mode.
  static std::shared_ptr<ExecutionResult> Execute(const std::shared_ptr<BridgeCommand>& command);
  static std::shared_ptr<ExecutionResult> SendInvoke(const std::shared_ptr<BridgeCommand>& command);
  // Options are applied by member name: unknown keys are skipped; a value of
  // the wrong kind, or a query command without options, throws to the caller.
  static std::shared_ptr<ExecutionResult> SendQuery(const std::shared_ptr<BridgeCommand>& command);
  static std::shared_ptr<ExecutionResult> Send(const std::optional<std::string>& url,
                                               const std::shared_ptr<BridgeCommand>& command);

  // Sends one asynchronous Invoke command carrying a newly generated
  // identifier.
  static void ExecuteWithGeneratedId(std::weak_ptr<CommandObserver> observer, BridgeCommand::Completion completed);

  // The in-process road: the message goes through JSON into the bridge's
  // request record, the dispatcher answers, the answer comes back through
  // JSON. The url is not used.
  static std::shared_ptr<ExecutionResult> ExecuteInProcess(const std::optional<std::string>& url,
                                                           const std::shared_ptr<BridgeCommand>& command);
  static void ExecuteInProcessAsync(const std::optional<std::string>& url,
                                    const std::shared_ptr<BridgeCommand>& command);

  // Test set-up: every member back to its start value.
  static void ResetForTest();
};

}  // namespace QuarnLib
