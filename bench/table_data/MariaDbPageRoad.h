// The MariaDB case: the MySQL sample on a throwaway MariaDB server with a
// table `shop.big` of 100,000 rows, connected through the bridge's MySQL
// backend as the sample's admin account, and read directly with the MariaDB
// C client as the server's root.
#pragma once

#include <mysql.h>

#include <memory>

#include "PageRoad.h"
#include "servers/MariaDbServer.h"

namespace QuarnBench {

class MariaDbPageRoad : public PageRoad {
 public:
  static std::unique_ptr<MariaDbPageRoad> Start();
  ~MariaDbPageRoad() override;

  PageRows DirectPage(int page) override;

 private:
  MariaDbPageRoad(std::unique_ptr<QuarnTest::MariaDbServer> server, std::string connectionToken);

  std::unique_ptr<QuarnTest::MariaDbServer> server_;
  MYSQL* direct_ = nullptr;
};

}  // namespace QuarnBench
