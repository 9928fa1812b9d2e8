/*
 * Supplies the operations that bridge tests call: fixed values, a deliberate failure, tables,
 * sets, and a small imitation of a database login. Connect checks the account and stores a new
 * connection token, which the database call must present before it gets data. The tables are built
 * afresh for each call from constants or from the arguments, so expected results can be worked out
 * in advance. Tokens and kept sets are shared between calls under the mutex.
 */
#include "bridge/lib/TestOperations.h"

#include <nlohmann/json.hpp>

#include "bridge/lib/LoginTokens.h"
#include "model/protocol/BridgeDispatcher.h"
#include "model/protocol/BridgeProtocol.h"
#include "records/QueryResultSet.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"

namespace QuarnTest {

namespace {

using Platform::DataSet;
using Platform::DataTable;
using Platform::DataType;
using Platform::Value;
using Arguments = std::vector<Value>;

// Customers: Id, Name, City; 10 rows.
std::shared_ptr<DataTable> Customers() {
  // Names and cities pair up by index, and the loop's 10 must match both arrays. Index 2, for
  // example, becomes Id 3, Grace, New York.
  static const char* names[] = {"Ada",   "Alan",  "Grace", "Edsger", "Barbara",
                                "Donald", "Niklaus", "Frances", "Tony", "Margaret"};
  static const char* cities[] = {"London", "Wilmslow", "New York", "Nuenen", "Boston",
                                 "Stanford", "Zurich", "New York", "Oxford", "Boston"};
  auto table = std::make_shared<DataTable>("Customers");
  table->Columns().Add("Id", DataType::Int32());
  table->Columns().Add("Name");
  table->Columns().Add("City");
  for (int i = 0; i < 10; ++i) table->AddRow({int64_t{i + 1}, std::string(names[i]), std::string(cities[i])});
  table->AcceptChanges();
  return table;
}

// Orders: Id, CustomerId, Amount; 7 rows.
std::shared_ptr<DataTable> Orders() {
  auto table = std::make_shared<DataTable>("Orders");
  table->Columns().Add("Id", DataType::Int32());
  table->Columns().Add("CustomerId", DataType::Int32());
  table->Columns().Add("Amount", DataType::Double());
  // Customer ids cycle through 1, 2, 3, so each order refers to an existing customer. The last
  // row, i = 6, is order 106 of customer 1 with amount 73.5.
  for (int i = 0; i < 7; ++i) table->AddRow({int64_t{100 + i}, int64_t{i % 3 + 1}, 10.5 * (i + 1)});
  table->AcceptChanges();
  return table;
}

// The order of the tables matters: the TableOfSet operation picks Orders by its index 1.
std::shared_ptr<DataSet> Shop() {
  auto set = std::make_shared<DataSet>("Shop");
  set->Add(Customers());
  set->Add(Orders());
  return set;
}

// `rows` rows of `columns` columns: an integer id, then texts, numbers and
// flags in turn.
std::shared_ptr<DataTable> Generated(int rows, int columns) {
  // `columns` must be at least 1, since the id column is added in any case and each row writes
  // `values[0]`.
  auto table = std::make_shared<DataTable>("Generated");
  table->Columns().Add("Id", DataType::Int32());
  for (int c = 1; c < columns; ++c) {
    // The same `c % 3` choice decides the cell values below, so both must change together. Four
    // columns give Id, a text, a double and a boolean.
    auto type = c % 3 == 1 ? DataType::String() : c % 3 == 2 ? DataType::Double() : DataType::Boolean();
    table->Columns().Add("Column" + std::to_string(c), type);
  }
  std::vector<Platform::CellValue> values(static_cast<size_t>(columns));
  for (int r = 0; r < rows; ++r) {
    values[0] = int64_t{r};
    for (int c = 1; c < columns; ++c) {
      // In row 2, columns 1 to 3 hold "row 2 text 1", 4.5 (2 * 1.25 + 2) and false (2 + 3 is odd).
      if (c % 3 == 1) values[c] = "row " + std::to_string(r) + " text " + std::to_string(c);
      else if (c % 3 == 2) values[c] = r * 1.25 + c;
      else values[c] = (r + c) % 2 == 0;
    }
    table->AddRow(values);
  }
  table->AcceptChanges();
  return table;
}

std::string NewToken(const char* prefix) { return prefix + Platform::NewGuidText(); }

}  // namespace

// In this member function `DataType` is a value of the class, used as the operations' type name;
// it hides the Platform::DataType that the table builders above use.
void TestOperations::Register(Platform::BridgeOperationRegistry& operations) {
  operations.Register(DataType, "List", 0, [](const Arguments&) { return Value::array({"alpha", "beta", "gamma"}); });
  operations.Register(DataType, "Scalar", 0, [](const Arguments&) { return Value(42); });
  operations.Register(DataType, "Nothing", 0, [](const Arguments&) { return Value(); });
  // The return type is spelled out because a body that only throws would otherwise be deduced as
  // void.
  operations.Register(DataType, "Fail", 1, [](const Arguments& a) -> Value {
    throw Platform::InvalidOperation(Platform::ToText(a[0]));
  });
  operations.RegisterObject(DataType, "Table", 0, [](const Arguments&) { return Customers(); });
  operations.RegisterObject(DataType, "Tables", 0, [](const Arguments&) { return Shop(); });
  operations.RegisterObject(DataType, "TableOfSet", 0, [this](const Arguments&) {
    // Orders, which belongs to a set of two. A table reaches its set weakly,
    // so the set is kept here.
    auto set = Shop();
    std::lock_guard lock(mutex_);
    keptSets_.push_back(set);
    return set->Tables()[1];
  });
  operations.RegisterObject(DataType, "Wrapped", 0, [](const Arguments&) {
    return std::make_shared<QuarnLib::QueryResultSet>("two tables", Shop());
  });
  // Shares its counter with the database's Customers operation, so a test that reads the count
  // sees the sum of both.
  operations.RegisterObject(DataType, "Counted", 0, [this](const Arguments&) {
    ++counted_;
    return Shop();
  });
  operations.RegisterObject(DataType, "Rows", 2, [](const Arguments& a) {
    return Generated(Platform::ToInt32(a[0]), Platform::ToInt32(a[1]));
  });

  // The PostgreSQL connect layout: host, port, user, database, password, login token.
  operations.Register(DatabaseType, std::string(QuarnLib::BridgeProtocol::ConnectMethod), 6, [this](const Arguments& a) {
    return Value(Connect(Platform::ToText(a[2]), Platform::ToText(a[3]), Platform::ToText(a[4]), Platform::ToText(a[5])));
  });
  operations.RegisterObject(DatabaseType, "Customers", 1, [this](const Arguments& a) {
    // Comes before the counter, so a call with an unknown connection token is refused without
    // being counted.
    CheckConnection(Platform::ToText(a[0]));
    ++counted_;
    return Shop();
  });
}

// Sets up a complete peer: the dispatcher's own operations, a login for the one test account, then
// everything from Register. A caller that needs a different login can call Register alone.
void TestOperations::RegisterBridgePeer(Platform::BridgeOperationRegistry& operations) {
  QuarnLib::BridgeDispatcher::RegisterOperations(operations);
  operations.Register(std::string(QuarnLib::BridgeProtocol::BridgeSessionType),
                      std::string(QuarnLib::BridgeProtocol::LoginMethod), 2, [](const Arguments& a) {
                        // The password argument is expected as Base64 text, so the constant is
                        // encoded before the comparison.
                        bool known = Platform::ToText(a[0]) == BridgeUser &&
                                     Platform::ToText(a[1]) == QuarnLib::Toolkit::TextHelpers::ToBase64Text(BridgePassword);
                        if (!known) throw Platform::InvalidOperation("Unknown user or password");
                        // The token is not stored here. It matters later as the key with which
                        // Connect decrypts the database password.
                        return Value(NewToken("login-"));
                      });
  Register(operations);
}

std::string TestOperations::Connect(const std::string& user, const std::string& database,
                                    const std::string& encryptedPassword, const std::string& loginToken) {
  // The password arrives encrypted with the login token.
  auto password = QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(encryptedPassword, loginToken);
  // One message covers a wrong user, database or password, so a test cannot tell from it which one
  // failed.
  if (user != DatabaseUser || database != DatabaseName || password != DatabasePassword)
    throw Platform::InvalidOperation("The database refused the login");
  auto token = NewToken("connection-");
  // Locked only for the insert; decrypting and comparing use no shared state.
  std::lock_guard lock(mutex_);
  connections_.insert(token);
  return token;
}

void TestOperations::CheckConnection(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (!connections_.count(token)) throw Platform::InvalidOperation(LoginTokens::UnknownConnectionText);
}

}  // namespace QuarnTest
