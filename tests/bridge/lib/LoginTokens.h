// The login tokens a bridge peer has handed out, and the connection tokens
// made under each. A token is 32 random Base64url characters (24 bytes from
// the system's random source): its first 16 characters are the key of the
// connect passwords sent with it, so they alone carry 96 bits. A request
// carries one token, so its login is the token's: a login token's own, a
// connection token's maker. Safe from any thread.
#pragma once

#include <map>
#include <mutex>
#include <set>
#include <string>

namespace QuarnTest {

class LoginTokens {
 public:
  static constexpr const char* UnknownTokenText = "Log into the bridge first: the login token is not known";
  // What every backend answers a database call whose connection token it
  // does not know: made before the bridge restarted (its connections went
  // with it), or never.
  static constexpr const char* UnknownConnectionText =
      "Not connected: the connection token is not known (the bridge may have restarted). Log in again and connect.";

  // A fresh token, remembered until the object goes.
  std::string Issue();
  // InvalidOperation (UnknownTokenText) for a token this object did not
  // issue as a login token.
  void Check(const std::string& token) const;
  // Records that a connect under `loginToken` made `connectionToken`.
  // InvalidOperation for a login this object did not issue, and for a
  // connection token that is already a token of another login.
  void Bind(const std::string& connectionToken, const std::string& loginToken);
  // The login a login or connection token belongs to; InvalidOperation
  // (UnknownTokenText) for any other text.
  std::string LoginOf(const std::string& token) const;

  // A fresh random Base64url text of `bytes` random bytes (no padding).
  static std::string RandomText(std::size_t bytes);

 private:
  mutable std::mutex mutex_;
  std::set<std::string> issued_;
  std::map<std::string, std::string> loginOfConnection_;
};

}  // namespace QuarnTest
