// One database kind's 100,000-row table read a page at a time two ways:
// through the app's road to the loopback bridge (the page request the
// table-data model sends, the answer parsed, the rows it keeps and the texts
// the grid lays out) and directly with the kind's own client library on one
// open connection (`SELECT ... ORDER BY ... LIMIT 50 OFFSET n`, parsed into
// rows of texts). Both give the page's rows as texts so they can be compared.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Value.h"

namespace QuarnBench {

using PageRows = std::vector<std::vector<std::string>>;

class PageRoad {
 public:
  static constexpr int Rows = 100'000;
  static constexpr int PageSize = 50;

  virtual ~PageRoad() = default;
  PageRoad(const PageRoad&) = delete;
  PageRoad& operator=(const PageRoad&) = delete;

  // Page 1 runs the query on the server; a cached page is cut by the bridge
  // from the answer kept under the Id of the last page 1.
  PageRows BridgePage(int page, bool cached);
  virtual PageRows DirectPage(int page) = 0;
  // Throws unless the bridge's cached page and the direct page agree.
  void CheckSamePage(int page);

 protected:
  PageRoad(std::string type, std::vector<Platform::Value> rowParameters, std::string connectionToken);
  static std::string LimitOffset(int page);

 private:
  std::string type_;
  std::vector<Platform::Value> rowParameters_;
  std::string connectionToken_;
  std::string answerId_;
  std::optional<std::string> tableName_;
};

}  // namespace QuarnBench
