/*
 * Tests the short text form of a GUID: its 16 bytes in mixed-endian layout, written as 22
 * characters of URL-safe base64 without padding. One sample GUID, held as text, as short text and
 * as bytes, links the tests, so encoding and decoding are checked against a fixed result and not
 * only against each other. Random identifiers then cover the round trip, and the remaining tests
 * cover the setters, comparisons and the two kinds of failure for bad input.
 */
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>

#include "toolkit/ShortGuid.h"
#include "toolkit/ToolkitErrors.h"

using namespace QuarnLib::Toolkit;

namespace {

// The mixed-endian layout of this GUID is 33 22 11 00 55 44 77 66 88 99 aa bb cc dd ee ff;
// printf '\x33\x22\x11\x00\x55\x44\x77\x66\x88\x99\xaa\xbb\xcc\xdd\xee\xff' | base64 gives MyIRAFVEd2aImaq7zN3u/w==
constexpr const char* SampleGuidText = "00112233-4455-6677-8899-aabbccddeeff";
// Differs from the base64 text above in two ways: "/" has become "_", and the "==" at the end is
// dropped.
constexpr const char* SampleShortText = "MyIRAFVEd2aImaq7zN3u_w";
// These bytes are in the order in which the GUID is written. Encoding has to reverse the first
// group of four bytes and the next two groups of two to reach the mixed-endian layout.
const Platform::GuidBytes Sample{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                 0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff};

TEST(ShortGuidTest, EmptyIsTwentyTwoLettersA) {
  // Base64 writes six zero bits as "A", and 128 bits need 22 characters, the last of which carries
  // only two bits of data.
  EXPECT_EQ(ShortGuid::Empty().Value(), std::string(22, 'A'));
  EXPECT_EQ(ShortGuid::Empty().Guid(), Platform::GuidBytes{});
  EXPECT_EQ(ShortGuid(std::string(22, 'A')), ShortGuid::Empty());
}

TEST(ShortGuidTest, EncodesThePlatformByteLayoutWithUrlSafeCharacters) {
  EXPECT_EQ(Platform::GuidText(Sample), SampleGuidText);
  EXPECT_EQ(ShortGuid::Encode(Sample), SampleShortText);
  EXPECT_EQ(ShortGuid::Decode(SampleShortText), Sample);
  // Digits without hyphens, braces with capital letters, parentheses and the plain form must all
  // lead to the same short text.
  for (const char* form : {"00112233445566778899aabbccddeeff", "{00112233-4455-6677-8899-AABBCCDDEEFF}",
                           "(00112233-4455-6677-8899-aabbccddeeff)", SampleGuidText})
    EXPECT_EQ(ShortGuid::Encode(std::string(form)), SampleShortText) << form;
}

TEST(ShortGuidTest, RandomIdentifiersRoundTripInTwentyTwoSafeCharacters) {
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const ShortGuid id = ShortGuid::NewGuid();
    EXPECT_EQ(id.Value().size(), ShortGuid::TextLength);
    // These are the characters of ordinary base64 that would need escaping in a URL.
    EXPECT_EQ(id.Value().find_first_of("+/="), std::string::npos) << id.Value();
    EXPECT_EQ(ShortGuid::Decode(id.Value()), id.Guid());
    // Goes through the long text form as well, so parsing a GUID text and encoding the bytes
    // directly must agree.
    EXPECT_EQ(ShortGuid::Encode(Platform::GuidText(id.Guid())), id.Value());
    seen.insert(id.Value());
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ShortGuidTest, SettersChangeOnlyForADifferentValue) {
  ShortGuid id(Sample);
  // The address of the characters is compared, because a freshly encoded text would have the same
  // content and go unnoticed.
  const char* textBefore = id.Value().data();
  id.SetGuid(Sample);
  EXPECT_EQ(id.Value().data(), textBefore);
  id.SetValue(SampleShortText);
  EXPECT_EQ(id.Guid(), Sample);

  // A different GUID must renew the text too; the two forms may not drift apart.
  id.SetGuid(Platform::GuidBytes{});
  EXPECT_EQ(id.Value(), std::string(22, 'A'));
  id.SetValue(SampleShortText);
  EXPECT_EQ(id.Guid(), Sample);
  EXPECT_THROW(id.SetValue("not*valid"), Platform::FormatError);
  // The refused text must not replace the old one, so decoding has to succeed before anything is
  // stored.
  EXPECT_EQ(id.Value(), SampleShortText);
}

TEST(ShortGuidTest, TextIsKeptAsGivenAndLetterCaseMatters) {
  const ShortGuid lower(std::string("myirafved2aimaq7zn3u_w"));
  // Upper and lower case letters stand for different bits in base64, so the lower-case text is
  // valid but denotes another GUID.
  EXPECT_NE(lower, ShortGuid(std::string(SampleShortText)));
  EXPECT_EQ(lower.Value(), "myirafved2aimaq7zn3u_w");
  EXPECT_EQ(lower.ToString(), lower.Value());
  // Uses the implicit conversion to std::string.
  const std::string asText = ShortGuid(std::string(SampleShortText));
  EXPECT_EQ(asText, SampleShortText);
}

TEST(ShortGuidTest, BadTextsFailWithFormatOrArgumentErrors) {
  const struct {
    const char* Text;
    bool IsFormat;
  } cases[] = {
      {"MyIRAFVEd2aImaq7zN3u_w==", true},  // already padded
      {"MyIRAFVEd2aImaq7zN3u_", true},     // 21 characters
      {"MyIRAFVEd2aImaq7zN3u*w", true},    // outside the alphabet
      {"MyIRAFVEd2aImaq7zN", false},       // 18 characters: 13 bytes
      {"", true},                          // "==" alone
      {"AA", false},                       // one byte
  };
  // Decode puts "==" back before it reads the text. 22 characters become 24, which give 16 bytes.
  // 21 become 23, which is not a multiple of four and so a format error. 18 become 20, which is
  // valid base64 but gives only 13 bytes, hence the argument error.
  for (const auto& [text, isFormat] : cases) {
    if (isFormat)
      EXPECT_THROW(ShortGuid::Decode(text), Platform::FormatError) << text;
    else
      EXPECT_THROW(ShortGuid::Decode(text), NamedArgumentError) << text;
  }
  // In turn: nothing at all, a digit too few, hyphens in the wrong places, brackets that do not
  // match, and a letter that is not a hexadecimal digit.
  for (const char* guidText : {"", "00112233-4455-6677-8899-aabbccddeef", "0011223344556677-8899-aabbccddeeff-",
                               "{00112233-4455-6677-8899-aabbccddeeff)", "00112233-4455-6677-8899-aabbccddeefg"})
    EXPECT_THROW(ShortGuid::Encode(std::string(guidText)), Platform::FormatError) << guidText;
}

TEST(ShortGuidTest, EqualsAcceptsShortGuidsGuidsAndTexts) {
  const ShortGuid id(Sample);
  EXPECT_TRUE(id.Equals(std::any(ShortGuid(std::string(SampleShortText)))));
  EXPECT_TRUE(id.Equals(std::any(Sample)));
  EXPECT_TRUE(id.Equals(std::any(std::string(SampleShortText))));
  EXPECT_FALSE(id.Equals(std::any(std::string(22, 'A'))));
  // A value of an unrelated type, or none, is merely unequal.
  EXPECT_FALSE(id.Equals(std::any(42)));
  EXPECT_FALSE(id.Equals(std::any()));
  // A text is decoded before it is compared, so a malformed one throws instead of giving false.
  EXPECT_THROW(id.Equals(std::any(std::string("*"))), Platform::FormatError);
  const Platform::GuidBytes asGuid = id;
  EXPECT_EQ(asGuid, Sample);
  // Equal identifiers must hash alike, or unordered containers would not find them again.
  EXPECT_EQ(std::hash<ShortGuid>{}(id), std::hash<ShortGuid>{}(ShortGuid(std::string(SampleShortText))));
}

}  // namespace
