// The test bridge as a program a person can start: it serves the bridge
// protocol on 127.0.0.1 with the dispatcher's own operations, the test data
// operations, the database backends and the login of one account given on
// the command line, until it is interrupted.
//
//   quarn_test_bridge --user NAME --password TEXT [--port N] [--files DIR]
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "bridge/lib/AccountLogin.h"
#include "bridge/lib/FolderListing.h"
#include "bridge/lib/TestBridge.h"
#include "bridge/lib/TestOperations.h"
#include "bridge/mysql/MySqlBackend.h"
#include "bridge/scripted/ScriptedKinds.h"
#include "bridge/sqlserver/ScriptedSqlServer.h"
#include "bridge/postgresql/PostgreSqlBackend.h"
#include "model/protocol/BridgeDispatcher.h"
#include "platform/BridgeOperationRegistry.h"

namespace {

constexpr int DefaultPort = 12345;

const char* const Usage =
    "usage: quarn_test_bridge --user NAME --password TEXT [--port N] [--files DIR]\n"
    "Serves the bridge protocol on 127.0.0.1 (port 12345 unless given) until interrupted.\n"
    "The login accepts exactly this user and password.\n"
    "A SQL Server connection (user sa, password \"Str0ng p\u00e4ssw\u00f6rd\") is answered by the\n"
    "scripted catalogue of tests/fixtures/sqlserver; Oracle (user HR, password \"Tig\u00e9r pass 1\")\n"
    "and Access (user Admin, password \"Acc\u00e9ss pass\", database password \"D\u00e4tabase secret\",\n"
    "a database file inside DIR) by those of tests/fixtures/oracle and tests/fixtures/access;\n"
    "DB2 (user db2inst1, password \"D\u00e9b2 pass\") and MongoDB (user mongo, password\n"
    "\"M\u00f6ngo pass\") by those of tests/fixtures/db2 and tests/fixtures/mongodb.\n"
    "With --files, the remote file browser lists DIR (nothing outside it).\n";

struct Options {
  std::string User;
  std::string Password;
  int Port = DefaultPort;
  std::string Files;
};

bool ParsePort(const std::string& text, int& port) {
  char* end = nullptr;
  long value = std::strtol(text.c_str(), &end, 10);
  if (text.empty() || *end != '\0' || value < 1 || value > 65535) return false;
  port = static_cast<int>(value);
  return true;
}

// Fails with a message for unknown or incomplete arguments.
bool Parse(const std::vector<std::string>& args, Options& options, std::string& error) {
  bool user = false, password = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      error.clear();
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "missing value after " + arg;
      return false;
    }
    const std::string& value = args[++i];
    if (arg == "--user") {
      options.User = value;
      user = true;
    } else if (arg == "--password") {
      options.Password = value;
      password = true;
    } else if (arg == "--files") {
      options.Files = value;
    } else if (arg == "--port") {
      if (!ParsePort(value, options.Port)) {
        error = "the port must be a number from 1 to 65535";
        return false;
      }
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  if (!user || !password || options.User.empty()) {
    error = "--user and --password are required";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  std::string error;
  if (!Parse(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
    if (!error.empty()) std::cerr << "quarn_test_bridge: " << error << "\n";
    std::cerr << Usage;
    return error.empty() ? 0 : 2;
  }

  // The signals are waited for below, never delivered to the server threads.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);

  Platform::BridgeOperationRegistry operations;
  QuarnLib::BridgeDispatcher::RegisterOperations(operations);
  auto tokens = std::make_shared<QuarnTest::LoginTokens>();
  QuarnTest::AccountLogin::Register(operations, options.User, options.Password, tokens);
  QuarnTest::TestOperations data;
  data.Register(operations);
  // The database backends check their connects against the login's tokens.
  QuarnTest::PostgreSqlBackend postgreSql(tokens);
  postgreSql.Register(operations);
  QuarnTest::MySqlBackend mySql(tokens);
  mySql.Register(operations);
  // Kinds with no server here reach the scripted catalogues of the fixtures;
  // an Access connection opens only a file the folder listing serves.
  QuarnTest::ScriptedSqlServer sqlServer(QuarnTest::ScriptedSqlServer::DefaultFolder(), tokens);
  sqlServer.Register(operations);
  QuarnTest::ScriptedPeer oracle(QuarnTest::ScriptedKinds::Oracle, tokens);
  oracle.Register(operations);
  QuarnTest::ScriptedPeer access(QuarnTest::ScriptedKinds::Access, tokens);
  access.ServeFiles(options.Files);
  access.Register(operations);
  QuarnTest::ScriptedPeer db2(QuarnTest::ScriptedKinds::DB2, tokens);
  db2.Register(operations);
  QuarnTest::ScriptedPeer mongoDB(QuarnTest::ScriptedKinds::MongoDB, tokens);
  mongoDB.Register(operations);
  QuarnTest::FolderListing files(options.Files, tokens);
  if (!options.Files.empty()) files.Register(operations);
  try {
    QuarnTest::TestBridge bridge(operations, options.Port);
    // The password is never printed.
    std::cout << "quarn_test_bridge listening on 127.0.0.1:" << bridge.Port() << " for user " << options.User
              << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    std::cout << "quarn_test_bridge stopped" << std::endl;
  } catch (const std::exception& failure) {
    std::cerr << "quarn_test_bridge: " << failure.what() << "\n";
    return 1;
  }
  return 0;
}
