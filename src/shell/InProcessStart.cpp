/*
 * Logs in to the bridge through the same command path as other invoke requests and keeps the token
 * it returns in the static RequestExecutor::LoginToken.
 */
#include "shell/InProcessStart.h"

#include <quarn/BuildSettings.h>

#include <nlohmann/json.hpp>

#include "model/BridgeCommand.h"
#include "model/BridgeProtocol.h"
#include "model/BridgeResponse.h"
#include "model/ExecutionResult.h"
#include "model/MessageTexts.h"
#include "model/RequestExecutor.h"
#include "shell/AlertHelper.h"

namespace QuarnLib {

void InProcessStart::Login() {
  std::string text = QuarnBuild::InProcessLoginText;
  auto command = BridgeCommand::CreateInvokeCommand(std::string(BridgeProtocol::BridgeSessionType),
                                                    std::string(BridgeProtocol::LoginMethod), {text, text}, true);
  auto result = RequestExecutor::Execute(command);
  // These cases end without a message and leave LoginToken as it was.
  if (!result || !result->InvokeAnswer || !result->InvokeAnswer->Success) return;
  const auto& data = result->InvokeAnswer->Data;
  // Tests presence, then emptiness, then type, because front() needs an element. A successful
  // answer with [] or [7] falls through to the message below.
  if (data && !data->empty() && data->front().is_string()) {
    RequestExecutor::LoginToken = data->front().get<std::string>();
    return;
  }
  AlertHelper::ShowMessage(MessageTexts::ProtocolFaultText().value_or("The bridge's answer carries no token."), true);
}

}  // namespace QuarnLib
