/*
 * Turns the runtime's encoded type name into a readable one and shortens the spelled-out string
 * type.
 */
#include "toolkit/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace QuarnLib::Toolkit {
namespace {

void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes behind the inserted text, so a replacement that contains the searched text
  // cannot loop forever.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

}  // namespace

std::string TypeNames::Of(const std::type_info& type) {
  int status = 0;
  // __cxa_demangle allocates the result with malloc, hence free as the deleter.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  std::string name = status == 0 && demangled ? demangled.get() : type.name();
  ReplaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, std::allocator<char> >", "std::string");
  return name;
}

}  // namespace QuarnLib::Toolkit
