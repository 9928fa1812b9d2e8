// The outcome of one execution of a command.
#pragma once

#include <exception>
#include <memory>

namespace QuarnLib {

class BridgeCommand;
class BridgeResponse;
class BridgeQueryResponse;

struct ExecutionResult {
  // The parsed answer of an Invoke command, or null.
  std::shared_ptr<BridgeResponse> InvokeAnswer;
  // The parsed answer of a Query command, or null.
  std::shared_ptr<BridgeQueryResponse> QueryAnswer;
  // What went wrong while exchanging or parsing, or null.
  std::exception_ptr Error;
  // The command executed; set first, never null.
  std::shared_ptr<BridgeCommand> Command;
};

}  // namespace QuarnLib
