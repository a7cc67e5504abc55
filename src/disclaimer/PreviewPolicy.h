// What the disclaimer preview lets a page do. The preview shows the link
// address and the pages the service redirects it to, nothing else: a page
// cannot take the preview elsewhere, open windows or save files. A link the
// user clicks opens in the desktop's browser when it is a web address, one
// address per click.
#pragma once

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <utility>

namespace disclaimer {

class PreviewPolicy {
 public:
  enum class Navigation { Follow, OpenInBrowser, Drop };
  // DropOwnPage: the preview's own page cannot be shown (a download in its
  // place); the preview says so rather than staying blank.
  enum class Response { Show, Drop, DropOwnPage };
  using Clock = std::chrono::steady_clock;

  // A page's script may click links itself while it handles the user's
  // click, and each such click counts as the user's: after a navigation by
  // a click, those that follow within this time are dropped, opened or not.
  static constexpr Clock::duration kOneClick = std::chrono::seconds(1);

  // serviceBase: where the disclaimer service lives; the page may reach a
  // loopback or private address only there (disclaimer::pageMayRequest).
  PreviewPolicy();
  explicit PreviewPolicy(std::string serviceBase) : serviceBase_(std::move(serviceBase)) {}

  // The address the preview was asked to load, and the same address as the
  // web engine writes it (host in lower case and the like).
  void setLinkAddress(const std::string& address, const std::string& asLoaded);
  // A main-frame load began at this address; when it is one of the preview's
  // own, the server's redirects of it may be shown too.
  void mainLoadStarted(const std::string& address);
  void mainLoadRedirected(const std::string& address);

  // A navigation in the page or in one of its frames, or a request for a
  // new window, asked for at the time `now`. Which frame asks cannot be told
  // here, so a web address is followed and its answer decides (response()).
  // Navigations by a click open at most one address in the browser per click
  // (kOneClick). Nothing on this machine or the local network is followed or
  // opened, but the service's own pages.
  Navigation navigation(const std::string& address, bool byUserClick, bool newWindow,
                        Clock::time_point now);

  // An answer about to be shown. showable: the engine can display its type.
  Response response(const std::string& address, bool mainFrame, bool showable,
                    bool attachment) const;

 private:
  bool isOwnPage(const std::string& address) const { return ownPages_.count(address) > 0; }

  std::string serviceBase_;
  std::set<std::string> ownPages_;
  bool ownLoadRunning_ = false;
  std::optional<Clock::time_point> lastClickNavigation_;
};

}  // namespace disclaimer
