// The application utilities that need no screen: the bridge cipher and the
// boolean texts.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <quarn/BuildSettings.h>

#include "shell/app/AppUtil.h"
#include "toolkit/CryptoHelpers.h"

using namespace QuarnLib;

namespace {

TEST(AppUtil, EncryptTextUsesTheDefaultKeyForAnEmptyOneAndOnlyTheFirstSixteenCharacters) {
  std::string plain = "s3cret pässword";
  EXPECT_EQ(AppUtil::EncryptText(plain, ""), AppUtil::EncryptText(plain, QuarnBuild::DefaultCipherKey));
  EXPECT_EQ(AppUtil::EncryptText(plain, "0123456789abcdefWXYZ"), AppUtil::EncryptText(plain, "0123456789abcdef"));
  EXPECT_NE(AppUtil::EncryptText(plain, "0123456789abcdeX"), AppUtil::EncryptText(plain, "0123456789abcdef"));
  EXPECT_EQ(AppUtil::EncryptText(plain, "token"), AppUtil::EncryptText(plain, "token"));  // no random part
  EXPECT_EQ(Toolkit::CryptoHelpers::DecryptWithKey(AppUtil::EncryptText(plain, "token"), "token"), plain);
  // Known answer: AES-128-CBC of "abc" under key = IV = "0123456789abcdef".
  EXPECT_EQ(AppUtil::EncryptText("abc", "0123456789abcdef"), "oOaWhtl60o/eWk89PutFWw==");
}

TEST(AppUtil, BooleanTexts) {
  struct Case {
    std::optional<std::string> text;
    bool expected;
  };
  const Case cases[] = {{"True", true}, {"TRUE", true}, {"yes", true},  {"YES", true}, {"", false},
                        {"1", false},   {"no", false},  {"False", false}, {std::nullopt, false}};
  for (const auto& c : cases) EXPECT_EQ(AppUtil::ToBool(c.text), c.expected) << c.text.value_or("(none)");

  EXPECT_EQ(AppUtil::ToYesNoText(true), "Yes");
  EXPECT_EQ(AppUtil::ToYesNoText(false), "No");
  EXPECT_EQ(AppUtil::ToYesNoText(nullptr), "No");
  EXPECT_EQ(AppUtil::ToYesNoText("True"), "No");  // the text of true is no boolean
  EXPECT_EQ(AppUtil::ToYesNoText(1), "No");
}

}  // namespace
