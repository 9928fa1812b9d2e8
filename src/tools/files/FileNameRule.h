// The one rule for every name the user gives that is joined to a path (the
// folder form, the browser's save field, a query file, SaveTextFile): no
// empty name, no "/", NUL or control character, and neither "." nor "..".
// A joined path must stay below the Documents folder once resolved
// (symbolic links included), so no name reaches a file outside it.
#pragma once

#include <optional>
#include <string>

namespace QuarnLib {

class FileNameRule {
 public:
  static bool IsValid(const std::optional<std::string>& name);
  // The path, resolved, when it is the Documents folder or lies below it;
  // ArgumentError otherwise. With keepLastLink a last part that is a link
  // names the link itself (to delete it, never its target).
  static std::string InsideDocuments(const std::string& path, bool keepLastLink = false);
  // folder + "/" + name after the name check and the Documents check;
  // ArgumentError for a name the rule refuses or a path outside.
  static std::string Join(const std::string& folder, const std::string& name);
};

}  // namespace QuarnLib
