/*
 * Tests that a fresh UpdateState holds the build's running version and manifest address, and that
 * restoreBuildValues puts back only those two. It also tests that isWebAddress accepts, among its
 * table, only the http and https addresses.
 */
#include <gtest/gtest.h>

#include "BuildConfig.h"
#include "update/UpdateSettings.h"
#include "update/WebAddress.h"

namespace {

TEST(UpdateSettings, TheBuildsValuesHoldFromTheStartAndComeBackOnRestore) {
  update::UpdateState state;
  EXPECT_FALSE(state.windowShown);
  EXPECT_EQ(state.runningVersion, "1.3.2");
  EXPECT_EQ(state.manifestAddress, build::updateUrl);
  state.runningVersion = "changed";
  state.manifestAddress.clear();
  state.windowShown = true;
  state.restoreBuildValues();
  EXPECT_EQ(state.runningVersion, "1.3.2");
  EXPECT_EQ(state.manifestAddress, build::updateUrl);
  EXPECT_TRUE(state.manifestAddress.ends_with("/updates/kalvento.plist"));
  // windowShown keeps the value it was given before the restore.
  EXPECT_TRUE(state.windowShown) << "only the build's values come back";
}

TEST(WebAddress, OnlyHttpAndHttpsAreOpened) {
  struct Case {
    const char* address;
    bool web;
  };
  // The scheme matches in any letter case but must be exactly http or https, followed by "//" and
  // something more. A leading space, or a space or newline inside, makes the address no web
  // address.
  const Case cases[] = {
      {"http://www.orvik.example/apps/kalvento.html", true},
      {"https://dl.orvik.example/kalvento.tar.gz", true},
      {"HTTPS://dl.orvik.example/", true},
      {"Http://x", true},
      {"", false},
      {"http://", false},
      {"http:/x", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:info@orvik.example", false},
      {" https://dl.orvik.example/", false},
      {"https://dl.orvik.example/a b", false},
      {"https://dl.orvik.example/\n--option", false},
      {"ftp://dl.orvik.example/", false},
      {"httpsx://dl.orvik.example/", false},
  };
  for (const auto& c : cases) EXPECT_EQ(update::isWebAddress(c.address), c.web) << c.address;
}

}  // namespace
