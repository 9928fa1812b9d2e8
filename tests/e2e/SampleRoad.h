// A road walked in the terminal program against the standalone test bridge
// and a throwaway server holding the sample database, on a phone and on a
// pad: a bridge profile and the connection Sample are added first, then the
// road's own script runs on the connections' list.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "servers/ServerSuite.h"
#include "support/BridgeProcess.h"
#include "support/PostgreSqlSample.h"
#include "support/TempFolder.h"

namespace QuarnTest {

class SampleRoad : public ServerSuite<PostgreSqlSampleServer>, public ::testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override;
  void TearDown() override { bridge_.reset(); }

  bool IsPad() const { return GetParam() == "pad"; }
  // Runs tests/e2e/scripts/<name> after the connection's script, with its
  // ${NAME} fields filled in and the program's further options; the program
  // must end well with no failed verb.
  std::string Walk(const std::string& name, const std::vector<std::pair<std::string, std::string>>& fields = {},
                   const std::string& options = {});
  // The program's sandbox folder (Documents, Outbox).
  std::string Data() const { return folder_ / "data"; }
  // The files of a sandbox folder, by name.
  std::vector<std::string> Files(const std::string& folder) const;
  // The rows of a query on the sample database, as texts (null as empty).
  std::vector<std::vector<std::string>> Query(const std::string& sql) const;

  // `texts` appear in `output` in this order.
  static void ExpectInOrder(const std::string& output, const std::vector<std::string>& texts);
  // The page size of the first paged grid in `output` (its pager shows
  // "[page 1/N]") over `rows` rows; all of them when nothing is paged.
  static int ShownPageSize(const std::string& output, int rows);

 private:
  TempFolder folder_;
  std::unique_ptr<BridgeProcess> bridge_;
  int port_ = 0;
};

}  // namespace QuarnTest
