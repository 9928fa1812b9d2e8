// The sandbox: the folders under the root the program is given.
//   Documents/  the user's files and the local database (special folder 5)
//   Library/    Library/Keys holds the key store
//   Outbox/     mail drafts, outside Documents so the file browser never lists it
//   tmp/
#pragma once

#include <string>

namespace Platform {

class Sandbox {
 public:
  // Makes the root and its folders; the folders (and a root made here) are
  // owner only (0700), also when they existed with a wider mode.
  static void SetRoot(const std::string& root);
  // Set before use; throws InvalidOperation when no root was given.
  static const std::string& Root();
  static bool HasRoot();
  static std::string Documents();
  static std::string Library();
  static std::string Keys();
  static std::string Outbox();
  static std::string Tmp();
  // The folder of a special-folder value (5 = Documents); NotSupported else.
  static std::string SpecialFolderPath(int folder);
  // $XDG_DATA_HOME/quarn, else ~/.local/share/quarn.
  static std::string DefaultRoot();
  static void Clear();
};

}  // namespace Platform
