// What a query operation may answer besides one table or a set of tables:
// a set of tables with a message text of its own. The dispatcher pages its
// tables and passes the message on in the answer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/Object.h"

namespace Platform {
class DataSet;
}

namespace QuarnLib {

class QueryResultSet : public Platform::Object {
 public:
  QueryResultSet() = default;
  QueryResultSet(std::optional<std::string> message, std::shared_ptr<Platform::DataSet> tables)
      : Message(std::move(message)), Tables(std::move(tables)) {}

  std::optional<std::string> Message;
  std::shared_ptr<Platform::DataSet> Tables;
};

}  // namespace QuarnLib
