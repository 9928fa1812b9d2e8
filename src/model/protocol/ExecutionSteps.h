// The steps every road of a command shares (HTTP or in-process, waiting or
// in the background): notify the start, read the answer text, sort failures
// into the two alert paths, and finish with the observer and the callback.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "model/protocol/CommandMode.h"
#include "platform/Background.h"

namespace QuarnLib {

class BridgeCommand;
class BridgeResponse;
class BridgeQueryResponse;
class ResultTable;
struct ExecutionResult;

class ExecutionSteps {
 public:
  // The parsed answer of one mode.
  struct Answer {
    std::shared_ptr<BridgeResponse> Invoke;
    std::shared_ptr<BridgeQueryResponse> Query;
  };

  // A new result for the command, and the observer hears the start. Called
  // before anything else can fail, inside the caller's guard.
  static std::shared_ptr<ExecutionResult> NewResult(const std::shared_ptr<BridgeCommand>& command);
  static void NotifyStarting(const BridgeCommand& command);

  // The JSON text of the command's message (the query message when both are
  // set); InvalidOperation when none was built.
  static std::string MessageText(const BridgeCommand& command);

  // Reads the answer text of the mode. FormatError for an empty text, text
  // that nests deeper than the answer limit, is not JSON or not the answer
  // record; the message never quotes the text (it may carry tokens). The
  // moved-in text is released once read; the other form reads a copy.
  static Answer ParseAnswer(CommandMode mode, std::string&& text);
  static Answer ParseAnswer(CommandMode mode, const std::string& text);

  // Stores the answer. A failed answer (Success false or missing) is shown
  // as an error: its message cut to the length an alert shows, or, with no
  // message or a blank one, RefusedWithoutReason for the command's method.
  static void Accept(ExecutionResult& result, Answer answer);
  // "The bridge refused <operation> and gave no reason."
  static std::string RefusedWithoutReason(const std::string& operation);
  // A successful answer that lacks what its operation needs, told as a
  // malformed answer: FormatError "The bridge's answer could not be read"
  // with `cause` as its cause.
  [[noreturn]] static void ThrowMalformed(const std::string& cause);
  // The first table of a query answer whose operation answers with a table;
  // a malformed answer when it carries none (the reader refuses a table
  // whose rows are null).
  static ResultTable& RequireTable(BridgeQueryResponse& answer);
  // The failure of an answer that came with an HTTP status outside 2xx yet
  // says it succeeded: only a 2xx answer can succeed.
  static std::string NotASuccessStatus(long status);

  // Stores the failure: an exchange failure is shown as plain message text,
  // anything else as an exception.
  static void Fail(ExecutionResult& result, std::exception_ptr error);

  // CommandFinished, then Completed, each in its own guard.
  static void Finish(const std::shared_ptr<ExecutionResult>& result);

  // One execution on the calling thread: the start is announced, prepare()
  // reads what the send needs, work(prepared) answers, and the result is
  // finished whatever happened.
  template <class Prepare, class Work>
  static std::shared_ptr<ExecutionResult> RunHere(const std::shared_ptr<BridgeCommand>& command, Prepare prepare,
                                                  Work work) {
    auto result = NewResult(command);
    try {
      NotifyStarting(*command);
      Accept(*result, work(prepare()));
    } catch (...) {
      Fail(*result, std::current_exception());
    }
    Finish(result);
    return result;
  }

  // The same with work() in the background: the start and prepare() run on
  // the calling thread (so the URL and timeout are read there), the answer's
  // handling and the callbacks come back to the calling context.
  template <class Prepare, class Work>
  static void RunInBackground(const std::shared_ptr<BridgeCommand>& command, Prepare prepare, Work work) {
    auto result = NewResult(command);
    std::optional<std::invoke_result_t<Prepare>> prepared;
    try {
      NotifyStarting(*command);
      prepared.emplace(prepare());
    } catch (...) {
      Fail(*result, std::current_exception());
      Finish(result);
      return;
    }
    Platform::RunInBackground([work = std::move(work), input = std::move(*prepared)]() mutable { return work(input); })
        .Then([result](const Platform::Outcome<Answer>& outcome) {
          try {
            Accept(*result, outcome.Get());
          } catch (...) {
            Fail(*result, std::current_exception());
          }
          Finish(result);
        });
  }
};

}  // namespace QuarnLib
