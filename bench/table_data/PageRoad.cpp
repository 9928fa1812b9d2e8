/*
 * Fetches a page through the bridge and flattens its cells to texts, and checks such a page
 * against the one a derived class reads directly. BridgePage remembers the answer's Id and the
 * table's name, and later calls send them back. A call for page 1 therefore has to come before a
 * cached or later page.
 */
#include "PageRoad.h"

#include <stdexcept>

#include "model/protocol/BridgeCommand.h"
#include "model/protocol/BridgeQueryResponse.h"
#include "model/protocol/ExecutionResult.h"
#include "model/protocol/RequestExecutor.h"
#include "records/TablePage.h"
#include "platform/Record.h"
#include "shell/grid/ValueText.h"

using namespace QuarnLib;

namespace QuarnBench {

PageRoad::PageRoad(std::string type, std::vector<Platform::Value> rowParameters, std::string connectionToken)
    : type_(std::move(type)), rowParameters_(std::move(rowParameters)), connectionToken_(std::move(connectionToken)) {}

// Pages count from 1, so page 3 gives LIMIT 50 OFFSET 100.
std::string PageRoad::LimitOffset(int page) {
  return " LIMIT " + std::to_string(PageSize) + " OFFSET " + std::to_string((page - 1) * PageSize);
}

PageRows PageRoad::BridgePage(int page, bool cached) {
  Platform::Value options = Platform::Value::object();
  // Page 1 needs no page request; a later page is asked for under the table name taken from an
  // earlier answer.
  if (page > 1) {
    TablePage request;
    request.Name = tableName_;
    request.PageNumber = page;
    request.PageSize = PageSize;
    options["PageRequests"] = Platform::Value::array({Platform::ToJson(request)});
  }
  options["PageSize"] = PageSize;
  if (cached) options["Id"] = answerId_;
  // Both kinds' connections stay open on the bridge; the command carries
  // the one of this kind.
  RequestExecutor::ConnectionToken = connectionToken_;
  auto result = RequestExecutor::Execute(
      BridgeCommand::CreateTokenQueryCommand(type_, "Rows", rowParameters_, options, true));
  if (!result || !result->QueryAnswer || !result->QueryAnswer->Success || result->QueryAnswer->Tables.empty())
    return {};
  // An answer without an Id leaves the previous one in place for the next cached call.
  if (result->QueryAnswer->Id) answerId_ = *result->QueryAnswer->Id;
  const ResultTable& table = result->QueryAnswer->Tables.front();
  tableName_ = table.Name;
  PageRows rows;
  rows.reserve(table.Rows.size());
  for (const ResultRow& row : table.Rows) {
    auto& texts = rows.emplace_back();
    texts.reserve(row.Cells.size());
    // A value without a text becomes "", the same form the direct pages give to NULL.
    for (const ResultCell& cell : row.Cells) texts.push_back(ValueText(cell.Value()).value_or(""));
  }
  return rows;
}

void PageRoad::CheckSamePage(int page) {
  // Supplies the Id and table name that the cached call on the next line sends.
  BridgePage(1, false);
  const PageRows cached = BridgePage(page, true), direct = DirectPage(page);
  if (cached.size() != PageSize || direct.size() != PageSize)
    throw std::runtime_error(type_ + ": page " + std::to_string(page) + " has " + std::to_string(cached.size()) +
                             " rows through the bridge and " + std::to_string(direct.size()) + " read directly");
  // Both pages have exactly PageSize rows here, so r is valid in each. Only the first column is
  // compared, and a row without columns counts as a difference.
  for (size_t r = 0; r < cached.size(); ++r)
    if (cached[r].empty() || direct[r].empty() || cached[r].front() != direct[r].front())
      throw std::runtime_error(type_ + ": the bridge's page and the direct page differ at row " + std::to_string(r));
}

}  // namespace QuarnBench
