/*
 * Runs login and connect commands through the shared executor and stores the token each one
 * returns in the executor's static state. LogIn comes first, since it sets the endpoints that
 * later commands go to.
 */
#include "support/DirectSession.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "bridge/lib/TestBridge.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "model/store/BridgeProfile.h"
#include "platform/ValueConvert.h"
#include "toolkit/TextHelpers.h"

namespace QuarnTest {

namespace {

using QuarnLib::RequestExecutor;

// The first data text of a successful invoke answer.
std::string TokenOf(const std::shared_ptr<QuarnLib::BridgeCommand>& command, const char* what) {
  // A missing result, a failed answer and a success without data all count as refusals. With no
  // answer the login reports "the bridge login refused: no answer".
  auto result = RequestExecutor::Execute(command);
  const auto answer = result ? result->InvokeAnswer : nullptr;
  if (!answer || !answer->Success || !answer->Data || answer->Data->empty())
    throw std::runtime_error(std::string(what) + " refused: " + (answer ? answer->Message.value_or("") : "no answer"));
  return Platform::ToText(answer->Data->front());
}

}  // namespace

void DirectSession::LogIn(const TestBridge& bridge, const std::string& user, const std::string& password) {
  RequestExecutor::ConfigureEndpoints(bridge.Profile());
  RequestExecutor::TimeoutSeconds = 10;
  auto login = QuarnLib::BridgeCommand::CreateInvokeCommand(
      std::string(QuarnLib::BridgeProtocol::BridgeSessionType), std::string(QuarnLib::BridgeProtocol::LoginMethod),
      {user, QuarnLib::Toolkit::TextHelpers::ToBase64Text(password)}, true);
  // TokenOf throws before the assignment happens, so a refused login leaves the previous token in
  // place.
  RequestExecutor::LoginToken = TokenOf(login, "the bridge login");
}

void DirectSession::Connect(const std::shared_ptr<QuarnLib::BridgeCommand>& connect) {
  // Set before the command is executed, because TokenOf reads the answer as soon as Execute
  // returns.
  connect->Synchronous = true;
  RequestExecutor::ConnectionToken = TokenOf(connect, "the connect");
}

}  // namespace QuarnTest
