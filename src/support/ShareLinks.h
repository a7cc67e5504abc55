// The share and follow commands: web pages opened in the browser.
#pragma once

#include <string>
#include <string_view>

namespace support {

void FollowOnTwitter();  // The maker's Twitter profile.
void LikeOnFacebook();   // The maker's Facebook page.
void ShareOnFacebook();  // Facebook's share page for the product's short link.
void ShareOnTwitter();   // Twitter's tweet page for the product's short link.

// The template with every "##URL##" replaced by the link as it stands (not
// percent-encoded, even inside the template's encoded parts).
std::string shareAddress(std::string_view shareTemplate, std::string_view link);

}  // namespace support
