/*
 * Puts the answer of a login or connect through checks in turn: success, a text as first data
 * element, a token that is not blank, a token within the size limit. The first check that fails
 * ends the method with no token. Past the success check, the failing one also shows an alert, so
 * the caller need not add its own.
 */
#include "tools/TokenAnswer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "model/protocol/AnswerLimits.h"

#include "model/protocol/BridgeResponse.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/ExecutionSteps.h"
#include "model/validation/MessageTexts.h"
#include "shell/theme/AlertHelper.h"

namespace QuarnLib {

namespace {

// ShowException wants an exception_ptr, so the error is thrown and caught on the spot.
std::exception_ptr MalformedToken(std::size_t bytes) {
  try {
    ExecutionSteps::ThrowMalformed(fmt::format("the token is {} bytes long, more than the {} a token may take", bytes,
                                               AnswerLimits::SizeText(AnswerLimits::MaxTokenBytes)));
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace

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
  // The limit counts bytes, not characters, and a token of exactly that size still passes.
  if (token.size() > AnswerLimits::MaxTokenBytes) {
    AlertHelper::ShowException(MalformedToken(token.size()));
    return std::nullopt;
  }
  return token;
}

}  // namespace QuarnLib
