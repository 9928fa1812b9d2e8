#include "bridge/postgresql/PostgreSqlBackend.h"

#include <optional>
#include <stdexcept>

#include "bridge/lib/LoginTokens.h"
#include "bridge/postgresql/PostgreSqlCatalogQueries.h"
#include "bridge/postgresql/PostgreSqlResultTable.h"
#include "bridge/postgresql/PostgreSqlScriptQueries.h"
#include "databases/catalog/CatalogRows.h"
#include "databases/postgresql/PostgreSqlCatalogTables.h"
#include "databases/postgresql/PostgreSqlNodeNames.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/PostgreSqlProtocol.h"
#include "records/QueryResultSet.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

namespace Protocol = QuarnLib::BridgeProtocol;
namespace Pg = QuarnLib::PostgreSqlProtocol;
using Platform::Value;
using Parameters = std::vector<std::optional<std::string>>;
using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

// The name of an answer's first table; later ones are numbered from 1.
constexpr const char* TableName = "Table";

std::string Failure(PGconn& connection, const PGresult* result) {
  auto text = LibpqText(result ? PQresultErrorMessage(result) : nullptr);
  return text.empty() ? LibpqText(PQerrorMessage(&connection)) : text;
}

// One statement with bound parameters (the extended protocol runs exactly
// one statement); the server's message when it fails.
Result Execute(PGconn& connection, std::string_view sql, const Parameters& parameters) {
  std::vector<const char*> values;
  for (const auto& parameter : parameters) values.push_back(parameter ? parameter->c_str() : nullptr);
  Result result(PQexecParams(&connection, std::string(sql).c_str(), static_cast<int>(values.size()), nullptr,
                             values.data(), nullptr, nullptr, 0),
                &PQclear);
  const auto status = result ? PQresultStatus(result.get()) : PGRES_FATAL_ERROR;
  if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK)
    throw Platform::InvalidOperation(Failure(connection, result.get()));
  return result;
}

Parameters Texts(const std::vector<Value>& values, std::size_t from) {
  Parameters texts;
  for (std::size_t i = from; i < values.size(); ++i) texts.push_back(Platform::ToOptionalText(values[i]));
  return texts;
}

std::string NumberedName(std::size_t index) {
  return index == 0 ? std::string(TableName) : TableName + std::to_string(index);
}

bool TakesDatabase(const QuarnLib::CommandRow& row) {
  return !row.ParameterMap.empty() && row.ParameterMap.front().Column == Pg::Columns::Database;
}

// Every result of a text of several statements: each row set as a table,
// the affected count of the last other statement as the message. The
// results are read to the end even after a failure, so the connection
// stays usable.
std::shared_ptr<QuarnLib::QueryResultSet> RunStatements(PGconn& connection, const std::string& text) {
  if (!PQsendQuery(&connection, text.c_str())) throw Platform::InvalidOperation(LibpqText(PQerrorMessage(&connection)));
  auto set = std::make_shared<Platform::DataSet>("Results");
  std::optional<std::string> message, failure;
  while (PGresult* next = PQgetResult(&connection)) {
    Result result(next, &PQclear);
    switch (PQresultStatus(next)) {
      case PGRES_TUPLES_OK: set->Add(PostgreSqlResultTable::FromResult(*next, NumberedName(set->Tables().size()))); break;
      case PGRES_COMMAND_OK: message = PQcmdTuples(next); break;
      default:
        if (!failure) failure = Failure(connection, next);
    }
  }
  if (failure) throw Platform::InvalidOperation(*failure);
  if (message && message->empty()) message.reset();
  return std::make_shared<QuarnLib::QueryResultSet>(message, set);
}

}  // namespace

PostgreSqlBackend::PostgreSqlBackend(std::shared_ptr<LoginTokens> tokens) : tokens_(std::move(tokens)) {}

void PostgreSqlBackend::Register(Platform::BridgeOperationRegistry& operations) {
  operations.Register(std::string(Protocol::PostgreSqlConnectionType), std::string(Protocol::ConnectMethod), 6,
                      [this](const Arguments& a) { return Value(Connect(a)); });
  for (const auto& row : QuarnLib::PostgreSqlCommandTable()) {
    // Nodes that page the same rows share one operation.
    if (operations.Has(std::string(row.TypeName), std::string(row.QueryMethod))) continue;
    const int arity = 1 + static_cast<int>(row.ParameterMap.size());
    Platform::BridgeOperationRegistry::ObjectOperation operation;
    if (row.Node == QuarnLib::PostgreSqlNodes::PostgreSqlTableRowsNode) {
      operation = [this](const Arguments& a) { return TableRows(a); };
    } else {
      if (PostgreSqlCatalogQueries::SqlOf(row.Node).empty())
        throw std::logic_error("the test bridge has no catalog query for " + std::string(row.Node));
      operation = [this, &row](const Arguments& a) { return NodeQuery(row, a); };
    }
    operations.RegisterObject(std::string(row.TypeName), std::string(row.QueryMethod), arity, operation);
  }
  operations.RegisterObject(std::string(Pg::Types::Browser), std::string(Protocol::NodeScriptMethod), 5,
                            [this](const Arguments& a) { return NodeScript(a); });
  operations.RegisterObject(std::string(Pg::Types::Query), std::string(Protocol::RunMethod), 4,
                            [this](const Arguments& a) { return Run(a); });
}

// [host, port, user, database, password encrypted with the login token, login token]
std::string PostgreSqlBackend::Connect(const Arguments& a) {
  const std::string loginToken = Platform::ToText(a[5]);
  tokens_->Check(loginToken);
  PostgreSqlTarget target;
  target.Host = Platform::ToText(a[0]);
  try {
    target.Port = a[1].is_string() ? std::stoi(Platform::ToText(a[1])) : Platform::ToInt32(a[1]);
  } catch (const std::exception&) {
    Platform::ThrowNested(Platform::ArgumentError("The port is not a number"));
  }
  target.User = Platform::ToText(a[2]);
  target.Database = Platform::ToText(a[3]);
  try {
    target.Password = QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(Platform::ToText(a[4]), loginToken);
  } catch (const std::exception&) {
    Platform::ThrowNested(Platform::InvalidOperation(PasswordUnreadableText));
  }
  // The token is the login's from now on: the file service takes it too.
  auto token = sessions_.Open(target);
  tokens_->Bind(token, loginToken);
  return token;
}

// [connection token, database (when the node sends one), the node's values...]
std::shared_ptr<Platform::DataTable> PostgreSqlBackend::NodeQuery(const QuarnLib::CommandRow& row, const Arguments& a) {
  const bool database = TakesDatabase(row);
  std::shared_ptr<Platform::DataTable> table;
  sessions_.With(Platform::ToText(a[0]), database ? Platform::ToText(a[1]) : "", [&](PGconn& connection) {
    auto result = Execute(connection, PostgreSqlCatalogQueries::SqlOf(row.Node), Texts(a, database ? 2 : 1));
    table = PostgreSqlResultTable::FromResult(*result, TableName);
  });
  return table;
}

// [connection token, database, table, schema]: the relation is looked up
// with bound names and selected by the name the server quoted.
std::shared_ptr<Platform::DataTable> PostgreSqlBackend::TableRows(const Arguments& a) {
  std::shared_ptr<Platform::DataTable> table;
  sessions_.With(Platform::ToText(a[0]), Platform::ToText(a[1]), [&](PGconn& connection) {
    auto found = Execute(connection, PostgreSqlCatalogQueries::RelationLookup, Texts(a, 2));
    if (PQntuples(found.get()) != 1) throw Platform::NotFound(NoRelationText);
    const std::string relation = PQgetvalue(found.get(), 0, 0);
    auto rows = Execute(connection, "SELECT * FROM " + relation, {});
    table = PostgreSqlResultTable::FromResult(*rows, TableName);
  });
  return table;
}

// [connection token, database, the node's values, schema, command text]
std::shared_ptr<Platform::DataTable> PostgreSqlBackend::NodeScript(const Arguments& a) {
  const auto* query = PostgreSqlScriptQueries::Find(Platform::ToText(a[4]));
  if (!query) throw Platform::NotSupported(UnknownScriptText);
  if (!a[2].is_array() || a[2].size() != static_cast<std::size_t>(query->Values))
    throw Platform::ArgumentError("The script of this object needs " + std::to_string(query->Values) + " values");
  Parameters parameters = Texts(std::vector<Value>(a[2].begin(), a[2].end()), 0);
  parameters.push_back(Platform::ToOptionalText(a[3]));
  std::shared_ptr<Platform::DataTable> table;
  sessions_.With(Platform::ToText(a[0]), Platform::ToOptionalText(a[1]).value_or(""), [&](PGconn& connection) {
    auto result = Execute(connection, query->Sql, parameters);
    if (PQntuples(result.get()) == 0 || PQgetisnull(result.get(), 0, 0)) throw Platform::NotFound(ObjectGoneText);
    table = std::make_shared<Platform::DataTable>(TableName);
    table->Columns().Add(std::string(Pg::Columns::Script));
    table->AddRow({std::string(PQgetvalue(result.get(), 0, 0))});
    table->AcceptChanges();
  });
  return table;
}

// [connection token, statement text, whether it is a non-query, database]:
// the user's own SQL, by design. A non-query runs as exactly one statement
// and answers its affected count as the message; a query answers every row
// set.
std::shared_ptr<Platform::Object> PostgreSqlBackend::Run(const Arguments& a) {
  const std::string text = Platform::ToText(a[1]);
  const bool nonQuery = Platform::ToText(a[2]) == Protocol::TrueText;
  std::shared_ptr<Platform::Object> answer;
  sessions_.With(Platform::ToText(a[0]), Platform::ToOptionalText(a[3]).value_or(""), [&](PGconn& connection) {
    if (!nonQuery) {
      answer = RunStatements(connection, text);
      return;
    }
    auto result = Execute(connection, text, {});
    std::string count = PQcmdTuples(result.get());
    answer = std::make_shared<QuarnLib::QueryResultSet>(count.empty() ? "0" : count,
                                                        std::make_shared<Platform::DataSet>("Results"));
  });
  return answer;
}

}  // namespace QuarnTest
