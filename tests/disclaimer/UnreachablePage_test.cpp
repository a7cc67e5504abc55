/*
 * Checks that unreachablePage escapes angle brackets, ampersands and double quotes, puts the title
 * in both the title element and the heading, and declares UTF-8 so umlauts display as written.
 */
#include "disclaimer/UnreachablePage.h"

#include <gtest/gtest.h>

namespace {

TEST(UnreachablePage, ShowsTitleAndTextEscaped) {
  const std::string page = disclaimer::unreachablePage("Not <reached>", "Check A & B \"now\"");
  EXPECT_NE(page.find("<title>Not &lt;reached&gt;</title>"), std::string::npos) << page;
  EXPECT_NE(page.find("<h1>Not &lt;reached&gt;</h1>"), std::string::npos) << page;
  EXPECT_NE(page.find("<p>Check A &amp; B &quot;now&quot;</p>"), std::string::npos) << page;
  EXPECT_NE(page.find("charset=\"utf-8\""), std::string::npos) << "umlauts show as written";
}

}  // namespace
