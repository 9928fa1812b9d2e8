/*
 * Creates random tokens and remembers which login each one belongs to. Issue stores login tokens,
 * Bind attaches connection tokens to a login already issued, and LoginOf maps either kind back to
 * its login. One mutex guards both containers, and Bind keeps them disjoint, so a token has one
 * owner.
 */
#include "bridge/lib/LoginTokens.h"

#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

#include "platform/Errors.h"

namespace QuarnTest {

namespace {

constexpr std::size_t TokenBytes = 24;
constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

}  // namespace

// Packs the bytes into six-bit groups, highest bits first. The single byte 0xFF gives 63 (`_`),
// and its two left-over bits are padded to 110000, 48 (`w`). The 24 bytes of a token are 192 bits,
// exactly 32 characters, with nothing left over.
std::string LoginTokens::RandomText(std::size_t bytes) {
  std::vector<unsigned char> random(bytes);
  if (RAND_bytes(random.data(), static_cast<int>(random.size())) != 1)
    throw std::runtime_error("no random bytes for a token");
  std::string text;
  unsigned bits = 0;
  int count = 0;
  for (unsigned char byte : random) {
    // Used bits are not cleared: they shift out at the top, and the mask drops them when a
    // character is picked.
    bits = (bits << 8) | byte;
    count += 8;
    while (count >= 6) {
      count -= 6;
      text += Alphabet[(bits >> count) & 0x3F];
    }
  }
  if (count > 0) text += Alphabet[(bits << (6 - count)) & 0x3F];
  return text;
}

std::string LoginTokens::Issue() {
  auto token = RandomText(TokenBytes);
  std::lock_guard lock(mutex_);
  issued_.insert(token);
  return token;
}

void LoginTokens::Check(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (!issued_.count(token)) throw Platform::InvalidOperation(UnknownTokenText);
}

void LoginTokens::Bind(const std::string& connectionToken, const std::string& loginToken) {
  std::lock_guard lock(mutex_);
  if (!issued_.count(loginToken)) throw Platform::InvalidOperation(UnknownTokenText);
  auto found = loginOfConnection_.find(connectionToken);
  // Repeating the same pair passes, and the emplace below then changes nothing.
  if (issued_.count(connectionToken) || (found != loginOfConnection_.end() && found->second != loginToken))
    throw Platform::InvalidOperation("The connection token belongs to another login");
  loginOfConnection_.emplace(connectionToken, loginToken);
}

std::string LoginTokens::LoginOf(const std::string& token) const {
  std::lock_guard lock(mutex_);
  if (issued_.count(token)) return token;
  auto found = loginOfConnection_.find(token);
  if (found == loginOfConnection_.end()) throw Platform::InvalidOperation(UnknownTokenText);
  return found->second;
}

}  // namespace QuarnTest
