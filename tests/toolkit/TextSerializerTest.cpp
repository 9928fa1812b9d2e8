// Objects to text and back.
#include <optional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "model/protocol/BridgeQueryMessage.h"
#include "model/store/ConnectionProfile.h"
#include "platform/Errors.h"
#include "toolkit/TextSerializer.h"

using QuarnLib::Toolkit::TextSerializer;

namespace {

TEST(TextSerializer, RecordsRoundTripWithNonAsciiTexts) {
  QuarnLib::ConnectionProfile profile;
  profile.Id = 4;
  profile.Name = "Zürich – 東京 🚀";
  profile.Database = "";
  profile.OptionB = true;
  auto text = TextSerializer::Serialize(profile);
  auto back = TextSerializer::Deserialize<QuarnLib::ConnectionProfile>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Name, profile.Name);
  // Serializing the copy again compares the fields that reach the text without naming each one.
  EXPECT_EQ(TextSerializer::Serialize(*back), text);

  QuarnLib::BridgeQueryMessage message;
  // The first emplace creates the list and emplace_back its first element, so a non-ASCII name is
  // tested inside a nested record.
  message.PageRequests.emplace().emplace_back().Name = "Ü";
  EXPECT_EQ(TextSerializer::Serialize(*TextSerializer::Deserialize<QuarnLib::BridgeQueryMessage>(
                TextSerializer::Serialize(message))),
            TextSerializer::Serialize(message));
  // For a record, JSON null gives a null pointer, so callers have to test the result before using
  // it.
  EXPECT_EQ(TextSerializer::Deserialize<QuarnLib::ConnectionProfile>("null"), nullptr);
}

TEST(TextSerializer, PlainValuesRoundTrip) {
  EXPECT_EQ(TextSerializer::Deserialize<int32_t>(TextSerializer::Serialize(int32_t{-12})), -12);
  // 2 to the power of 40 does not fit into 32 bits, so a conversion through a narrower type would
  // show.
  EXPECT_EQ(TextSerializer::Deserialize<int64_t>(TextSerializer::Serialize(int64_t{1} << 40)), int64_t{1} << 40);
  EXPECT_EQ(TextSerializer::Deserialize<bool>(TextSerializer::Serialize(true)), true);
  // 0.25 is exact in binary, which makes the plain comparison reliable.
  EXPECT_EQ(TextSerializer::Deserialize<double>(TextSerializer::Serialize(0.25)), 0.25);
  EXPECT_EQ(TextSerializer::Deserialize<std::string>(TextSerializer::Serialize(std::string("ä\"\n"))), "ä\"\n");
  EXPECT_EQ(TextSerializer::Deserialize<std::optional<std::string>>("null"), std::nullopt);
}

TEST(TextSerializer, Failures) {
  // Not a T, or nothing where a value type was asked for.
  EXPECT_THROW(TextSerializer::Deserialize<int32_t>("\"5\""), Platform::InvalidCast);
  EXPECT_THROW(TextSerializer::Deserialize<int32_t>("null"), Platform::InvalidCast);
  // This is 2 to the power of 32. Cut down to 32 bits it would silently become 0, so the range
  // must be checked.
  EXPECT_THROW(TextSerializer::Deserialize<int32_t>("4294967296"), Platform::InvalidCast);
  EXPECT_THROW(TextSerializer::Deserialize<bool>("1"), Platform::InvalidCast);
  // The serializer's own failures.
  EXPECT_THROW(TextSerializer::Deserialize<int32_t>("five"), Platform::FormatError);
  // A record reports JSON of the wrong shape as a format error, whereas the plain values above
  // report a failed cast.
  EXPECT_THROW(TextSerializer::Deserialize<QuarnLib::ConnectionProfile>("[1]"), Platform::FormatError);
  EXPECT_THROW(TextSerializer::Deserialize<QuarnLib::ConnectionProfile>(R"({"Port":"x"})"), Platform::FormatError);
  QuarnLib::ConnectionProfile bad;
  // The byte C3 opens a two-byte UTF-8 sequence, but 28 is "(" and cannot continue it, so the name
  // is not valid text.
  bad.Name = std::string("\xC3\x28");
  EXPECT_THROW(TextSerializer::Serialize(bad), Platform::FormatError);
  EXPECT_THROW(TextSerializer::Serialize(std::string("\xFF")), Platform::FormatError);
}

}  // namespace
