#include "disclaimer/PreviewPolicy.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace {

using disclaimer::PreviewPolicy;
using Navigation = PreviewPolicy::Navigation;
using Response = PreviewPolicy::Response;

constexpr const char* kLink =
    "http://Service.example/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";
constexpr const char* kLinkAsLoaded =
    "http://service.example/disclaimer.htm?farbe=FFFFFF/000000/0000A0/008040";

PreviewPolicy previewOfTheLink() {
  PreviewPolicy policy;
  policy.setLinkAddress(kLink, kLinkAsLoaded);
  return policy;
}

TEST(PreviewPolicy, NavigationTable) {
  struct Case {
    const char* name;
    std::string address;
    bool byUserClick;
    bool newWindow;
    Navigation expected;
  };
  const Case cases[] = {
      {"the link address", kLink, false, false, Navigation::Follow},
      {"the link address as the engine writes it", kLinkAsLoaded, false, false, Navigation::Follow},
      {"a frame or a script's web address: its answer decides", "https://ads.example/frame", false,
       false, Navigation::Follow},
      {"a script's file address", "file:///etc/passwd", false, false, Navigation::Drop},
      {"a script's data address", "data:text/html,<b>x</b>", false, false, Navigation::Drop},
      {"a clicked web link", "https://elsewhere.example/page", true, false,
       Navigation::OpenInBrowser},
      {"a clicked mail link", "mailto:someone@example.org", true, false, Navigation::Drop},
      {"a clicked file link", "file:///home/user/.Kalvento", true, false, Navigation::Drop},
      {"a popup opened by a script", "https://popup.example/", false, true, Navigation::Drop},
      {"a popup of the link address", kLink, false, true, Navigation::Drop},
      {"a link clicked into a new window", "https://elsewhere.example/", true, true,
       Navigation::OpenInBrowser},
  };
  PreviewPolicy policy = previewOfTheLink();
  // A minute apart: each case is a click of its own.
  PreviewPolicy::Clock::time_point now{};
  for (const auto& c : cases) {
    now += std::chrono::minutes(1);
    EXPECT_EQ(policy.navigation(c.address, c.byUserClick, c.newWindow, now), c.expected) << c.name;
  }
}

// A page's click handler that clicks 200 links of its own hands the user's one
// click to each: the first opens in the browser, the rest are dropped, as is
// anything by a click within a second of the last one.
TEST(PreviewPolicy, OneClickOpensAtMostOneAddress) {
  using std::chrono::milliseconds;
  struct Step {
    const char* name;
    milliseconds at;
    std::string address;
    bool byUserClick, newWindow;
    Navigation expected;
  };
  const Step steps[] = {
      {"the click's first link", milliseconds(0), "https://a.example/1", true, false,
       Navigation::OpenInBrowser},
      {"a link the page clicks at once", milliseconds(0), "https://a.example/2", true, false,
       Navigation::Drop},
      {"a link the page clicks into a new window", milliseconds(1), "https://a.example/3", true,
       true, Navigation::Drop},
      {"the link address itself still shows", milliseconds(2), kLink, true, false,
       Navigation::Follow},
      {"a frame's load, not a click", milliseconds(3), "https://ads.example/frame", false, false,
       Navigation::Follow},
      {"a clicked mail link counts as a click", milliseconds(900), "mailto:a@example.org", true,
       false, Navigation::Drop},
      {"within a second of the last click's navigation", milliseconds(1800), "https://a.example/4",
       true, false, Navigation::Drop},
      {"a second after the last", milliseconds(2800), "https://a.example/5", true, false,
       Navigation::OpenInBrowser},
      {"the next click's page clicks", milliseconds(2810), "https://a.example/6", true, true,
       Navigation::Drop},
  };
  PreviewPolicy policy = previewOfTheLink();
  const PreviewPolicy::Clock::time_point start{std::chrono::hours(1)};
  for (const Step& step : steps)
    EXPECT_EQ(policy.navigation(step.address, step.byUserClick, step.newWindow, start + step.at),
              step.expected)
        << step.name;
}

TEST(PreviewPolicy, ResponseTable) {
  struct Case {
    const char* name;
    std::string address;
    bool mainFrame, showable, attachment;
    Response expected;
  };
  const Case cases[] = {
      {"the link's page", kLinkAsLoaded, true, true, false, Response::Show},
      {"another page in the main frame", "https://elsewhere.example/", true, true, false,
       Response::Drop},
      {"another page in a frame", "https://ads.example/frame", false, true, false, Response::Show},
      {"the link answered with an attachment", kLinkAsLoaded, true, true, true,
       Response::DropOwnPage},
      {"an attachment in a frame", "https://ads.example/payload.sh", false, true, true,
       Response::Drop},
      {"a type the engine cannot show", kLinkAsLoaded, true, false, false, Response::DropOwnPage},
      {"another page's attachment in the main frame", "https://elsewhere.example/x.sh", true, true,
       true, Response::Drop},
  };
  const PreviewPolicy policy = previewOfTheLink();
  for (const auto& c : cases)
    EXPECT_EQ(policy.response(c.address, c.mainFrame, c.showable, c.attachment), c.expected)
        << c.name;
}

TEST(PreviewPolicy, OnlyTheLinksOwnLoadMayRedirect) {
  PreviewPolicy policy = previewOfTheLink();
  const std::string redirected = "https://service.example/de/disclaimer.htm";
  const std::string elsewhere = "https://elsewhere.example/landing";

  // A load started by a page script is not the preview's: its redirect stays foreign.
  policy.mainLoadStarted("https://script.example/start");
  policy.mainLoadRedirected(elsewhere);
  EXPECT_EQ(policy.response(elsewhere, true, true, false), Response::Drop);

  policy.mainLoadStarted(kLinkAsLoaded);
  policy.mainLoadRedirected(redirected);
  policy.mainLoadRedirected("file:///etc/passwd");
  EXPECT_EQ(policy.response(redirected, true, true, false), Response::Show);
  EXPECT_EQ(policy.navigation("file:///etc/passwd", false, false, PreviewPolicy::Clock::now()),
            Navigation::Drop);

  // A new link address forgets the old one and its redirects.
  policy.setLinkAddress("http://service.example/new", "http://service.example/new");
  EXPECT_EQ(policy.response(redirected, true, true, false), Response::Drop);
  EXPECT_EQ(policy.response(kLinkAsLoaded, true, true, false), Response::Drop);
}

}  // namespace
