/*
 * Checks a user name and password against one text fixed at build time and answers with a random
 * token. Both sides are hashed before they are compared, and a failed hash or random draw ends in
 * an exception instead of a result. Register makes the check callable as a bridge operation with
 * two arguments. The token is returned but not kept here.
 */
#include "model/protocol/InProcessLogin.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <algorithm>
#include <array>

#include <quarn/BuildSettings.h>

#include "model/protocol/BridgeProtocol.h"
#include "platform/BridgeOperationRegistry.h"
#include "platform/Errors.h"
#include "platform/ValueConvert.h"
#include "toolkit/Base64.h"

namespace QuarnLib {

namespace {

using Digest = std::array<unsigned char, 32>;

Digest Sha256(const std::string& text) {
  Digest digest{};
  unsigned int length = 0;
  if (EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
    throw Platform::InvalidOperation("The login could not be checked");
  return digest;
}

// Equal-length digests compared with the library's constant-time compare, so
// the time taken tells nothing about the text.
bool SameText(const std::string& given, const std::string& expected) {
  // Hashing brings texts of different lengths to 32 bytes each, since CRYPTO_memcmp takes a single
  // length for both sides.
  auto a = Sha256(given);
  auto b = Sha256(expected);
  return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string NewToken() {
  // 24 is a multiple of three, so Base64 gives 32 characters (24 / 3 * 4) with no = padding.
  Toolkit::Bytes bytes(24);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    throw Platform::InvalidOperation("No random token could be made");
  auto text = Toolkit::Base64::Encode(bytes);
  std::replace(text.begin(), text.end(), '+', '-');
  std::replace(text.begin(), text.end(), '/', '_');
  return text;
}

}  // namespace

std::string InProcessLogin::Login(const std::string& userName, const std::string& password) {
  const std::string expected = QuarnBuild::InProcessLoginText;
  // Both comparisons finish before the decision, so a wrong user name does not skip the
  // password's.
  bool userMatches = SameText(userName, expected);
  bool passwordMatches = SameText(password, expected);
  if (!(userMatches && passwordMatches)) throw Platform::InvalidOperation("The in-process login was refused");
  return NewToken();
}

void InProcessLogin::Register(Platform::BridgeOperationRegistry& operations) {
  operations.Register(std::string(BridgeProtocol::BridgeSessionType), std::string(BridgeProtocol::LoginMethod), 2,
                      [](const std::vector<Platform::Value>& arguments) {
                        return Platform::Value(Login(Platform::ToText(arguments[0]), Platform::ToText(arguments[1])));
                      });
}

}  // namespace QuarnLib
