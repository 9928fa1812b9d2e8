// Protected form of stored secrets.
#include <gtest/gtest.h>

#include "model/store/SecretProtector.h"
#include "platform/Errors.h"

using namespace QuarnLib;

namespace {

// Seals secrets under a 32-byte key and opens them again, then feeds in values that must not open.
// A sealed value starts with a marker character, which tells it from a legacy one that passes
// through unchanged.
Platform::KeyBytes Key(std::uint8_t fill) { return Platform::KeyBytes(32, fill); }

TEST(SecretProtector, RoundTripsWithAFreshNonceEachTime) {
  SecretProtector protector(Key(7));
  for (const std::string& secret : std::vector<std::string>{"cGFzc3dvcmQ=", "5f933566e6a228758725650790720349", "Grüße ~ tilde", std::string(1000, 'x')}) {
    std::string a = protector.Protect(secret);
    std::string b = protector.Protect(secret);
    EXPECT_TRUE(SecretProtector::IsProtected(a));
    EXPECT_NE(a, b) << "random nonce per value";
    EXPECT_EQ(a.find(secret), std::string::npos);
    EXPECT_EQ(protector.Unprotect(a), secret);
    EXPECT_EQ(protector.Unprotect(b), secret);
    // Adding 2 before dividing by 3 rounds up to whole Base64 groups. The 12-byte first secret
    // makes 40 bytes, so 14 groups of 4 characters plus the marker, 57 in all.
    EXPECT_EQ(a.size(), 1 + 4 * ((12 + secret.size() + 16 + 2) / 3));
  }
  EXPECT_EQ(protector.Protect(""), "");
}

TEST(SecretProtector, UnmarkedValuesPassAndDamagedOrForeignOnesGiveNothing) {
  SecretProtector protector(Key(1));
  EXPECT_EQ(protector.Unprotect("cGFzc3dvcmQ="), "cGFzc3dvcmQ=") << "a legacy Base64 value";
  EXPECT_EQ(protector.Unprotect(""), "");

  const std::string sealed = protector.Protect("c2VjcmV0");
  std::string flipped = sealed;
  // Swapping A and B guarantees a real change that is still Base64, so the refusal comes from the
  // content, not from decoding.
  flipped[10] = flipped[10] == 'A' ? 'B' : 'A';
  for (const std::string& bad : {flipped, sealed.substr(0, sealed.size() - 4), std::string("~"),
                                 std::string("~not base64!"), std::string("~AAAA")})
    EXPECT_EQ(protector.Unprotect(bad), std::nullopt) << bad;
  EXPECT_EQ(SecretProtector(Key(2)).Unprotect(sealed), std::nullopt) << "another key";

  const std::string base64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
  EXPECT_EQ(base64Alphabet.find(SecretProtector::Marker), std::string::npos);
  EXPECT_THROW(SecretProtector(Platform::KeyBytes(16, 0)), Platform::ArgumentError);
}

}  // namespace
