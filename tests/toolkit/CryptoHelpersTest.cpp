// Known answers computed independently with the openssl and base64 command
// lines, e.g.
//   printf 'S3cret pässwörd!' | openssl enc -aes-128-cbc -K <hex of key> -iv <hex of key> | base64
//   printf 'Grüße, Zürich' | openssl dgst -md5
#include <gtest/gtest.h>
#include <quarn/BuildSettings.h>

#include <map>
#include <string>

#include "toolkit/Base64.h"
#include "toolkit/CryptoHelpers.h"
#include "toolkit/TextHelpers.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

// An aggregate, so the table below can be written with braces and unpacked by structured bindings,
// which follow the order of the members.
struct KnownAnswer {
  const char* Input;
  const char* Expected;
};

TEST(TextHelpersTest, Md5HexMatchesKnownDigestsInLowerCase) {
  const KnownAnswer cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
      {"Grüße, Zürich", "aa1e95bc75cf5cbca1a5147414f7731f"},
  };
  // TextHelpers and CryptoHelpers both offer this digest and must agree. The umlaut case depends
  // on the literals being UTF-8, since the digest is taken over bytes and not characters.
  for (const auto& [input, expected] : cases) {
    EXPECT_EQ(TextHelpers::Md5Hex(input), expected) << input;
    EXPECT_EQ(CryptoHelpers::Md5Hex(input), expected) << input;
  }
}

TEST(TextHelpersTest, Base64TextsOfUtf8Bytes) {
  EXPECT_EQ(TextHelpers::ToBase64Text(""), "");
  // The 13 characters take 16 bytes in UTF-8, because ü, ß and ü need two each. 16 bytes leave a
  // remainder of one after groups of three, hence the two padding signs.
  EXPECT_EQ(TextHelpers::ToBase64Text("Grüße, Zürich"), "R3LDvMOfZSwgWsO8cmljaA==");
  // One, two and three bytes cover the three padding cases (two signs, one sign, none); the longer
  // texts add characters of two, three and four bytes.
  for (const char* text : {"", "a", "ab", "abc", "Grüße, Zürich", "日本語のテキスト", "emoji 😀"})
    EXPECT_EQ(TextHelpers::FromBase64Text(TextHelpers::ToBase64Text(text)), text);
}

TEST(TextHelpersTest, FromBase64TextRejectsTextsThatAreNotBase64) {
  // Covers a length that is not a multiple of four, padding in the middle or of more than two
  // signs, white space, a character outside the alphabet, and data after the padding. Decoding is
  // strict, so even a line break is refused and not skipped.
  for (const char* bad : {"abc", "ab=c", "a===", "====", "ab c", "ab\ncd==", "abc*", "YQ==YQ=="})
    EXPECT_THROW(TextHelpers::FromBase64Text(bad), Platform::FormatError) << bad;
}

TEST(TextHelpersTest, DecodedBytesThatAreNotUtf8BecomeReplacementCharacters) {
  // 0xFF 'a' 0xC3: an invalid byte, a letter, a truncated sequence.
  EXPECT_EQ(TextHelpers::FromBase64Text(Base64::Encode(Bytes{0xFF, 'a', 0xC3})), "\xEF\xBF\xBD" "a" "\xEF\xBF\xBD");
}

// The connect-password cipher: the token's first 16 characters, as UTF-8
// bytes zero-filled to 16, are key and initialisation vector.
TEST(CryptoHelpersTest, KeyTextCipherMatchesOpensslForTokenDerivedKeys) {
  struct Case {
    const char* Plain;
    const char* Key;
    const char* Expected;
  };
  // The ciphertext length shows the padding at work. The first plain text has 16 characters but 18
  // bytes, so it fills two blocks, 32 bytes or 44 Base64 characters. The empty text still gives
  // one full block, 16 bytes or 24 characters.
  const Case cases[] = {
      // key 38663134653435666365656131363761 ("8f14e45fceea167a")
      {"S3cret pässwörd!", "8f14e45fceea167a5a36dedd4bea2543", "qT7ZKwb5mpc9qQbOKgThXG82wTui8o4ywBg6hBF+4k8="},
      {"", "8f14e45fceea167a5a36dedd4bea2543", "6AS+W+F6tjBkO3Dbx0jKIA=="},
      // key 63396131663664652d336232372d3465 ("c9a1f6de-3b27-4e")
      {"hunter2", "c9a1f6de-3b27-4e55-9a0c-7d2e4f81b6a3", "Fg07ANKFmK597aTry92bLg=="},
      // key 61626364650000000000000000000000: a short key is zero-filled
      {"hunter2", "abcde", "Oi/hKUPmaByPemAgi3gD6A=="},
      // key c3a4 x 8: 16 characters of two bytes each are cut to 16 bytes
      {"hunter2", "ääääääääääääääää", "UaK9VEOq1gA5b9B0htHD5g=="},
      {"hunter2", "ääääääääääääääääääää", "UaK9VEOq1gA5b9B0htHD5g=="},
  };
  for (const auto& [plain, key, expected] : cases) {
    EXPECT_EQ(CryptoHelpers::EncryptWithKey(plain, key), expected) << key;
    EXPECT_EQ(CryptoHelpers::DecryptWithKey(expected, key), plain) << key;
    // The fallback variant has to read the same ciphertexts, so both ways of decrypting are held
    // to one table.
    EXPECT_EQ(CryptoHelpers::DecryptWithKeyFallback(expected, key), plain) << key;
  }
}

TEST(CryptoHelpersTest, KeyTextCipherUsesTheFirstSixteenCharactersAndIsDeterministic) {
  const std::string longKey = "0123456789abcdefWXYZ";
  // Characters after the sixteenth have no effect, so "WXYZ" can be dropped without changing the
  // result.
  EXPECT_EQ(CryptoHelpers::EncryptWithKey("text", longKey), CryptoHelpers::EncryptWithKey("text", "0123456789abcdef"));
  // Key and vector both come from the key text and nothing random is mixed in, so equal input
  // gives equal output. A random vector would break this line and the known answers above.
  EXPECT_EQ(CryptoHelpers::EncryptWithKey("text", longKey), CryptoHelpers::EncryptWithKey("text", longKey));
  // The sixteenth character still counts: changing f to X there changes the result.
  EXPECT_NE(CryptoHelpers::EncryptWithKey("text", longKey), CryptoHelpers::EncryptWithKey("text", "0123456789abcdeX"));
}

TEST(CryptoHelpersTest, AnEmptyKeyMeansTheDefaultCipherKey) {
  // The key is read from the build settings, and the checks compare calls with each other, so no
  // ciphertext for that key has to be written down here.
  const std::string defaultKey = QuarnBuild::DefaultCipherKey;
  EXPECT_EQ(CryptoHelpers::EncryptWithKey("text"), CryptoHelpers::EncryptWithKey("text", defaultKey));
  EXPECT_EQ(CryptoHelpers::EncryptWithKey("text", ""), CryptoHelpers::EncryptWithKey("text", defaultKey));
  EXPECT_EQ(CryptoHelpers::EncryptWithDerivedKey("text", ""), CryptoHelpers::EncryptWithDerivedKey("text", defaultKey));
  EXPECT_EQ(CryptoHelpers::DecryptWithKey(CryptoHelpers::EncryptWithKey("text", defaultKey), ""), "text");
  // Text encrypted with an empty key must be readable with the default key spelled out, so both
  // directions have to make the same substitution.
  EXPECT_EQ(CryptoHelpers::Decrypt(CryptoHelpers::Encrypt("text", ""), defaultKey), "text");
}

TEST(CryptoHelpersTest, DerivedKeyCipherRepeatsAShortKeyAndUsesAZeroVector) {
  // key "abcdeabcdeabcdea", vector 16 zero bytes
  EXPECT_EQ(CryptoHelpers::EncryptWithDerivedKey("hunter2", "abcde"), "uadzXI7nrybAqHqfQJd6Tg==");
  // Decrypting must repeat the short key in the same way, or the vector and key would not match
  // those used for encrypting.
  EXPECT_EQ(CryptoHelpers::DecryptWithDerivedKey("uadzXI7nrybAqHqfQJd6Tg==", "abcde"), "hunter2");
  // The same five characters give two different ciphers: here they are repeated with a zero
  // vector, while the key-text cipher fills them up with zero bytes and uses the result as vector
  // too. Ciphertexts of one cannot be read by the other.
  EXPECT_NE(CryptoHelpers::EncryptWithDerivedKey("hunter2", "abcde"), CryptoHelpers::EncryptWithKey("hunter2", "abcde"));
  // The prefix forms cut the key to its first 16 characters first.
  EXPECT_EQ(CryptoHelpers::EncryptWithKeyPrefix("hunter2", "abcdeabcdeabcdeaZZZZ"), "uadzXI7nrybAqHqfQJd6Tg==");
  // Cutting leaves "abcdeabcdeabcdea", exactly what repeating "abcde" to 16 characters gives, so
  // the known answer from above can be used again.
  EXPECT_EQ(CryptoHelpers::DecryptWithKeyPrefix("uadzXI7nrybAqHqfQJd6Tg==", "abcdeabcdeabcdeaZZZZ"), "hunter2");
}

TEST(CryptoHelpersTest, FitKeyRepeatsOrCutsToTheSmallestKeySize) {
  const AesCipher cipher;
  // Byte i of the result is byte i modulo 3 of the key; index 15 wraps to 0, so the last byte is
  // 1.
  EXPECT_EQ(CryptoHelpers::FitKey(Bytes{1, 2, 3}, cipher), (Bytes{1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1}));
  // 40 bytes are more than the largest AES key of 32, yet the result has 16: the smallest size is
  // the target, not the nearest one that fits.
  Bytes longKey(40);
  for (std::size_t i = 0; i < longKey.size(); ++i) longKey[i] = static_cast<std::uint8_t>(i);
  EXPECT_EQ(CryptoHelpers::FitKey(longKey, cipher), Bytes(longKey.begin(), longKey.begin() + 16));
  // An empty key has nothing to repeat and fails instead of producing a filled-up key, so callers
  // must replace an empty key before they get here.
  EXPECT_THROW(CryptoHelpers::FitKey(Bytes{}, cipher), Platform::DivideByZero);
  // The single byte 7 is repeated sixteen times, which shows that the cipher receives the fitted
  // key, while its vector stays zero.
  EXPECT_EQ(CryptoHelpers::CreateCipher(Bytes{7}).Key(), Bytes(16, 7));
  EXPECT_EQ(CryptoHelpers::CreateCipher(Bytes{7}).Iv(), Bytes(16, 0));
}

TEST(CryptoHelpersTest, DecryptingFailsForBadBase64AndForAWrongKey) {
  // Text that cannot be decoded fails with FormatError before any decryption. Callers can tell it
  // from CryptographicError, which means that the bytes were decoded but could not be decrypted.
  EXPECT_THROW(CryptoHelpers::DecryptWithKey("not base64!", "key"), Platform::FormatError);
  EXPECT_THROW(CryptoHelpers::DecryptWithDerivedKey("abc", "key"), Platform::FormatError);
  EXPECT_THROW(CryptoHelpers::Decrypt("abc", "key"), Platform::FormatError);
  // Not whole blocks, and a wrong key whose padding does not check out.
  EXPECT_THROW(CryptoHelpers::DecryptWithKey("YWJj", "key"), CryptographicError);
  // A wrong key is noticed only through the padding, and some wrong keys give valid padding by
  // chance. This pair is known to fail, so keep the ciphertext and the key together when changing
  // either.
  EXPECT_THROW(CryptoHelpers::DecryptWithKey("qT7ZKwb5mpc9qQbOKgThXG82wTui8o4ywBg6hBF+4k8=", "another key"),
               CryptographicError);
}

// Supplies an in-memory key registry. Each test starts with one key registered directly and one
// alias that points to it, and may add entries before it calls the helpers.
class KeyRegistryTest : public ::testing::Test {
 protected:
  static constexpr const char* Registered = "registered-key-0123456789";  // prefix "registered-key-0"
  static constexpr const char* Alias = "alias-of-registered";
  // Maps a key text plus suffix to a value. An entry with the registration suffix marks the key as
  // registered; one with the alias suffix holds the text of the next key to look at.
  std::map<std::string, std::any> entries_;
  // Captures the fixture and not a copy of the map, so entries added later in a test body are
  // seen. An unknown name gives an empty value and does not throw.
  CryptoHelpers::KeyLookup registry_ = [this](const std::string& name) {
    const auto found = entries_.find(name);
    return found == entries_.end() ? std::any() : found->second;
  };

  void SetUp() override {
    // Only the presence of a value matters here: this entry holds the number 1, and a test below
    // registers a key with true.
    entries_[std::string(Registered) + std::string(CryptoHelpers::RegistrationSuffix)] = 1;
    entries_[std::string(Alias) + std::string(CryptoHelpers::AliasSuffix)] = std::string(Registered);
  }
};

TEST_F(KeyRegistryTest, ARegisteredKeyUsesTheDerivedKeyCipherOfItsPrefix) {
  const std::string sealed = CryptoHelpers::Encrypt("hunter2", Registered, registry_);
  EXPECT_EQ(sealed, CryptoHelpers::EncryptWithDerivedKey("hunter2", "registered-key-0"));
  EXPECT_EQ(CryptoHelpers::Decrypt(sealed, Registered, registry_), "hunter2");
  // A registered key shorter than 16 characters has no prefix to cut; its five characters are used
  // whole and repeated by the derived-key cipher.
  entries_[std::string("short") + std::string(CryptoHelpers::RegistrationSuffix)] = true;
  EXPECT_EQ(CryptoHelpers::Encrypt("hunter2", "short", registry_), CryptoHelpers::EncryptWithDerivedKey("hunter2", "short"));
}

TEST_F(KeyRegistryTest, AnUnregisteredKeyUsesTheKeyTextCipher) {
  const std::string sealed = CryptoHelpers::Encrypt("hunter2", "plain-key-0123456789", registry_);
  EXPECT_EQ(sealed, CryptoHelpers::EncryptWithKey("hunter2", "plain-key-0123456789"));
  EXPECT_EQ(CryptoHelpers::Decrypt(sealed, "plain-key-0123456789", registry_), "hunter2");
  // A key shorter than 16 characters is used whole.
  EXPECT_EQ(CryptoHelpers::Encrypt("hunter2", "abc", registry_), CryptoHelpers::EncryptWithKey("hunter2", "abc"));
  // Without an installed registry no key is registered.
  EXPECT_EQ(CryptoHelpers::Encrypt("hunter2", Registered), CryptoHelpers::EncryptWithKey("hunter2", Registered));
}

TEST_F(KeyRegistryTest, AliasesCountForDecryptOnlyAndTheFallbackRecoversTheText) {
  EXPECT_TRUE(CryptoHelpers::IsRegisteredKey(Alias, registry_));
  // Encrypt looks at direct registration only: the key-text cipher.
  const std::string sealed = CryptoHelpers::Encrypt("hunter2", Alias, registry_);
  EXPECT_EQ(sealed, CryptoHelpers::EncryptWithKey("hunter2", Alias));
  // Decrypt tries the derived-key cipher first; its failure falls back.
  EXPECT_THROW(CryptoHelpers::DecryptWithKeyPrefix(sealed, Alias), CryptographicError);
  // The fallback works because it uses the alias text itself as key, just as Encrypt did, and not
  // the key the alias points to.
  EXPECT_EQ(CryptoHelpers::Decrypt(sealed, Alias, registry_), "hunter2");
}

TEST_F(KeyRegistryTest, AliasChainsEndAtARegisteredKeyAnEmptyAliasOrACycle) {
  // Following "a" takes three steps, over "b" and the fixture's alias to the registered key, so
  // looking one step ahead is not enough.
  entries_[std::string("a") + std::string(CryptoHelpers::AliasSuffix)] = std::string("b");
  entries_[std::string("b") + std::string(CryptoHelpers::AliasSuffix)] = std::string(Alias);
  // "x" and "y" point to each other. The search has to notice the repetition; without that the
  // check on "x" would not return.
  entries_[std::string("x") + std::string(CryptoHelpers::AliasSuffix)] = std::string("y");
  entries_[std::string("y") + std::string(CryptoHelpers::AliasSuffix)] = std::string("x");
  entries_[std::string("e") + std::string(CryptoHelpers::AliasSuffix)] = std::string();
  // A value of another type ends the chain as not registered and must not surface as a cast error.
  entries_[std::string("n") + std::string(CryptoHelpers::AliasSuffix)] = 42;  // not a text
  EXPECT_TRUE(CryptoHelpers::IsRegisteredKey(Registered, registry_));
  EXPECT_TRUE(CryptoHelpers::IsRegisteredKey("a", registry_));
  EXPECT_FALSE(CryptoHelpers::IsRegisteredKey("x", registry_));
  EXPECT_FALSE(CryptoHelpers::IsRegisteredKey("e", registry_));
  EXPECT_FALSE(CryptoHelpers::IsRegisteredKey("n", registry_));
  EXPECT_FALSE(CryptoHelpers::IsRegisteredKey("unknown", registry_));
}

}  // namespace
