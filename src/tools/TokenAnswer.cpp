#include "tools/TokenAnswer.h"

#include <nlohmann/json.hpp>

#include "model/protocol/BridgeResponse.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/validation/MessageTexts.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

std::optional<std::string> TokenAnswer::TokenOf(const ExecutionResult& result) {
  const auto& answer = result.InvokeAnswer;
  if (!answer || !answer->Success) return std::nullopt;
  if (!answer->Data || answer->Data->empty() || !answer->Data->front().is_string()) {
    AlertHelper::ShowMessage(MessageTexts::ProtocolFaultText().value_or(""), true);
    return std::nullopt;
  }
  // A blank token opens nothing: the login or connect is refused.
  auto token = answer->Data->front().get<std::string>();
  if (token.find_first_not_of(" \t\r\n") == std::string::npos) {
    AlertHelper::ShowMessage(ExecutionSteps::RefusedWithoutReason(result.Command ? result.Command->MethodName : ""),
                             true);
    return std::nullopt;
  }
  return token;
}

}  // namespace QuarnLib
