#include "platform/Sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/UiConstants.h"

namespace Platform {

namespace fs = std::filesystem;

namespace {
std::string& RootSlot() {
  static std::string root;
  return root;
}
// Makes the folder (and missing parents) and takes every right from group
// and others; the owner's rights stay (a folder made read-only stays so). A
// file system without modes keeps its own: that alone does not stop the
// launch.
void MakePrivateFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) throw InvalidOperation("cannot make the sandbox folder " + folder.string() + ": " + error.message());
  fs::permissions(folder, fs::perms::group_all | fs::perms::others_all, fs::perm_options::remove, error);
}

}  // namespace

void Sandbox::SetRoot(const std::string& root) {
  if (root.empty()) throw ArgumentError("the sandbox needs a root folder");
  fs::path base = fs::absolute(root).lexically_normal();
  std::error_code error;
  // A root made here is private; one the user named keeps its mode, the
  // folders inside it are always owner only (host and user names, keys).
  if (!fs::exists(base, error)) MakePrivateFolder(base);
  for (const char* folder : {"Documents", "Library", "Library/Keys", "Outbox", "tmp"}) MakePrivateFolder(base / folder);
  std::string text = base.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  RootSlot() = text;
}

bool Sandbox::HasRoot() { return !RootSlot().empty(); }

const std::string& Sandbox::Root() {
  if (RootSlot().empty()) throw InvalidOperation("the sandbox has no root folder");
  return RootSlot();
}

std::string Sandbox::Documents() { return Root() + "/Documents"; }
std::string Sandbox::Library() { return Root() + "/Library"; }
std::string Sandbox::Keys() { return Root() + "/Library/Keys"; }
std::string Sandbox::Outbox() { return Root() + "/Outbox"; }
std::string Sandbox::Tmp() { return Root() + "/tmp"; }

std::string Sandbox::SpecialFolderPath(int folder) {
  if (folder == SpecialFolder::Documents) return Documents();
  throw NotSupported("special folder " + std::to_string(folder) + " is not offered");
}

std::string Sandbox::DefaultRoot() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quarn";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quarn";
  return ".quarn";
}

void Sandbox::Clear() { RootSlot().clear(); }

}  // namespace Platform
