// A node of a database kind: adds what the kind's modules need to build the
// node's bridge command from the selected rows above it.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "records/NodeDescriptor.h"

namespace QuarnLib {

// Parameter name (a column name) to the name of the ancestor node whose
// selected row supplies that column's value, in insertion order.
using NodeParameterMap = std::vector<std::pair<std::string, std::string>>;

class DatabaseNodeDescriptor : public NodeDescriptor {
 public:
  // Bridge type of the row query (and of the SQL Server node command).
  std::optional<std::string> CommandText1;
  // Method of the row query.
  std::optional<std::string> CommandText2;
  // Name of the model method that returns the query parameters.
  std::optional<std::string> CommandText3;
  // Column that titles the screen.
  std::optional<std::string> CommandText4;
  // Last argument of the node or row command.
  std::optional<std::string> QueryText;
  // Names of the values taken for the node's command, in argument order.
  std::optional<std::vector<std::string>> ParameterNames;
  // Column name to ancestor node name; empty when there are no entries.
  NodeParameterMap ParameterMap;
  // Parameterless model method whose text result becomes ChildNodeName for one navigation.
  std::optional<std::string> ChildNodeMethod;
  // Parameterless method of the opening model run instead of opening a screen.
  std::optional<std::string> OpenMethod;
  // Model method that RunNodeCommand invokes with the pressed command code.
  std::optional<std::string> CommandMethod;
};

}  // namespace QuarnLib
