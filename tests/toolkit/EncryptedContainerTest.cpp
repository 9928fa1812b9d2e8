// The golden container was assembled with the openssl command line:
//   key  = openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:'correct horse'
//          -kdfopt hexsalt:0102030405060708 -kdfopt iter:10000 PBKDF2
//   hmac key likewise with hexsalt:1112131415161718
//   cipher text = openssl enc -aes-256-cbc -K <key> -iv 2122...2f30
//   hmac = openssl dgst -sha256 -mac HMAC -macopt hexkey:<hmac key>
//   01 01 | salt | hmac salt | iv | cipher text | hmac, then base64
#include <gtest/gtest.h>

#include <string>

#include "toolkit/Base64.h"
#include "toolkit/EncryptedContainer.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

// This password and text go with the container below, so change all three together. The text
// contains non-ASCII letters and takes 23 bytes in UTF-8, which padding brings up to two 16-byte
// cipher blocks.
constexpr const char* GoldenPassword = "correct horse";
constexpr const char* GoldenPlain = "Grüße aus Zürich: 42";
constexpr const char* GoldenContainer =
    "AQEBAgMEBQYHCBESExQVFhcYISIjJCUmJygpKissLS4vMEyzRUL6VI83GJ+ssoEaMq8TVjhjCobjGbNK7rk0RdWVc+AUWD8RFCTXBwOH4asg6ZE4"
    "3wkkt3mvp2nu6KzfE1A=";

// Reads two hex digits at a time. The bound at + 1 < size drops an unpaired last digit, and empty
// text gives no bytes.
Bytes HexBytes(const std::string& hex) {
  Bytes bytes;
  for (std::size_t at = 0; at + 1 < hex.size(); at += 2)
    bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(at, 2), nullptr, 16)));
  return bytes;
}

// Flips the lowest bit of one decoded byte, so the byte is certain to differ while the length and
// the base64 form stay valid. Because at() checks its index, an offset past the end throws instead
// of silently changing nothing.
std::string WithByteChanged(const std::string& containerText, std::size_t offset) {
  Bytes bytes = Base64::Decode(containerText);
  bytes.at(offset) ^= 0x01;
  return Base64::Encode(bytes);
}

TEST(EncryptedContainerTest, OpensTheContainerBuiltWithTheOpensslCommandLine) {
  EXPECT_EQ(EncryptedContainer::OpenText(GoldenContainer, GoldenPassword), GoldenPlain);
  const EncryptedContainer container(GoldenContainer);
  EXPECT_EQ(container.Version, Bytes{1});
  EXPECT_EQ(container.Options, Bytes{1});
  EXPECT_EQ(container.Salt, HexBytes("0102030405060708"));
  EXPECT_EQ(container.HmacSalt, HexBytes("1112131415161718"));
  EXPECT_EQ(container.Iv, HexBytes("2122232425262728292a2b2c2d2e2f30"));
  EXPECT_EQ(container.CipherText, HexBytes("4cb34542fa548f37189facb2811a32af135638630a86e319b34aeeb93445d595"));
  EXPECT_EQ(container.Hmac, HexBytes("73e014583f111424d7070387e1ab20e99138df0924b779afa769eee8acdf1350"));
  // Parsing and writing back must reproduce the very same base64 text, so no field may be lost,
  // reordered or trimmed.
  EXPECT_EQ(container.ToText(), GoldenContainer);
}

TEST(EncryptedContainerTest, DeriveKeyIsPbkdf2WithHmacSha1) {
  // RFC 6070, and the container's parameters from the openssl command line.
  EXPECT_EQ(EncryptedContainer::DeriveKey("password", HexBytes("73616c74"), 4096, 20),
            HexBytes("4b007901b765489abead49d926f721d065a429c1"));
  // The same password and salt with the container's own iteration count and key length. 32 bytes
  // need more than one 20-byte SHA-1 block, so this also covers joining derived blocks.
  EXPECT_EQ(EncryptedContainer::DeriveKey("password", HexBytes("73616c74"), 10000, 32),
            HexBytes("a2c2646186828474b754591a547c18f132d88d744c152655a470161a1a052135"));
  EXPECT_THROW(EncryptedContainer::DeriveKey("password", HexBytes("73616c74"), 0, 32), ArgumentOutOfRange);
}

TEST(EncryptedContainerTest, SealingGivesFreshContainersThatOpenToTheText) {
  const std::string first = EncryptedContainer::SealText(GoldenPlain, "pässword");
  const std::string second = EncryptedContainer::SealText(GoldenPlain, "pässword");
  // The text and password are equal, so the results can differ only through values drawn anew for
  // each seal.
  EXPECT_NE(first, second);
  EXPECT_EQ(EncryptedContainer::OpenText(first, "pässword"), GoldenPlain);
  EXPECT_EQ(EncryptedContainer::OpenText(second, "pässword"), GoldenPlain);
  const EncryptedContainer parsed(first);
  // The encryption key and the HMAC key come from the same password, so two distinct salts are
  // what keep the keys apart.
  EXPECT_NE(parsed.Salt, parsed.HmacSalt);
}

// 66 is 2 bytes of version and options, 8 of salt, 8 of HMAC salt, 16 of vector and 32 of HMAC.
// Padding always adds at least one byte: 15 bytes fill one block (66 + 16 = 82), while 16 bytes
// need a second (66 + 32 = 98). The umlaut counts as two bytes but still fits one block.
TEST(EncryptedContainerTest, ContainerLengthIsSixtySixBytesPlusTheCipherBlocks) {
  const struct {
    std::string Plain;
    std::size_t Length;
  } cases[] = {{"a", 82}, {std::string(15, 'x'), 82}, {std::string(16, 'x'), 98}, {"ü", 82}};
  for (const auto& [plain, length] : cases) {
    const Bytes bytes = Base64::Decode(EncryptedContainer::SealText(plain, "pw"));
    EXPECT_EQ(bytes.size(), length) << plain;
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[1], 1);
  }
}

TEST(EncryptedContainerTest, WrongPasswordAndChangedBytesAreRejected) {
  EXPECT_THROW(EncryptedContainer::OpenText(GoldenContainer, "wrong horse"), CryptographicError);
  EXPECT_THROW(EncryptedContainer::OpenText(EncryptedContainer::SealText(GoldenPlain, "other"), GoldenPassword),
               CryptographicError);
  // Salt, HMAC salt, vector, cipher text (first and last block) and HMAC.
  for (std::size_t offset : {2u, 9u, 10u, 17u, 18u, 33u, 34u, 50u, 65u, 66u, 97u}) {
    EXPECT_THROW(EncryptedContainer::OpenText(WithByteChanged(GoldenContainer, offset), GoldenPassword),
                 CryptographicError)
        << "offset " << offset;
  }
  // Version and options are taken as they come.
  EXPECT_EQ(EncryptedContainer::OpenText(WithByteChanged(GoldenContainer, 0), GoldenPassword), GoldenPlain);
  EXPECT_EQ(EncryptedContainer::OpenText(WithByteChanged(GoldenContainer, 1), GoldenPassword), GoldenPlain);
}

TEST(EncryptedContainerTest, ShortAndMalformedTextsFailClearly) {
  EXPECT_THROW(EncryptedContainer("not base64!"), Platform::FormatError);
  EXPECT_THROW(EncryptedContainer::OpenText("not base64!", "pw"), Platform::FormatError);
  // 60 bytes: the fields are filled as far as they reach; no cipher text.
  Bytes shortBytes = Base64::Decode(GoldenContainer);
  shortBytes.resize(60);
  const EncryptedContainer parsed(Base64::Encode(shortBytes));
  EXPECT_EQ(parsed.Iv.size(), 16u);
  EXPECT_TRUE(parsed.CipherText.empty());
  // The fixed fields before the cipher text take 34 bytes, and the other 26 of the 60 go to the
  // HMAC.
  EXPECT_EQ(parsed.Hmac.size(), 26u);
  // The missing cipher text is reported as a missing argument, not as a CryptographicError like a
  // wrong password.
  EXPECT_THROW(EncryptedContainer::OpenText(Base64::Encode(shortBytes), GoldenPassword), ArgumentMissing);
  // One byte is left after version and options. It becomes a partial salt, and the later fields
  // stay empty without an error.
  const EncryptedContainer tiny(Base64::Encode(Bytes{1, 1, 5}));
  EXPECT_EQ(tiny.Salt, Bytes{5});
  EXPECT_TRUE(tiny.HmacSalt.empty() && tiny.Iv.empty() && tiny.Hmac.empty());
}

TEST(EncryptedContainerTest, EmptyArgumentsAreRefusedByName) {
  // Key and vector have the sizes AES-256-CBC needs, so in each call below the empty argument is
  // the one thing to object to.
  const Bytes key(32, 1);
  const Bytes iv(16, 2);
  // Runs the call and returns the parameter name carried by ArgumentMissing. Other exception types
  // pass through and fail the test, and a call that succeeds yields a text matching no parameter.
  const auto paramOf = [](auto&& call) {
    try {
      call();
    } catch (const ArgumentMissing& failure) {
      return failure.ParamName();
    }
    return std::string("no failure");
  };
  EXPECT_EQ(paramOf([&] { EncryptedContainer::EncryptString("", key, iv); }), "plainText");
  EXPECT_EQ(paramOf([&] { EncryptedContainer::EncryptString("x", Bytes{}, iv); }), "key");
  EXPECT_EQ(paramOf([&] { EncryptedContainer::EncryptString("x", key, Bytes{}); }), "iv");
  EXPECT_EQ(paramOf([&] { EncryptedContainer::DecryptString(Bytes{}, key, iv); }), "cipherText");
  EXPECT_EQ(paramOf([&] { EncryptedContainer::SealText("", "pw"); }), "plainText");
  EXPECT_EQ(EncryptedContainer::DecryptString(EncryptedContainer::EncryptString("x", key, iv), key, iv), "x");
}

TEST(EncryptedContainerTest, DefaultContainerHoldsVersionAndOptionsOnly) {
  const EncryptedContainer container;
  EXPECT_EQ(container.Version, Bytes{1});
  EXPECT_EQ(container.Options, Bytes{1});
  EXPECT_TRUE(container.Salt.empty() && container.HmacSalt.empty() && container.Iv.empty() &&
              container.CipherText.empty() && container.Hmac.empty());
  // The two bytes 01 01 encode to AQE=, so empty fields add nothing to the text.
  EXPECT_EQ(container.ToText(), "AQE=");
  EXPECT_EQ(EncryptedContainer::NewIv().size(), 16u);
  EXPECT_EQ(EncryptedContainer::NewSalt().size(), 8u);
}

}  // namespace
