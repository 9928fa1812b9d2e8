// Query answer texts for the benchmarks: the test bridge's 10,000-row,
// 8-column answer, its rows repeated to a size, and a wide answer; each
// taken as the transport hands it over.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "bridge/lib/TestOperations.h"
#include "model/protocol/AnswerReader.h"
#include "model/protocol/BridgeDispatcher.h"
#include "platform/BridgeOperationRegistry.h"
#include "records/bridge/DataQueryRequest.h"
#include "records/bridge/QueryResponse.h"

namespace QuarnBench {

// The answer text of a query over `rows` generated rows of `columns`
// columns, all in one page.
inline std::string GeneratedAnswerText(int rows, int columns) {
  Platform::BridgeOperationRegistry operations;
  QuarnTest::TestOperations test;
  test.Register(operations);
  QuarnLib::Bridge::DataQueryRequest request;
  request.TypeName = QuarnTest::TestOperations::DataType;
  request.MethodName = "Rows";
  request.Parameters = std::vector<Platform::Value>{rows, columns};
  request.PageSize = -1;
  auto answer = QuarnLib::BridgeDispatcher::Query(request, operations);
  if (!answer.Success) std::fprintf(stderr, "the generated query failed: %s\n", answer.Message.value_or("").c_str());
  return Platform::ToJsonText(answer);
}

// The answer text of a query over 10,000 rows of 8 columns.
inline std::string LargeAnswerText() { return GeneratedAnswerText(10000, 8); }

// The large answer's rows repeated until the text holds about `bytes`.
inline std::string AnswerOfSize(std::size_t bytes) {
  const std::string base = LargeAnswerText();
  const auto open = base.find("\"Rows\":[") + 8;
  const auto close = base.find("]}]", base.rfind("\"Cells\":")) + 2;
  const std::string rows = base.substr(open, close - open);
  std::string text = base.substr(0, open) + rows;
  while (text.size() + rows.size() < bytes) text += "," + rows;
  return text + base.substr(close);
}

// The text as the transport hands it over: taken at its length with the
// reader's padding.
inline std::string Received(const std::string& text) {
  std::string received;
  received.reserve(text.size() + QuarnLib::AnswerReader::PaddingBytes);
  received = text;
  return received;
}

}  // namespace QuarnBench
