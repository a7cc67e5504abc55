/*
 * Opens the maker's social pages, or builds share addresses by putting the product's short link
 * into a share template.
 */
#include "support/ShareLinks.h"

#include <glib.h>

#include "i18n/Language.h"
#include "i18n/MakerAddresses.h"
#include "platform/AddressOpener.h"

namespace support {
namespace {
constexpr std::string_view kPlaceholder = "##URL##";
}

std::string shareAddress(std::string_view shareTemplate, std::string_view link) {
  // The length is passed because a string_view need not end in a NUL.
  GString* address = g_string_new_len(shareTemplate.data(), static_cast<gssize>(shareTemplate.size()));
  // A limit of 0 replaces every occurrence of the placeholder, not just the first.
  g_string_replace(address, std::string(kPlaceholder).c_str(), std::string(link).c_str(), 0);
  std::string result(address->str, address->len);
  g_string_free(address, TRUE);
  return result;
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

}  // namespace support
