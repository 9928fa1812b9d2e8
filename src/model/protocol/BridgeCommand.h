// One request to the bridge: a static operation named by type and method,
// its ordered parameters, whether the answer is a data list (Invoke) or paged
// result tables (Query), whether the caller waits, and whom to tell when it
// starts and ends. Commands are built only through the factories below and
// handed to RequestExecutor::Execute.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/protocol/CommandMode.h"
#include "platform/Value.h"

namespace QuarnLib {

class BridgeMessage;
class BridgeQueryMessage;
class CommandObserver;
class ConnectionProfile;
struct ExecutionResult;

class BridgeCommand {
 public:
  using Completion = std::function<void(const ExecutionResult& result)>;

  CommandMode Mode = CommandMode::Invoke;
  // Full name of the bridge-side type that owns the operation.
  std::string TypeName;
  // Name of the static operation on that type.
  std::string MethodName;
  // The operation's arguments, in call order.
  std::vector<Platform::Value> Parameters;
  // Query commands: members of the outgoing query message (an object from
  // member name to value, applied in its order); null for Invoke commands.
  Platform::Value Options;
  // True: the caller's thread waits for the answer; false: the command runs
  // in the background and Execute answers nothing.
  bool Synchronous = false;
  // The wire message built by the last send of an Invoke / a Query command.
  std::shared_ptr<BridgeMessage> InvokeMessage;
  std::shared_ptr<BridgeQueryMessage> QueryMessage;
  // Told before sending and after the answer; held weakly (the owner screen),
  // a screen that is gone hears nothing.
  std::weak_ptr<CommandObserver> Observer;
  // Called last, once per execution.
  Completion Completed;

  static std::shared_ptr<BridgeCommand> CreateInvokeCommand(std::string typeName, std::string methodName,
                                                            std::vector<Platform::Value> parameters,
                                                            bool synchronous);
  static std::shared_ptr<BridgeCommand> CreateQueryCommand(std::string typeName, std::string methodName,
                                                           std::vector<Platform::Value> parameters,
                                                           Platform::Value options, bool synchronous);
  // The same with the active token first: the executor's ConnectionToken when
  // set, else its LoginToken (null when neither is set).
  static std::shared_ptr<BridgeCommand> CreateTokenInvokeCommand(std::string typeName, std::string methodName,
                                                                 std::vector<Platform::Value> parameters,
                                                                 bool synchronous);
  static std::shared_ptr<BridgeCommand> CreateTokenQueryCommand(std::string typeName, std::string methodName,
                                                                std::vector<Platform::Value> parameters,
                                                                Platform::Value options, bool synchronous);

  void SetCallbacks(std::weak_ptr<CommandObserver> observer, Completion completed);

  // Connect commands: asynchronous Invoke commands whose parameters come from
  // the profile, one layout per database kind, ending with the login token.
  // The password travels decoded from its stored form and encrypted with the
  // login token; flags travel as TrueText / FalseText. InvalidOperation when
  // no bridge login token is set.
  static std::shared_ptr<BridgeCommand> BuildPostgreSqlConnectCommand(std::string typeName, std::string methodName,
                                                                      const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildMySqlConnectCommand(std::string typeName, std::string methodName,
                                                                 const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildDB2ConnectCommand(std::string typeName, std::string methodName,
                                                               const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildAccessConnectCommand(std::string typeName, std::string methodName,
                                                                  const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildSqlServerConnectCommand(std::string typeName, std::string methodName,
                                                                     const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildOracleConnectCommand(std::string typeName, std::string methodName,
                                                                  const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildMongoDBConnectCommand(std::string typeName, std::string methodName,
                                                                   const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildHostPortConnectCommand(std::string typeName, std::string methodName,
                                                                    const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildHostExtraConnectCommand(std::string typeName, std::string methodName,
                                                                     const ConnectionProfile& profile);
  static std::shared_ptr<BridgeCommand> BuildHostConnectCommand(std::string typeName, std::string methodName,
                                                                const ConnectionProfile& profile);
};

}  // namespace QuarnLib
