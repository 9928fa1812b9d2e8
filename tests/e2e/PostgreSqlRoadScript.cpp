/*
 * Runs one script of the terminal program from start to finish: it starts a bridge process on an
 * unused loopback port, fills the script's placeholders with that port and the logins, writes the
 * result to the temporary folder and hands it to the program.
 */
#include "PostgreSqlRoadScript.h"

#include <stdexcept>

#include "support/BridgeProcess.h"
#include "support/ImageFixtures.h"
#include "support/PostgreSqlSample.h"
#include "support/TempFolder.h"
#include "bridge/lib/TestBridge.h"

namespace QuarnTest {

std::string PostgreSqlRoadScript::DataFolder(TempFolder& folder) { return folder / "data"; }

ProgramRun PostgreSqlRoadScript::Run(const PostgreSqlSampleServer& server, TempFolder& folder,
                                     const std::string& script, const std::string& device, const Fields& fields,
                                     const std::string& files) {
  const int port = UnusedLoopbackPort();
  // A local object, so the bridge's lifetime spans the whole script run below.
  BridgeProcess bridge(QUARN_TEST_BRIDGE_PROGRAM, port, BridgeUser, BridgePassword, files);
  if (bridge.FirstLine().find("listening") == std::string::npos)
    throw std::runtime_error("the test bridge did not start: " + bridge.FirstLine());
  Fields all = {{"${BRIDGE_PORT}", std::to_string(port)},
                {"${BRIDGE_USER}", BridgeUser},
                {"${BRIDGE_PASSWORD}", BridgePassword},
                {"${PG_PORT}", std::to_string(server.Port())},
                {"${PG_USER}", PostgreSqlSampleServer::Role},
                {"${PG_PASSWORD}", PostgreSqlSampleServer::Password},
                {"${PG_DATABASE}", PostgreSqlSampleServer::Database}};
  // Replacement follows list order, so the caller's fields come last: a ${PG_PORT} inside a
  // caller's value is not filled in, as that pass is already over.
  all.insert(all.end(), fields.begin(), fields.end());
  std::string text = ReadFileBytes(SourcePath(script));
  for (const auto& [name, value] : all) text = Substitute(std::move(text), name, value);
  return RunQuarnScript(QUARN_PROGRAM, DataFolder(folder), folder.WriteFile("road.quarn", text), device);
}

}  // namespace QuarnTest
