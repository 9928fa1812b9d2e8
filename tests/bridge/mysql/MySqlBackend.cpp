/*
 * Turns bridge calls into MySQL statements. Register ties handlers to type and method names;
 * Connect trades a login token and an encrypted password for a session stored under a new
 * connection token, and the other handlers resolve that token through SessionOf before they touch
 * the server. TableRows and Script first look the object up with bound values and put only the
 * server's own spelling into SQL text, while Run passes the user's text on unchanged. The session
 * map is shared by concurrent calls and guarded by mutex_, which is released before a session runs
 * a statement.
 */
#include "bridge/mysql/MySqlBackend.h"

#include "bridge/lib/LoginTokens.h"
#include "bridge/mysql/MySqlNodeQueries.h"
#include "bridge/mysql/MySqlScriptQueries.h"
#include "bridge/mysql/MySqlSession.h"
#include "bridge/mysql/MySqlTableDesigner.h"
#include "databases/catalog/CatalogTexts.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "records/QueryResultSet.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/Record.h"
#include "records/ResultTable.h"
#include "platform/ValueConvert.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

using Arguments = std::vector<Platform::Value>;

std::string Quoted(const std::string& name) { return MySqlTableDesigner::Quoted(name); }

// Keeps the order of the arguments, because they bind to the `?` by position: [token, "orders",
// "shop"] from 1 gives {"orders", "shop"}. A start at or past the end gives an empty list, which
// is what a query without parameters needs.
std::vector<std::string> Texts(const Arguments& arguments, std::size_t from) {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < arguments.size(); ++i) texts.push_back(Platform::ToText(arguments[i]));
  return texts;
}

namespace Protocol = QuarnLib::BridgeProtocol;
namespace My = QuarnLib::MySqlProtocol;

}  // namespace

void MySqlBackend::Register(Platform::BridgeOperationRegistry& operations) {
  operations.Register(std::string(QuarnLib::BridgeProtocol::MySqlConnectionType),
                      std::string(QuarnLib::BridgeProtocol::ConnectMethod), 6, [this](const Arguments& a) {
                        return Platform::Value(Connect(Platform::ToText(a[0]), Platform::ToInt32(a[1]),
                                                       Platform::ToText(a[2]), Platform::ToText(a[3]),
                                                       Platform::ToText(a[4]), Platform::ToText(a[5])));
                      });
  // The extra argument is the connection token: a query with 2 parameters is registered with 3.
  // Each handler keeps its own copy of the entry.
  for (const MySqlNodeQuery& query : MySqlNodeQueries::All())
    operations.RegisterObject(std::string(query.TypeName), std::string(query.Method), query.Parameters + 1,
                              [this, query](const Arguments& a) {
                                // The method name also becomes the name of the answered table. The
                                // session throws if the number of texts differs from the number of
                                // `?` in the statement.
                                return SessionOf(Platform::ToText(a[0]))
                                    ->Query(std::string(query.Method), std::string(query.Sql), Texts(a, 1));
                              });
  operations.RegisterObject(std::string(QuarnLib::MySqlProtocol::Types::Table),
                            std::string(QuarnLib::CatalogTitles::Rows), 3, [this](const Arguments& a) {
                              // The temporary shared pointer lives until the whole call returns,
                              // so the reference handed on stays valid; the handlers below rely on
                              // the same.
                              return TableRows(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]),
                                               Platform::ToText(a[2]));
                            });
  operations.RegisterObject(std::string(My::Types::Server), std::string(Protocol::NodeScriptMethod), 4,
                            [this](const Arguments& a) {
                              return Script(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]),
                                            Platform::ToText(a[2]), Platform::ToText(a[3]));
                            });
  operations.RegisterObject(std::string(My::Types::Query), std::string(Protocol::RunMethod), 4,
                            [this](const Arguments& a) {
                              // Only the exact true text selects the single-statement run; any
                              // other text counts as false and allows several statements.
                              return Run(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]),
                                         Platform::ToText(a[2]) == Protocol::TrueText, Platform::ToText(a[3]));
                            });
  RegisterDesigner(operations);
}

void MySqlBackend::RegisterDesigner(Platform::BridgeOperationRegistry& operations) {
  namespace Method = QuarnLib::DictionaryProtocol::Methods;
  const std::string type(QuarnLib::MySqlProtocol::Types::Table);
  operations.Register(type, std::string(Method::DataTypes), 1, [this](const Arguments& a) {
    // Called for its check alone: an unknown connection token throws here, although the list
    // itself needs no server.
    SessionOf(Platform::ToText(a[0]));
    Platform::Value names = Platform::Value::array();
    for (const auto& name : MySqlTableDesigner::DataTypes()) names.push_back(name);
    return names;
  });
  // [connection token, table, database, column table].
  using Change = std::string (*)(MySqlSession&, const std::string&, const std::string&, const QuarnLib::ResultTable&);
  // Create and alter take the same arguments, so one handler body serves both and captures the
  // function to call.
  for (auto [method, change] : {std::pair<std::string_view, Change>{Method::CreateTable, &MySqlTableDesigner::Create},
                                std::pair<std::string_view, Change>{Method::AlterTable, &MySqlTableDesigner::Alter}})
    operations.Register(type, std::string(method), 4, [this, change](const Arguments& a) {
      QuarnLib::ResultTable columns;
      Platform::FromJson(columns, a[3]);
      return Platform::Value(change(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]), Platform::ToText(a[2]),
                                    columns));
    });
}

// Nothing is stored until the last step, so a bad token, a failed decryption or a refused
// connection leaves no session behind.
std::string MySqlBackend::Connect(const std::string& host, int port, const std::string& user,
                                  const std::string& database, const std::string& encryptedPassword,
                                  const std::string& loginToken) {
  // Comes first, before the token serves as the decryption key and before any server is contacted.
  tokens_->Check(loginToken);
  MySqlLogin login{host, port, user,
                   QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(encryptedPassword, loginToken), database};
  // The constructor opens the connection and throws for a host that is not this machine. It runs
  // outside mutex_, so a slow connect does not hold up the lookups of other calls.
  auto session = std::make_shared<MySqlSession>(login);
  auto token = "mysql-" + Platform::NewGuidText();
  // The token is the login's from now on: the file service takes it too.
  tokens_->Bind(token, loginToken);
  std::lock_guard lock(mutex_);
  sessions_.emplace(token, std::move(session));
  return token;
}

// Hands out a shared pointer so that the lock covers only the map lookup; statements on one
// session are then serialized by the session's own mutex. An unknown token throws instead of
// giving null, so callers dereference the result without a test.
std::shared_ptr<MySqlSession> MySqlBackend::SessionOf(const std::string& connectionToken) const {
  std::lock_guard lock(mutex_);
  auto found = sessions_.find(connectionToken);
  if (found == sessions_.end()) throw Platform::InvalidOperation(LoginTokens::UnknownConnectionText);
  return found->second;
}

std::shared_ptr<Platform::DataTable> MySqlBackend::TableRows(MySqlSession& session, const std::string& table,
                                                             const std::string& database) {
  // The name is bound before the database, although the answer lists the schema first. The lookup
  // has no type condition, so the name of a view is found as well.
  auto found = session.Query("Lookup", MySqlNodeQueries::TableLookup.Sql(), {table, database});
  if (found->RowCount() != 1) throw Platform::InvalidOperation("No table " + table + " in database " + database);
  const auto schema = Platform::TextForm(found->Cell(0, 0));
  const auto name = Platform::TextForm(found->Cell(0, 1));
  // Identifiers cannot be bound as `?`, so the two names are quoted into the text.
  return session.Query(name, "SELECT * FROM " + Quoted(schema) + "." + Quoted(name), {});
}

std::shared_ptr<Platform::DataTable> MySqlBackend::Script(MySqlSession& session, const std::string& object,
                                                         const std::string& database,
                                                         const std::string& commandText) {
  const MySqlScriptQuery* query = MySqlScriptQueries::Find(commandText);
  // An unknown command text is refused before the server is asked anything.
  if (!query) throw Platform::NotSupported("No script for " + commandText);
  auto found = session.Query("Lookup", query->Lookup.Sql(), {object, database});
  if (found->RowCount() != 1) throw Platform::NotFound("No such object in database " + database);
  // The names as the server gave them, never the client's text.
  const std::string sql = "SHOW CREATE " + std::string(query->ShowWhat) + " " +
                          Quoted(Platform::TextForm(found->Cell(0, 0))) + "." +
                          Quoted(Platform::TextForm(found->Cell(0, 1)));
  // No database is selected, since the name is fully qualified, and the run is limited to one
  // statement.
  auto shown = session.RunText("", sql, false);
  const auto& tables = shown.Tables;
  // The text is found by column name because its position varies: second in the answer for a
  // table, third for a procedure. An empty answer gives -1, so the test below stops before it
  // would call front() on an empty list.
  const int column = tables.empty() ? -1 : tables.front()->Columns().IndexOf(std::string(query->TextColumn));
  if (column < 0 || tables.front()->RowCount() != 1)
    throw Platform::InvalidOperation("The server showed no text for this object");
  auto answer = std::make_shared<Platform::DataTable>("Table");
  answer->Columns().Add(std::string(My::ScriptPrefix) + std::string(My::ScriptSeparator) + commandText);
  answer->AddRow({tables.front()->Cell(0, column)});
  answer->AcceptChanges();
  return answer;
}

// The message is the affected count of the last statement that gave no row set: an UPDATE matching
// 3 rows followed by a SELECT gives one table and the message "3". With row sets alone the message
// stays absent.
std::shared_ptr<Platform::Object> MySqlBackend::Run(MySqlSession& session, const std::string& text, bool nonQuery,
                                                    const std::string& database) {
  auto results = session.RunText(database, text, !nonQuery);
  auto set = std::make_shared<Platform::DataSet>("Results");
  for (auto& table : results.Tables) set->Add(table);
  std::optional<std::string> message;
  if (results.Affected) message = std::to_string(*results.Affected);
  return std::make_shared<QuarnLib::QueryResultSet>(message, set);
}

}  // namespace QuarnTest
