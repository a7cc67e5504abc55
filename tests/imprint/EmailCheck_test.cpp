/*
 * Checks the message each code from the e-mail verifier produces through emailCheckMessage.
 * Several codes share a message: 3 with 1, 8 with 9, and 13 with 12. Code 0 and codes outside 1 to
 * 16 give no message. The last test sends addresses with misplaced dots through
 * platform::verifyEmail, so it covers the verifier and the mapping together.
 */
#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "imprint/EmailCheck.h"
#include "platform/EmailVerifier.h"

namespace {

TEST(EmailCheck, MapsEveryVerifierCodeToItsMessage) {
  const std::pair<int, std::string> cases[] = {
      {1, Language::langEmailError1()},  {2, Language::langEmailError2()},
      {3, Language::langEmailError1()},  {4, Language::langEmailError4()},
      {5, Language::langEmailError5()},  {6, Language::langEmailError6()},
      {7, Language::langEmailError7()},  {8, Language::langEmailError9()},
      {9, Language::langEmailError9()},  {10, Language::langEmailError10()},
      {11, Language::langEmailError11()}, {12, Language::langEmailError12()},
      {13, Language::langEmailError12()},
      {14, "DNS failed to •nd mail server for the domain in email address. (Windows)"},
      {15, "DNS failed to •nd mail server for the domain in email address. (Mac/Linux)"},
      {16, "DNS did not •nd a mail server for the domain in email address"},
  };
  for (const auto& [code, message] : cases) {
    ASSERT_TRUE(imprint::emailCheckMessage(code)) << code;
    EXPECT_EQ(*imprint::emailCheckMessage(code), message) << code;
  }
  // Checks the literal text for code 3, which shares the message of code 1.
  EXPECT_EQ(*imprint::emailCheckMessage(3), "Invalid character in local part of email address.");
}

TEST(EmailCheck, IgnoresAcceptedAndUnknownCodes) {
  // Code 0 means accepted. 17, -1 and 1000 lie outside the known codes, and both kinds yield no
  // message.
  for (int code : {0, 17, -1, 1000}) EXPECT_FALSE(imprint::emailCheckMessage(code)) << code;
}

// What the user reads for a misplaced dot: never the two-dots message unless
// there are two dots in a row in the domain.
TEST(EmailCheck, AMisplacedDotGetsTheMessageThatDescribesIt) {
  // A leading dot and two dots in a row in the local part share langEmailError1. A dot just before
  // "@" gets langEmailError6, a dot at either edge of the domain gets langEmailError10, and only
  // two dots in a row in the domain get langEmailError9.
  const std::pair<const char*, std::string> cases[] = {
      {".a@example.com", Language::langEmailError1()},
      {"a..b@example.com", Language::langEmailError1()},
      {"a.@example.com", Language::langEmailError6()},
      {"a@.example.com", Language::langEmailError10()},
      {"a@example.com.", Language::langEmailError10()},
      {"a@example..com", Language::langEmailError9()},
  };
  for (const auto& [address, message] : cases) {
    const auto shown = imprint::emailCheckMessage(platform::verifyEmail(address, false));
    // Each of these addresses must be rejected with some message before its text is compared.
    ASSERT_TRUE(shown) << address;
    EXPECT_EQ(*shown, message) << address;
  }
}

}  // namespace
