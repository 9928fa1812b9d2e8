// The PostgreSQL case: the sample server with a table `sales.big` of
// 100,000 rows, connected through the bridge as the sample's login role,
// and read directly through libpq as the server's superuser.
#pragma once

#include <libpq-fe.h>

#include <memory>

#include "PageRoad.h"
#include "support/PostgreSqlSample.h"

namespace QuarnBench {

class PostgreSqlPageRoad : public PageRoad {
 public:
  static std::unique_ptr<PostgreSqlPageRoad> Start();
  ~PostgreSqlPageRoad() override;

  PageRows DirectPage(int page) override;

 private:
  PostgreSqlPageRoad(std::unique_ptr<QuarnTest::PostgreSqlSampleServer> server, std::string connectionToken);

  std::unique_ptr<QuarnTest::PostgreSqlSampleServer> server_;
  PGconn* direct_ = nullptr;
};

}  // namespace QuarnBench
