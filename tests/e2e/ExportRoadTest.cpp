// The export road in the terminal program on a phone and on a pad, against
// the real PostgreSQL server behind the standalone test bridge: a table's
// rows saved as CSV, saved again filtered over the same file after the
// browser's question, as a spreadsheet without one column and as PDF, with
// previews, and mailed as CSV. Every file is read back by a real reader and
// compared with the same rows queried directly on the server.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "e2e/SampleRoad.h"
#include "support/ExportReaders.h"
#include "support/ImageFixtures.h"
#include "support/MailParse.h"
#include "support/TempFolder.h"
#include "toolkit/Base64.h"

namespace {

using QuarnTest::Cells;

constexpr int Orders = 3000;
constexpr int AmountColumn = 2;
const std::vector<std::string> Header = {"id", "customer_id", "Amount", "placed", "paid", "note"};

// The orders as the grid shows their texts (a date column's dates without a
// time, flags as True or False). Ordered by id.
std::string OrdersQuery(const std::string& where) {
  return "SELECT id, customer_id, \"Amount\", to_char(placed, 'YYYY-MM-DD'), "
         "CASE WHEN paid THEN 'True' ELSE 'False' END, note FROM sales.orders " +
         where + " ORDER BY id";
}

// Rows ordered by id, each amount written with two decimals, so the app's
// shortest number text and the server's numeric(12,2) text compare.
Cells Normalised(Cells rows) {
  for (auto& row : rows) {
    if (row.size() <= AmountColumn) continue;
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::stod(row[AmountColumn]));
    row[AmountColumn] = text;
  }
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return std::stoi(a[0]) < std::stoi(b[0]); });
  return rows;
}

// The records after the header, which must be `header`.
Cells Body(const Cells& records, const std::vector<std::string>& header) {
  EXPECT_FALSE(records.empty());
  if (records.empty()) return {};
  EXPECT_EQ(records.front(), header);
  return Cells(records.begin() + 1, records.end());
}

// A mail draft's one attachment, read as CSV.
Cells AttachedCsv(const std::string& draft, const QuarnTest::TempFolder& folder, nlohmann::json* mail) {
  *mail = QuarnTest::ParseMailDraft(draft);
  if (mail->is_null() || (*mail)["attachments"].size() != 1) {
    ADD_FAILURE() << "no single attachment in " << draft;
    return {};
  }
  const auto bytes = QuarnLib::Toolkit::Base64::Decode((*mail)["attachments"][0]["bytes"].get<std::string>());
  return QuarnTest::ReadCsv(folder.WriteFile("attached.csv", std::string(bytes.begin(), bytes.end())));
}

class ExportRoad : public QuarnTest::SampleRoad {};

TEST_P(ExportRoad, SavesPreviewsAndMailsATablesRowsAsTheServerHoldsThem) {
  const std::string pageMail = IsPad() ? "tap search\ncancelsearch\ntap t9\nmail save" : "";
  const std::string out = Walk("export-road.quarn", {{"${PAGE_MAIL}", pageMail}});
  ExpectInOrder(out, {"== Rows ==", "== Columns ==", "Save as CSV", "File name  i50 [orders.csv]", "alert: Saved",
                      "A file with this name exists. Replace it?", "alert: Saved",
                      "Preview: orders.csv (CSV,", "Save as Spreadsheet", "Save as PDF", "Preview: orders.pdf (PDF,",
                      "Subject: Exported data"});
  // The saved message says where the file went and which rows it holds.
  EXPECT_NE(out.find("\u201corders.csv\u201d was saved in Documents with "), std::string::npos) << out;
  // The question came once: the first save made the file.
  const auto asked = out.find("Replace it?");
  EXPECT_EQ(out.find("Replace it?", asked + 1), std::string::npos);
  // The six-entry choice: a 650 x 340 popup on the pad, pushed on the phone.
  EXPECT_EQ(out.find("(popup 650x340") != std::string::npos, IsPad());

  // The search keeps the rows of the page shown (every row, unless the grid
  // pages) whose texts hold "order".
  const std::string page = "WHERE id IN (SELECT id FROM sales.orders ORDER BY id LIMIT " +
                           std::to_string(ShownPageSize(out, Orders)) + ")";
  const Cells matching = Normalised(Query(OrdersQuery(page + " AND note ILIKE '%order%'")));
  ASSERT_FALSE(matching.empty());
  const std::string documents = Data() + "/Documents/";
  EXPECT_EQ(Files("Documents"), (std::vector<std::string>{"orders.csv", "orders.pdf", "orders.xlsx", "quarn.sqlite"}));

  // CSV: the filtered rows replaced every row, byte for byte as the csv module reads them.
  EXPECT_EQ(Normalised(Body(QuarnTest::ReadCsv(documents + "orders.csv"), Header)), matching);

  // Spreadsheet: the chosen columns only.
  const auto book = QuarnTest::ReadWorkbook(documents + "orders.xlsx");
  ASSERT_FALSE(book.is_null());
  EXPECT_EQ(book["sheets"], nlohmann::json({"Rows"}));
  const Cells sheet = QuarnTest::WorkbookCells(book);
  Cells withoutPaid = matching;
  for (auto& row : withoutPaid) row.erase(row.begin() + 4);
  EXPECT_EQ(Normalised(Body(sheet, {"id", "customer_id", "Amount", "placed", "note"})), withoutPaid);
  EXPECT_EQ(book["header"][0]["bold"], true);

  // PDF: the title, the header and every row's note, on as many pages as
  // the rows need.
  const auto pdf = QuarnTest::ReadPdfInfo(documents + "orders.pdf");
  EXPECT_GE(pdf.Pages, matching.size() > 100 ? 2 : 1);
  const std::string text = QuarnTest::ReadPdfText(documents + "orders.pdf");
  EXPECT_NE(text.find("Rows"), std::string::npos);
  EXPECT_NE(text.find("customer_id"), std::string::npos);
  for (const auto& row : matching) EXPECT_NE(text.find(row[5]), std::string::npos) << row[5];

  // Mail: the filtered rows as CSV; on the pad also the page, every row.
  const auto drafts = Files("Outbox");
  ASSERT_EQ(drafts.size(), IsPad() ? 2u : 1u);
  QuarnTest::TempFolder scratch;
  nlohmann::json mail;
  EXPECT_EQ(Normalised(Body(AttachedCsv(Data() + "/Outbox/" + drafts[0], scratch, &mail), Header)), matching);
  EXPECT_EQ(mail["subject"], "Exported data");
  EXPECT_TRUE(mail["to"].is_null());
  EXPECT_EQ(mail["attachments"][0]["filename"], "orders.csv");
  if (IsPad()) {
    const Cells pageRows = Normalised(Body(AttachedCsv(Data() + "/Outbox/" + drafts[1], scratch, &mail), Header));
    EXPECT_EQ(pageRows, Normalised(Query(OrdersQuery(page))));
  }
}

INSTANTIATE_TEST_SUITE_P(Devices, ExportRoad, ::testing::Values("phone", "pad"));

}  // namespace
