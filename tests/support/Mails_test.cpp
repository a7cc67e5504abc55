/*
 * Tests the support and feature-request mails. composeSupportRequest and composeFeatureRequest
 * build a readable mailto: text from ProgramStrings, and encodeMailto percent-encodes it.
 * SendSupportRequest and SendFeatureRequest hand an encoded address to the opener, which
 * RecordingOpener captures. The fixture fixes the version, platform and toolkit texts on top of
 * the SupportSeams machine facts, and decodeMailto undoes the encoding as a mail program would, so
 * decoded subject and body can be compared with the composed text.
 */
#include "support/Mails.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "SupportSeams.h"
#include "i18n/ScopedDesktopLanguage.h"
#include "support/BuildStrings.h"
#include "testing/RecordingOpener.h"

namespace {

using support_testing::linesOf;

// What a mail program makes of an encoded mailto: address.
struct DecodedMail {
  // All three stay empty when decodeMailto finds the address malformed.
  std::string recipient, subject, body;
};

std::string percentDecoded(const std::string& value) {
  std::string decoded;
  for (std::size_t i = 0; i < value.size(); ++i) {
    // A '%' with two following characters becomes the one byte they give in hex, so "%0D" gives a
    // CR; a '%' too near the end is copied as it is.
    if (value[i] == '%' && i + 2 < value.size()) {
      decoded += static_cast<char>(std::stoi(value.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      decoded += value[i];
    }
  }
  // The mail program shows CR LF as one line break.
  std::string lines;
  // A CR is dropped only when an LF follows it, so "%0D%0A" ends as a single LF while a lone CR
  // stays.
  for (std::size_t i = 0; i < decoded.size(); ++i)
    if (!(decoded[i] == '\r' && i + 1 < decoded.size() && decoded[i + 1] == '\n'))
      lines += decoded[i];
  return lines;
}

DecodedMail decodeMailto(const std::string& address) {
  const std::size_t subject = address.find("?subject=");
  const std::size_t body = address.find("&body=");
  // An address not starting with "mailto:" or lacking either separator gives an empty result. The
  // offsets 7, 9 and 6 below are the lengths of "mailto:", "?subject=" and "&body=".
  if (address.rfind("mailto:", 0) != 0 || subject == std::string::npos || body == std::string::npos)
    return {};
  // The recipient is taken as it stands; only subject and body are decoded.
  return {address.substr(7, subject - 7),
          percentDecoded(address.substr(subject + 9, body - subject - 9)),
          percentDecoded(address.substr(body + 6))};
}

class Mails : public support_testing::SupportSeams {
 protected:
  void SetUp() override {
    SupportSeams::SetUp();
    // Fixed texts keep the expected lines independent of the actual build. ReportString is cleared
    // so a test that never calls GetHWDetails starts without a hardware report.
    strings.BuildString = "Version: 1.3.2  64 Bit";
    strings.PlatformString = "Platform: Linux 6.1.0-18-amd64";
    strings.ReportString.clear();
    strings.ToolkitVersion = "3.24.38";
  }
  testing_env::RecordingOpener opener;
  ModuleError::ProgramStrings strings;
};

TEST_F(Mails, ProblemReportReadsLineByLine) {
  ModuleError::GetHWDetails(strings);
  const std::string stars(54, '*');
  // The expected problem report has the greeting, the application name, version, platform and
  // toolkit lines, the quoted problem line, the placeholder, and then the hardware report built by
  // GetHWDetails from the seams.
  EXPECT_EQ(linesOf(ModuleError::composeSupportRequest(strings)),
            (std::vector<std::string>{
                "mailto:support@orvik.example?subject=Error Report: Kalvento Version: 1.3.2  "
                "64 Bit&body=Hello @Orvik,",
                "",
                "I use your application:",
                "",
                "Kalvento",
                "Version: 1.3.2  64 Bit",
                "Platform: Linux 6.1.0-18-amd64",
                "Toolkit: GTK 3.24.38",
                "",
                "I have this problem with «Kalvento»",
                "",
                "<Describe your problem here>",
                "",
                "",
                "My Hardware details:",
                "",
                "Screen count: 1",
                "Screen 1 resolution: 1920x1080 \u2022 24 Bit",
                stars,
                "Machine: Muster Computer X1",
                "Memory: 15.5 GiB",
                stars,
                ""}));
}

TEST_F(Mails, FeatureRequestEndsAfterTheFeatureLineWithoutHardware) {
  strings.BuildString = "Version: 1.3.2    Builddate: 1.2.2022  09:05 3.24.38";
  const std::string mail = ModuleError::composeFeatureRequest(strings);
  // The feature request has no toolkit line and no hardware report; it ends with the quoted
  // feature line followed by two LFs.
  EXPECT_EQ(
      linesOf(mail),
      (std::vector<std::string>{
          "mailto:support@orvik.example?subject=Feature Request: Kalvento Version: 1.3.2 "
          "   Builddate: 1.2.2022  09:05 3.24.38&body=Hello @Orvik,",
          "", "I use your application:", "", "Kalvento",
          "Version: 1.3.2    Builddate: 1.2.2022  09:05 3.24.38", "Platform: Linux 6.1.0-18-amd64",
          "", "I would like to have this new feature in «Kalvento»", "", ""}));
  EXPECT_TRUE(mail.ends_with("»\n\n"));
  ModuleError::SendFeatureRequest(strings);
  // A count of zero shows that sending a feature request never read the machine overview.
  EXPECT_EQ(overviewReads, 0);
}

TEST_F(Mails, TheApplicationNameIsQuotedAsTheLanguageQuotes) {
  struct Case {
    const char* language;
    std::string problem, feature;
  };
  const Case cases[] = {
      {"en", "I have this problem with «Kalvento»",
       "I would like to have this new feature in «Kalvento»"},
      {"de", "Ich habe dieses Problem mit „Kalvento“",
       "Ich wünsche mir diese neue Funktion in „Kalvento“"},
  };
  for (const Case& c : cases) {
    // Each case runs under its desktop language. The quote marks around the name change with it,
    // guillemets for en and low-high quotes for de.
    ScopedDesktopLanguage desktop(c.language, "");
    const auto problemLines = linesOf(ModuleError::composeSupportRequest(strings));
    const auto featureLines = linesOf(ModuleError::composeFeatureRequest(strings));
    EXPECT_NE(std::find(problemLines.begin(), problemLines.end(), c.problem), problemLines.end())
        << c.language;
    EXPECT_NE(std::find(featureLines.begin(), featureLines.end(), c.feature), featureLines.end())
        << c.language;
  }
}

TEST_F(Mails, EncodedAddressGivesTheMailProgramTheComposedSubjectAndBody) {
  // "&", "?", "=", "%" and "#" inside the values must not split or cut the mail.
  strings.PlatformString = "Platform: A&B ?x=1 100% #1\r\nnext";
  ModuleError::GetHWDetails(strings);
  for (const std::string& composed :
       {ModuleError::composeSupportRequest(strings), ModuleError::composeFeatureRequest(strings)}) {
    const std::string encoded = ModuleError::encodeMailto(composed);
    const std::size_t subjectAt = composed.find("?subject=") + 9;
    const std::size_t bodyAt = composed.find("&body=");
    const DecodedMail mail = decodeMailto(encoded);
    EXPECT_EQ(mail.recipient, "support@orvik.example");
    EXPECT_EQ(mail.subject, composed.substr(subjectAt, bodyAt - subjectAt));
    std::string body = composed.substr(bodyAt + 6);
    // The decoder collapses CR LF into one LF, so the composed body drops its CRs before the
    // comparison.
    std::erase(body, '\r');  // The one CR LF above reads as a plain line break.
    EXPECT_EQ(mail.body, body);
    // The encoded address may contain no spaces, line breaks, '#', angle brackets, quotes,
    // guillemets or '*'. The only '&' left is the one before "body=".
    EXPECT_EQ(encoded.find_first_of(" \n\r#<>\"«»*"), std::string::npos) << encoded;
    EXPECT_EQ(encoded.find('&'), encoded.rfind('&'));
    // Pins the exact encoding of the greeting: space as %20, '@' as %40, comma as %2C and each
    // line end as %0D%0A.
    EXPECT_NE(encoded.find("Hello%20%40Orvik%2C%0D%0A%0D%0AI%20use"), std::string::npos);
  }
}

TEST_F(Mails, EachProblemReportCarriesOneFreshHardwareReport) {
  ModuleError::SendSupportRequest(strings);
  ModuleError::SendSupportRequest(strings);
  ASSERT_EQ(opener.opened.size(), 2u);
  // Each of the two mails must end with the overview and its closing star line and hold exactly
  // one hardware heading, so reports are not added up across sends.
  for (const std::string& address : opener.opened) {
    const std::string body = decodeMailto(address).body;
    EXPECT_TRUE(body.ends_with("Memory: 15.5 GiB\n" + std::string(54, '*') + "\n")) << body;
    const std::size_t heading = body.find("My Hardware details:");
    ASSERT_NE(heading, std::string::npos);
    EXPECT_EQ(body.find("My Hardware details:", heading + 1), std::string::npos);
  }
  // Two reads for two sends shows that each send fetched the overview anew.
  EXPECT_EQ(overviewReads, 2);
}

}  // namespace
