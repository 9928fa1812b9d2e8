// The answers the scripted peer builds from its fixture files: a table of
// fixture columns and rows, and the answer of a statement file to one run
// of a query text.
//
// Column kinds: Text, Number, Flag, Date (a day, "yyyy-MM-dd") and DateTime
// ("yyyy-MM-dd HH:mm:ss"); date cells are written as those texts and
// answered as dates, as a server's date columns are.
//
// A statement file answers the kind's run of a text ([text, "True" for a
// non-query, the tree value if any]):
//   {"Statements": {"<table as a row statement names it>": ["<key condition
//        of one fixture row>", ...], ...},
//    "Queries": [{"When": text, "Columns": [...], "Rows": [...]}, ...],
//    "Columns": [...], "Rows": [...]}
// A row statement (INSERT, UPDATE or DELETE) or a non-query answers its
// changed-row count as the message: 1 for an INSERT into a listed table and
// for an UPDATE or DELETE ending in the WHERE of one of its rows, 0 for any
// other. A query answers the table of the first query whose text it
// contains, else the file's own table.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Value.h"

namespace Platform {
class DataTable;
class Object;
}  // namespace Platform

namespace QuarnTest {

class ScriptedAnswers {
 public:
  static std::shared_ptr<Platform::DataTable> TableOf(const std::string& name, const Platform::Value& columns,
                                                      const Platform::Value& rows);
  static bool IsStatementFile(const Platform::Value& file) { return file.contains("Statements"); }
  // `parameters` without the connection token.
  static std::shared_ptr<Platform::Object> RunStatement(const Platform::Value& file,
                                                        const std::vector<Platform::Value>& parameters);
  // The changed-row count of a statement text, as the file scripts it.
  static int ChangedRows(const Platform::Value& file, const std::string& text);
};

}  // namespace QuarnTest
