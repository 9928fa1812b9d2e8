// The MariaDB sample of the MySQL tree (tests/fixtures/mysql/sample.sql),
// loaded into a throwaway server, with the accounts it creates.
#pragma once

namespace QuarnTest {

class MariaDbServer;

class MySqlSample {
 public:
  static constexpr const char* AdminUser = "admin";
  static constexpr const char* AdminPassword = "admin pässwörd";
  static constexpr const char* ReaderUser = "reader";
  static constexpr const char* ReaderPassword = "reader pass";
  static constexpr const char* Database = "shop";
  static constexpr const char* OddDatabase = "odd`'db";
  static constexpr const char* OddTable = "it's `odd`";
  // Rows of the paging table.
  static constexpr int NumberRows = 2500;

  // Runs the sample's statements, in order.
  static void Load(const MariaDbServer& server);
};

}  // namespace QuarnTest
