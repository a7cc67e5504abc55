/*
 * Decides, for the disclaimer preview, which navigations to follow and which answers to show.
 * setLinkAddress resets the set of own pages, and the redirects of an own page's load join it.
 * navigation and response both consult that set.
 */
#include "disclaimer/PreviewPolicy.h"

#include "BuildConfig.h"
#include "disclaimer/PrivateAddresses.h"
#include "update/WebAddress.h"

namespace disclaimer {

PreviewPolicy::PreviewPolicy() : PreviewPolicy(build::disclaimerServiceBase) {}

void PreviewPolicy::setLinkAddress(const std::string& address, const std::string& asLoaded) {
  // Both spellings count as own because the engine may report either; redirects collected for an
  // earlier address are forgotten.
  ownPages_ = {address, asLoaded};
  ownLoadRunning_ = false;
}

void PreviewPolicy::mainLoadStarted(const std::string& address) {
  ownLoadRunning_ = isOwnPage(address);
}

void PreviewPolicy::mainLoadRedirected(const std::string& address) {
  if (ownLoadRunning_ && update::isWebAddress(address)) ownPages_.insert(address);
}

PreviewPolicy::Navigation PreviewPolicy::navigation(const std::string& address, bool byUserClick,
                                                    bool newWindow, Clock::time_point now) {
  if (!pageMayRequest(address, serviceBase_)) return Navigation::Drop;
  if (!newWindow && isOwnPage(address)) return Navigation::Follow;
  const bool web = update::isWebAddress(address);
  if (byUserClick) {
    // The time is stored on every click navigation, whether it opens anything or not. So clicks at
    // 0.0 s, 0.6 s and 1.2 s open only the first, since each falls within a second of the one
    // before.
    const bool firstOfItsClick = !lastClickNavigation_ || now - *lastClickNavigation_ >= kOneClick;
    lastClickNavigation_ = now;
    return web && firstOfItsClick ? Navigation::OpenInBrowser : Navigation::Drop;
  }
  return web && !newWindow ? Navigation::Follow : Navigation::Drop;
}

PreviewPolicy::Response PreviewPolicy::response(const std::string& address, bool mainFrame,
                                                bool showable, bool attachment) const {
  // Whatever cannot be shown would otherwise become a download.
  if (!showable || attachment)
    return mainFrame && isOwnPage(address) ? Response::DropOwnPage : Response::Drop;
  if (mainFrame && !isOwnPage(address)) return Response::Drop;
  return Response::Show;
}

}  // namespace disclaimer
