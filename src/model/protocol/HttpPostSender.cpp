/*
 * Sends a command over HTTP, or hands it to RequestExecutor when the in-process setting is on.
 * Prepare gathers a Request on the calling thread; Exchange posts it and parses the reply, taking
 * its input from that Request alone, so it can run on another thread. Errors leave both as
 * exceptions, which the run templates of ExecutionSteps turn into a failed result.
 */
#include "model/protocol/HttpPostSender.h"

#include <fmt/format.h>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/BridgeSettingsSource.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/HttpTransport.h"
#include "model/protocol/RequestExecutor.h"
#include "platform/Errors.h"

namespace QuarnLib {

namespace {

// What a send needs, read on the calling thread before anything leaves it.
struct Request {
  std::string Url;
  std::string Body;
  int TimeoutSeconds = 0;
  CommandMode Mode = CommandMode::Invoke;
  // Shared ownership keeps this transport alive through the exchange even if another one is set
  // meanwhile.
  std::shared_ptr<HttpTransport> Transport;
};

Request Prepare(const std::optional<std::string>& url, const BridgeCommand& command) {
  if (!url || url->empty()) throw Platform::InvalidOperation("No bridge address is set: log into a bridge first");
  if (RequestExecutor::TimeoutSeconds <= 0)
    throw Platform::InvalidOperation("No request timeout is set: log into a bridge first");
  return Request{*url, ExecutionSteps::MessageText(command), RequestExecutor::TimeoutSeconds, command.Mode,
                 HttpTransport::Current()};
}

bool IsSuccessStatus(long status) { return status >= 200 && status < 300; }

ExecutionSteps::Answer Exchange(const Request& request) {
  auto response = request.Transport->Post(request.Url, request.Body, BridgeProtocol::MediaType, request.TimeoutSeconds);
  ExecutionSteps::Answer answer;
  try {
    answer = ExecutionSteps::ParseAnswer(request.Mode, std::move(response.Body));
  } catch (const Platform::FormatError&) {
    // An error status whose body is no answer (a proxy's or server's error
    // page): the status is what tells the user what went wrong.
    if (IsSuccessStatus(response.Status)) throw;
    // For a 502 with an HTML page the error names HTTP status 502 and is thrown while the parse
    // failure is still being handled.
    Platform::ThrowNested(Platform::FormatError(fmt::format("The bridge answered with HTTP status {}", response.Status)));
  }
  // Only a 2xx answer can succeed; a failed answer keeps its own message.
  const BridgeResponse* read = answer.Invoke ? answer.Invoke.get() : answer.Query.get();
  // A 500 that claims success is thrown here, so Accept never stores it; a 500 with Success false
  // passes, and Accept shows its message.
  if (!IsSuccessStatus(response.Status) && read && read->Success)
    throw Platform::ExchangeFailure(ExecutionSteps::NotASuccessStatus(response.Status));
  return answer;
}

bool InProcess() { return BridgeSettingsSource::Current()->InProcessBridge(); }

}  // namespace

std::shared_ptr<ExecutionResult> HttpPostSender::Post(const std::optional<std::string>& url,
                                                      const std::shared_ptr<BridgeCommand>& command) {
  if (InProcess()) return RequestExecutor::ExecuteInProcess(url, command);
  return ExecutionSteps::RunHere(command, [&] { return Prepare(url, *command); }, &Exchange);
}

void HttpPostSender::PostAsync(const std::optional<std::string>& url, const std::shared_ptr<BridgeCommand>& command) {
  if (InProcess()) {
    RequestExecutor::ExecuteInProcessAsync(url, command);
    return;
  }
  // Capturing by reference holds because prepare() runs before RunInBackground returns; the
  // background work gets only the moved Request.
  ExecutionSteps::RunInBackground(command, [&] { return Prepare(url, *command); }, &Exchange);
}

}  // namespace QuarnLib
