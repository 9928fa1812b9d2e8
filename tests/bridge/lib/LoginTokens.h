// The login tokens a bridge peer has handed out. A token is 32 random
// Base64url characters (24 bytes from the system's random source): its first
// 16 characters are the key of the connect passwords sent with it, so they
// alone carry 96 bits. Safe from any thread.
#pragma once

#include <mutex>
#include <set>
#include <string>

namespace QuarnTest {

class LoginTokens {
 public:
  static constexpr const char* UnknownTokenText = "Log into the bridge first: the login token is not known";

  // A fresh token, remembered until the object goes.
  std::string Issue();
  // InvalidOperation (UnknownTokenText) for a token this object did not issue.
  void Check(const std::string& token) const;

  // A fresh random Base64url text of `bytes` random bytes (no padding).
  static std::string RandomText(std::size_t bytes);

 private:
  mutable std::mutex mutex_;
  std::set<std::string> issued_;
};

}  // namespace QuarnTest
