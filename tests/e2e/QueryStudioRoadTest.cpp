// The query studio's road as a person walks it in the terminal program, on
// a phone and on a pad, against the real PostgreSQL server behind the
// standalone test bridge: open the studio from the database list with the
// sample database selected, run a SELECT with two result sets (the Table
// button shows), run an UPDATE and read the affected count (checked on the
// server; a shot shows the SQL and the answer on white boxes), run a
// statement with a syntax error and read the server's message, save the
// query as `report` (stored as report.sql), overwrite it after the
// question, mail the saved file from the file browser, open it into a new
// tab, and mail it: both outbox drafts parse back with their subject, body
// and the attachment's exact bytes. The studio's menu opens a single query
// screen with the starter query, which runs, or a blank one.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "PostgreSqlRoadScript.h"
#include "platform/graphics/Image.h"
#include "support/MailParse.h"
#include "support/PostgreSqlSample.h"
#include "support/TempFolder.h"
#include "toolkit/Base64.h"

namespace {

namespace fs = std::filesystem;
using Road = QuarnTest::PostgreSqlRoadScript;

class QueryStudioRoad : public ::testing::TestWithParam<std::string> {};

TEST_P(QueryStudioRoad, RunsSavesOpensAndMailsQueriesOnTheRealServer) {
  QuarnTest::PostgreSqlSampleServer server;
  QuarnTest::TempFolder folder;
  const std::string shot = folder / "studio.png";
  const auto run = Road::Run(server, folder, "tests/e2e/scripts/query-studio-road.quarn", GetParam(),
                             {{"${POPUP}", GetParam() == "pad" ? "#2" : ""}, {"${SHOT}", shot}});
  const std::string data = Road::DataFolder(folder);
  const std::string& out = run.Output;
  EXPECT_EQ(run.Status, 0) << out;
  EXPECT_EQ(out.find("\nerror"), std::string::npos) << out;
  // Two result sets: the Table button shows and opens the first result's
  // rows in a grid of every column.
  EXPECT_NE(out.find("b:Back  b:Run  b:Table"), std::string::npos) << out;
  const auto grid = out.find("== Result ==");
  ASSERT_NE(grid, std::string::npos) << out;
  EXPECT_NE(out.find("| id | name", grid), std::string::npos) << out;  // every column
  EXPECT_NE(out.find("| 1  | Ada", grid), std::string::npos) << out;
  // The UPDATE's affected count, and the rows changed on the server.
  EXPECT_NE(out.find("i2 [[2 rows changed]] (read-only)"), std::string::npos) << out;
  // The shot draws the query text and the answer on their white boxes, not
  // on the bar colour behind them: they fill much of the screen.
  auto picture = Platform::Image::FromFile(shot);
  ASSERT_TRUE(picture) << shot;
  int white = 0;
  for (int y = 0; y < picture->PixelHeight(); ++y)
    for (int x = 0; x < picture->PixelWidth(); ++x) {
      const auto pixel = picture->GetPixel(x, y);
      if (pixel.Red >= 250 && pixel.Green >= 250 && pixel.Blue >= 250) ++white;
    }
  EXPECT_GT(white, picture->PixelWidth() * picture->PixelHeight() / 4);
  EXPECT_NO_THROW(server.ExecuteIn(QuarnTest::PostgreSqlSampleServer::Database,
                                   "DO $$ BEGIN IF (SELECT count(*) FROM sales.customers WHERE city = 'Zürich') <> 2 "
                                   "THEN RAISE EXCEPTION 'the update did not reach the server'; END IF; END $$"));
  // The server's own message for the syntax error.
  EXPECT_NE(out.find("i2 [[ERROR:  syntax error at or near \"SELEC\""), std::string::npos) << out;
  // Saved as report.sql, replaced after the question, opened into a tab.
  const std::string query = "SELECT name FROM sales.customers WHERE city = 'Zürich';";
  EXPECT_EQ(QuarnTest::ReadFileBytes(data + "/Documents/report.sql"), query);
  EXPECT_FALSE(fs::exists(data + "/Documents/report"));
  EXPECT_NE(out.find("A file with this name exists. Replace it?"), std::string::npos) << out;
  EXPECT_NE(out.find("*tab1 report.sql"), std::string::npos) << out;
  // The mails: the saved file from the file browser, then the query from
  // the studio, each draft read back by a MIME parser.
  std::vector<std::string> drafts;
  for (const auto& entry : fs::directory_iterator(data + "/Outbox")) drafts.push_back(entry.path().string());
  std::sort(drafts.begin(), drafts.end());
  ASSERT_EQ(drafts.size(), 2u);
  struct Mail {
    const char* Subject;
    const char* Body;
    const char* FileName;
  };
  const Mail mails[] = {{"report.sql", "The file is attached.", "report.sql"},
                        {"Query", "The query is attached.", "report.sql"}};  // the open tab's file
  for (size_t i = 0; i < drafts.size(); ++i) {
    SCOPED_TRACE(mails[i].Subject);
    const auto parsed = QuarnTest::ParseMailDraft(drafts[i]);
    ASSERT_FALSE(parsed.is_null());
    EXPECT_EQ(parsed["subject"], mails[i].Subject);
    EXPECT_EQ(parsed["body"], mails[i].Body);
    EXPECT_TRUE(parsed["to"].is_null());
    ASSERT_EQ(parsed["attachments"].size(), 1u);
    EXPECT_EQ(parsed["attachments"][0]["filename"], mails[i].FileName);
    const auto bytes = QuarnLib::Toolkit::Base64::Decode(parsed["attachments"][0]["bytes"].get<std::string>());
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), query);
  }
  // The studio's menu: the starter query on a single query screen, run on
  // the server, then a blank one; each Back returns to the studio.
  const auto menu = out.find(" m0 Query\n m1 Blank Query");
  ASSERT_NE(menu, std::string::npos) << out;
  const auto single = out.find("> tap m0\nNo rows  s (off)\ni1 [[SELECT 1]]", menu);
  ASSERT_NE(single, std::string::npos) << out.substr(menu);
  const auto ran = out.find("i1 [[SELECT 1]]\nAnswer\ni2 [[]] (read-only)\nb:Back  b:Run  b:Table", single);
  ASSERT_NE(ran, std::string::npos) << out.substr(menu);
  const auto studio = out.find("> tap b:Back\n tab0 report.sql", ran);
  ASSERT_NE(studio, std::string::npos) << out.substr(menu);
  EXPECT_NE(out.find("> tap m1\nNo rows  s (off)\ni1 [[]]", studio), std::string::npos) << out.substr(menu);
  // Neither bridge nor database password shows.
  EXPECT_EQ(out.find(Road::BridgePassword), std::string::npos);
  EXPECT_EQ(out.find(QuarnTest::PostgreSqlSampleServer::Password), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Devices, QueryStudioRoad, ::testing::Values("phone", "pad"));

}  // namespace
