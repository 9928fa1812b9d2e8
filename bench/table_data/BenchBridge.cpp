/*
 * Sets up one bridge for the process and turns commands into the single text they answer. The
 * first call of Shared fills the registry with operations, starts the bridge on it, points the
 * static RequestExecutor at that bridge and logs in. Connect then runs a connect command through
 * the same executor, so it relies on the login token stored during construction.
 */
#include "BenchBridge.h"

#include <stdexcept>

#include "bridge/lib/AccountLogin.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/BridgeProfile.h"
#include "platform/ValueConvert.h"
#include "toolkit/TextHelpers.h"

using namespace QuarnLib;

namespace QuarnBench {

namespace {
constexpr const char* BridgeUser = "bench";
constexpr const char* BridgePassword = "bench pass";

// The first data value of a successful invoke answer.
std::string AnswerText(const std::shared_ptr<BridgeCommand>& command) {
  // The chain stops at the first missing link, so front() is reached only with a successful answer
  // that holds data. When no answer came at all, the error text ends after the colon.
  auto result = RequestExecutor::Execute(command);
  if (!result || !result->InvokeAnswer || !result->InvokeAnswer->Success || !result->InvokeAnswer->Data ||
      result->InvokeAnswer->Data->empty())
    throw std::runtime_error("the bridge refused " + command->MethodName + ": " +
                             (result && result->InvokeAnswer ? result->InvokeAnswer->Message.value_or("") : ""));
  return Platform::ToText(result->InvokeAnswer->Data->front());
}
}  // namespace

BenchBridge& BenchBridge::Shared() {
  static BenchBridge bridge;
  return bridge;
}

BenchBridge::BenchBridge() {
  BridgeDispatcher::RegisterOperations(operations_);
  QuarnTest::AccountLogin::Register(operations_, BridgeUser, BridgePassword, tokens_);
  postgreSql_.Register(operations_);
  mySql_.Register(operations_);
  // All operations are registered before the bridge is created. As the last member declared, the
  // bridge is also destroyed first, ahead of the registry and the backends.
  bridge_ = std::make_unique<QuarnTest::TestBridge>(operations_);
  RequestExecutor::ConfigureEndpoints(bridge_->Profile());
  RequestExecutor::TimeoutSeconds = 60;
  // The login itself goes through RequestExecutor, so the endpoints must be configured before this
  // line.
  RequestExecutor::LoginToken = AnswerText(BridgeCommand::CreateInvokeCommand(
      std::string(BridgeProtocol::BridgeSessionType), std::string(BridgeProtocol::LoginMethod),
      {BridgeUser, Toolkit::TextHelpers::ToBase64Text(BridgePassword)}, true));
}

std::string BenchBridge::Connect(const std::shared_ptr<BridgeCommand>& command) {
  command->Synchronous = true;
  return AnswerText(command);
}

}  // namespace QuarnBench
