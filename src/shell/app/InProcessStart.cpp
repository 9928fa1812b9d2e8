/*
 * Logs in to the bridge with one invoke command, executed before the call returns, and puts the
 * first data element of the answer into RequestExecutor::LoginToken.
 */
#include "shell/app/InProcessStart.h"

#include <quarn/BuildSettings.h>

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/validation/MessageTexts.h"
#include "model/protocol/RequestExecutor.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

void InProcessStart::Login() {
  std::string text = QuarnBuild::InProcessLoginText;
  auto command = BridgeCommand::CreateInvokeCommand(std::string(BridgeProtocol::BridgeSessionType),
                                                    std::string(BridgeProtocol::LoginMethod), {text, text}, true);
  auto result = RequestExecutor::Execute(command);
  if (!result || !result->InvokeAnswer || !result->InvokeAnswer->Success) return;
  const auto& data = result->InvokeAnswer->Data;
  // The tests build on one another: front() needs data that is present and not empty, and get
  // needs a string. Data of ["abc"] stores abc, while [] or [42] falls through to the message and
  // leaves the token alone.
  if (data && !data->empty() && data->front().is_string()) {
    RequestExecutor::LoginToken = data->front().get<std::string>();
    return;
  }
  AlertHelper::ShowMessage(MessageTexts::ProtocolFaultText().value_or("The bridge's answer carries no token."), true);
}

}  // namespace QuarnLib
