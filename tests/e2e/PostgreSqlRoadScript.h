// A scripted session of the terminal program against the real PostgreSQL
// sample server behind the standalone test bridge (its own process): the
// script's ${BRIDGE_PORT}, ${BRIDGE_USER}, ${BRIDGE_PASSWORD}, ${PG_PORT},
// ${PG_USER}, ${PG_PASSWORD} and ${PG_DATABASE} are filled in, then the
// test's own fields. The app's data folder is `data` below the folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/ProgramRun.h"

namespace QuarnTest {

class PostgreSqlSampleServer;
class TempFolder;

class PostgreSqlRoadScript {
 public:
  static constexpr const char* BridgeUser = "ada";
  static constexpr const char* BridgePassword = "bridge s3cret";
  using Fields = std::vector<std::pair<std::string, std::string>>;

  // `script` is relative to the source tree. With `files` the bridge serves
  // that folder to the remote file browser.
  static ProgramRun Run(const PostgreSqlSampleServer& server, TempFolder& folder, const std::string& script,
                        const std::string& device, const Fields& fields = {}, const std::string& files = "");
  static std::string DataFolder(TempFolder& folder);
};

}  // namespace QuarnTest
