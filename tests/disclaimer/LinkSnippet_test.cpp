#include "disclaimer/LinkSnippet.h"

#include <gtest/gtest.h>

#include <string>

#include "BuildConfig.h"
#include "disclaimer/LinkColours.h"

namespace disclaimer {
namespace {

const std::string kBase = build::disclaimerServiceBase;

std::string expectedBadge(const char* path) {
  return "<img src=\"" + kBase + path +
         "\" width=\"80\" height=\"20\" border=0 alt=\"disclaimer\">";
}

TEST(BadgeTag, EachBadgeStylePointsAtItsPicture) {
  struct Case {
    int style;
    const char* path;
  };
  const Case cases[] = {{1, "/images/dis_01.gif"},
                        {2, "/images/d_aniblack.gif"},
                        {3, "/images/d_aniwhite"},
                        {4, "/images/d_gold.gif"}};
  for (const Case& c : cases) {
    EXPECT_EQ(badgeTag(c.style), expectedBadge(c.path)) << "style " << c.style;
  }
  // The third badge's picture is named without an extension.
  EXPECT_NE(badgeTag(3).find("/images/d_aniwhite\" width="), std::string::npos);
}

TEST(BadgeTag, OtherStylesHaveNoBadge) {
  for (int style : {-1, 0, 5}) EXPECT_EQ(badgeTag(style), "") << "style " << style;
}

TEST(LinkContent, TextForTheTextLinkBadgeOtherwise) {
  EXPECT_EQ(linkContent(0, "Disclaimer"), "Disclaimer");
  EXPECT_EQ(linkContent(0, "Haftungsausschluss"), "Haftungsausschluss");
  for (int style = 1; style <= 4; ++style) {
    EXPECT_EQ(linkContent(style, "Disclaimer"), badgeTag(style)) << "style " << style;
  }
  // A style the chooser never offers still yields a usable link, not an empty anchor.
  EXPECT_EQ(linkContent(9, "Disclaimer"), "Disclaimer");
}

TEST(Snippet, TargetAttributeOnlyWithTheIFrameOption) {
  const std::string address = linkAddress(colourList(kInitialColours));
  struct Case {
    bool useIFrame;
    const char* name;
    const char* openingTagEnd;
  };
  const Case cases[] = {
      {false, "MyFrame", "\">"},  // the name is ignored without the option
      {true, "MyFrame", "\" target=\"MyFrame\">"},
      {true, "", "\" target=\"\">"},
      {true, "my\"frame", "\" target=\"my\"frame\">"},  // inserted as typed
  };
  for (const Case& c : cases) {
    EXPECT_EQ(snippet(address, "Disclaimer", c.useIFrame, c.name),
              "<a href=\"" + address + c.openingTagEnd + "Disclaimer</a>")
        << c.useIFrame << " " << c.name;
  }
}

TEST(Snippet, EveryStyleWithAndWithoutIFrame) {
  const std::string address = kBase + "/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";
  const std::string contents[] = {
      "Disclaimer",
      expectedBadge("/images/dis_01.gif"),
      expectedBadge("/images/d_aniblack.gif"),
      expectedBadge("/images/d_aniwhite"),
      expectedBadge("/images/d_gold.gif"),
  };
  for (int style = 0; style <= 4; ++style) {
    const std::string content = linkContent(style, "Disclaimer");
    const std::string& expected = contents[style];
    EXPECT_EQ(snippet(linkAddress(colourList(kInitialColours)), content, false, "MyFrame"),
              "<a href=\"" + address + "\">" + expected + "</a>")
        << "style " << style;
    EXPECT_EQ(snippet(linkAddress(colourList(kInitialColours)), content, true, "MyFrame"),
              "<a href=\"" + address + "\" target=\"MyFrame\">" + expected + "</a>")
        << "style " << style;
  }
}

}  // namespace
}  // namespace disclaimer
