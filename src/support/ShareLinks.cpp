#include "support/ShareLinks.h"

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "platform/AddressOpener.h"

namespace Module1 {
namespace {
constexpr std::string_view kPlaceholder = "##URL##";
}

std::string shareAddress(std::string_view shareTemplate, std::string_view link) {
  std::string address;
  std::size_t from = 0;
  for (std::size_t at = shareTemplate.find(kPlaceholder); at != std::string_view::npos;
       at = shareTemplate.find(kPlaceholder, from)) {
    address += shareTemplate.substr(from, at - from);
    address += link;
    from = at + kPlaceholder.size();
  }
  address += shareTemplate.substr(from);
  return address;
}

void FollowOnTwitter() { platform::openAddress(maker::kTwitterProfile); }

void LikeOnFacebook() { platform::openAddress(maker::kFacebookPage); }

void ShareOnFacebook() {
  platform::openAddress(
      shareAddress(maker::kFacebookShareTemplate, Language::langAppStoreURLShort()));
}

void ShareOnTwitter() {
  platform::openAddress(
      shareAddress(maker::kTwitterShareTemplate, Language::langAppStoreURLShort()));
}

}  // namespace Module1
