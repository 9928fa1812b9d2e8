// One table row edit: field name to value, in entry order. It carries a row
// from the selected row or the type defaults through the record form into
// the row statements; the forms read and write it by key.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/Object.h"
#include "platform/Value.h"
#include "toolkit/OrderedDictionary.h"

namespace QuarnLib {

class RowMap : public Platform::Object {
 public:
  Toolkit::OrderedDictionary<std::string, Platform::Value> Values;
};

}  // namespace QuarnLib
