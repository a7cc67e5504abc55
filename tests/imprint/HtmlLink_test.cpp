// The privacy notice's address: a link in the copied HTML only when it is a
// plain http or https address; in the preview always the address as typed.
#include "imprint/HtmlLink.h"

#include <gtest/gtest.h>

#include "imprint/Rendering.h"
#include "imprint/Templates.h"
#include "imprint/TypicalRecord.h"

using imprint::RenderMode;
using testing_imprint::typicalRecord;
using testing_imprint::with;

namespace {

TEST(HtmlLink, OnlyPlainHttpAndHttpsAddressesBecomeLinks) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.com/datenschutz", true},
      {"http://example.com", true},
      {"HTTPS://EXAMPLE.COM/privacy?a=1&b=2", true},
      {"https://example.com/#privacy", true},
      {"example.com/datenschutz", false},
      {"javascript:alert(1)", false},
      {"mailto:info@example.com", false},
      {"ftp://example.com", false},
      {"https://", false},
      {"https:///path", false},
      {"https://example.com/a b", false},
      {"https://example.com/\"onmouseover=\"x", false},
      {"https://example.com/<script>", false},
      {" https://example.com", false},
      {"", false},
  };
  for (const auto& [address, linkable] : cases)
    EXPECT_EQ(imprint::isLinkableWebAddress(address), linkable) << address;
  // The address goes into both the href and the link text, each with '&' escaped as "&amp;".
  EXPECT_EQ(imprint::htmlLink("https://example.com/p?a=1&b=2"),
            "<a href=\"https://example.com/p?a=1&amp;b=2\">https://example.com/p?a=1&amp;b=2</a>");
}

TEST(HtmlLink, ThePrivacyNoticeIsALinkInTheCopiedHtmlOnly) {
  const auto details = with({{imprint::PrivacyUrl, "https://example.com/datenschutz"}});
  const std::string html = imprint::renderImprint(imprint::ImprintLanguage::German, typicalRecord(),
                                                  details, RenderMode::Copy);
  // The German copy must end with the privacy label and the link, and the trailing space is part
  // of the expected output.
  EXPECT_TRUE(
      html.ends_with("Datenschutzerklärung: <a href=\"https://example.com/datenschutz\">"
                     "https://example.com/datenschutz</a> "))
      << html;
  // The preview of the same details, here in English, shows only the bare address with no markup.
  const std::string text = imprint::renderImprint(imprint::ImprintLanguage::English,
                                                  typicalRecord(), details, RenderMode::Preview);
  EXPECT_TRUE(text.ends_with("privacy notice: https://example.com/datenschutz ")) << text;

  // Anything else stays text.
  const std::string plain = imprint::renderImprint(
      imprint::ImprintLanguage::English, typicalRecord(),
      with({{imprint::PrivacyUrl, "example.com/privacy"}}), RenderMode::Copy);
  // An address without a scheme fails isLinkableWebAddress and is published as plain text.
  EXPECT_TRUE(plain.ends_with("privacy notice: example.com/privacy ")) << plain;
  // No anchor may appear anywhere in the copy, including in other lines.
  EXPECT_EQ(plain.find("<a "), std::string::npos);
}

}  // namespace
