// Names and descriptions that screen readers speak for controls without a
// visible text of their own. Each takes a language code like the other
// localized texts.
#pragma once

#include <string>
#include <string_view>

namespace AccessibleText {

std::string langImprintPreview(std::string_view code = {});
std::string langLinkAddress(std::string_view code = {});
std::string langIFrameName(std::string_view code = {});
// The five link styles, as the style chooser's radio buttons name them.
std::string langStyleTextLink(std::string_view code = {});
std::string langStyleWhiteBadge(std::string_view code = {});
std::string langStyleBlackBadge(std::string_view code = {});
std::string langStyleOutlineBadge(std::string_view code = {});
std::string langStyleGoldBadge(std::string_view code = {});
std::string langQrCode(std::string_view code = {});
std::string langMakerLogo(std::string_view code = {});
std::string langProgramDescription(std::string_view code = {});
std::string langDisclaimerPagePreview(std::string_view code = {});
// The group name of the imprint's DE/EN switch.
std::string langImprintLanguage(std::string_view code = {});

}  // namespace AccessibleText
