// The key that protects the stored secrets, as the platform's key store
// holds it. Reading never makes a key: a missing or damaged key leaves every
// protected value unreadable, and the user is told so at launch instead of
// finding empty passwords. A damaged key file is never replaced.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/store/SecretProtector.h"

namespace QuarnLib {

class StoreKey {
 public:
  // The protector for reading, or none when the key is missing or damaged.
  static std::optional<SecretProtector> ForReading();
  // The protector for writing; a missing key is made now. A damaged key file
  // is a StorageError with the key-damaged text.
  static SecretProtector ForWriting();

  // Adds what the launch tells the user about the key file: that others
  // could read it (it is narrowed now) or that it is damaged. True when it
  // is damaged.
  static bool AddNotices(std::vector<std::string>& notices);
  // The notice for protected values that cannot be opened.
  static std::string UnreadableText();
};

}  // namespace QuarnLib
