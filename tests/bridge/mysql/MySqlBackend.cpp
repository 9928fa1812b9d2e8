#include "bridge/mysql/MySqlBackend.h"

#include "bridge/lib/LoginTokens.h"
#include "bridge/mysql/MySqlNodeQueries.h"
#include "bridge/mysql/MySqlSession.h"
#include "databases/catalog/CatalogTexts.h"
#include "model/protocol/BridgeProtocol.h"
#include "model/protocol/MySqlProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/Guid.h"
#include "platform/ValueConvert.h"
#include "platform/data/CellValue.h"
#include "platform/data/DataTable.h"
#include "toolkit/CryptoHelpers.h"

namespace QuarnTest {

namespace {

using Arguments = std::vector<Platform::Value>;

// A name between backticks, a backtick inside doubled.
std::string Quoted(const std::string& name) {
  std::string quoted = "`";
  for (char c : name) {
    if (c == '`') quoted += '`';
    quoted += c;
  }
  return quoted + "`";
}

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
  return session.Query(name, "SELECT * FROM " + Quoted(schema) + "." + Quoted(name), {});
}

}  // namespace QuarnTest
