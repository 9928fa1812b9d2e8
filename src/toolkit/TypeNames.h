#pragma once
// Readable full type names for failure messages.

#include <string>
#include <typeinfo>

namespace QuarnLib::Toolkit {

class TypeNames {
 public:
  // The demangled name, with the standard text type shown as std::string.
  static std::string Of(const std::type_info& type);

  template <class T>
  static std::string Of() {
    return Of(typeid(T));
  }
};

}  // namespace QuarnLib::Toolkit
