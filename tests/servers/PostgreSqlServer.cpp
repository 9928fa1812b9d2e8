/*
 * Runs a throwaway PostgreSQL cluster and sends SQL to it through libpq. The constructor runs
 * initdb, starts the server and opens one long-lived connection, which Execute and Query share.
 * QueryIn, and ExecuteIn through it, open a connection per call instead, because a PostgreSQL
 * session is bound to one database. Stop undoes the start for both the destructor and a
 * constructor that fails midway.
 */
#include "servers/PostgreSqlServer.h"

#include <libpq-fe.h>

#include <array>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "servers/ServerProcess.h"
#include "servers/ServerPrograms.h"

namespace QuarnTest {

struct PostgreSqlServer::Client {
  // Null until connected; PQfinish accepts null, and must also be called on a connection that
  // failed.
  PGconn* Connection = nullptr;
  ~Client() { PQfinish(Connection); }
};

namespace {

// A few tries, each on a new port, in case another process takes the
// free port between the look-up and the server's bind.
constexpr int StartTries = 3;

using Result = std::unique_ptr<PGresult, decltype(&PQclear)>;

}  // namespace

PostgreSqlServer::PostgreSqlServer()
    : account_("postgres", "postgresql"), folder_("pg", account_), bin_(ServerPrograms::PostgreSqlBinFolder()) {
  // An object whose constructor throws gets no destructor call, so the catch below stops the
  // server itself. The members already built are still destroyed, which removes the folder after
  // that.
  try {
    const std::string data = folder_ / "data";
    ServerProcess::Run(account_.Command({bin_ + "/initdb", "-D", data, "-U", User(), "-A", "trust", "-E", "UTF8",
                                         "--locale=C", "--no-sync"}),
                       folder_ / "initdb.log");
    for (int attempt = 1; !running_; ++attempt) {
      port_ = ServerProcess::FreeLoopbackPort();
      // The socket goes into the server's own folder, and -F turns fsync off, since the data need
      // not survive a crash. The whole text reaches pg_ctl as the single argument of -o.
      const std::string options = "-h 127.0.0.1 -p " + std::to_string(port_) + " -k " + folder_.Path() +
                                  " -F -c full_page_writes=off -c synchronous_commit=off";
      try {
        ServerProcess::Run(account_.Command({bin_ + "/pg_ctl", "-D", data, "-l", folder_ / "server.log", "-w", "-t",
                                             "60", "-o", options, "start"}),
                           folder_ / "pg_ctl.log");
        running_ = true;
      } catch (const std::exception& error) {
        // Tries 1 and 2 fall through to a new port; the third gives up and adds the end of the
        // server's log to the error.
        if (attempt == StartTries) throw std::runtime_error(error.what() + ServerProcess::Tail(folder_ / "server.log"));
      }
    }
    client_ = std::make_unique<Client>();
    client_->Connection = PQconnectdb(ConnectionText().c_str());
    if (PQstatus(client_->Connection) != CONNECTION_OK)
      throw std::runtime_error(std::string("The test PostgreSQL server refused the connection: ") +
                               PQerrorMessage(client_->Connection));
  } catch (...) {
    Stop();
    throw;
  }
}

PostgreSqlServer::~PostgreSqlServer() { Stop(); }

void PostgreSqlServer::Stop() {
  client_.reset();
  if (!running_) return;
  // Cleared before the stop is tried, so a second call does nothing even when pg_ctl fails.
  running_ = false;
  try {
    // Immediate mode skips the shutdown checkpoint, which only data worth keeping would need.
    ServerProcess::Run(account_.Command({bin_ + "/pg_ctl", "-D", folder_ / "data", "-m", "immediate", "-w", "stop"}),
                       folder_ / "pg_ctl.log");
  } catch (const std::exception&) {
    // The folder goes anyway; a server that outlived it has nothing left.
  }
}

std::string PostgreSqlServer::ConnectionText() const {
  return "host=" + Host() + " port=" + std::to_string(port_) + " user=" + User() + " dbname=" + Database();
}

int64_t PostgreSqlServer::Execute(const std::string& sql) const {
  Result result(PQexec(client_->Connection, sql.c_str()), &PQclear);
  const auto status = PQresultStatus(result.get());
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error("PostgreSQL: " + std::string(PQresultErrorMessage(result.get())) + "in: " + sql);
  // The count comes as text, empty for statements that have none: an INSERT of three rows gives
  // "3" and so 3, CREATE TABLE gives "" and so 0.
  const std::string count = PQcmdTuples(result.get());
  return count.empty() ? 0 : std::stoll(count);
}

namespace {

// The rows of a result, every value as the server's text; nothing for NULL.
QueryRows RowsOf(PGresult& result) {
  QueryRows rows;
  for (int r = 0; r < PQntuples(&result); ++r) {
    QueryRow row;
    for (int c = 0; c < PQnfields(&result); ++c) {
      // PQgetvalue returns an empty string for NULL too, so only this check keeps NULL apart from
      // ''.
      if (PQgetisnull(&result, r, c)) row.emplace_back();
      else row.emplace_back(std::string(PQgetvalue(&result, r, c), PQgetlength(&result, r, c)));
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace

QueryRows PostgreSqlServer::QueryIn(const std::string& database, const std::string& sql) const {
  const std::string port = std::to_string(port_);
  const std::string user = User();
  // Both arrays end with a null entry, where libpq stops reading. Passing the values separately
  // spares quoting a database name with spaces, and the final 0 keeps a name containing "=" from
  // being read as a connection string.
  const std::array<const char*, 5> keywords = {"host", "port", "user", "dbname", nullptr};
  const std::array<const char*, 5> values = {"127.0.0.1", port.c_str(), user.c_str(), database.c_str(), nullptr};
  std::unique_ptr<PGconn, decltype(&PQfinish)> connection(PQconnectdbParams(keywords.data(), values.data(), 0),
                                                          &PQfinish);
  if (PQstatus(connection.get()) != CONNECTION_OK)
    throw std::runtime_error("PostgreSQL: " + std::string(PQerrorMessage(connection.get())));
  Result result(PQexec(connection.get(), sql.c_str()), &PQclear);
  const auto status = PQresultStatus(result.get());
  // A command without rows is accepted as well, since ExecuteIn comes through here; RowsOf then
  // returns an empty list.
  if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK)
    throw std::runtime_error("PostgreSQL: " + std::string(PQresultErrorMessage(result.get())));
  return RowsOf(*result);
}

void PostgreSqlServer::ExecuteIn(const std::string& database, const std::string& sql) const { QueryIn(database, sql); }

void PostgreSqlServer::RequirePasswordFor(const std::string& role) const {
  // The first matching line decides, so the role's line goes first.
  const std::string path = folder_ / "data/pg_hba.conf";
  std::ifstream in(path);
  std::stringstream rest;
  rest << in.rdbuf();
  in.close();
  // Truncating in place keeps the file's owner and mode, so the server's account can still read it
  // after root rewrote it. The old rules must be in memory by now.
  std::ofstream out(path, std::ios::trunc);
  out << "host all \"" << role << "\" 127.0.0.1/32 scram-sha-256\n"
      << "host all \"" << role << "\" ::1/128 scram-sha-256\n"
      << rest.str();
  // Closed before the check, so that a failed flush is noticed too, and before the reload, so that
  // the server reads the complete file.
  out.close();
  if (!out) throw std::runtime_error("could not write " + path);
  Query("SELECT pg_reload_conf()");
}

QueryRows PostgreSqlServer::Query(const std::string& sql) const {
  Result result(PQexec(client_->Connection, sql.c_str()), &PQclear);
  // Stricter than Execute: a statement that returns no result set, such as a plain UPDATE, throws
  // here although it has already run.
  if (PQresultStatus(result.get()) != PGRES_TUPLES_OK)
    throw std::runtime_error("PostgreSQL: " + std::string(PQresultErrorMessage(result.get())) + "in: " + sql);
  return RowsOf(*result);
}

}  // namespace QuarnTest
