/*
 * Tests a name's characters and then has AppPaths::Inside confirm that the joined path stays
 * within Documents.
 */
#include "tools/files/FileNameRule.h"

#include "platform/Errors.h"
#include "platform/Sandbox.h"
#include "toolkit/AppPaths.h"

namespace QuarnLib {

bool FileNameRule::IsValid(const std::optional<std::string>& name) {
  if (!name || name->empty() || *name == "." || *name == "..") return false;
  // Read as unsigned, because as negative chars the UTF-8 bytes from 0x80 up would fall below 0x20
  // and "é" would be refused.
  for (unsigned char c : *name)
    if (c == '/' || c < 0x20 || c == 0x7f) return false;
  return true;
}

std::string FileNameRule::InsideDocuments(const std::string& path, bool keepLastLink) {
  return Toolkit::AppPaths::Inside(Platform::Sandbox::Documents(), path, keepLastLink).string();
}

std::string FileNameRule::Join(const std::string& folder, const std::string& name) {
  if (!IsValid(name)) throw Platform::ArgumentError("This name cannot be used for a file or folder");
  return InsideDocuments(folder + "/" + name, true);
}

}  // namespace QuarnLib
