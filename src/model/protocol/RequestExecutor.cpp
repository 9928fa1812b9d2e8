/*
 * Turns a command into its message and sends it to the endpoint of its mode. Execute picks
 * SendInvoke or SendQuery, which build the message, store it in the command and pass it to Send;
 * Send waits or goes to the background through HttpPostSender. That may come back to the
 * in-process methods here, which read the bridge's records from the stored message and call
 * BridgeDispatcher directly. Commands share the endpoints and the timeout, so these must be set
 * before an HTTP send.
 */
#include "model/protocol/RequestExecutor.h"

#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeEndpoints.h"
#include "model/protocol/BridgeMessage.h"
#include "model/store/BridgeProfile.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeQueryMessage.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/protocol/HttpPostSender.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/InvokeResponse.h"
#include "records/bridge/MethodCallRequest.h"
#include "records/bridge/QueryResponse.h"
#include "platform/Errors.h"
#include "platform/Guid.h"

namespace QuarnLib {

namespace {

// The bridge's request record of a command, read from the JSON text the
// HTTP road would send.
struct InProcessRequest {
  CommandMode Mode = CommandMode::Invoke;
  std::shared_ptr<Bridge::MethodCallRequest> Invoke;
  std::shared_ptr<Bridge::DataQueryRequest> Query;
};

template <class R, class M>
std::shared_ptr<R> AsBridgeRecord(const std::shared_ptr<M>& message) {
  // The send methods store the message; a command that gets here without one stops inside the
  // run's guard and ends as a failed result.
  if (!message) throw Platform::InvalidOperation("The command has no message to send");
  return Platform::ReadRecord<R>(Platform::Value::parse(Platform::ToJsonText(*message)));
}

InProcessRequest ToBridgeRequest(const BridgeCommand& command) {
  InProcessRequest request;
  request.Mode = command.Mode;
  // Only the record of the mode is filled. Dispatch relies on that: it treats a mode other than
  // Invoke as Query and dereferences the record unchecked, so an unknown mode must stop here.
  switch (command.Mode) {
    case CommandMode::Invoke: request.Invoke = AsBridgeRecord<Bridge::MethodCallRequest>(command.InvokeMessage); break;
    case CommandMode::Query: request.Query = AsBridgeRecord<Bridge::DataQueryRequest>(command.QueryMessage); break;
    default: throw Platform::InvalidOperation("The command has no known mode");
  }
  return request;
}

// The dispatcher's answer goes back through its JSON text, as over HTTP.
ExecutionSteps::Answer Dispatch(const InProcessRequest& request) {
  if (request.Mode == CommandMode::Invoke)
    return ExecutionSteps::ParseAnswer(request.Mode, Platform::ToJsonText(BridgeDispatcher::Invoke(*request.Invoke)));
  return ExecutionSteps::ParseAnswer(request.Mode, Platform::ToJsonText(BridgeDispatcher::Query(*request.Query)));
}

template <class M>
void FillMessage(M& message, const BridgeCommand& command) {
  message.TypeName = command.TypeName;
  message.MethodName = command.MethodName;
  message.Parameters = command.Parameters;
}

}  // namespace

void RequestExecutor::ConfigureEndpoints(const BridgeProfile& profile) {
  auto endpoints = BridgeEndpoints::Build(profile.UseSsl, profile.Host.value_or(""), profile.Port);
  // Build has returned by now, so a failure in it leaves the old pair of URLs in place.
  InvokeUrl = std::move(endpoints.InvokeUrl);
  QueryUrl = std::move(endpoints.QueryUrl);
}

std::shared_ptr<ExecutionResult> RequestExecutor::Execute(const std::shared_ptr<BridgeCommand>& command) {
  switch (command->Mode) {
    case CommandMode::Invoke: return SendInvoke(command);
    case CommandMode::Query: return SendQuery(command);
    default: return nullptr;
  }
}

std::shared_ptr<ExecutionResult> RequestExecutor::SendInvoke(const std::shared_ptr<BridgeCommand>& command) {
  auto message = std::make_shared<BridgeMessage>();
  FillMessage(*message, *command);
  command->InvokeMessage = message;
  return Send(InvokeUrl, command);
}

std::shared_ptr<ExecutionResult> RequestExecutor::SendQuery(const std::shared_ptr<BridgeCommand>& command) {
  auto message = std::make_shared<BridgeQueryMessage>();
  FillMessage(*message, *command);
  // This is thrown straight to the caller: no result exists yet, so Fail and Finish do not run and
  // QueryMessage stays as it was.
  if (!command->Options.is_object()) throw Platform::ArgumentError("A query command needs its options");
  // Keys that name no member of the message are skipped. The options come after FillMessage, so
  // one that names a member filled there replaces its value.
  for (const auto& [key, value] : command->Options.items())
    if (Platform::HasMember(*message, key)) Platform::SetMember(*message, key, value);
  command->QueryMessage = message;
  return Send(QueryUrl, command);
}

std::shared_ptr<ExecutionResult> RequestExecutor::Send(const std::optional<std::string>& url,
                                                       const std::shared_ptr<BridgeCommand>& command) {
  if (command->Synchronous) return HttpPostSender::Post(url, command);
  HttpPostSender::PostAsync(url, command);
  // Null here means the outcome comes through the observer and the Completed callback instead.
  return nullptr;
}

void RequestExecutor::ExecuteWithGeneratedId(std::weak_ptr<CommandObserver> observer,
                                             BridgeCommand::Completion completed) {
  auto command = BridgeCommand::CreateInvokeCommand(std::string(BridgeProtocol::GeneratedIdType),
                                                    std::string(BridgeProtocol::GeneratedIdMethod),
                                                    {Platform::NewGuidText()}, false);
  // The callbacks must be in place before the send, because NotifyStarting and Finish read them
  // from the command.
  command->SetCallbacks(std::move(observer), std::move(completed));
  SendInvoke(command);
}

std::shared_ptr<ExecutionResult> RequestExecutor::ExecuteInProcess(const std::optional<std::string>&,
                                                                   const std::shared_ptr<BridgeCommand>& command) {
  return ExecutionSteps::RunHere(command, [&] { return ToBridgeRequest(*command); }, &Dispatch);
}

void RequestExecutor::ExecuteInProcessAsync(const std::optional<std::string>&,
                                            const std::shared_ptr<BridgeCommand>& command) {
  // The records are built before this returns, so the background work reads them and not the
  // command.
  ExecutionSteps::RunInBackground(command, [&] { return ToBridgeRequest(*command); }, &Dispatch);
}

void RequestExecutor::ResetForTest() {
  // With no URLs and a timeout of 0, HTTP sends are refused until both are set again.
  LoginToken.reset();
  ConnectionToken.reset();
  InvokeUrl.reset();
  QueryUrl.reset();
  TimeoutSeconds = 0;
}

}  // namespace QuarnLib
