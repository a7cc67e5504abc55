#include "platform/AddressOpener.h"

#include <gtest/gtest.h>

#include "testing/RecordingOpener.h"

namespace {

struct SchemeCase {
  const char* given;
  const char* expected;
};

TEST(AddressWithScheme, AddsHttpOnlyWhereTheSchemeIsMissing) {
  const SchemeCase cases[] = {
      {"www.orvik.example", "http://www.orvik.example"},
      {"www.orvik.example/apps/kalvento.html", "http://www.orvik.example/apps/kalvento.html"},
      // A colon after a slash belongs to the path, not to a scheme.
      {"www.orvik.example/a:b", "http://www.orvik.example/a:b"},
      // A scheme starts with a letter, so an IP address with a port has none.
      {"127.0.0.1:8080/x", "http://127.0.0.1:8080/x"},
      {"http://www.orvik.example/", "http://www.orvik.example/"},
      {"https://twitter.com/orvik", "https://twitter.com/orvik"},
      {"HTTPS://twitter.com/orvik", "HTTPS://twitter.com/orvik"},
      {"mailto:support@orvik.example?subject=x", "mailto:support@orvik.example?subject=x"},
      {"svn+ssh://host/repo", "svn+ssh://host/repo"},
      {"", ""},
  };
  for (const SchemeCase& c : cases) EXPECT_EQ(platform::addressWithScheme(c.given), c.expected);
}

TEST(OpenAddress, HandlerReceivesTheAddressWithItsScheme) {
  testing_env::RecordingOpener opener;
  platform::openAddress("www.orvik.example");
  platform::openAddress("mailto:support@orvik.example");
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"http://www.orvik.example", "mailto:support@orvik.example"}));
}

}  // namespace
