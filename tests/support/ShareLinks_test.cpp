/*
 * Tests the share and follow links. shareAddress puts the link, unencoded, in place of each
 * ##URL## in a template. The four support functions open their addresses through the opener that
 * RecordingOpener captures, in the order they are called.
 */
#include "support/ShareLinks.h"

#include <gtest/gtest.h>

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "testing/RecordingOpener.h"

namespace {

TEST(ShareAddress, ReplacesEveryPlaceholderWithTheLinkAsItStands) {
  struct Case {
    const char* shareTemplate;
    const char* expected;
  };
  const Case cases[] = {
      {"a##URL##b##URL##c", "ahttps://s.x/k?a=1&b=2bhttps://s.x/k?a=1&b=2c"},
      {"##URL####URL##", "https://s.x/k?a=1&b=2https://s.x/k?a=1&b=2"},
      {"no placeholder", "no placeholder"},
      {"##URL#", "##URL#"},
      {"", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(support::shareAddress(c.shareTemplate, "https://s.x/k?a=1&b=2"), c.expected);
}

TEST(ShareLinks, OpenTheFixedPagesAndTheShareTemplatesWithTheShortLink) {
  const std::string link = Language::langAppStoreURLShort();
  ASSERT_TRUE(link.starts_with("https://"));
  testing_env::RecordingOpener opener;
  support::FollowOnTwitter();
  support::LikeOnFacebook();
  support::ShareOnFacebook();
  support::ShareOnTwitter();
  ASSERT_EQ(opener.opened.size(), 4u);
  EXPECT_EQ(opener.opened[0], maker::kTwitterProfile);
  EXPECT_EQ(opener.opened[1], maker::kFacebookPage);
  // The template's own already-encoded parts stay as they are, while the short link goes in
  // unencoded at both placeholders.
  EXPECT_EQ(opener.opened[2],
            "https://www.facebook.com/sharer/sharer.php%3Fu%3Dhttp%253A%252F%252F" + link +
                "%252F%26ret%3Dlogin&display=popup?u=" + link);
  EXPECT_EQ(opener.opened[3],
            "https://twitter.com/intent/tweet?original_referer=" + link +
                "&ref_src=twsrc%5Etfw&text=Kalvento&tw_p=tweetbutton&url=" + link);
  // No placeholder may survive in any opened address.
  for (const std::string& address : opener.opened)
    EXPECT_EQ(address.find("##URL##"), std::string::npos);
}

}  // namespace
