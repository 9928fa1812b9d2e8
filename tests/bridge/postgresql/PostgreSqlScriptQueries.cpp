/*
 * Maps a command text to the one statement that writes an object's script on the server. The
 * caller finds the entry, binds as many node values as its Values says and then the schema, and
 * reads a single text. The entries are constant, so the pointers and spans handed out stay valid
 * for the whole run.
 */
#include "bridge/postgresql/PostgreSqlScriptQueries.h"

#include <array>

#include "model/protocol/PostgreSqlProtocol.h"

namespace QuarnTest {

namespace {

namespace Command = QuarnLib::PostgreSqlProtocol::Commands;

// The relation of a table, view or trigger: $n its name, $m its schema.
#define QUARN_RELATION(name, schema)                                                                        \
  " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace WHERE c.relname = " \
  name " AND n.nspname = " schema

// Values must agree with the placeholders, because the schema's is Values + 1: a trigger binds its
// name to $1, its table to $2 and the schema to $3, so Values is 2. A missing object shows in two
// ways: most statements answer no row, but the function and domain constraint ones aggregate
// without GROUP BY and answer one row holding null. The table's script lists its live columns by
// attnum: for sales.orders with id and Total it is SELECT id, "Total" and, on the next line, FROM
// sales.orders.
const std::array<PostgreSqlScriptQuery, 8> Queries = {{
    {.CommandText = Command::Table, .Values = 1,
     .Sql = "SELECT 'SELECT ' || string_agg(format('%I', a.attname), ', ' ORDER BY a.attnum) || E'\\nFROM ' || "
            "format('%I.%I', n.nspname, c.relname) FROM pg_catalog.pg_class c "
            "JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE c.relname = $1 AND n.nspname = $2 AND c.relkind IN ('r','p','v','m','f') "
            "GROUP BY n.nspname, c.relname"},
    {.CommandText = Command::View, .Values = 1,
     .Sql = "SELECT format('CREATE OR REPLACE VIEW %I.%I AS', n.nspname, c.relname) || E'\\n' || "
            "pg_catalog.pg_get_viewdef(c.oid, true)" QUARN_RELATION("$1", "$2") " AND c.relkind = 'v'"},
    // Every overload of the name, one after another.
    {.CommandText = Command::Function, .Values = 1,
     .Sql = "SELECT string_agg(pg_catalog.pg_get_functiondef(p.oid), E'\\n' ORDER BY p.oid) "
            "FROM pg_catalog.pg_proc p JOIN pg_catalog.pg_namespace n ON n.oid = p.pronamespace "
            "WHERE p.proname = $1 AND n.nspname = $2 AND p.prokind IN ('f','p')"},
    {.CommandText = Command::Triggers, .Values = 2,
     .Sql = "SELECT pg_catalog.pg_get_triggerdef(t.oid, true) FROM pg_catalog.pg_trigger t "
            "JOIN pg_catalog.pg_class c ON c.oid = t.tgrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE t.tgname = $1 AND c.relname = $2 AND n.nspname = $3"},
    {.CommandText = Command::Indexes, .Values = 1,
     .Sql = "SELECT pg_catalog.pg_get_indexdef(c.oid)" QUARN_RELATION("$1", "$2") " AND c.relkind IN ('i','I')"},
    {.CommandText = Command::Constraint, .Values = 2,
     .Sql = "SELECT format('ALTER TABLE %I.%I ADD CONSTRAINT %I ', n.nspname, c.relname, k.conname) || "
            "pg_catalog.pg_get_constraintdef(k.oid, true) FROM pg_catalog.pg_constraint k "
            "JOIN pg_catalog.pg_class c ON c.oid = k.conrelid JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE k.conname = $1 AND c.relname = $2 AND n.nspname = $3"},
    // A domain constraint is found by its name in the schema.
    {.CommandText = Command::DomainConstraint, .Values = 1,
     .Sql = "SELECT string_agg(format('ALTER DOMAIN %I.%I ADD CONSTRAINT %I ', n.nspname, t.typname, k.conname) || "
            "pg_catalog.pg_get_constraintdef(k.oid, true), E'\\n' ORDER BY t.typname) "
            "FROM pg_catalog.pg_constraint k JOIN pg_catalog.pg_type t ON t.oid = k.contypid "
            "JOIN pg_catalog.pg_namespace n ON n.oid = t.typnamespace WHERE k.conname = $1 AND n.nspname = $2"},
    {.CommandText = Command::Rule, .Values = 2,
     .Sql = "SELECT pg_catalog.pg_get_ruledef(r.oid, true) FROM pg_catalog.pg_rewrite r "
            "JOIN pg_catalog.pg_class c ON c.oid = r.ev_class JOIN pg_catalog.pg_namespace n ON n.oid = c.relnamespace "
            "WHERE r.rulename = $1 AND c.relname = $2 AND n.nspname = $3"},
}};

#undef QUARN_RELATION

}  // namespace

std::span<const PostgreSqlScriptQuery> PostgreSqlScriptQueries::All() { return Queries; }

// Matches the exact command text, case included. The pointer refers to the constant table, so the
// caller must not delete it.
const PostgreSqlScriptQuery* PostgreSqlScriptQueries::Find(std::string_view commandText) {
  for (const auto& query : Queries)
    if (query.CommandText == commandText) return &query;
  // Callers have to test for this before reading Values or Sql.
  return nullptr;
}

}  // namespace QuarnTest
