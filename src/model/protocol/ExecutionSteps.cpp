/*
 * Carries a command's result from start to finish. NewResult makes the record, MessageText gives
 * the JSON to send, ParseAnswer turns the reply into an Answer, and Accept or Fail writes the
 * outcome into the result and raises the alert where one is due. Finish comes last and hands the
 * result to the observer and the callback. Nothing is kept between calls: the ExecutionResult,
 * which holds its command, is the state the steps pass along.
 */
#include "model/protocol/ExecutionSteps.h"

#include <cstdio>

#include <fmt/format.h>

#include "model/protocol/AlertPresenter.h"
#include "model/protocol/AnswerLimits.h"
#include "model/protocol/AnswerReader.h"
#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeMessage.h"
#include "model/protocol/BridgeQueryMessage.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/BridgeResponse.h"
#include "model/protocol/CommandObserver.h"
#include "model/protocol/ExecutionResult.h"
#include "platform/Errors.h"
#include "records/ResultTable.h"

namespace QuarnLib {

namespace {

// The alert helpers are the end of every failure path; a failure of their
// own must not stop the callbacks that follow.
void ShowException(std::exception_ptr error) {
  try {
    // Current() is called inside the guard as well, so a failure to get the presenter also ends on
    // stderr.
    AlertPresenter::Current()->ShowException(error);
  } catch (...) {
    std::fprintf(stderr, "quarn: a failure could not be shown\n");
  }
}

void ShowMessage(const std::string& text, bool isError) {
  try {
    AlertPresenter::Current()->ShowMessage(text, isError);
  } catch (...) {
    std::fprintf(stderr, "quarn: a message could not be shown\n");
  }
}

}  // namespace

std::shared_ptr<ExecutionResult> ExecutionSteps::NewResult(const std::shared_ptr<BridgeCommand>& command) {
  auto result = std::make_shared<ExecutionResult>();
  result->Command = command;
  return result;
}

void ExecutionSteps::NotifyStarting(const BridgeCommand& command) {
  // The lock keeps the observer alive during the call; one that is gone is skipped. What the
  // observer throws here reaches the caller's guard, so the command then fails without being sent.
  if (auto observer = command.Observer.lock()) observer->CommandStarting(command);
}

std::string ExecutionSteps::MessageText(const BridgeCommand& command) {
  if (command.QueryMessage) return Platform::ToJsonText(*command.QueryMessage);
  if (command.InvokeMessage) return Platform::ToJsonText(*command.InvokeMessage);
  throw Platform::InvalidOperation("The command has no message to send");
}

ExecutionSteps::Answer ExecutionSteps::ParseAnswer(CommandMode mode, std::string&& text) {
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw Platform::FormatError("The bridge answered without a body");
  if (mode != CommandMode::Invoke && mode != CommandMode::Query)
    throw Platform::InvalidOperation("The command has no known mode");
  // The text is spent by the reading and released before the answer is used.
  std::string spent = std::move(text);
  Answer answer;
  if (mode == CommandMode::Invoke) answer.Invoke = AnswerReader::ReadInvoke(spent);
  else answer.Query = AnswerReader::ReadQuery(spent);
  return answer;
}

ExecutionSteps::Answer ExecutionSteps::ParseAnswer(CommandMode mode, const std::string& text) {
  std::string copy;
  copy.reserve(text.size() + AnswerReader::PaddingBytes);
  copy = text;
  // Without std::move the named string would choose this same overload again and the call would
  // never end.
  return ParseAnswer(mode, std::move(copy));
}

void ExecutionSteps::Accept(ExecutionResult& result, Answer answer) {
  // The pointer is taken before the moves empty the answer; it stays valid because the result then
  // owns the same object.
  const BridgeResponse* read = answer.Invoke ? answer.Invoke.get() : answer.Query.get();
  result.InvokeAnswer = std::move(answer.Invoke);
  result.QueryAnswer = std::move(answer.Query);
  if (!read || read->Success) return;
  if (read->Message && read->Message->find_first_not_of(" \t\r\n") != std::string::npos)
    ShowMessage(AnswerLimits::ShownMessage(*read->Message), true);
  else
    ShowMessage(RefusedWithoutReason(result.Command ? result.Command->MethodName : std::string()), true);
}

std::string ExecutionSteps::RefusedWithoutReason(const std::string& operation) {
  return fmt::format("The bridge refused {} and gave no reason.", operation.empty() ? "the request" : operation);
}

void ExecutionSteps::ThrowMalformed(const std::string& cause) {
  try {
    // The cause is thrown first so that it is the exception being handled when ThrowNested runs.
    throw Platform::FormatError(cause);
  } catch (...) {
    Platform::ThrowNested(Platform::FormatError("The bridge's answer could not be read"));
  }
}

ResultTable& ExecutionSteps::RequireTable(BridgeQueryResponse& answer) {
  // ThrowMalformed does not return, so front() is reached only with at least one table.
  if (answer.Tables.empty()) ThrowMalformed("the answer carries no table");
  return answer.Tables.front();
}

std::string ExecutionSteps::NotASuccessStatus(long status) {
  return fmt::format("The bridge answered with HTTP status {}, which is no success; the answer was not used.", status);
}

// The error must not be null, since rethrowing it is how its type is found; both run templates
// call this inside a catch block, with the current exception.
void ExecutionSteps::Fail(ExecutionResult& result, std::exception_ptr error) {
  result.Error = error;
  try {
    std::rethrow_exception(error);
  } catch (const Platform::ExchangeFailure& failure) {
    ShowMessage(failure.what(), false);
  } catch (...) {
    ShowException(error);
  }
}

void ExecutionSteps::Finish(const std::shared_ptr<ExecutionResult>& result) {
  const auto& command = *result->Command;
  if (auto observer = command.Observer.lock()) {
    // What the observer throws is shown but not stored in the result, and the callback still runs.
    try {
      observer->CommandFinished(*result);
    } catch (...) {
      ShowException(std::current_exception());
    }
  }
  if (command.Completed) {
    try {
      command.Completed(*result);
    } catch (...) {
      ShowException(std::current_exception());
    }
  }
}

}  // namespace QuarnLib
