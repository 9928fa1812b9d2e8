#include "bridge/mysql/MySqlBackend.h"

#include "bridge/lib/LoginTokens.h"
#include "bridge/mysql/MySqlNodeQueries.h"
#include "bridge/mysql/MySqlSession.h"
#include "bridge/mysql/MySqlTableDesigner.h"
#include "databases/catalog/CatalogTexts.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/DictionaryProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/Record.h"
#include "model/records/ResultTable.h"
#include "platform/ValueConvert.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

using Arguments = std::vector<Platform::Value>;

std::vector<std::string> Texts(const Arguments& arguments, std::size_t from) {
  std::vector<std::string> texts;
  for (std::size_t i = from; i < arguments.size(); ++i) texts.push_back(Platform::ToText(arguments[i]));
  return texts;
}

}  // namespace

void MySqlBackend::Register(Platform::BridgeOperationRegistry& operations) {
  operations.Register(std::string(QuarnLib::BridgeProtocol::MySqlConnectionType),
                      std::string(QuarnLib::BridgeProtocol::ConnectMethod), 6, [this](const Arguments& a) {
                        return Platform::Value(Connect(Platform::ToText(a[0]), Platform::ToInt32(a[1]),
                                                       Platform::ToText(a[2]), Platform::ToText(a[3]),
                                                       Platform::ToText(a[4]), Platform::ToText(a[5])));
                      });
  for (const MySqlNodeQuery& query : MySqlNodeQueries::All())
    operations.RegisterObject(std::string(query.TypeName), std::string(query.Method), query.Parameters + 1,
                              [this, query](const Arguments& a) {
                                return SessionOf(Platform::ToText(a[0]))
                                    ->Query(std::string(query.Method), std::string(query.Sql), Texts(a, 1));
                              });
  operations.RegisterObject(std::string(QuarnLib::MySqlProtocol::Types::Table),
                            std::string(QuarnLib::CatalogTitles::Rows), 3, [this](const Arguments& a) {
                              return TableRows(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]),
                                               Platform::ToText(a[2]));
                            });
  RegisterDesigner(operations);
}

void MySqlBackend::RegisterDesigner(Platform::BridgeOperationRegistry& operations) {
  namespace Method = QuarnLib::DictionaryProtocol::Methods;
  const std::string type(QuarnLib::MySqlProtocol::Types::Table);
  operations.Register(type, std::string(Method::DataTypes), 1, [this](const Arguments& a) {
    SessionOf(Platform::ToText(a[0]));
    Platform::Value names = Platform::Value::array();
    for (const auto& name : MySqlTableDesigner::DataTypes()) names.push_back(name);
    return names;
  });
  // [connection token, table, database, column table].
  using Change = std::string (*)(MySqlSession&, const std::string&, const std::string&, const QuarnLib::ResultTable&);
  for (auto [method, change] : {std::pair<std::string_view, Change>{Method::CreateTable, &MySqlTableDesigner::Create},
                                std::pair<std::string_view, Change>{Method::AlterTable, &MySqlTableDesigner::Alter}})
    operations.Register(type, std::string(method), 4, [this, change](const Arguments& a) {
      QuarnLib::ResultTable columns;
      Platform::FromJson(columns, a[3]);
      return Platform::Value(change(*SessionOf(Platform::ToText(a[0])), Platform::ToText(a[1]), Platform::ToText(a[2]),
                                    columns));
    });
}

std::string MySqlBackend::Connect(const std::string& host, int port, const std::string& user,
                                  const std::string& database, const std::string& encryptedPassword,
                                  const std::string& loginToken) {
  tokens_->Check(loginToken);
  MySqlLogin login{host, port, user,
                   QuarnLib::Toolkit::CryptoHelpers::DecryptWithKey(encryptedPassword, loginToken), database};
  auto session = std::make_shared<MySqlSession>(login);
  auto token = "mysql-" + Platform::NewGuidText();
  std::lock_guard lock(mutex_);
  sessions_.emplace(token, std::move(session));
  return token;
}

std::shared_ptr<MySqlSession> MySqlBackend::SessionOf(const std::string& connectionToken) const {
  std::lock_guard lock(mutex_);
  auto found = sessions_.find(connectionToken);
  if (found == sessions_.end()) throw Platform::InvalidOperation("Not connected to a MySQL server");
  return found->second;
}

std::shared_ptr<Platform::DataTable> MySqlBackend::TableRows(MySqlSession& session, const std::string& table,
                                                             const std::string& database) {
  auto found = session.Query("Lookup", std::string(MySqlNodeQueries::TableLookup), {table, database});
  if (found->RowCount() != 1) throw Platform::InvalidOperation("No table " + table + " in database " + database);
  const auto schema = Platform::TextForm(found->Cell(0, 0));
  const auto name = Platform::TextForm(found->Cell(0, 1));
  return session.Query(name, "SELECT * FROM " + MySqlTableDesigner::Quoted(schema) + "." + MySqlTableDesigner::Quoted(name), {});
}

}  // namespace QuarnTest
